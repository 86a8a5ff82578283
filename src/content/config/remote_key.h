#pragma once
// The mark of a content member that the served configuration may set, with the short key it is set under:
//
//     type.Field("_scoreMatch", &GameData::_scoreMatch).Attribute(RemoteKey("SMO_ScMa"));
//     type.Field("_undoCosts", &Level::_undoCosts).Attribute(RemoteKey("UnCo", RemoteKey::MATCH));
//
// A list marked MATCH takes exactly the served list's length; any other list keeps its length and only its first
// elements are overwritten. `RemoteValues` applies served values under these rules: an int takes a JSON integer,
// a long or a double within range (cut toward zero); a float any number in range; a bool a boolean; a text a
// string; an enumeration a member's name, letter case ignored. Anything else leaves the member unchanged.
#include "core/expose/expose_attribute.h"
#include "platform/base/json.h"

#include <functional>
#include <string>

class RemoteKey : public ExposeAttribute {
public:
    static constexpr bool MATCH = true;
    explicit RemoteKey(std::string key, bool matchLength = false)
        : ExposeAttribute(key), _key(std::move(key)), _matchLength(matchLength) {}

    const std::string& _pKey() const { return _key; }
    bool _pMatchLength() const { return _matchLength; }

private:
    std::string _key;
    bool _matchLength = false;
};

namespace RemoteValues {

// Stores one served value into a value of the described kind; false when it was refused or nothing changed.
bool Assign(const ValueInfo& info, void* address, const JsonNode& value, bool matchLength);

// For each member of the record marked with a RemoteKey, the value that `find` gives for its key (none: the member
// stays). Returns how many members changed.
int ApplyMarked(const TypeInfo& type, void* record, const std::function<JsonPtr(const std::string& key)>& find);

// The same over an object whose member names are the keys.
int ApplyObject(const TypeInfo& type, void* record, const JsonNode& object);

// A whole number read as the served configuration allows: an integer, a long in range or a double cut toward zero.
bool ReadInt(const JsonNode& value, int& result);

}  // namespace RemoteValues
