#pragma once
// Reflection written by hand. A record that needs it describes its members once, in a static `Describe`:
//
//     struct Objective {
//         eObjectiveType _type = eObjectiveType::INVALID;
//         int _target = 0;
//         std::vector<std::string> _tags;
//         static void Describe(TypeBuilder<Objective>& type) {
//             type.Field("_type", &Objective::_type);
//             type.Field("_target", &Objective::_target).Mark("Expose");
//             type.Field("_tags", &Objective::_tags);
//         }
//     };
//
// A property (`_pSpeed()` to read, `_pSpeed(value)` to write) is described with its two accessors:
// `type.Property<float>("_pSpeed", &Tuning::_pSpeed, &Tuning::_pSpeed)`. Properties are kept apart from the fields,
// which alone are a record's saved data.
//
// `TypeOf<Objective>()` is the description: the same one loads the records under assets/data/, binds remote
// configuration and feeds the developer pages. Supported members: bool, int, std::int64_t, float, double,
// std::string, named enumerations, DateTime, described records and std::vector of any of these. A derived record
// takes its base's members first with `type.Base<Parent>()`. A member that names a shared object rather than
// holding a value (`std::shared_ptr<Icon> _icon`) is a reference: `type.Reference("_icon", &Avatar::_icon)`.
//
// Besides text marks, a member can carry typed attributes, objects of classes derived from `FieldAttribute`:
// `type.Field("_speed", &Tuning::_speed).Attribute(ExposeAttribute("Audio.Speed"))`. `FindAttribute<A>()` finds
// the first one that is an A or derives from A, so a family of marks can share a base class.
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/base/json.h"
#include "platform/base/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

QUIBBO_ENUM(FieldKind, int, Bool, Int, Long, Float, Double, String, Enum, DateTime, Object, List)

struct TypeInfo;
struct ListOps;

// What a value is, and how to reach into it without knowing its C++ type.
struct ValueInfo {
    FieldKind kind = FieldKind::Int;
    const std::type_info* type = nullptr;  // the C++ type, for exact comparisons
    // A new default value of the type, and copying one value of the type onto another.
    std::shared_ptr<void> (*make)() = nullptr;
    void (*assign)(void* target, const void* source) = nullptr;
    const TypeInfo* object = nullptr;      // for Object
    const EnumTable* enumTable = nullptr;  // for Enum
    std::int64_t (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, std::int64_t) = nullptr;
    const ListOps* list = nullptr;  // for List
};

struct ListOps {
    ValueInfo element;
    size_t (*size)(const void* list);
    void (*resize)(void* list, size_t count);
    void* (*at)(void* list, size_t index);
};

// The base of typed member attributes.
class FieldAttribute {
public:
    virtual ~FieldAttribute() = default;
};

struct FieldInfo {
    std::string name;
    ValueInfo value;
    // The member's address within a record of the described type; none for a property.
    std::function<void*(void*)> address;
    // A property's accessors: reading into a value of its type, and storing one.
    std::function<void(void* record, void* out)> get;
    std::function<void(void* record, const void* value)> set;
    // 0 for a member of the described type itself, 1 for one of its base, and so on.
    int declaringDepth = 0;
    std::vector<std::pair<std::string, std::string>> marks;
    std::vector<std::shared_ptr<const FieldAttribute>> attributes;

    bool HasMark(std::string_view mark) const;
    // The value given with a mark, or the empty text.
    std::string_view MarkValue(std::string_view mark) const;
    // The first attribute that is an A or derives from A, or none.
    template <typename A>
    const A* FindAttribute() const {
        for (const auto& attribute : attributes)
            if (auto* found = dynamic_cast<const A*>(attribute.get())) return found;
        return nullptr;
    }
};

// A member that names a shared object (a data asset, say) instead of holding a value: a `std::shared_ptr<V>`, or a
// list of them, with V derived from `Tracked`. References are kept apart from the fields: JSON neither reads nor
// writes them, and only the walks that follow references between objects look at them.
struct ReferenceInfo {
    std::string name;
    bool isList = false;
    const std::type_info* type = nullptr;  // V, the class the member may hold
    // The number of slots (1 for a single reference), a slot's object, and storing an object in a slot: false,
    // with nothing stored, when the object is not a V.
    std::function<size_t(void* record)> count;
    std::function<std::shared_ptr<Tracked>(void* record, size_t slot)> get;
    std::function<bool(void* record, size_t slot, const std::shared_ptr<Tracked>& object)> set;
    int declaringDepth = 0;
};

struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<FieldInfo> properties;
    std::vector<ReferenceInfo> references;

    const FieldInfo* Find(std::string_view fieldName) const;
    const FieldInfo* FindProperty(std::string_view propertyName) const;
};

