// Lookups by key, slash path and data path, and the readers that take a child by key.
#include "core/json/json_extensions.h"

#include "platform/base/log.h"

namespace Extensions {

namespace {

// The present child under `key`, when `data` is an object.
JsonPtr Child(const JsonPtr& data, std::string_view key) {
    // The object test comes before Get, so an array, a plain value or a null pointer gives none
    // instead of reaching a keyed read.
    if (!data || !data->IsObject()) return nullptr;
    return data->Get(key);
}

}  // namespace

// Null data and data of another type give none without a log line, so calls can be chained with no
// checks between them.
JsonPtr TryGet(const JsonPtr& data, std::string_view key) {
    return Child(data, key);
}

// The type must match exactly and nothing is converted: an Int child asked for as Double gives
// none. The ChildValue readers below are the ones that hand a child to a converting reader.
JsonPtr TryGet(const JsonPtr& data, std::string_view key, JsonNodeType type) {
    JsonPtr child = Child(data, key);
    return child && child->Type() == type ? child : nullptr;
}

// Walks one step per path element. `elements` and `indices` run in parallel: a step with an index
// set goes into an array, a step without one looks up the element as a key. A container of the
// wrong kind is logged as an error, while an absent child or an index out of range just gives
// none. A path without steps returns `data` itself.
JsonPtr TryGet(const JsonPtr& data, const IDataPathReadOnly& path) {
    JsonPtr current = data;
    const auto& elements = path._pElements();
    const auto& indices = path._pIndices();
    // Testing `current` ends the walk at the first absent child, so the body can use it without a
    // null check.
    for (size_t step = 0; step < elements.size() && current; ++step) {
        if (!indices[step]) {
            if (!current->IsObject()) {
                Log::Error("{}TryGet: Current data is not object: {}", LOG_TAG, current->Type());
                return nullptr;
            }
            current = current->Get(elements[step]);
        } else {
            if (!current->IsArray()) {
                Log::Error("{}TryGet: Current data is not array: {}", LOG_TAG, current->Type());
                return nullptr;
            }
            int index = *indices[step];
            // With 3 elements, indexes 0 to 2 pass, while -1 and 3 give none. The sign is tested
            // before the cast because a negative int would turn into a huge size_t.
            if (index < 0 || static_cast<size_t>(index) >= current->Count()) return nullptr;
            current = current->At(static_cast<size_t>(index));
        }
    }
    return current;
}

// Only the node at the end of the path is held to `type`; the nodes on the way need only be the
// right containers.
JsonPtr TryGet(const JsonPtr& data, const IDataPathReadOnly& path, JsonNodeType type) {
    JsonPtr found = TryGet(data, path);
    return found && found->Type() == type ? found : nullptr;
}

// Dots and slashes both separate and may be mixed: "a.b/c" becomes a, b, c. A member whose own
// name holds a dot or slash can't be reached here, but it can through the overload that takes
// ready pieces.
JsonPtr JsonAtPath(const JsonPtr& root, std::string_view path) {
    // Starts with one piece so that `back()` is valid for the first character. Two separators in a
    // row leave an empty piece, which is looked up as a key like the others.
    std::vector<std::string> pieces(1);
    for (char c : path) {
        if (c == '.' || c == '/')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return JsonAtPath(root, pieces, 0);
}

// Pieces before `startIndex` are skipped, and a `startIndex` at or past the end returns `root`
// unchanged. Each step is a keyed lookup, so a piece such as "0" does not index into an array; the
// walk ends there with none.
JsonPtr JsonAtPath(const JsonPtr& root, std::span<const std::string> nodes, size_t startIndex) {
    JsonPtr current = root;
    for (size_t i = startIndex; i < nodes.size() && current; ++i) current = TryGet(current, nodes[i]);
    return current;
}

// A parsed null member is stored as the text "Null", so it counts as a String here and is returned
// instead of the default.
std::string TryGetString(const JsonPtr& data, std::string_view key, std::string_view defaultValue) {
    JsonPtr child = TryGet(data, key, JsonNodeType::String);
    return child ? child->String() : std::string(defaultValue);
}

// A Long, Double or String child counts as a mismatch and gives the default, even when its value
// would fit an int.
int TryGetInt(const JsonPtr& data, std::string_view key, int defaultValue) {
    JsonPtr child = TryGet(data, key, JsonNodeType::Int);
    return child ? child->Int() : defaultValue;
}

// A whole number stored as Int gives the default here, since the type test is exact;
// TryGetDoubleChildValue does not make that test.
double TryGetDouble(const JsonPtr& data, std::string_view key, double defaultValue) {
    JsonPtr child = TryGet(data, key, JsonNodeType::Double);
    return child ? child->Double() : defaultValue;
}

bool TryGetBool(const JsonPtr& data, std::string_view key, bool defaultValue) {
    JsonPtr child = TryGet(data, key, JsonNodeType::Boolean);
    return child ? child->Bool() : defaultValue;
}

namespace {

// Runs a converting reader on the child, or clears the result when there is no child.
template <typename T, typename Reader>
bool ChildValue(const JsonPtr& parent, std::string_view key, T& result, Reader read) {
    JsonPtr child = Child(parent, key);
    if (!child) {
        // Overwrites whatever the caller had in `result`, so a failed lookup can't pass off an old
        // value as a new one.
        result = T{};
        return false;
    }
    return read(child);
}

}  // namespace

// `result` goes to ChildValue for the clearing and is also captured by the lambda for the reading.
// Both are the caller's variable, so one of the two paths sets it.
bool TryGetStringChildValue(const JsonPtr& parentData, std::string_view childKey, std::string& result,
                            bool allowNonString) {
    return ChildValue(parentData, childKey, result,
                      [&](const JsonPtr& child) { return TryGetStringValue(child, result, allowNonString); });
}

bool TryGetBoolChildValue(const JsonPtr& parentData, std::string_view childKey, bool& result, bool allowString,
                          bool allowInt) {
    return ChildValue(parentData, childKey, result,
                      [&](const JsonPtr& child) { return TryGetBoolValue(child, result, allowString, allowInt); });
}

// The allow flags matter only once a child exists; an absent child gives 0 and false whatever they
// are.
bool TryGetIntChildValue(const JsonPtr& parentData, std::string_view childKey, int& result, bool allowDouble,
                         bool allowString, bool allowBool) {
    return ChildValue(parentData, childKey, result, [&](const JsonPtr& child) {
        return TryGetIntValue(child, result, allowDouble, allowString, allowBool);
    });
}

bool TryGetLongChildValue(const JsonPtr& parentData, std::string_view childKey, std::int64_t& result, bool allowDouble,
                          bool allowString, bool allowBool) {
    return ChildValue(parentData, childKey, result, [&](const JsonPtr& child) {
        return TryGetLongValue(child, result, allowDouble, allowString, allowBool);
    });
}

bool TryGetULongChildValue(const JsonPtr& parentData, std::string_view childKey, std::uint64_t& result,
                           bool allowDouble, bool allowString, bool allowBool) {
    return ChildValue(parentData, childKey, result, [&](const JsonPtr& child) {
        return TryGetULongValue(child, result, allowDouble, allowString, allowBool);
    });
}

bool TryGetFloatChildValue(const JsonPtr& parentData, std::string_view childKey, float& result, bool allowString) {
    return ChildValue(parentData, childKey, result,
                      [&](const JsonPtr& child) { return TryGetFloatValue(child, result, allowString); });
}

bool TryGetDoubleChildValue(const JsonPtr& parentData, std::string_view childKey, double& result, bool allowString) {
    return ChildValue(parentData, childKey, result,
                      [&](const JsonPtr& child) { return TryGetDoubleValue(child, result, allowString); });
}

}  // namespace Extensions
