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

bool HasFieldOrProperty(const ValueInfo& targetType, std::string_view name, const FieldMatch& isMatchField) {
    const FieldInfo* field = GetFieldInfo(targetType, name);
    return field && (!isMatchField || isMatchField(*field));
}

bool HasFieldOrProperty(const ValueInfo& targetType, std::string_view name, const std::optional<ValueInfo>& type) {
    if (!type) return GetFieldInfo(targetType, name) != nullptr;
    return HasFieldOrProperty(targetType, name, [&](const FieldInfo& field) { return SameType(field.value, *type); });
}

bool HasFieldOrProperty(const Boxed& target, std::string_view name, const std::optional<ValueInfo>& type) {
    return target && HasFieldOrProperty(target.Info(), name, type);
}

Boxed GetFieldOrProperty(const Boxed& target, std::string_view name, bool logErrorIfNotFound) {
    const FieldInfo* field = target ? GetFieldInfo(target.Info(), name) : nullptr;
    if (!field) {
        if (logErrorIfNotFound) LogNotFound(name, target);
        return {};
    }
    return Boxed::At(field->value, field->address(target.Address()));
}

void SetFieldOrProperty(const Boxed& target, std::string_view name, const Boxed& value, bool logErrorIfNotFound) {
    const FieldInfo* field = target ? GetFieldInfo(target.Info(), name) : nullptr;
    if (!field) {
        if (logErrorIfNotFound) LogNotFound(name, target);
        return;
    }
    void* address = field->address(target.Address());
    SetMember(
        field->value, Boxed::At(field->value, address),
        [&](const Boxed& stored) { field->value.assign(address, stored.Address()); }, value,
        [&](std::string_view message) {
            if (logErrorIfNotFound) Log::Error("{}, Field={}, Target={}", message, name, target.ToString());
        });
}

std::optional<ValueInfo> GetFieldOrPropertyType(const ValueInfo& targetType, std::string_view name,
                                                bool logErrorIfNotFound) {
    const FieldInfo* field = GetFieldInfo(targetType, name);
    if (field) return field->value;
    if (logErrorIfNotFound) Log::Error("Property \"{}\" not found on type {}!", name, TypeName(targetType));
    return std::nullopt;
}

void SetMember(const ValueInfo& memberType, const Boxed& memberCurr, const std::function<void(const Boxed&)>& setMember,
               const Boxed& value, const std::function<void(std::string_view)>& onError) {
    if (!value) {
        setMember(Boxed::Make(memberType));
        return;
    }
    if (IsArrayOrList(value)) {
        if (!IsArrayOrList(memberType)) {
            if (onError) onError("Member is not array/list!");
            return;
        }
        if (!memberCurr) {
            setMember(value.Copy());
            return;
        }
        if (memberCurr.Address() == value.Address()) return;
        if (SameType(memberType, value.Info())) {
            memberType.assign(memberCurr.Address(), value.Address());
            return;
        }
        // Lists of different types: refill the member's list element by element.
        int count = GetArrayOrListSize(value);
        SetArrayOrListSize(memberCurr, count);
        for (int i = 0; i < count; ++i) SetArrayOrListElement(memberCurr, i, GetArrayOrListElement(value, i));
        return;
    }
    if (!SameType(memberType, value.Info()))
        throw ProgrammingError(fmt::format("SetMember: a {} cannot be stored in a member of type {}",
                                           TypeName(value.Info()), TypeName(memberType)));
    setMember(value);
}

}  // namespace Extensions
