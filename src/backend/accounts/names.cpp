// The rules for names are in a module of their own (name_rules.h), opened by the first call.
#include "backend/accounts/names.h"

#include "backend/accounts/name_rules.h"
#include "platform/base/log.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

// Beside the programs' folder, as their assets are: ../lib/quibbo/name_rules.so, in the build tree and installed.
const NameRules* Open() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path path = program.parent_path().parent_path() / "lib" / "quibbo" / "name_rules.so";
    void* module = error ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entry = const NameRules* (*)();
    const auto entry = module ? reinterpret_cast<Entry>(dlsym(module, kNameRulesEntry)) : nullptr;
    if (!entry) {
        const char* why = module ? nullptr : dlerror();
        Log::Error("[Names] The rules for names cannot be loaded from {}: {}", path.string(),
                   why ? why : "it lacks its entry point");
        return nullptr;
    }
    return entry();
}

const NameRules* Rules() {
    static const NameRules* rules = Open();
    return rules;
}

}  // namespace

bool Names::Available() {
    return Rules() != nullptr;
}

std::optional<std::string> Names::Clean(std::string_view name) {
    const NameRules* rules = Rules();
    std::string cleaned;
    if (!rules || !rules->clean(name, cleaned)) return std::nullopt;
    return cleaned;
}

std::string Names::Skeleton(std::string_view name) {
    const NameRules* rules = Rules();
    return rules ? rules->skeleton(name) : std::string();
}
