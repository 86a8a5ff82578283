// Copying, merging, removing and searching in JSON trees.
#include "core/json/json_extensions.h"

namespace Extensions {

// Passes on the child pointers as they are, without the DeepCopyJson that MergeJsonObjectChildren
// makes.
void AddChildren(const JsonPtr& data, const JsonPtr& root) {
    if (!data || !root || !root->IsObject()) return;
    // An empty parsed object is a None node, so it is made an Object, in place, before members are
    // set.
    if (data->IsNone()) *data = JsonNode(JsonNodeType::Object);
    for (const auto& [key, child] : root->Members()) data->Set(key, child);
}

// `action` runs during the walk over the members, so it should not add or remove members of
// `data`.
void Enumerate(const JsonPtr& data, const std::function<void(const std::string& key, const JsonPtr& child)>& action) {
    if (!data || !data->IsObject() || !action) return;
    for (const auto& [key, child] : data->Members()) action(key, child);
}

JsonPtr DeepCopyJson(const JsonPtr& src) {
    return src ? src->DeepCopy() : nullptr;
}

// Neither input is changed, and the result is never null: if just one side is an object it is a
// copy of that one, and if neither is, an empty object. For example, {"a": 1, "b": {"c": 2}} with
// {"b": {"d": 3}} gives {"a": 1, "b": {"c": 2, "d": 3}}.
JsonPtr MergeJsonObjects(const JsonPtr& objA, const JsonPtr& objB) {
    if (objA && objA->IsObject()) {
        JsonPtr result = DeepCopyJson(objA);
        // Returns false when `objB` is not an object; the plain copy of `objA` is then the right
        // result, so the return value is not needed.
        MergeJsonObjectChildren(result, objB);
        return result;
    }
    if (objB && objB->IsObject()) return DeepCopyJson(objB);
    return JsonNode::MakeObject();
}

// Changes `objA` in place, and `objB` wins where both have a key. Only a pair of objects is merged
// member by member; anything else, arrays included, is replaced whole by a deep copy, so the two
// trees share no nodes through it.
bool MergeJsonObjectChildren(const JsonPtr& objA, const JsonPtr& objB) {
    if (!objA || !objA->IsObject() || !objB || !objB->IsObject()) return false;
    for (const auto& [key, childB] : objB->Members()) {
        JsonPtr childA = objA->Get(key);
        if (childB && childB->IsObject() && childA && childA->IsObject())
            MergeJsonObjectChildren(childA, childB);
        else
            objA->Set(key, DeepCopyJson(childB));
    }
    return true;
}

void TryRemove(const JsonPtr& thisData, std::string_view key) {
    if (thisData && thisData->IsObject()) thisData->Remove(key);
}

// Compares pointers, not contents, so an equal but separate node is not removed. Only the first
// match goes, and the method returns at once because RemoveAt shifts the positions the loop counts
// on.
void TryRemove(const JsonPtr& thisData, const JsonPtr& childData) {
    if (!thisData) return;
    if (thisData->IsArray()) {
        const auto& elements = thisData->Elements();
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i] == childData) return thisData->RemoveAt(i);
    } else if (thisData->IsObject()) {
        const auto& members = thisData->Members();
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].second == childData) return thisData->RemoveAt(i);
    }
}

// Elements are passed on unchecked, so `matchElement` has to cope with a null one.
JsonPtr FindArrayElement(const JsonPtr& arrayData, const JsonPredicate& matchElement) {
    if (!arrayData || !arrayData->IsArray() || !matchElement) return nullptr;
    for (const auto& element : arrayData->Elements())
        if (matchElement(element)) return element;
    return nullptr;
}

JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey,
                               const JsonPredicate& matchElementId) {
    // Tested here because the lambda below is never empty, so FindArrayElement's own test would
    // not catch a missing predicate.
    if (!matchElementId) return nullptr;
    return FindArrayElement(arrayData, [&](const JsonPtr& element) {
        JsonPtr id = TryGet(element, elementIdKey);
        return id && matchElementId(id);
    });
}

// The read must succeed before the comparison, so an element without the key can't match through
// the cleared `id`.
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, std::string_view elementId) {
    return FindArrayElement(arrayData, [&](const JsonPtr& element) {
        std::string id;
        return element && element->IsObject() && TryGetStringChildValue(element, elementIdKey, id) && id == elementId;
    });
}

// An absent id is cleared to 0, so only the success test keeps a search for 0 from matching
// elements that have no id.
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, int elementId) {
    return FindArrayElement(arrayData, [&](const JsonPtr& element) {
        int id = 0;
        return element && element->IsObject() &&
               TryGetIntChildValue(element, elementIdKey, id, /*allowDouble=*/true, /*allowString=*/true,
                                   /*allowBool=*/false) &&
               id == elementId;
    });
}

}  // namespace Extensions
