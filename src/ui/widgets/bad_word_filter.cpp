/*
 * Texts and listed words pass through the same two steps: `Reading` folds them to lower-case
 * letters and spaces, and `Words` splits the result at the spaces. `UseLists` parses and stores
 * the lists, either from the caller's text or from the shipped file through `LoadLists`.
 * `ContainsBadWord` loads the shipped file if no lists are held yet, then compares whole words.
 * The lists are static, so one set serves the whole program.
 */
#include "ui/widgets/bad_word_filter.h"

#include "platform/base/log.h"
#include "platform/files/files.h"

#include <optional>

namespace {

// Lower-case ASCII letters with the usual stand-ins turned back into letters; anything else is a separator,
// written as a space. Letters outside ASCII stay as they are, so other scripts keep their words.
std::string Reading(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // The unsigned value is needed because plain char may be signed, which would make the
        // bytes of a UTF-8 letter negative and miss this test.
        if (u >= 0x80) {
            out += c;
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c >= 'a' && c <= 'z') {
            out += c;
        } else {
            // "B4d-W0rd!" becomes "bad wordi": the dash separates, while the "!" is read as a
            // letter even at the end of a word.
            switch (c) {
                case '0': out += 'o'; break;
                case '1':
                case '!':
                case '|': out += 'i'; break;
                case '3': out += 'e'; break;
                case '4':
                case '@': out += 'a'; break;
                case '5':
                case '$': out += 's'; break;
                case '7':
                case '+': out += 't'; break;
                case '8': out += 'b'; break;
                default: out += ' '; break;
            }
        }
    }
    return out;
}

std::vector<std::string> Words(const std::string& reading) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < reading.size()) {
        size_t start = reading.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        size_t end = reading.find(' ', start);
        if (end == std::string::npos) end = reading.size();
        words.push_back(reading.substr(start, end - start));
        at = end;
    }
    return words;
}

}  // namespace

std::unique_ptr<BadWordFilter::Lists>& BadWordFilter::_lists() {
    // Null means that nothing has been loaded. Lists that were given but hold no words are not
    // null, so they do not bring the shipped file back.
    static std::unique_ptr<Lists> lists;
    return lists;
}

void BadWordFilter::LoadLists() {
    std::optional<std::string> text = Files::Read(FileRoot::BuiltIn, RESOURCE_PATH);
    // A failed read leaves the pointer null, so the next check tries the file again.
    if (!text) {
        Log::Error("{}Couldn't load the word lists at \"{}\"", LOG_TAG, RESOURCE_PATH);
        return;
    }
    UseLists(*text);
}

void BadWordFilter::UseLists(std::string_view listsText) {
    auto lists = std::make_unique<Lists>();
    std::string current = "Default";
    size_t start = 0;
    while (start < listsText.size()) {
        // Either character ends a line, so "\r\n" yields an extra empty line, which is skipped
        // below.
        size_t end = listsText.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = listsText.size();
        std::string_view line = listsText.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            current = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        // A listed word is brought to the same reading as the texts, so that both sides compare alike.
        std::string word;
        // The parts of an entry are joined, so one listed as "a-b c" is stored as "abc".
        for (const std::string& part : Words(Reading(line))) word += part;
        if (!word.empty()) (*lists)[current].push_back(std::move(word));
    }
    _lists() = std::move(lists);
}

bool BadWordFilter::ContainsBadWord(std::string_view text) {
    if (text.empty()) return false;
    if (!_lists()) LoadLists();
    if (!_lists()) return false;
    const std::vector<std::string> words = Words(Reading(text));
    // The candidates: every word as it stands, and each run of one-letter words joined up.
    std::vector<std::string> candidates = words;
    std::string run;
    // Runs one step past the last word so that a run at the very end is flushed too. "x a b c"
    // gives the extra candidate "xabc", and "a b cd e" gives "ab".
    for (size_t i = 0; i <= words.size(); ++i) {
        if (i < words.size() && words[i].size() == 1) {
            run += words[i];
            continue;
        }
        // A single letter is already among the candidates as a word.
        if (run.size() > 1) candidates.push_back(run);
        run.clear();
    }
    for (const auto& [name, list] : *_lists())
        for (const std::string& word : list)
            for (const std::string& candidate : candidates)
                if (candidate == word) return true;
    return false;
}
