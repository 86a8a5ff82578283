/*
 * Converts a match description to and from the property list of a session. Most fields have a
 * property of their own, while the data versions, the stake and the developer flag travel together
 * as JSON text in a single one. Writing packs that text first and then rebuilds the cached list if
 * anything changed; reading stores the text, unpacks it and then takes the separate properties.
 * Numbers are checked against bounds before they reach a field or become an enumeration.
 */
#include "multiplayer/session/session_properties.h"

#include "platform/base/json.h"
#include "platform/base/log.h"

#include <limits>

namespace {

// The bounds of what a session may say. The bracket and the versions are only compared, so any number goes.
constexpr int kAnyNumber = std::numeric_limits<int>::max();

// Seven lies inside the range 3 to 8 that the reader asks for but is not a valid count, so the
// range check alone is not enough.
bool ValidSymbols(int value) {
    return value == 3 || value == 4 || value == 5 || value == 6 || value == 8;
}

// An integer property within its bounds, or none.
std::optional<int> Integer(const SessionInfo& info, std::string_view key, int low, int high) {
    // The pointer is null when no integer is found under the key; the caller cannot tell that from
    // a value out of bounds, and in both cases leaves its field alone.
    const int* value = FindIntProperty(info.properties, key);
    if (!value || *value < low || *value > high) return std::nullopt;
    return *value;
}

std::optional<int> JsonInteger(const JsonPtr& root, std::string_view key, int low, int high) {
    JsonPtr value = root->Get(key);
    // The kind is tested before Int() is called, so a string or an object under the key counts as
    // missing.
    if (!value || !value->IsInt() || value->Int() < low || value->Int() > high) return std::nullopt;
    return value->Int();
}

}  // namespace

SessionProperties::SessionProperties() = default;

SessionProperties::SessionProperties(const SessionInfo* info) {
    // Cleared here as well as in the reader, because the reader returns at once on a null info and
    // the versions would otherwise stay at 1, 1 and 2.
    _dataVersionNetwork = _dataVersionPlayer = _dataVersionGame = 0;
    PopulateFromInfoProps(info);
}

// The keys are written in a fixed order, so equal values give equal text. With the defaults, DVSp
// is 1, DR false, DVN 1, DVP 1, DVG 2 and ST 1.
void SessionProperties::PackOtherData() {
    JsonStreamWriter writer;
    writer.WriteObjectStart();
    writer.WritePropertyName(JSON_NODE_DATA_VERSION_SESH_PROPS);
    writer.Write(DATA_VERSION);
    writer.WritePropertyName(JSON_NODE_DEV_ROOMS);
    writer.Write(_devOnly);
    writer.WritePropertyName(JSON_NODE_DATA_VERSION_NETWORK);
    writer.Write(_dataVersionNetwork);
    writer.WritePropertyName(JSON_NODE_DATA_VERSION_PLAYER);
    writer.Write(_dataVersionPlayer);
    writer.WritePropertyName(JSON_NODE_DATA_VERSION_GAME);
    writer.Write(_dataVersionGame);
    writer.WritePropertyName(JSON_NODE_STAKE);
    writer.Write(_stake);
    writer.WriteObjectEnd();
    // Only a real difference marks the dictionary dirty; otherwise every call would force a
    // rebuild, since packing runs each time.
    if (writer.Text() != _otherData) {
        _otherData = writer.Text();
        _dictDirty = true;
    }
}

// Empty, unparsable or non-object text changes no field, so the versions keep the zeros that
// PopulateFromInfoProps set beforehand.
void SessionProperties::UnpackOtherData() {
    if (_otherData.empty()) return;
    JsonPtr root;
    try {
        root = Json::ParseOrThrow(_otherData);
    } catch (const JsonError&) {
        Log::Warning("SessionProperties - the other data of a session cannot be read");
        return;
    }
    if (!root || !root->IsObject()) return;
    JsonPtr devOnly = root->Get(JSON_NODE_DEV_ROOMS);
    // Unlike the numbers below, a missing or wrongly typed flag becomes false instead of keeping
    // its value.
    _devOnly = devOnly && devOnly->IsBoolean() && devOnly->Bool();
    if (auto value = JsonInteger(root, JSON_NODE_DATA_VERSION_NETWORK, 0, kAnyNumber)) _dataVersionNetwork = *value;
    if (auto value = JsonInteger(root, JSON_NODE_DATA_VERSION_PLAYER, 0, kAnyNumber)) _dataVersionPlayer = *value;
    if (auto value = JsonInteger(root, JSON_NODE_DATA_VERSION_GAME, 0, kAnyNumber)) _dataVersionGame = *value;
    // A stake is the number of opponents of an automatic game: one to three.
    if (auto value = JsonInteger(root, JSON_NODE_STAKE, 1, 3)) _stake = *value;
}

