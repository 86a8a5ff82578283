// Listing, cloning and copying the serialized fields of described records.
#include "core/reflect/reflection_extensions.h"

#include "platform/base/log.h"

#include <exception>

namespace Extensions {

// Kinds other than records and lists count as simple and are copied whole, so a new kind that
// holds others needs its own case here.
bool _IsSimpleSerializableType(const ValueInfo& type) {
    switch (type.kind) {
        case FieldKind::Object:
        case FieldKind::List: return false;
        default: return true;
    }
}

std::vector<const FieldInfo*> GetSerializedFields(const ValueInfo& classType) {
    std::vector<const FieldInfo*> fields;
    if (classType.kind == FieldKind::Object && classType.object)
        for (const FieldInfo& field : classType.object->fields) fields.push_back(&field);
    return fields;
}

// `maxDepth` drops by one per step inward and stops at 0; a negative value does not get there and
// so sets no limit. A list costs one step, a record two, since CopySerializedFields lowers it
// again. A list of ints cloned with 1 keeps its size but not its values; with 2 it keeps both.
Boxed CloneSerializedValue(const Boxed& value, int maxDepth) {
    if (!value || maxDepth == 0) return {};
    const ValueInfo& info = value.Info();
    if (_IsSimpleSerializableType(info)) return value.Copy();
    if (IsArrayOrList(info)) {
        int size = GetArrayOrListSize(value);
        Boxed copy = SetArrayOrListSize(info, Boxed(), size);
        for (int i = 0; i < size; ++i) {
            Boxed element = CloneSerializedValue(GetArrayOrListElement(value, i), maxDepth - 1);
            if (element) SetArrayOrListElement(copy, i, element);
        }
        return copy;
    }
    Boxed copy = Boxed::Make(info);
    CopySerializedFields(copy, value, maxDepth - 1);
    return copy;
}

namespace {

Boxed CloneField(const FieldInfo& field, const Boxed& srcObj, int maxDepth) {
    // The field is named in the log here, where it is known, and the rethrow leaves it to
    // CopySerializedFields to decide what the destination keeps.
    try {
        return CloneSerializedValue(srcObj.Inside(field.value, field.address(srcObj.Address())), maxDepth);
    } catch (const std::exception& error) {
        Log::Error("Couldn't clone value of field \"{}\" on object {}: {}", field.name, srcObj.ToString(),
                   error.what());
        throw;
    }
}

void Store(const FieldInfo& field, const Boxed& destObj, const Boxed& value) {
    Boxed stored = value ? value : Boxed::Make(field.value);
    field.value.assign(field.address(destObj.Address()), stored.Address());
}

}  // namespace

// True means that the copy was carried out, not that each field arrived: fields without a
// counterpart and failed clones do not change the result.
bool CopySerializedFields(const Boxed& destObj, const Boxed& srcObj, int maxDepth) {
    if (!destObj || !srcObj || maxDepth == 0) return false;
    bool sameType = SameType(destObj.Info(), srcObj.Info());
    for (const FieldInfo* field : GetSerializedFields(srcObj.Info())) {
        const FieldInfo* target = field;
        // Within one type the field describes both sides; across types the first field with the
        // same name and type is taken, and a field without one is logged and left out.
        if (!sameType) {
            target = nullptr;
            for (const FieldInfo* candidate : GetSerializedFields(destObj.Info()))
                if (candidate->name == field->name && SameType(candidate->value, field->value)) {
                    target = candidate;
                    break;
                }
            if (!target) {
                Log::Error("Couldn't get equivalent field \"{}\" with type \"{}\" on destination object", field->name,
                           TypeName(field->value));
                continue;
            }
        }
        // Still empty after an exception, so between different types Store gets an empty box and
        // writes the default.
        Boxed clone;
        try {
            clone = CloneField(*field, srcObj, maxDepth - 1);
        } catch (const std::exception&) {
            if (sameType) continue;
        }
        // Between records of one type an uncloned field keeps its value; otherwise it takes the default.
        if (!clone && sameType) continue;
        Store(*target, destObj, clone);
    }
    return true;
}

}  // namespace Extensions
