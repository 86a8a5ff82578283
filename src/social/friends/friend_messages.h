#pragma once
// What players of this game exchange through the friends service, in the forms every peer writes and reads: the
// data-version text, the presence activity record, the message envelope and the one message there is, the
// invitation to an online lobby.
//
//     VornUsFriendMsgLobbyInvite invite;   // filled from the local session description
//     JsonPtr wire = VornUsFriendMsgData(invite).ToJson();
//     VornUsFriendMsgLobbyInvite back(VornUsFriendMsgData::FromJson(*wire));
#include "platform/base/json.h"
#include "social/friends/friend_types.h"

#include <optional>
#include <string>

// The three data versions a build plays with; peers must agree on all three.
struct DataVersions {
    int network = 0;
    int player = 0;
    int game = 0;

    // The local build's versions.
    static DataVersions Local();
    // {"DVN":1,"DVP":1,"DVG":2}
    std::string ToText() const;
    // Each key present gives its number; a missing key, a value that is not a number or a text that is not JSON
    // leaves 0.
    static DataVersions FromText(const std::string& text);
    bool operator==(const DataVersions&) const = default;
};

// The record a player publishes with its presence.
struct VornUsFriendActivity {
    int _pActivity = 0;
    std::string _pFbId;
    std::string _pIdFrame;
    std::string _pIdBanner;
    std::string _pIdAvatar;
    std::string _pDataVersions;

    JsonPtr ToJson() const;
    // None when the node is not an object; a member of the wrong kind keeps its default.
    static std::optional<VornUsFriendActivity> FromJson(const JsonNode& node);
};

class VornUsFriendMsgBase {
public:
    VornUsFriendMsgBase() = default;
    virtual ~VornUsFriendMsgBase() = default;
    virtual eUsFriendMessageType _pType() const { return eUsFriendMessageType::INVALID; }
    virtual void SerialiseToString() {}
    virtual void DeserializeFromString() {}
    const std::optional<std::string>& _pData() const { return _msgDataStr; }

protected:
    std::optional<std::string> _msgDataStr;
};

// The envelope the friends service carries from sender to receiver.
struct VornUsFriendMsgData {
    std::optional<std::string> _data;
    int _type = 0;

    VornUsFriendMsgData() = default;
    explicit VornUsFriendMsgData(VornUsFriendMsgBase& message);
    JsonPtr ToJson() const;
    static VornUsFriendMsgData FromJson(const JsonNode& node);
};

class VornUsFriendMsgLobbyInvite : public VornUsFriendMsgBase {
public:
    int _idGameRules = 0;
    int _idImageSet = 0;
    int _symbolsPerCard = 0;
    int _matchesToWin = 0;
    int _numPlayersMin = 0;
    int _numPlayersMax = 0;
    int _playerHealth = 0;
    int _dataVersionNetwork = 0;
    int _dataVersionPlayer = 0;
    int _dataVersionGame = 0;
    int _dataVersionSeshProps = 0;
    bool _friendsInviteOthers = false;
    std::optional<std::string> _roomName;
    std::optional<std::string> _region;
    std::optional<std::string> _playerNameHost;
    std::optional<std::string> _playerIdHost;

    VornUsFriendMsgLobbyInvite() = default;
    explicit VornUsFriendMsgLobbyInvite(const VornUsFriendMsgData* envelope);

    eUsFriendMessageType _pType() const override { return eUsFriendMessageType::LOBBY_INVITE; }
    void SerialiseToString() override;
    void DeserializeFromString() override;

    // The acceptance rule: the sender's three data versions are the local ones and the session description is of
    // version 1.
    bool PassesVersionCheck() const;
    // The session's numbers lie where a lobby can take them, and it names a room.
    bool IsInRange() const;

private:
    bool _readable = true;
};
