/*
 * Handles a value through an address and a ValueInfo, which carries its kind and the functions
 * that make, assign and read it. At and Inside point into storage that already exists, while Make
 * and Copy create new storage held by `_owned`. Equals and ToString pick a cast by kind, so the
 * info must truly describe what lies at the address. A null address means nothing, whatever the
 * info says.
 */
#include "core/reflect/boxed.h"

#include "platform/base/programming_error.h"
#include "platform/base/type_name.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

Boxed Boxed::At(const ValueInfo& info, void* address) {
    Boxed boxed;
    boxed._info = info;
    boxed._address = address;
    return boxed;
}

Boxed Boxed::Inside(const ValueInfo& info, void* address) const {
    Boxed boxed = At(info, address);
    // Empty when this value is a plain place; the new place then depends on the outer object's
    // lifetime just as this one does.
    boxed._owned = _owned;
    return boxed;
}

Boxed Boxed::Make(const ValueInfo& info) {
    Require(info.make != nullptr, fmt::format("Boxed: {} has no default value", TypeName(info)));
    Boxed boxed;
    boxed._info = info;
    boxed._owned = info.make();
    // Copying a Boxed in C++ shares this storage, so a write through one is seen through the
    // other. Copy() gives independent contents.
    boxed._address = boxed._owned.get();
    return boxed;
}

const ValueInfo& Boxed::Info() const {
    Require(_address != nullptr, "Boxed: the value is nothing");
    return _info;
}

Boxed Boxed::Copy() const {
    if (!_address) return {};
    Require(_info.assign != nullptr, fmt::format("Boxed: {} cannot be copied", TypeName(_info)));
    // Assignment needs a constructed target, so a default value is made first; a type without a
    // default cannot be copied either.
    Boxed copy = Make(_info);
    _info.assign(copy._address, _address);
    return copy;
}

namespace {

template <typename T>
const T& Read(const void* address) {
    return *static_cast<const T*>(address);
}

// NaN equals NaN here, as a stored value equals itself.
template <typename F>
bool SameFloat(F a, F b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

bool Boxed::Equals(const Boxed& other) const {
    if (!_address || !other._address) return !_address && !other._address;
    // An int 1 and an int64 1 are therefore not equal. The reads below rely on this test, as they
    // cast both addresses by the kind of one.
    if (!SameType(_info, other._info)) return false;
    const void* a = _address;
    const void* b = other._address;
    switch (_info.kind) {
        case FieldKind::Bool: return Read<bool>(a) == Read<bool>(b);
        case FieldKind::Int: return Read<int>(a) == Read<int>(b);
        case FieldKind::Long: return Read<std::int64_t>(a) == Read<std::int64_t>(b);
        case FieldKind::Float: return SameFloat(Read<float>(a), Read<float>(b));
        case FieldKind::Double: return SameFloat(Read<double>(a), Read<double>(b));
        case FieldKind::String: return Read<std::string>(a) == Read<std::string>(b);
        // Compared as numbers through the info's reader, since the C++ enumeration type is not
        // known here.
        case FieldKind::Enum: return _info.getEnum(a) == _info.getEnum(b);
        case FieldKind::DateTime: return Read<DateTime>(a) == Read<DateTime>(b);
        // Identity, not contents: a record or list is not equal to its own Copy().
        case FieldKind::Object:
        case FieldKind::List: return a == b;
    }
    return false;
}

std::string GeneralNumberText(double value, int digits) {
    // NaN and the infinities are spelled out first, as the formatter would write "nan" and "inf".
    // That also leaves the exponent as the only "e" below.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // With 7 digits, 1234567890 becomes "1.234568e+09", and the loop turns it into "1.234568E+09".
    std::string text = fmt::format("{:.{}g}", value, digits);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string Boxed::ToString() const {
    if (!_address) return {};
    switch (_info.kind) {
        case FieldKind::Bool: return Read<bool>(_address) ? "True" : "False";
        case FieldKind::Int: return std::to_string(Read<int>(_address));
        case FieldKind::Long: return std::to_string(Read<std::int64_t>(_address));
        // The float widens to a double here, and 7 digits hide the difference: 0.1f widens to
        // about 0.1000000015 and still reads "0.1".
        case FieldKind::Float: return GeneralNumberText(Read<float>(_address), 7);
        case FieldKind::Double: return GeneralNumberText(Read<double>(_address), 15);
        case FieldKind::String: return Read<std::string>(_address);
        case FieldKind::Enum: {
            std::int64_t value = _info.getEnum(_address);
            auto name = _info.enumTable->NameOf(value);
            // A value without a named member gives its number, such as "7".
            return name ? std::string(*name) : std::to_string(value);
        }
        case FieldKind::DateTime: return Read<DateTime>(_address).ToIso();
        case FieldKind::Object:
        case FieldKind::List: return TypeName(_info);
    }
    return {};
}

bool SameType(const ValueInfo& a, const ValueInfo& b) {
    // Compares the type_info objects and not their addresses, as one type can have several across
    // shared libraries. An info without a type matches nothing, not even another without one.
    if (a.type && b.type) return *a.type == *b.type;
    return false;
}

std::string TypeName(const ValueInfo& info) {
    switch (info.kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Long: return "int64";
        case FieldKind::Float: return "float";
        case FieldKind::Double: return "double";
        case FieldKind::String: return "string";
        case FieldKind::Enum: return std::string(info.enumTable->TypeName());
        case FieldKind::DateTime: return "DateTime";
        // Recurses into the element, so a list of lists of int gives "List<List<int>>".
        case FieldKind::List: return "List<" + TypeName(info.list->element) + ">";
        case FieldKind::Object: break;
    }
    // A record prefers its description's name, then its C++ type's name. The type may be null, so
    // it is tested before it is read.
    if (info.object && !info.object->name.empty()) return info.object->name;
    if (!info.type) return "object";
    return Demangle(info.type->name());
}
