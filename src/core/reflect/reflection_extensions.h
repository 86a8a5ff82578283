#pragma once
// Members and lists of described values, reached by name and index at run time. The data paths, the
// exposed-field walker and remote configuration reach every member through these, so the rules below decide what
// a name finds and what a stored value becomes.
//
//   - A record's members are the fields and properties of its description, its base's first
//     (`TypeBuilder::Base`). A name finds the first field of that name, else the first property, so a base's member
//     wins over a derived record's member of the same name, and a field over a property. A field is reached in
//     place; a property is read into a value of its own and written through its setter.
//   - Lists are `std::vector`s: resizing changes the list in place, and storing a list into a list member refills
//     the member's own list rather than replacing it.
//   - The serialized fields of a record are the fields of its description; cloning follows them to a limited
//     depth (each list level costs one unit, each record level two).
// Operations that find nothing give nothing, false or 0 and log only when asked to.
#include "core/reflect/boxed.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Extensions {

// --- Lists ---
bool IsArrayOrList(const ValueInfo& targetType);
bool IsArrayOrList(const Boxed& target);
// The element count of a list; 0 for anything else.
int GetArrayOrListSize(const Boxed& target);
// A list of exactly `size` elements: `target` itself resized in place, or a new list when `target` is nothing.
// Anything that is not a list is given back unchanged.
Boxed SetArrayOrListSize(const ValueInfo& targetType, const Boxed& target, int size);
Boxed SetArrayOrListSize(const Boxed& target, int size);
// Resizes only in the allowed direction; nothing stays nothing.
Boxed SetArrayOrListSize(const Boxed& target, int wantSize, bool canGrow, bool canShrink);
// The place of the element; an index outside the list raises std::out_of_range. Nothing for a non-list.
Boxed GetArrayOrListElement(const Boxed& target, int index);
// Stores the value at an index within the list; an index at or beyond the count is ignored.
void SetArrayOrListElement(const Boxed& target, int index, const Boxed& value);
std::optional<ValueInfo> GetArrayOrListElementType(const ValueInfo& arrayListType);

// --- Members ---
const FieldInfo* GetFieldInfo(const ValueInfo& classType, std::string_view fieldName);
const FieldInfo* GetPropertyInfo(const ValueInfo& classType, std::string_view propertyName);
// The field, else the property, of that name.
const FieldInfo* GetFieldOrPropertyInfo(const ValueInfo& classType, std::string_view name);
using FieldMatch = std::function<bool(const FieldInfo&)>;
// A field of that name that passes `isMatchField`, or else a property that passes `isMatchProperty`; a none
// predicate passes all.
bool HasFieldOrProperty(const ValueInfo& targetType, std::string_view name, const FieldMatch& isMatchField,
                        const FieldMatch& isMatchProperty = nullptr);
// With a type, the member's declared type must be exactly that one.
bool HasFieldOrProperty(const ValueInfo& targetType, std::string_view name,
                        const std::optional<ValueInfo>& type = std::nullopt);
bool HasFieldOrProperty(const Boxed& target, std::string_view name,
                        const std::optional<ValueInfo>& type = std::nullopt);
// The field's place within `target`, or the property's current value, or nothing.
Boxed GetFieldOrProperty(const Boxed& target, std::string_view name, bool logErrorIfNotFound = false);
// Stores through `SetMember`; nothing happens when there is no such member.
void SetFieldOrProperty(const Boxed& target, std::string_view name, const Boxed& value,
                        bool logErrorIfNotFound = false);
std::optional<ValueInfo> GetFieldOrPropertyType(const ValueInfo& targetType, std::string_view name,
                                                bool logErrorIfNotFound = false);
// Stores `value` into a member of `memberType` whose current place is `memberCurr`. A list value refills the
// member's list (a list stored into itself changes nothing); a list stored into a member that is not a list
// reports "Member is not array/list!". Nothing resets the member to its default. A value of another type is a
// programming error.
void SetMember(const ValueInfo& memberType, const Boxed& memberCurr, const std::function<void(const Boxed&)>& setMember,
               const Boxed& value, const std::function<void(std::string_view)>& onError = nullptr);

// --- Serialized fields ---
std::vector<const FieldInfo*> GetSerializedFields(const ValueInfo& classType);
// A deep copy of its own, or nothing when `maxDepth` is used up.
Boxed CloneSerializedValue(const Boxed& value, int maxDepth = 10);
// Copies every serialized field, deep, from `srcObj` to `destObj`. Between records of different types only the
// fields of the same name and exactly the same type are copied; each other field is logged. True when it ran.
bool CopySerializedFields(const Boxed& destObj, const Boxed& srcObj, int maxDepth = 10);
// Scalars, enumerations and text: copied as they are.
bool _IsSimpleSerializableType(const ValueInfo& type);

}  // namespace Extensions
