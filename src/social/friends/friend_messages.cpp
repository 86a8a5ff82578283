/*
 * Turns friend activities, lobby invitations and message envelopes into JSON and back, and judges
 * whether a received invitation can be used. On sending, an invitation writes its fields to a
 * text, which the envelope takes along with the message type; on receipt, the invitation parses
 * the text inside the envelope. Bad members of an activity fall back to 0 or empty, but an
 * invitation remembers them in `_readable`, which `PassesVersionCheck` tests. `IsInRange` checks
 * the values separately, so both have to pass.
 */
#include "social/friends/friend_messages.h"
#include "social/shared/lobby_invitations.h"

namespace {

std::optional<int> IntOf(const JsonNode& object, std::string_view key) {
    JsonPtr value = object.Get(key);
    if (!value || !(value->IsInt() || value->IsLong())) return std::nullopt;
    const std::int64_t number = value->IsInt() ? value->Int() : value->Long();
    // A long past the int range is refused, not cut down: 3000000000 gives nothing, where a bare
    // cast would give -1294967296.
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<std::string> TextOf(const JsonNode& object, std::string_view key) {
    JsonPtr value = object.Get(key);
    if (!value || !value->IsString()) return std::nullopt;
    return value->String();
}

JsonPtr TextNode(const std::optional<std::string>& text) {
    return text ? JsonNode::Make(*text) : std::make_shared<JsonNode>();
}

}  // namespace

DataVersions DataVersions::Local() {
    const auto& local = LobbyInvitations::Get().localDataVersions;
    return local ? local() : DataVersions{};
}

std::string DataVersions::ToText() const {
    JsonNode text(JsonNodeType::Object);
    text.Set("DVN", JsonNode::Make(network));
    text.Set("DVP", JsonNode::Make(player));
    text.Set("DVG", JsonNode::Make(game));
    return Json::Write(text);
}

// Falls back in two steps: text that is not an object gives default versions, while within an
// object each missing or bad number alone becomes 0, so {"DVN":3} reads as 3, 0, 0.
DataVersions DataVersions::FromText(const std::string& text) {
    DataVersions versions;
    if (text.empty()) return versions;
    JsonPtr root = Json::Parse(text);
    if (!root || !root->IsObject()) return versions;
    versions.network = IntOf(*root, "DVN").value_or(0);
    versions.player = IntOf(*root, "DVP").value_or(0);
    versions.game = IntOf(*root, "DVG").value_or(0);
    return versions;
}

JsonPtr VornUsFriendActivity::ToJson() const {
    JsonPtr node = JsonNode::MakeObject();
    node->Set("_pActivity", JsonNode::Make(_pActivity));
    node->Set("_pFbId", JsonNode::Make(_pFbId));
    node->Set("_pIdFrame", JsonNode::Make(_pIdFrame));
    node->Set("_pIdBanner", JsonNode::Make(_pIdBanner));
    node->Set("_pIdAvatar", JsonNode::Make(_pIdAvatar));
    node->Set("_pDataVersions", JsonNode::Make(_pDataVersions));
    return node;
}

std::optional<VornUsFriendActivity> VornUsFriendActivity::FromJson(const JsonNode& node) {
    if (!node.IsObject()) return std::nullopt;
    VornUsFriendActivity activity;
    activity._pActivity = IntOf(node, "_pActivity").value_or(0);
    activity._pFbId = TextOf(node, "_pFbId").value_or("");
    activity._pIdFrame = TextOf(node, "_pIdFrame").value_or("");
    activity._pIdBanner = TextOf(node, "_pIdBanner").value_or("");
    activity._pIdAvatar = TextOf(node, "_pIdAvatar").value_or("");
    activity._pDataVersions = TextOf(node, "_pDataVersions").value_or("");
    return activity;
}

VornUsFriendMsgData::VornUsFriendMsgData(VornUsFriendMsgBase& message) {
    // Must come before `_pData()` is read, as an invitation rebuilds its text from its fields only
    // in this call. It changes the message, hence the non-const reference.
    message.SerialiseToString();
    _data = message._pData();
    _type = static_cast<int>(message._pType());
}

JsonPtr VornUsFriendMsgData::ToJson() const {
    JsonPtr node = JsonNode::MakeObject();
    node->Set("_data", TextNode(_data));
    node->Set("_type", JsonNode::Make(_type));
    return node;
}

VornUsFriendMsgData VornUsFriendMsgData::FromJson(const JsonNode& node) {
    VornUsFriendMsgData envelope;
    if (!node.IsObject()) {
        envelope._type = static_cast<int>(eUsFriendMessageType::INVALID);
        return envelope;
    }
    envelope._data = TextOf(node, "_data");
    envelope._type = IntOf(node, "_type").value_or(static_cast<int>(eUsFriendMessageType::INVALID));
    return envelope;
}

// A null envelope leaves the fields at their defaults. The envelope's `_type` is not looked at, so
// choosing this class for it is the caller's part.
VornUsFriendMsgLobbyInvite::VornUsFriendMsgLobbyInvite(const VornUsFriendMsgData* envelope) {
    if (!envelope) return;
    _msgDataStr = envelope->_data;
    DeserializeFromString();
}

// The short keys are shared with `DeserializeFromString` and must change together with it, or the
// reader would miss the member.
void VornUsFriendMsgLobbyInvite::SerialiseToString() {
    JsonNode node(JsonNodeType::Object);
    node.Set("idgr", JsonNode::Make(_idGameRules));
    node.Set("idis", JsonNode::Make(_idImageSet));
    node.Set("spc", JsonNode::Make(_symbolsPerCard));
    node.Set("mtw", JsonNode::Make(_matchesToWin));
    node.Set("npmn", JsonNode::Make(_numPlayersMin));
    node.Set("npmx", JsonNode::Make(_numPlayersMax));
    node.Set("ph", JsonNode::Make(_playerHealth));
    node.Set("fif", JsonNode::Make(_friendsInviteOthers));
    node.Set("rn", TextNode(_roomName));
    node.Set("rgn", TextNode(_region));
    node.Set("pnh", TextNode(_playerNameHost));
    node.Set("pih", TextNode(_playerIdHost));
    node.Set("dvn", JsonNode::Make(_dataVersionNetwork));
    node.Set("dvp", JsonNode::Make(_dataVersionPlayer));
    node.Set("dvg", JsonNode::Make(_dataVersionGame));
    node.Set("dvs", JsonNode::Make(_dataVersionSeshProps));
    _msgDataStr = Json::Write(node);
}

void VornUsFriendMsgLobbyInvite::DeserializeFromString() {
    if (!_msgDataStr || _msgDataStr->empty()) return;
    JsonPtr root = Json::Parse(*_msgDataStr);
    if (!root || !root->IsObject()) {
        _readable = false;
        return;
    }
    const JsonNode& node = *root;
    // A member of the wrong kind counts as absent, and such an invitation is not accepted.
    auto readInt = [&](std::string_view key, int& field) {
        JsonPtr value = node.Get(key);
        if (!value) return;
        // `IntOf` also refuses a number too big for an int, so {"spc":"8"} and {"spc":3000000000}
        // both leave the field alone and make the invitation unreadable.
        if (std::optional<int> number = IntOf(node, key))
            field = *number;
        else
            _readable = false;
    };
    auto readText = [&](std::string_view key, std::optional<std::string>& field) {
        JsonPtr value = node.Get(key);
        if (!value) return;
        // A none node stands for an unset text and is no error.
        if (value->IsString())
            field = value->String();
        else if (!value->IsNone())
            _readable = false;
    };
    readInt("idgr", _idGameRules);
    readInt("idis", _idImageSet);
    readInt("spc", _symbolsPerCard);
    readInt("mtw", _matchesToWin);
    readInt("npmn", _numPlayersMin);
    readInt("npmx", _numPlayersMax);
    readInt("ph", _playerHealth);
    if (JsonPtr flag = node.Get("fif")) {
        if (flag->IsBoolean())
            _friendsInviteOthers = flag->Bool();
        else
            _readable = false;
    }
    readText("rn", _roomName);
    readText("rgn", _region);
    readText("pnh", _playerNameHost);
    readText("pih", _playerIdHost);
    // Cleared first, so that a version missing from the text reads as 0 and not as what the field
    // held before. An invitation without "dvs" then has 0 where `PassesVersionCheck` wants 1, and
    // fails.
    _dataVersionNetwork = _dataVersionPlayer = _dataVersionGame = _dataVersionSeshProps = 0;
    readInt("dvn", _dataVersionNetwork);
    readInt("dvp", _dataVersionPlayer);
    readInt("dvg", _dataVersionGame);
    readInt("dvs", _dataVersionSeshProps);
}

// Versions must be equal, not merely new enough: 3, 5, 7 against a local 3, 5, 8 fails, whichever
// side is newer.
bool VornUsFriendMsgLobbyInvite::PassesVersionCheck() const {
    const DataVersions local = DataVersions::Local();
    return _readable && _dataVersionGame == local.game && _dataVersionNetwork == local.network &&
           _dataVersionPlayer == local.player && _dataVersionSeshProps == 1;
}

bool VornUsFriendMsgLobbyInvite::IsInRange() const {
    // Generous bounds: a lobby of this game never goes near them, and nothing outside them can be trusted.
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The upper player limit is tested against the lower one, so 4 to 2 players fails although
    // both lie in 1 to 16. The room name is required and tested before its size is read; region
    // and host name may be absent. Sizes count bytes, not characters.
    return within(_idGameRules, 0, 2) && within(_idImageSet, 0, 63) && within(_symbolsPerCard, 2, 16) &&
           within(_matchesToWin, 1, 100) && within(_numPlayersMin, 1, 16) &&
           within(_numPlayersMax, _numPlayersMin, 16) && within(_playerHealth, 0, 1000) && _roomName &&
           within(static_cast<int>(_roomName->size()), 1, 128) && (!_region || _region->size() <= 32) &&
           (!_playerNameHost || _playerNameHost->size() <= 64);
}
