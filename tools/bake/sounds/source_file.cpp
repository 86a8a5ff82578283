/*
 * Reads a source text into numbered lines of words and turns single words into numbers, kinds and
 * pitches. Text from disk and text from memory go through the same splitting, and problems are
 * thrown as BakeError with the file's name, plus the line number where one is known. The pitch and
 * kind parsers know no line, so they report a bad word through their return value.
 */
#include "source_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {

SourceFile SourceFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BakeError(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return FromText(path.string(), text.str());
}

SourceFile SourceFile::FromText(std::string name, std::string_view text) {
    SourceFile file;
    file._name = std::move(name);
    std::istringstream lines{std::string(text)};
    std::string line;
    // Every line is counted, even blank ones that are then dropped, so the stored numbers match
    // the file. A carriage return left at the end counts as white space and vanishes in the word
    // split.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A comment starts with a "#" that opens a word, so that a sharp such as "f#4" is a note.
        for (std::size_t hash = line.find('#'); hash != std::string::npos; hash = line.find('#', hash + 1)) {
            // In "f#4 # tune" the first "#" follows a letter and is kept; the second follows a
            // space and cuts the line.
            if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
                line.resize(hash);
                break;
            }
        }
        std::istringstream words(line);
        SourceLine parsed{number, {}};
        for (std::string word; words >> word;) parsed.words.push_back(word);
        if (!parsed.words.empty()) file._lines.push_back(std::move(parsed));
    }
    return file;
}

void SourceFile::Fail(int line, const std::string& message) const {
    throw BakeError(_name + ":" + std::to_string(line) + ": " + message);
}

double SourceFile::Number(const SourceLine& line, std::string_view word) const {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "4x" fails, and the finite check turns away "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        Fail(line.number, "\"" + std::string(word) + "\" is not a number");
    return value;
}

std::optional<SoundKind> ParseKind(std::string_view text) {
    if (text == "music") return SoundKind::Music;
    if (text == "loop") return SoundKind::Loop;
    if (text == "cue") return SoundKind::Cue;
    return std::nullopt;
}

// Returns the MIDI key, or -1 if the text is not a pitch. A "b" after the letter is a flat only
// when more text follows: "bb4" is 11 - 1 + 60 = 70.
int ParsePitch(std::string_view text) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') return -1;
    int key = kSteps[text[0] - 'a'];
    std::size_t at = 1;
    if (text[at] == '#')
        key += 1, ++at;
    else if (text[at] == 'b' && at + 1 < text.size())
        key -= 1, ++at;
    int octave = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), octave);
    if (error != std::errc() || end != text.data() + text.size() || at == text.size() || octave < 0 || octave > 9)
        return -1;
    // Octaves turn over at c, so b3 is 59 and c4 is 60.
    return key + 12 * (octave + 1);
}

double KeyToHertz(double key) {
    // Key 69 is a4 at 440 Hz, and 12 keys double the frequency; fractional keys fall in between.
    return 440.0 * std::pow(2.0, (key - 69) / 12);
}

}  // namespace bake
