#pragma once
// The description of a match as it travels with its session: the custom session properties that every peer of
// every build reads, with their writer and reader. The keys and the other-data text are a wire format; keep them.
//
//     SessionProperties local;                      // this build's versions, the defaults
//     local._pRuleType(eGameRules::CHAOS);
//     SessionProperties::Dict props = local.CreateSessionPropDictFromData();
//     SessionProperties listed(info);               // from a listed session: versions 0 unless it says
//
// A value from the wire that is of the wrong kind or out of range is skipped, as a missing one is: the field keeps
// what it had.
#include "content/config/card_set_types.h"
#include "content/config/round_enums.h"
#include "platform/session/session_types.h"

#include <string>
#include <string_view>

class SessionProperties {
public:
    using Dict = SessionPropertyList;

    static constexpr int DATA_VERSION = 1;
    static constexpr std::string_view SESSION_PROP_GAME_RULES = "MP_GR";
    static constexpr std::string_view SESSION_PROP_NUM_ICONS = "MP_NI";
    static constexpr std::string_view SESSION_PROP_IMAGE_SET = "MP_IS";
    static constexpr std::string_view SESSION_PROP_NUM_MATCHES_FOR_WIN = "MP_NMFW";
    static constexpr std::string_view SESSION_PROP_PLAYER_BRACKET = "MP_PB";
    static constexpr std::string_view SESSION_PROP_FRIENDS_CAN_INVITE = "MP_FCI";
    static constexpr std::string_view SESSION_PROP_USE_OPPONENTS_DECK = "MP_UAD";
    static constexpr std::string_view SESSION_PROP_PRIVATE_ROOM = "MP_PR";
    static constexpr std::string_view SESSION_PROP_OTHER_DATA = "MP_OD";
    static constexpr std::string_view JSON_NODE_DATA_VERSION_SESH_PROPS = "DVSp";
    static constexpr std::string_view JSON_NODE_DEV_ROOMS = "DR";
    static constexpr std::string_view JSON_NODE_DATA_VERSION_NETWORK = "DVN";
    static constexpr std::string_view JSON_NODE_DATA_VERSION_PLAYER = "DVP";
    static constexpr std::string_view JSON_NODE_DATA_VERSION_GAME = "DVG";
    static constexpr std::string_view JSON_NODE_STAKE = "ST";

    SessionProperties();
    // A listed session's description: the defaults, no data versions, then what the session says.
    explicit SessionProperties(const SessionInfo* info);

    int _pNumSymbolsPerCard() const { return _numSymbolsPerCard; }
    void _pNumSymbolsPerCard(int value) { Set(_numSymbolsPerCard, value); }
    int _pNumMatchesForWin() const { return _numMatchesForWin; }
    void _pNumMatchesForWin(int value) { Set(_numMatchesForWin, value); }
    // The bracket as it is stored and sent: raised by 1000.
    int _pPlayerBracket() const { return _playerBracket; }
    void _pPlayerBracket(int value) { Set(_playerBracket, value); }
    int _pDataVersionNetwork() const { return _dataVersionNetwork; }
    void _pDataVersionNetwork(int value) { Set(_dataVersionNetwork, value); }
    int _pDataVersionPlayer() const { return _dataVersionPlayer; }
    void _pDataVersionPlayer(int value) { Set(_dataVersionPlayer, value); }
    int _pDataVersionGame() const { return _dataVersionGame; }
    void _pDataVersionGame(int value) { Set(_dataVersionGame, value); }
    int _pStake() const { return _stake; }
    void _pStake(int value) { Set(_stake, value); }
    bool _pFriendsCanInviteFriends() const { return _friendsCanInviteFriends; }
    void _pFriendsCanInviteFriends(bool value) { Set(_friendsCanInviteFriends, value); }
    bool _pUseOpponentsDeck() const { return _useOpponentsDeck; }
    void _pUseOpponentsDeck(bool value) { Set(_useOpponentsDeck, value); }
    bool _pPrivateRoom() const { return _privateRoom; }
    void _pPrivateRoom(bool value) { Set(_privateRoom, value); }
    bool _pDevOnlyRoom() const { return _devOnly; }
    void _pDevOnlyRoom(bool value) { Set(_devOnly, value); }
    eGameRules _pRuleType() const { return _ruleType; }
    void _pRuleType(eGameRules value) { Set(_ruleType, value); }
    eImageSet _pImageSetTypeLocal() const { return _imageSetType; }
    void _pImageSetTypeLocal(eImageSet value) { Set(_imageSetType, value); }
    const std::string& _pOtherData() const { return _otherData; }
    bool _pDictDirty() const { return _dictDirty; }

    // The writer: the cached dictionary while nothing changed, else a new one.
    const Dict& CreateSessionPropDictFromData();
    // The reader.
    void PopulateFromInfoProps(const SessionInfo* info);
    void PackOtherData();
    void UnpackOtherData();

private:
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        _dictDirty = true;
    }

    int _numSymbolsPerCard = 6;
    int _numMatchesForWin = 20;
    int _playerBracket = 0;
    int _dataVersionNetwork = 1;
    int _dataVersionPlayer = 1;
    int _dataVersionGame = 2;
    int _stake = 1;
    std::string _otherData;
    bool _friendsCanInviteFriends = false;
    bool _useOpponentsDeck = false;
    bool _privateRoom = false;
    bool _devOnly = false;
    eGameRules _ruleType = eGameRules::CLASSIC;
    eImageSet _imageSetType = eImageSet::CLASSIC;
    bool _dictDirty = true;
    bool _hasDict = false;
    Dict _dataDictCache;
};
