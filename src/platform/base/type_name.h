#pragma once
// The names of C++ types as the code spells them: "ControllerRound", "ui::Panel". Services are found and logged
// by these names.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

// A mangled name as the code spells it; the name itself when it cannot be read so (a C function's, say).
inline std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// The type's name with its namespaces.
template <typename T>
const std::string& TypeFullName() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

// The type's name without its namespaces (template arguments kept).
template <typename T>
const std::string& TypeShortName() {
    static const std::string name = [] {
        const std::string& full = TypeFullName<T>();
        size_t end = full.find('<');
        size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
        return cut == std::string::npos ? full : full.substr(cut + 2);
    }();
    return name;
}

// The name of an object's own class, as seen through a base.
template <typename T>
std::string TypeNameOf(const T& object) {
    return Demangle(typeid(object).name());
}
