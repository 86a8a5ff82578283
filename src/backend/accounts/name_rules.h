#pragma once
// Between the backend and the module that holds the rules for names (name_rules.so, built from
// src/backend/name_rules/). The rules stand on ICU, which the loader would otherwise map and bind at every launch
// of the game before its first frame; the backend opens the module when it opens, on the thread that opens it.
#include <string>
#include <string_view>

struct NameRules {
    // What Names::Clean and Names::Skeleton do (accounts/names.h); `clean` is false where Clean gives none.
    bool (*clean)(std::string_view name, std::string& cleaned);
    std::string (*skeleton)(std::string_view name);
};

// The module's one entry point, by this name.
extern "C" __attribute__((visibility("default"))) const NameRules* QuibboNameRules();
inline constexpr const char* kNameRulesEntry = "QuibboNameRules";
