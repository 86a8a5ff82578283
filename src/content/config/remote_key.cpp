/*
 * Writes served JSON values into described records, checking each value's type and range before
 * the member is touched. ApplyObject gives ApplyMarked a lookup by key, ApplyMarked calls Assign
 * for the marked members, and Assign returns to ApplyObject for nested objects and to itself for
 * list elements. Members are reached through untyped addresses, so the type information passed in
 * must describe what really lies there. A refused value and an equal one both report no change, so
 * a caller cannot tell them apart.
 */
#include "content/config/remote_key.h"

#include <cmath>
#include <limits>

namespace RemoteValues {

// The result is written only on success, so the caller's earlier value survives a refusal.
bool ReadInt(const JsonNode& value, int& result) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    if (value.IsInt()) {
        result = value.Int();
        return true;
    }
    if (value.IsLong()) {
        if (value.Long() < lo || value.Long() > hi) return false;
        result = static_cast<int>(value.Long());
        return true;
    }
    if (value.IsDouble()) {
        // Cutting comes before the range test, so 2147483647.9 becomes 2147483647 and is accepted,
        // and -2.7 becomes -2. NaN and infinity must be refused before the cast, which is
        // undefined for them.
        const double d = std::trunc(value.Double());
        if (!std::isfinite(d) || d < lo || d > hi) return false;
        result = static_cast<int>(d);
        return true;
    }
    return false;
}

namespace {

bool ReadNumber(const JsonNode& value, double& result) {
    if (value.IsInt())
        result = value.Int();
    else if (value.IsLong())
        result = static_cast<double>(value.Long());
    else if (value.IsDouble())
        result = value.Double();
    else
        return false;
    return std::isfinite(result);
}

template <typename T>
bool Store(void* address, T value) {
    T& target = *static_cast<T*>(address);
    if (target == value) return false;
    target = value;
    return true;
}

}  // namespace

bool Assign(const ValueInfo& info, void* address, const JsonNode& value, bool matchLength) {
    switch (info.kind) {
        case FieldKind::Bool: return value.IsBoolean() && Store(address, value.Bool());
        case FieldKind::Int: {
            int number = 0;
            return ReadInt(value, number) && Store(address, number);
        }
        case FieldKind::Long: {
            // The type is spelled out so that Store writes the member's full 64 bits; deduction
            // would take the type of Int() instead.
            if (value.IsInt()) return Store<std::int64_t>(address, value.Int());
            if (value.IsLong()) return Store<std::int64_t>(address, value.Long());
            return false;
        }
        case FieldKind::Float: {
            double number = 0;
            if (!ReadNumber(value, number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
            // Narrowing comes before the comparison in Store, so a served 0.2 equals a stored 0.2f
            // and counts as no change.
            return Store(address, static_cast<float>(number));
        }
        case FieldKind::Double: {
            double number = 0;
            return ReadNumber(value, number) && Store(address, number);
        }
        case FieldKind::String: return value.IsString() && Store(address, value.String());
        case FieldKind::Enum: {
            if (!value.IsString()) return false;
            auto member = info.enumTable->ValueOfIgnoringCase(value.String());
            if (!member || info.getEnum(address) == *member) return false;
            info.setEnum(address, *member);
            return true;
        }
        case FieldKind::List: {
            if (!value.IsArray()) return false;
            const ListOps& list = *info.list;
            bool changed = false;
            // A new length counts as a change even if every element is then refused. The flag is
            // not handed down: lists inside this one keep their lengths.
            if (matchLength && list.size(address) != value.Count()) {
                list.resize(address, value.Count());
                changed = true;
            }
            const size_t count = std::min(list.size(address), value.Count());
            // Assign runs for every element whatever the earlier ones returned, so one change does
            // not stop the rest.
            for (size_t i = 0; i < count; ++i)
                if (auto element = value.At(i)) changed |= Assign(list.element, list.at(address, i), *element, false);
            return changed;
        }
        case FieldKind::Object: return value.IsObject() && ApplyObject(*info.object, address, value) > 0;
        default: return false;
    }
}

int ApplyMarked(const TypeInfo& type, void* record, const std::function<JsonPtr(const std::string& key)>& find) {
    int changed = 0;
    ValueInfo info;
    info.kind = FieldKind::Object;
    info.object = &type;
    Expose::ForEachExposedMember<RemoteKey>(Boxed::At(info, record), [&](const FieldInfo& field) {
        if (!field.address) return;
        const RemoteKey* key = field.FindAttribute<RemoteKey>();
        JsonPtr value = find(key->_pKey());
        // Counts members, not values: a nested object in which three values changed adds one.
        if (value && Assign(field.value, field.address(record), *value, key->_pMatchLength())) ++changed;
    });
    return changed;
}

int ApplyObject(const TypeInfo& type, void* record, const JsonNode& object) {
    if (!object.IsObject()) return 0;
    return ApplyMarked(type, record, [&](const std::string& key) { return object.Get(key); });
}

}  // namespace RemoteValues