const SessionProperties::Dict& SessionProperties::CreateSessionPropDictFromData() {
    // Must come before the dirty test, because packing can itself set the flag.
    PackOtherData();
    if (!_dictDirty && _hasDict) return _dataDictCache;
    _dataDictCache = {
        {std::string(SESSION_PROP_NUM_ICONS), _numSymbolsPerCard},
        {std::string(SESSION_PROP_NUM_MATCHES_FOR_WIN), _numMatchesForWin},
        {std::string(SESSION_PROP_PLAYER_BRACKET), _playerBracket},
        {std::string(SESSION_PROP_FRIENDS_CAN_INVITE), _friendsCanInviteFriends ? 1 : 0},
        {std::string(SESSION_PROP_USE_OPPONENTS_DECK), _useOpponentsDeck ? 1 : 0},
        {std::string(SESSION_PROP_GAME_RULES), static_cast<int>(_ruleType)},
        {std::string(SESSION_PROP_IMAGE_SET), static_cast<int>(_imageSetType)},
        {std::string(SESSION_PROP_PRIVATE_ROOM), _privateRoom ? 1 : 0},
        {std::string(SESSION_PROP_OTHER_DATA), _otherData},
    };
    _hasDict = true;
    _dictDirty = false;
    // This is a reference to the cache: a later rebuild changes what the caller sees, so copy it
    // to keep a snapshot.
    return _dataDictCache;
}

void SessionProperties::PopulateFromInfoProps(const SessionInfo* info) {
    if (!info) return;
    // The fields below are assigned directly, not through Set, so the flag has to be raised by
    // hand.
    _dictDirty = true;
    if (const std::string* other = FindTextProperty(info->properties, SESSION_PROP_OTHER_DATA)) _otherData = *other;
    // Zeroed before unpacking, so that a session whose other data lacks a version reads as 0 and
    // not as the value held before.
    _dataVersionNetwork = _dataVersionPlayer = _dataVersionGame = 0;
    UnpackOtherData();
    if (auto value = Integer(*info, SESSION_PROP_NUM_ICONS, 3, 8); value && ValidSymbols(*value))
        _numSymbolsPerCard = *value;
    if (auto value = Integer(*info, SESSION_PROP_NUM_MATCHES_FOR_WIN, 1, 999)) _numMatchesForWin = *value;
    if (auto value = Integer(*info, SESSION_PROP_PLAYER_BRACKET, -kAnyNumber, kAnyNumber)) _playerBracket = *value;
    // Only 1 means true. A 0 or a 2 gives false, while a missing property keeps the old value.
    if (auto value = Integer(*info, SESSION_PROP_FRIENDS_CAN_INVITE, -kAnyNumber, kAnyNumber))
        _friendsCanInviteFriends = *value == 1;
    if (auto value = Integer(*info, SESSION_PROP_USE_OPPONENTS_DECK, -kAnyNumber, kAnyNumber))
        _useOpponentsDeck = *value == 1;
    if (auto value = Integer(*info, SESSION_PROP_PRIVATE_ROOM, -kAnyNumber, kAnyNumber)) _privateRoom = *value == 1;
    if (auto value = Integer(*info, SESSION_PROP_GAME_RULES, static_cast<int>(eGameRules::CLASSIC),
                             static_cast<int>(eGameRules::CHAOS)))
        _ruleType = static_cast<eGameRules>(*value);
    // MAX is a count, not a deck, so the highest accepted number is one below it.
    if (auto value = Integer(*info, SESSION_PROP_IMAGE_SET, 0, static_cast<int>(eImageSet::MAX) - 1))
        _imageSetType = static_cast<eImageSet>(*value);
}
