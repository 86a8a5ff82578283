#include "core/singletons/resources.h"

#include "core/json/json_extensions.h"
#include "platform/files/files.h"

#include <cctype>
#include <map>

namespace {

std::map<std::string, Resources::Factory, std::less<>>& Factories() {
    static std::map<std::string, Resources::Factory, std::less<>> factories;
    return factories;
}

// A resource name is one plain path element, so it can never reach outside the resources folder.
bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

}  // namespace

void Resources::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

std::shared_ptr<DataAsset> Resources::Load(std::string_view name) {
    auto found = Factories().find(name);
    if (found == Factories().end() || !found->second) return nullptr;
    return found->second();
}

JsonPtr Resources::ReadFile(std::string_view name) {
    if (!SafeName(name)) return nullptr;
    auto text = Files::Read(FileRoot::BuiltIn, "data/resources/" + std::string(name) + ".json");
    if (!text) return nullptr;
    return Extensions::LoadJson(*text);
}
