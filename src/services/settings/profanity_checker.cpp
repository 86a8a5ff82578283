/*
 * Tests a text against a list of case-insensitive regular expressions, read from the shipped file
 * by the first check that needs it and then kept. LoadRegexes hands the file's text to
 * UsePatterns, which compiles the lines and replaces the shared list behind `_regexes`. A list
 * given through UsePatterns before the first check keeps the file from being read.
 */
#include "services/settings/profanity_checker.h"

#include "platform/base/log.h"
#include "platform/files/files.h"

#include <re2/re2.h>

#include <string>
#include <vector>

struct ProfanityChecker::Patterns {
    std::vector<std::unique_ptr<RE2>> list;
};

std::unique_ptr<ProfanityChecker::Patterns>& ProfanityChecker::_regexes() {
    static std::unique_ptr<Patterns> patterns;
    return patterns;
}

void ProfanityChecker::LoadRegexes() {
    const std::string path = "text/" + std::string(REGEXES_RESOURCE_PATH) + ".txt";
    std::optional<std::string> text = Files::Read(FileRoot::BuiltIn, path);
    if (!text) {
        Log::Error("{}Couldn't load regexes at resource path \"{}\"", LOG_TAG, REGEXES_RESOURCE_PATH);
        // The list stays unset, so the next check of a non-empty text tries the file again.
        return;
    }
    UsePatterns(*text);
}

void ProfanityChecker::UsePatterns(std::string_view listText) {
    const std::string text(listText);
    auto patterns = std::make_unique<Patterns>();
    RE2::Options options;
    options.set_case_sensitive(false);
    options.set_log_errors(false);
    size_t start = 0;
    while (start <= text.size()) {
        // Splitting at either character turns "\r\n" into an empty piece, which is skipped:
        // "a\r\nb" gives the ranges 0-1, 2-2 and 3-4, so "a" and "b" take positions 0 and 1.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            // A line that is no pattern still holds its place, so the positions stay those of the file's lines.
            auto pattern = std::make_unique<RE2>(text.substr(start, end - start), options);
            if (!pattern->ok())
                Log::Warning("{}Line {} is not a pattern: {}", LOG_TAG, patterns->list.size(), pattern->error());
            patterns->list.push_back(std::move(pattern));
        }
        start = end + 1;
    }
    _regexes() = std::move(patterns);
}

bool ProfanityChecker::ContainsProfanity(std::string_view text) {
    int index = -1;
    return ContainsProfanity(text, index);
}

bool ProfanityChecker::ContainsProfanity(std::string_view text, int& index) {
    index = -1;
    if (text.empty()) return false;
    if (!_regexes()) LoadRegexes();
    if (!_regexes()) {
        Log::Error("{}_regexes is null", LOG_TAG);
        return false;
    }
    // Every white-space character goes, Unicode separators included.
    std::string stripped(text);
    static const RE2 space(R"([\s\p{Z}]+)");
    RE2::GlobalReplace(&stripped, space, "");
    const auto& list = _regexes()->list;
    // Runs from the last pattern down, so when patterns 2 and 5 both match, `index` is 5. For an
    // empty list the signed counter starts at -1 and the loop is skipped.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        const RE2& pattern = *list[static_cast<size_t>(i)];
        if (pattern.ok() && RE2::PartialMatch(stripped, pattern)) {
            index = i;
            return true;
        }
    }
    return false;
}
