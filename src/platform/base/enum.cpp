/*
 * Builds the name and value lists of an enumeration from its members' source text, and searches
 * them both ways. The two vectors run in parallel, so an index found in one is used directly in
 * the other. The constructor fills both and checks that their lengths agree; the lookups rely on
 * that and scan from the front, giving none when nothing matches.
 */
#include "platform/base/enum.h"

#include "platform/base/programming_error.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration, std::vector<std::int64_t> values)
    : _typeName(typeName), _values(std::move(values)) {
    // The declaration is the members' source text: "A = -1, B, C = 5". Values may not hold commas.
    size_t start = 0;
    // With "A, B" the passes start at 0 and 2, then 5 ends the loop. A trailing comma yields one
    // empty piece, which is skipped below.
    while (start <= declaration.size()) {
        size_t comma = declaration.find(',', start);
        if (comma == std::string_view::npos) comma = declaration.size();
        std::string_view member = declaration.substr(start, comma - start);
        member = Trim(member.substr(0, member.find('=')));
        // "NULL_ = 3" is cut to "NULL_", then stored as "NULL", the spelling lookups must use. A
        // lone "_" stays.
        if (member.size() > 1 && member.back() == '_') member.remove_suffix(1);
        if (!member.empty()) _names.emplace_back(member);
        start = comma + 1;
    }
    Require(_names.size() == _values.size(), "enumeration table of " + _typeName + " does not match its members");
}

std::optional<std::string_view> EnumTable::NameOf(std::int64_t value) const {
    for (size_t i = 0; i < _values.size(); ++i)
        if (_values[i] == value) return _names[i];
    return std::nullopt;
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return _values[i];
    return std::nullopt;
}

std::optional<std::int64_t> EnumTable::ValueOfIgnoringCase(std::string_view name) const {
    for (size_t i = 0; i < _names.size(); ++i)
        if (EqualIgnoringCase(_names[i], name)) return _values[i];
    return std::nullopt;
}
