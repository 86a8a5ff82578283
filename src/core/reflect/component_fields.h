#pragma once
// What the developer tools' component page shows of a component: the members of a description of its class. A
// class registers with a description written where it is registered, so that no component carries it for a tool
// that is off in a player's game; what a class keeps behind accessors shows through them, read only:
//
//     ComponentFields::Register<SlowSpin>([](ComponentDescription<SlowSpin>& type) {
//         type.Reads("_pAngle", &SlowSpin::_pAngle);
//     });
//     ComponentFields::RegisterBase<ScreenBase<>>(...);   // also every class derived from it
//     Boxed fields = ComponentFields::Of(component);      // none for a class nobody described
//
// A component's own class is looked up first; then the bases registered with `RegisterBase`, first registered
// first.
#include "core/reflect/boxed.h"
#include "platform/base/describe.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

template <typename T>
class ComponentDescription {
public:
    explicit ComponentDescription(TypeInfo& info) : _info(info), _builder(info) {}

    // A member the description can reach.
    template <typename V, typename Owner>
        requires std::is_base_of_v<Owner, T>
    void Field(std::string name, V Owner::* member) {
        _builder.Field(std::move(name), member);
    }
    // A value behind an accessor; storing into it changes nothing.
    template <typename V, typename Owner>
        requires std::is_base_of_v<Owner, T>
    void Reads(std::string name, V (Owner::*getter)() const) {
        AddReader<std::decay_t<V>>(std::move(name), getter);
    }
    template <typename V, typename Owner>
        requires std::is_base_of_v<Owner, T>
    void Reads(std::string name, const V& (Owner::*getter)() const) {
        AddReader<V>(std::move(name), getter);
    }

private:
    template <typename V, typename Getter>
    void AddReader(std::string name, Getter getter) {
        FieldInfo property;
        property.name = std::move(name);
        property.value = ValueInfoOf<V>();
        property.get = [getter](void* record, void* out) {
            *static_cast<V*>(out) = (static_cast<T*>(record)->*getter)();
        };
        property.set = [](void*, const void*) {};
        _info.properties.push_back(std::move(property));
    }

    TypeInfo& _info;
    TypeBuilder<T> _builder;
};

class ComponentFields {
public:
    template <typename T>
        requires std::is_base_of_v<Component, T>
    static void Register(void (*describe)(ComponentDescription<T>&)) {
        Entries()[std::type_index(typeid(T))] =
            Make<T>(describe, [](Component& c) -> void* { return static_cast<T*>(&c); });
    }
    template <typename T>
        requires std::is_base_of_v<Component, T>
    static void RegisterBase(void (*describe)(ComponentDescription<T>&)) {
        Bases().push_back(Make<T>(describe, [](Component& c) -> void* { return dynamic_cast<T*>(&c); }));
    }

    // The component as a described record, or none when neither its class nor a base of it is registered.
    static Boxed Of(Component& component);

private:
    struct Entry {
        ValueInfo info;
        void* (*address)(Component&) = nullptr;  // none when the component is not of the class
    };

    template <typename T>
    static Entry Make(void (*describe)(ComponentDescription<T>&), void* (*address)(Component&)) {
        // Descriptions live as long as the process: a browsed value may still point at one.
        auto& type = Types().emplace_back(std::make_unique<TypeInfo>());
        type->name = TypeShortName<T>();
        ComponentDescription<T> description(*type);
        describe(description);
        Entry entry;
        entry.info.kind = FieldKind::Object;
        entry.info.type = &typeid(T);
        entry.info.object = type.get();
        entry.address = address;
        return entry;
    }
    static std::map<std::type_index, Entry>& Entries();
    static std::vector<Entry>& Bases();
    static std::vector<std::unique_ptr<TypeInfo>>& Types();
};
