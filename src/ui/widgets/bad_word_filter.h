#pragma once
// The word filter that name entry consults next to the game's own patterns: lists of whole words that no
// player name may hold. A word matches a word of the text whatever its letter case, with the usual stand-ins
// read as letters ("5h1t" reads "shit") and letters spaced or dotted apart read as one word ("s h i t").
//
//     if (BadWordFilter::ContainsBadWord(name)) RefuseName();
//
// The lists ship as text/bad_words.txt: a line "[Name]" opens a list, every other non-empty line is one word,
// and a line starting with "#" is a remark. A missing file blocks no name: each check logs and answers false.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BadWordFilter {
public:
    static constexpr std::string_view RESOURCE_PATH = "text/bad_words.txt";
    static constexpr std::string_view LOG_TAG = "[BadWordFilter] ";

    // Whether any word of any list appears in the text.
    static bool ContainsBadWord(std::string_view text);

    // Checks against the lists in this text from now on, in place of the shipped ones.
    static void UseLists(std::string_view listsText);

private:
    // Each list's words, already in the reading that texts are brought to.
    using Lists = std::map<std::string, std::vector<std::string>>;
    static std::unique_ptr<Lists>& _lists();
    static void LoadLists();
};
