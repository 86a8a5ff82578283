/*
 * Finds a component's description by its run-time class, else by the registered bases, in tables
 * shared by the whole process. Each table is created at first use, so registering during static
 * initialisation works.
 */
#include "core/reflect/component_fields.h"

std::map<std::type_index, ComponentFields::Entry>& ComponentFields::Entries() {
    static std::map<std::type_index, Entry> entries;
    return entries;
}

std::vector<ComponentFields::Entry>& ComponentFields::Bases() {
    static std::vector<Entry> bases;
    return bases;
}

std::vector<std::unique_ptr<TypeInfo>>& ComponentFields::Types() {
    static std::vector<std::unique_ptr<TypeInfo>> types;
    return types;
}

Boxed ComponentFields::Of(Component& component) {
    if (auto found = Entries().find(std::type_index(typeid(component))); found != Entries().end())
        return Boxed::At(found->second.info, found->second.address(component));
    // A base's `address` gives null when its dynamic_cast fails, and the first match wins, so a
    // narrower base must be registered before a wider one.
    for (const Entry& base : Bases())
        if (void* address = base.address(component)) return Boxed::At(base.info, address);
    return {};
}