template <typename T>
const TypeInfo& TypeOf();
template <typename T>
class TypeBuilder;

template <typename T>
concept Described = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

// The description of a value of type V.
template <typename V>
ValueInfo ValueInfoOf() {
    ValueInfo info;
    info.type = &typeid(V);
    if constexpr (std::is_default_constructible_v<V>)
        info.make = [] { return std::static_pointer_cast<void>(std::make_shared<V>()); };
    if constexpr (std::is_copy_assignable_v<V>)
        info.assign = [](void* target, const void* source) {
            *static_cast<V*>(target) = *static_cast<const V*>(source);
        };
    if constexpr (std::is_same_v<V, bool>) {
        info.kind = FieldKind::Bool;
    } else if constexpr (std::is_same_v<V, int>) {
        info.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
        info.kind = FieldKind::Long;
    } else if constexpr (std::is_same_v<V, float>) {
        info.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<V, double>) {
        info.kind = FieldKind::Double;
    } else if constexpr (std::is_same_v<V, std::string>) {
        info.kind = FieldKind::String;
    } else if constexpr (std::is_same_v<V, DateTime>) {
        info.kind = FieldKind::DateTime;
    } else if constexpr (NamedEnum<V>) {
        info.kind = FieldKind::Enum;
        info.enumTable = &EnumTableOf<V>();
        info.getEnum = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const V*>(p)); };
        info.setEnum = [](void* p, std::int64_t v) { *static_cast<V*>(p) = static_cast<V>(v); };
    } else if constexpr (IsVector<V>::value) {
        using E = typename IsVector<V>::Element;
        static const ListOps ops{
            ValueInfoOf<E>(),
            [](const void* p) { return static_cast<const V*>(p)->size(); },
            [](void* p, size_t n) { static_cast<V*>(p)->resize(n); },
            [](void* p, size_t i) -> void* { return &(*static_cast<V*>(p))[i]; },
        };
        info.kind = FieldKind::List;
        info.list = &ops;
    } else if constexpr (Described<V>) {
        info.kind = FieldKind::Object;
        info.object = &TypeOf<V>();
    } else {
        static_assert(sizeof(V) == 0, "this member type cannot be described");
    }
    return info;
}

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    void Name(std::string name) { _info.name = std::move(name); }

    class FieldBuilder {
    public:
        explicit FieldBuilder(FieldInfo& field) : _field(field) {}
        FieldBuilder& Mark(std::string mark, std::string value = {}) {
            _field.marks.emplace_back(std::move(mark), std::move(value));
            return *this;
        }
        template <typename A>
            requires std::is_base_of_v<FieldAttribute, A>
        FieldBuilder& Attribute(A attribute) {
            _field.attributes.push_back(std::make_shared<const A>(std::move(attribute)));
            return *this;
        }

    private:
        FieldInfo& _field;
    };

    template <typename V, typename Owner>
        requires std::is_base_of_v<Owner, T>
    FieldBuilder Field(std::string name, V Owner::* member) {
        FieldInfo field;
        field.name = std::move(name);
        field.value = ValueInfoOf<V>();
        field.address = [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); };
        _info.fields.push_back(std::move(field));
        return FieldBuilder(_info.fields.back());
    }

    template <typename V, typename Owner, typename SetOwner, typename SetArg>
        requires std::is_base_of_v<Owner, T> && std::is_base_of_v<SetOwner, T> &&
                 std::is_same_v<std::decay_t<SetArg>, V>
    FieldBuilder Property(std::string name, V (Owner::*getter)() const, void (SetOwner::*setter)(SetArg)) {
        return AddProperty<V>(std::move(name), getter, setter);
    }
    // A getter that gives a reference.
    template <typename V, typename Owner, typename SetOwner, typename SetArg>
        requires std::is_base_of_v<Owner, T> && std::is_base_of_v<SetOwner, T> &&
                 std::is_same_v<std::decay_t<SetArg>, V>
    FieldBuilder Property(std::string name, const V& (Owner::*getter)() const, void (SetOwner::*setter)(SetArg)) {
        return AddProperty<V>(std::move(name), getter, setter);
    }

    // `std::shared_ptr<V>` or `std::vector<std::shared_ptr<V>>`, V derived from Tracked.
    // V may still be incomplete where the description is written, as in two asset classes that name each other.
    template <typename V, typename Owner>
        requires std::is_base_of_v<Owner, T>
    void Reference(std::string name, std::shared_ptr<V> Owner::* member) {
        AddReference<V>(
            std::move(name), false,
            [member](void* record, size_t) -> std::shared_ptr<V>& { return static_cast<T*>(record)->*member; },
            [](void*) -> size_t { return 1; });
    }
    template <typename V, typename Owner>
        requires std::is_base_of_v<Owner, T>
    void Reference(std::string name, std::vector<std::shared_ptr<V>> Owner::* member) {
        AddReference<V>(
            std::move(name), true,
            [member](void* record, size_t slot) -> std::shared_ptr<V>& {
                return (static_cast<T*>(record)->*member)[slot];
            },
            [member](void* record) { return (static_cast<T*>(record)->*member).size(); });
    }

    template <typename Parent>
        requires std::is_base_of_v<Parent, T>
    void Base() {
        auto toParent = [](void* record) -> void* { return static_cast<Parent*>(static_cast<T*>(record)); };
        for (const FieldInfo& inherited : TypeOf<Parent>().fields) {
            FieldInfo field = inherited;
            field.address = [inner = inherited.address, toParent](void* record) { return inner(toParent(record)); };
            ++field.declaringDepth;
            _info.fields.push_back(std::move(field));
        }
        for (const ReferenceInfo& inherited : TypeOf<Parent>().references) {
            ReferenceInfo reference = inherited;
            reference.count = [inner = inherited.count, toParent](void* record) { return inner(toParent(record)); };
            reference.get = [inner = inherited.get, toParent](void* record, size_t slot) {
                return inner(toParent(record), slot);
            };
            reference.set = [inner = inherited.set, toParent](void* record, size_t slot,
                                                              const std::shared_ptr<Tracked>& object) {
                return inner(toParent(record), slot, object);
            };
            ++reference.declaringDepth;
            _info.references.push_back(std::move(reference));
        }
        for (const FieldInfo& inherited : TypeOf<Parent>().properties) {
            FieldInfo property = inherited;
            property.get = [inner = inherited.get, toParent](void* record, void* out) { inner(toParent(record), out); };
            property.set = [inner = inherited.set, toParent](void* record, const void* value) {
                inner(toParent(record), value);
            };
            ++property.declaringDepth;
            _info.properties.push_back(std::move(property));
        }
    }

