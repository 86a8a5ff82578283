#pragma once
// A value of any described kind, handled without its C++ type. A `Boxed` is nothing, a place inside a live
// object (what member and element lookups give: reading it reads the object, writing it writes the object), or a
// value of its own (what `Of`, `Make` and `Copy` give).
//
//     Tuning tuning;
//     Boxed root = Boxed::Ref(tuning);
//     Boxed speed = Extensions::GetFieldOrProperty(root, "_speed");   // the place of tuning._speed
//     Boxed before = speed.Copy();                                   // a snapshot
//     *speed.As<float>() = 2;
//     before.Equals(speed);                                          // false
//
// A place stays valid as long as what holds it does: resizing a list moves its elements, so look them up again. A
// place inside a value of its own shares that value's storage, so it never outlives it.
#include "platform/base/describe.h"

#include <memory>
#include <string>
#include <typeinfo>

class Boxed {
public:
    Boxed() = default;

    static Boxed At(const ValueInfo& info, void* address);
    template <typename T>
    static Boxed Ref(T& place) {
        return At(ValueInfoOf<T>(), &place);
    }
    // A place within this value (a member, an element); it keeps this value's own storage alive, if it has one.
    Boxed Inside(const ValueInfo& info, void* address) const;
    // A new default value of the type.
    static Boxed Make(const ValueInfo& info);
    template <typename T>
    static Boxed Of(T value) {
        Boxed boxed = Make(ValueInfoOf<T>());
        *static_cast<T*>(boxed._address) = std::move(value);
        return boxed;
    }

    bool IsNull() const { return _address == nullptr; }
    explicit operator bool() const { return _address != nullptr; }
    // What the value is; a programming error on nothing.
    const ValueInfo& Info() const;
    void* Address() const { return _address; }
    FieldKind Kind() const { return Info().kind; }
    // Exactly of the C++ type T.
    template <typename T>
    bool Is() const {
        return _address && *_info.type == typeid(T);
    }
    // The value as a T, or none when it is nothing or of another type.
    template <typename T>
    T* As() const {
        return Is<T>() ? static_cast<T*>(_address) : nullptr;
    }

    // A value of its own with the same contents; nothing stays nothing.
    Boxed Copy() const;
    // Value equality for scalars, texts and enumerations; the same place for records and lists.
    bool Equals(const Boxed& other) const;
    // The standard text form: integers in decimal, floats in general form with up to 7 significant digits and
    // doubles with up to 15, "True" or "False", an enumeration's member name, text as it is; a record or a list
    // gives its type's name. Nothing gives the empty text.
    std::string ToString() const;

private:
    ValueInfo _info;
    void* _address = nullptr;
    std::shared_ptr<void> _owned;
};

// The name of a described type: "int", "float", "string", an enumeration's or a record's name, "List<int>".
std::string TypeName(const ValueInfo& info);
// Both describe the same C++ type.
bool SameType(const ValueInfo& a, const ValueInfo& b);
// General number form with at most `digits` significant digits, as the stored settings texts write numbers.
std::string GeneralNumberText(double value, int digits);
