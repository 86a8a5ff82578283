/*
 * Looks up described members by name and moves values between JSON and records through their
 * descriptions. ReadJson and WriteJson switch on the kind of a value, cast its untyped address to
 * the matching C++ type, and call themselves for members of objects and elements of lists. The
 * address must therefore point to a live value of exactly the described type, since nothing checks
 * the cast. Reading carries on past a bad member or element, so one pass can report several
 * problems and may leave the target partly filled.
 */
#include "platform/base/describe.h"

#include "platform/base/math.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

// Needed beside MarkValue because a mark given without a value has empty text, which MarkValue
// alone cannot tell from an absent mark.
bool FieldInfo::HasMark(std::string_view mark) const {
    for (const auto& [name, value] : marks)
        if (name == mark) return true;
    return false;
}

// If a mark is repeated, the first one wins. The view points into this field's own storage.
std::string_view FieldInfo::MarkValue(std::string_view mark) const {
    for (const auto& [name, value] : marks)
        if (name == mark) return value;
    return {};
}

// Names match exactly, and the first match wins. Base appends inherited fields where it is called,
// so calling it first puts the parent's members ahead. Null means no such field, even if a
// property has that name.
const FieldInfo* TypeInfo::Find(std::string_view fieldName) const {
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const FieldInfo* TypeInfo::FindProperty(std::string_view propertyName) const {
    for (const FieldInfo& property : properties)
        if (property.name == propertyName) return &property;
    return nullptr;
}

namespace {

// Text holding digits is not converted: only JSON numbers give a value.
std::optional<double> NumberOf(const JsonNode& json) {
    switch (json.Type()) {
        case JsonNodeType::Int: return json.Int();
        case JsonNodeType::Long: return static_cast<double>(json.Long());
        case JsonNodeType::Double: return json.Double();
        default: return std::nullopt;
    }
}

// A whole number, from a whole JSON number or from a fractional one with no fraction.
template <typename Int>
std::optional<Int> WholeOf(const JsonNode& json) {
    if (json.IsInt()) return static_cast<Int>(json.Int());
    if (json.IsLong()) {
        std::int64_t v = json.Long();
        // Checked before the cast, which could otherwise silently change a number too large for
        // Int.
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(v);
    }
    if (json.IsDouble()) {
        double v = json.Double();
        // Refuses 2.5 but lets 2.0 through. NaN is refused too, as it never equals itself.
        if (std::floor(v) != v) return std::nullopt;
        Int fallback = 0;
        Int whole = Mathf::ToIntOr<Int>(v, fallback);
        // Comparing back catches a value that Int cannot hold: if the conversion gives the
        // fallback 0 for 3e9, the two differ and the read fails, while a real 0.0 still passes.
        if (static_cast<double>(whole) != v) return std::nullopt;
        return whole;
    }
    return std::nullopt;
}

}  // namespace

namespace Reflect {

bool ReadJson(const JsonNode& json, const ValueInfo& value, void* address, std::vector<std::string>* problems,
              const std::string& path) {
    // Returns false so that each case can report and leave in one statement. The list of problems
    // is optional.
    auto fail = [&](std::string_view expected) {
        if (problems)
            problems->push_back(
                fmt::format("{}: expected {}, found {}", path.empty() ? "(root)" : path, expected, json.Type()));
        return false;
    };
    switch (value.kind) {
        case FieldKind::Bool:
            if (!json.IsBoolean()) return fail("true or false");
            *static_cast<bool*>(address) = json.Bool();
            return true;
        case FieldKind::Int:
            // The comma stores the number and then yields true. Nothing is written unless the
            // conversion succeeded, so a refused value leaves the member as it was.
            if (auto v = WholeOf<int>(json)) return *static_cast<int*>(address) = *v, true;
            return fail("a whole number");
        case FieldKind::Long:
            if (auto v = WholeOf<std::int64_t>(json)) return *static_cast<std::int64_t*>(address) = *v, true;
            return fail("a whole number");
        case FieldKind::Float:
            if (auto v = NumberOf(json)) return *static_cast<float*>(address) = static_cast<float>(*v), true;
            return fail("a number");
        case FieldKind::Double:
            if (auto v = NumberOf(json)) return *static_cast<double*>(address) = *v, true;
            return fail("a number");
        case FieldKind::String:
            if (!json.IsString()) return fail("text");
            *static_cast<std::string*>(address) = json.String();
            return true;
        case FieldKind::DateTime:
            if (json.IsString())
                if (auto date = DateTime::ParseIso(json.String()))
                    return *static_cast<DateTime*>(address) = *date, true;
            // Reached both for a value that is not text and for text that ParseIso refuses.
            return fail("an ISO date");
        case FieldKind::Enum: {
            // Names go through the table, but a number is taken without a lookup. This lets a
            // value with no name, which WriteJson writes as a number, be read back.
            std::optional<std::int64_t> member;
            if (json.IsString())
                member = value.enumTable->ValueOf(json.String());
            else if (auto whole = WholeOf<std::int64_t>(json))
                member = *whole;
            if (!member) return fail(fmt::format("a member of {}", value.enumTable->TypeName()));
            value.setEnum(address, *member);
            return true;
        }
        case FieldKind::Object: {
            if (!json.IsObject()) return fail("an object");
            bool ok = true;
            // The loop follows the description and not the JSON, so unknown keys in the JSON are
            // ignored without a problem line.
            for (const FieldInfo& field : value.object->fields) {
                JsonPtr member = json.Get(field.name);
                if (!member) continue;
                std::string memberPath = path.empty() ? field.name : path + "." + field.name;
                // The compound assignment always evaluates its right side, so later members are
                // still read after one has failed.
                ok &= ReadJson(*member, field.value, field.address(address), problems, memberPath);
            }
            return ok;
        }
        case FieldKind::List: {
            if (!json.IsArray()) return fail("a list");
            const ListOps& ops = *value.list;
            // The list takes the length of the JSON array before any element address is requested,
            // because resizing a vector can move its elements. Elements that were already there
            // are read over, so members missing from the JSON keep their old values.
            ops.resize(address, json.Count());
            bool ok = true;
            for (size_t i = 0; i < json.Count(); ++i) {
                JsonPtr element = json.At(i);
                std::string elementPath = fmt::format("{}[{}]", path, i);
                // The slot stays in the list with the value it had after the resize, so later
                // elements keep their indexes.
                if (!element) {
                    if (problems) problems->push_back(elementPath + ": expected a value, found null");
                    ok = false;
                    continue;
                }
                ok &= ReadJson(*element, ops.element, ops.at(address, i), problems, elementPath);
            }
            return ok;
        }
    }
    return false;
}

// Builds a new tree and changes nothing in the record. Only fields are written for an object;
// properties and references are left out.
JsonPtr WriteJson(const ValueInfo& value, const void* address) {
    switch (value.kind) {
        case FieldKind::Bool: return JsonNode::Make(*static_cast<const bool*>(address));
        case FieldKind::Int: return JsonNode::Make(*static_cast<const int*>(address));
        case FieldKind::Long: return JsonNode::Make(*static_cast<const std::int64_t*>(address));
        // Widening a float is exact, so reading the number back gives the same float, though 0.1f
        // may be written with more digits than expected.
        case FieldKind::Float: return JsonNode::Make(static_cast<double>(*static_cast<const float*>(address)));
        case FieldKind::Double: return JsonNode::Make(*static_cast<const double*>(address));
        case FieldKind::String: return JsonNode::Make(*static_cast<const std::string*>(address));
        // ToIso marks only universal time, so a local DateTime reads back as unspecified.
        case FieldKind::DateTime: return JsonNode::Make(static_cast<const DateTime*>(address)->ToIso());
        case FieldKind::Enum: {
            std::int64_t member = value.getEnum(address);
            auto name = value.enumTable->NameOf(member);
            // A value missing from the table is written as its number, so it is not lost.
            return name ? JsonNode::Make(std::string(*name)) : JsonNode::Make(member);
        }
        case FieldKind::Object: {
            auto object = JsonNode::MakeObject();
            for (const FieldInfo& field : value.object->fields)
                object->Set(field.name, WriteJson(field.value, field.address(const_cast<void*>(address))));
            return object;
        }
        case FieldKind::List: {
            auto array = JsonNode::MakeArray();
            const ListOps& ops = *value.list;
            // The list accessors take a mutable pointer, but only size and at are used here, so
            // the list is not changed.
            void* list = const_cast<void*>(address);
            for (size_t i = 0; i < ops.size(list); ++i) array->Add(WriteJson(ops.element, ops.at(list, i)));
            return array;
        }
    }
    return std::make_shared<JsonNode>();
}

}  // namespace Reflect
