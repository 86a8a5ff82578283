#pragma once
// The networked record of one participant of an online session, a human player or a computer player. A human
// player's device spawns its own record when it joins; the master spawns the computer players'. The spawner owns
// the record and is its only writer; every other peer holds a copy. It carries what the others need to know of the
// participant (number, name and items, bracket, deck, flags, freeze-out, bottom card, host) and the participant's
// own remote calls.
//
//     NetworkPlayer* record = ControllerNetwork::_pInstance()->GetNetPlayerInstance(1);
//     if (record && !record->_pIsFrozenOut()) ...
//
// Until the master has handed a number over, a record reads as PLAYER_1. On the master the number is valid at
// once; elsewhere about a second later, when the owner has written it.
#include "multiplayer/session/remote_player.h"
#include "platform/session/network_behaviour.h"

#include <cstdint>
#include <string>

class NetworkPlayer : public NetworkBehaviour {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "NetworkPlayer - ";
    static constexpr int DATA_VERSION = 1;

    // The bits of the flag word.
    enum eNetPlayerFlag : int {
        NONE = 0,
        INPUT_TEST = 1,
        CHAOS_DARKCLOUD = 2,
        CHAOS_BLIZZARD = 4,
        CHAOS_WHOOSH = 8,
        CHAOS_LIGHTNING = 16,
        CHAOS_WHIRLPOOL = 32,
        CHAOS_ALL = 62,
    };

    // The words, in their wire order.
    static constexpr int W_PLAYER_NUMBER = 0, W_NAME = 1, W_INPUT_TEST = 34, W_DATA_VERSION = 35, W_FLAGS = 36,
                         W_SCORE = 37, W_BRACKET = 38, W_IMAGE_SET = 39, W_AVATAR = 40, W_FRAME = 73, W_BANNER = 106,
                         W_CHAT_STYLE = 139, W_INCORRECT_TAP = 172, W_BOTTOM_CARD = 173, W_IS_AI = 174,
                         W_REAL_PLAYER_ID = 175, W_IS_HOST = 176, W_FROZEN_OUT = 177, WORDS = 178;

    // On the master its own copy; elsewhere the networked word. Writing on the owner writes the word too.
    eRemotePlayer _pPlayerNumber() const;
    void _pPlayerNumber(eRemotePlayer number);
    int _pPlayerNumberInt() const { return Word(W_PLAYER_NUMBER); }

    std::string _pPlayerName() const { return TextWords(W_NAME); }
    void _pPlayerName(std::string_view name) { SetTextWords(W_NAME, name); }
    std::string _pPlayerAvatarId() const { return TextWords(W_AVATAR); }
    void _pPlayerAvatarId(std::string_view id) { SetTextWords(W_AVATAR, id); }
    std::string _pPlayerFrameId() const { return TextWords(W_FRAME); }
    void _pPlayerFrameId(std::string_view id) { SetTextWords(W_FRAME, id); }
    std::string _pPlayerBannerId() const { return TextWords(W_BANNER); }
    void _pPlayerBannerId(std::string_view id) { SetTextWords(W_BANNER, id); }
    std::string _pPlayerChatStyleId() const { return TextWords(W_CHAT_STYLE); }
    void _pPlayerChatStyleId(std::string_view id) { SetTextWords(W_CHAT_STYLE, id); }
    bool _pInputTest() const { return Word(W_INPUT_TEST) != 0; }
    void _pInputTest(bool on) { SetWord(W_INPUT_TEST, on ? 1 : 0); }
    int _pDataVersion() const { return Word(W_DATA_VERSION); }
    int _pNetworkedFlags() const { return Word(W_FLAGS); }
    int _pPlayerScore() const { return Word(W_SCORE); }
    int _pPlayerBracket() const { return Word(W_BRACKET); }
    void _pPlayerBracket(int bracket) { SetWord(W_BRACKET, bracket); }
    // An image set out of range from the wire reads as the classic deck.
    int _pImageSetToUse() const;
    void _pImageSetToUse(int imageSet) { SetWord(W_IMAGE_SET, imageSet); }
    int _pIncorrectTapIndex() const { return Word(W_INCORRECT_TAP); }
    int _pBottomCardDeckIndex() const { return Word(W_BOTTOM_CARD); }
    bool _pIsAi() const { return Word(W_IS_AI) != 0; }
    void _pIsAi(bool on) { SetWord(W_IS_AI, on ? 1 : 0); }
    int _pRealPlayerId() const { return Word(W_REAL_PLAYER_ID); }
    bool _pIsHost() const { return Word(W_IS_HOST) != 0; }
    int _pTimerFrozenOut() const { return Word(W_FROZEN_OUT); }

    // Owned here and not a computer player's; true too for a record not yet spawned.
    bool _pIsLocalPlayer() const;
    bool _pIsLocalAi() const;
    bool _pIsLocal() const;
    bool _pIsFrozenOut() const;
    bool _pHasChaosAffectActive() const { return (_flags & CHAOS_ALL) != 0; }
    // The owner's member number; 0 without a session.
    PlayerRef _pPlayerRef() const;
    std::int64_t _pPlayerObjectId() const { return IsSpawned() ? ObjectId() : 0; }
    bool _pIsValid() const { return IsSpawned(); }
    bool _pHasRunner() const;
    bool _pInputTestFromMsg() const { return _inputTestFromMsg; }

    bool CheckFlag(int flag) const { return (_flags & flag) != 0; }
    void SetFlag(int flag, bool set);
    // On the owner: the flags go back to none at a match's end.
    void OnGameEnd();
    // The master's hand-over: its own copy at once, the owner's word a second later.
    void SetPlayerNumberAfterDelay(eRemotePlayer number);
    // The master asks a participant it has no number for to leave.
    void RemoveFromSession();

protected:
    int WordCount() const override { return WORDS; }
    void Spawned() override;
    void Despawned() override;
    void FixedUpdateNetwork() override;
    void OnNetworkChanged(const std::vector<int>& words) override;

private:
    void OnNetworkPlayerNumberChanged();

    bool _inputTestFromMsg = false;
    int _flags = 0;
    eRemotePlayer _playerNumber = eRemotePlayer::PLAYER_1;
};