private:
    template <typename V, typename Slot, typename Count>
    void AddReference(std::string name, bool isList, Slot slot, Count count) {
        static_assert(std::is_base_of_v<Tracked, V>, "a reference names an object derived from Tracked");
        ReferenceInfo reference;
        reference.name = std::move(name);
        reference.isList = isList;
        reference.type = &typeid(V);
        reference.count = count;
        reference.get = [slot](void* record, size_t index) -> std::shared_ptr<Tracked> { return slot(record, index); };
        reference.set = [slot](void* record, size_t index, const std::shared_ptr<Tracked>& object) {
            auto typed = std::dynamic_pointer_cast<V>(object);
            if (object && !typed) return false;
            slot(record, index) = std::move(typed);
            return true;
        };
        _info.references.push_back(std::move(reference));
    }

    template <typename V, typename Getter, typename Setter>
    FieldBuilder AddProperty(std::string name, Getter getter, Setter setter) {
        FieldInfo property;
        property.name = std::move(name);
        property.value = ValueInfoOf<V>();
        property.get = [getter](void* record, void* out) {
            *static_cast<V*>(out) = (static_cast<T*>(record)->*getter)();
        };
        property.set = [setter](void* record, const void* value) {
            (static_cast<T*>(record)->*setter)(*static_cast<const V*>(value));
        };
        _info.properties.push_back(std::move(property));
        return FieldBuilder(_info.properties.back());
    }

    TypeInfo& _info;
};

template <typename T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo built;
        TypeBuilder<T> builder(built);
        T::Describe(builder);
        return built;
    }();
    return info;
}

namespace Reflect {

// Fills a described value from JSON. Members missing from the JSON keep their values; members of the wrong kind
// keep theirs too and add a line to `problems` naming the path (e.g. "_levels[3]._stars: expected a number").
// Numbers convert between whole and fractional where no precision is lost; an enumeration reads its member's
// name or its number; a DateTime reads ISO text.
bool ReadJson(const JsonNode& json, const ValueInfo& value, void* address, std::vector<std::string>* problems,
              const std::string& path = {});
JsonPtr WriteJson(const ValueInfo& value, const void* address);

template <typename T>
bool FromJson(const JsonNode& json, T& target, std::vector<std::string>* problems = nullptr) {
    return ReadJson(json, ValueInfoOf<T>(), &target, problems);
}
template <typename T>
JsonPtr ToJson(const T& source) {
    return WriteJson(ValueInfoOf<T>(), &source);
}

}  // namespace Reflect
