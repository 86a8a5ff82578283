/*
 * Reads the manifest line by line into a list of entries with no name twice. ReadManifest splits
 * each line into words and passes plain pictures straight to the Collector, while a @json line
 * goes through AddJsonFile, which searches the file for names and adds those. Every name passes
 * IsValidPictureName inside the Collector, whichever way it came. The first fault throws
 * ManifestError and ends the reading, so a caller gets the whole list or nothing.
 */
#include "manifest.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ManifestError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    // Without a '#', find gives npos and substr keeps the whole line. A line of only blanks or a
    // comment yields no words.
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

double ParseSize(const std::string& text, const std::string& origin) {
    double size = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole word must be used up: "520px" parses as 520 but stops at the 'p' and is refused.
    // The isfinite test catches "nan", which both range comparisons would let through.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(size) || size < 1 || size > 8192)
        throw ManifestError(fmt::format("{}: \"{}\" is not a size in units from 1 to 8192", origin, text));
    return size;
}

// Goes through the whole tree, looking into the value of a matching member too. A match that is
// not a string adds nothing itself.
void CollectMembers(const nlohmann::json& node, const std::string& member, std::vector<std::string>& found) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == member && value.is_string()) found.push_back(value.get<std::string>());
            CollectMembers(value, member, found);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectMembers(value, member, found);
    }
}

// Keeps entries in order of first mention, with _index giving each name's position. Positions stay
// valid when the vector grows, where pointers would not.
class Collector {
public:
    void Add(const std::string& name, double size, const std::string& origin, bool soft = false) {
        if (!IsValidPictureName(name))
            throw ManifestError(fmt::format("{}: \"{}\" is not a picture name", origin, name));
        auto [it, added] = _index.try_emplace(name, _entries.size());
        if (added) {
            _entries.push_back({name, size, origin, soft});
        } else {
            // Mentions are joined: "a/b 300 soft" followed by "a/b 500" gives size 500 and not
            // soft, since one sharp use needs all the scales. The origin stays that of the first
            // mention.
            _entries[it->second].size = std::max(_entries[it->second].size, size);
            _entries[it->second].soft = _entries[it->second].soft && soft;
        }
    }

    // Moves the entries out while _index keeps its positions, so nothing may be added afterwards.
    std::vector<ManifestEntry> Take() { return std::move(_entries); }

private:
    std::vector<ManifestEntry> _entries;
    std::unordered_map<std::string, size_t> _index;
};

void AddJsonFile(Collector& collector, const std::filesystem::path& file, const std::string& member, double size,
                 const std::string& origin) {
    nlohmann::json document;
    // Only JSON errors are reworded here; the ManifestError of an unreadable file passes through
    // as it is.
    try {
        document = nlohmann::json::parse(ReadWhole(file));
    } catch (const nlohmann::json::exception& error) {
        throw ManifestError(fmt::format("{}: {} is not JSON: {}", origin, file.string(), error.what()));
    }
    std::vector<std::string> names;
    CollectMembers(document, member, names);
    // A misspelt member would otherwise add no pictures without a word.
    if (names.empty()) throw ManifestError(fmt::format("{}: {} names no \"{}\"", origin, file.string(), member));
    for (const auto& name : names) collector.Add(name, size, fmt::format("{} (\"{}\")", file.string(), member));
}

}  // namespace

bool IsValidPictureName(const std::string& name) {
    auto slash = name.find('/');
    if (slash == std::string::npos || slash == 0) return false;
    // True at the start and after each slash, until a character follows. So "noto//a" fails at the
    // second slash and "noto/" at the end. Dots are refused, so no segment can be "..".
    bool segmentEmpty = true;
    for (char c : name) {
        if (c == '/') {
            if (segmentEmpty) return false;
            segmentEmpty = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
            segmentEmpty = false;
        } else {
            return false;
        }
    }
    return !segmentEmpty;
}

std::vector<ManifestEntry> ReadManifest(const std::filesystem::path& file) {
    std::istringstream in(ReadWhole(file));
    Collector collector;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so that the number matches what an editor shows.
        ++number;
        std::string origin = fmt::format("{}:{}", file.string(), number);
        auto words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "@json") {
            if (words.size() != 4) throw ManifestError(origin + ": expected \"@json FILE MEMBER SIZE\"");
            AddJsonFile(collector, file.parent_path() / words[1], words[2], ParseSize(words[3], origin), origin);
        } else {
            // The only third word allowed is "soft"; with anything else there the line is refused
            // below.
            bool soft = words.size() == 3 && words[2] == "soft";
            if (words.size() != 2 && !soft)
                throw ManifestError(origin + ": expected \"NAME SIZE\" or \"NAME SIZE soft\"");
            collector.Add(words[0], ParseSize(words[1], origin), origin, soft);
        }
    }
    return collector.Take();
}
