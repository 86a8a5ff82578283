#pragma once
// The rules for a name that other players see: the NAME part of an account's NAME#digits, and the name a
// leaderboard row shows. A name is taken trimmed of white space at both ends and composed (NFC), so that one name
// has one spelling; it is refused when it holds a control or format character (direction overrides, joiners, a
// byte-order mark, line and paragraph separators), other white space than the plain space, or nothing visible, and
// when it looks like an account name (a "#" or anything that passes for one). Two names look alike when their
// confusable skeletons match: "АLICE" with a Cyrillic "А" and "ALICE", say.
//
//     std::optional<std::string> name = Names::Clean("  ALICE ");  // "ALICE"
//     Names::LookAlike("АLICE", "ALICE");                          // true
#include <optional>
#include <string>
#include <string_view>

namespace Names {

constexpr size_t kMaxCharacters = 20;

// Whether the rules could be loaded (they are in a module of their own, name_rules.h); without them every name is
// refused and none has a skeleton, so a backend does not open.
bool Available();

// The name as it is stored, or none when it breaks a rule or is longer than `kMaxCharacters`.
std::optional<std::string> Clean(std::string_view name);

// The form that every name looking like this one shares, case aside. Empty for text that is not UTF-8.
std::string Skeleton(std::string_view name);

inline bool LookAlike(std::string_view a, std::string_view b) {
    const std::string skeleton = Skeleton(a);
    return !skeleton.empty() && skeleton == Skeleton(b);
}

}  // namespace Names
