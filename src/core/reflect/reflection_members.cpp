// Members of described records reached by name, and storing values into them.
#include "core/reflect/reflection_extensions.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"

#include <fmt/format.h>

namespace Extensions {

namespace {

void LogNotFound(std::string_view name, const Boxed& target) {
    Log::Error("Property \"{}\" not found on {}!", name, target.ToString());
}

}  // namespace

const FieldInfo* GetFieldInfo(const ValueInfo& classType, std::string_view fieldName) {
    if (classType.kind != FieldKind::Object || !classType.object) return nullptr;
    // A base's members come first in a description, so the first match is the base-most one.
    return classType.object->Find(fieldName);
}

const FieldInfo* GetPropertyInfo(const ValueInfo& classType, std::string_view propertyName) {
    if (classType.kind != FieldKind::Object || !classType.object) return nullptr;
    return classType.object->FindProperty(propertyName);
}

const FieldInfo* GetFieldOrPropertyInfo(const ValueInfo& classType, std::string_view name) {
    const FieldInfo* field = GetFieldInfo(classType, name);
    return field ? field : GetPropertyInfo(classType, name);
}

// The field decides alone when there is one: if `isMatchField` turns it down, a property of the
// same name is not tried. An empty predicate accepts whatever was found.
bool HasFieldOrProperty(const ValueInfo& targetType, std::string_view name, const FieldMatch& isMatchField,
                        const FieldMatch& isMatchProperty) {
    if (const FieldInfo* field = GetFieldInfo(targetType, name)) return !isMatchField || isMatchField(*field);
    const FieldInfo* property = GetPropertyInfo(targetType, name);
    return property && (!isMatchProperty || isMatchProperty(*property));
}

bool HasFieldOrProperty(const ValueInfo& targetType, std::string_view name, const std::optional<ValueInfo>& type) {
    if (!type) return GetFieldOrPropertyInfo(targetType, name) != nullptr;
    auto sameType = [&](const FieldInfo& member) { return SameType(member.value, *type); };
    return HasFieldOrProperty(targetType, name, sameType, sameType);
}

bool HasFieldOrProperty(const Boxed& target, std::string_view name, const std::optional<ValueInfo>& type) {
    return target && HasFieldOrProperty(target.Info(), name, type);
}

// A member with an address comes back as a box on its place inside the target, so changes to the
// box reach the record. One without is read through its getter into a new box, and a change to
// that has to go back through SetFieldOrProperty.
Boxed GetFieldOrProperty(const Boxed& target, std::string_view name, bool logErrorIfNotFound) {
    const FieldInfo* member = target ? GetFieldOrPropertyInfo(target.Info(), name) : nullptr;
    if (!member) {
        if (logErrorIfNotFound) LogNotFound(name, target);
        return {};
    }
    if (member->address) return target.Inside(member->value, member->address(target.Address()));
    Boxed value = Boxed::Make(member->value);
    member->get(target.Address(), value.Address());
    return value;
}

void SetFieldOrProperty(const Boxed& target, std::string_view name, const Boxed& value, bool logErrorIfNotFound) {
    const FieldInfo* member = target ? GetFieldOrPropertyInfo(target.Info(), name) : nullptr;
    if (!member) {
        if (logErrorIfNotFound) LogNotFound(name, target);
        return;
    }
    // The flag silences more than a failed lookup: a list stored into a member that is no list
    // also goes unreported without it. A mismatch of other types still throws from SetMember.
    auto onError = [&](std::string_view message) {
        if (logErrorIfNotFound) Log::Error("{}, Field={}, Target={}", message, name, target.ToString());
    };
    if (!member->address) {
        // A property hands out no place: a list stored into it goes through the setter whole.
        SetMember(
            member->value, Boxed(), [&](const Boxed& stored) { member->set(target.Address(), stored.Address()); },
            value, onError);
        return;
    }
    // Passing the current place lets SetMember refill a list where it stands; the callback serves
    // the values that are assigned whole.
    void* address = member->address(target.Address());
    SetMember(
        member->value, Boxed::At(member->value, address),
        [&](const Boxed& stored) { member->value.assign(address, stored.Address()); }, value, onError);
}

std::optional<ValueInfo> GetFieldOrPropertyType(const ValueInfo& targetType, std::string_view name,
                                                bool logErrorIfNotFound) {
    const FieldInfo* field = GetFieldOrPropertyInfo(targetType, name);
    if (field) return field->value;
    if (logErrorIfNotFound) Log::Error("Property \"{}\" not found on type {}!", name, TypeName(targetType));
    return std::nullopt;
}

// `memberCurr` holds the member's present value when it has a place in memory; a list is then
// changed there and `setMember` is not called for it. When it is empty, the finished value goes to
// `setMember`.
void SetMember(const ValueInfo& memberType, const Boxed& memberCurr, const std::function<void(const Boxed&)>& setMember,
               const Boxed& value, const std::function<void(std::string_view)>& onError) {
    // An empty value is a reset, not a request to leave the member alone.
    if (!value) {
        setMember(Boxed::Make(memberType));
        return;
    }
    if (IsArrayOrList(value)) {
        if (!IsArrayOrList(memberType)) {
            if (onError) onError("Member is not array/list!");
            return;
        }
        // Getting a list field and storing the same box back ends here, as both boxes point at one
        // list.
        if (memberCurr && memberCurr.Address() == value.Address()) return;
        if (SameType(memberType, value.Info())) {
            if (memberCurr)
                memberType.assign(memberCurr.Address(), value.Address());
            else
                setMember(value.Copy());
            return;
        }
        // Lists of different types: refill the member's list (or a new one) element by element.
        int count = GetArrayOrListSize(value);
        // Sizing comes first because SetArrayOrListElement ignores indexes past the end. A list of
        // 3 stored over one of 5 cuts it to 3, then each element goes through SetMember again, so
        // nested lists convert the same way and plain elements must match in type.
        Boxed list = SetArrayOrListSize(memberType, memberCurr, count);
        for (int i = 0; i < count; ++i) SetArrayOrListElement(list, i, GetArrayOrListElement(value, i));
        // A list that was there has been changed in place; a new one still has to be handed over.
        if (!memberCurr) setMember(list);
        return;
    }
    // No conversion is tried for single values, and a mismatch throws whether or not `onError` is
    // set.
    if (!SameType(memberType, value.Info()))
        throw ProgrammingError(fmt::format("SetMember: a {} cannot be stored in a member of type {}",
                                           TypeName(value.Info()), TypeName(memberType)));
    setMember(value);
}

}  // namespace Extensions
