#pragma once
// The text of one sound source, split into lines of words, with what the score and recipe readers share: numbers,
// note names, the kind of sound, and errors that name the file and line so that a typo fails the build where it is.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A music track loops and is streamed; a loop is a looping effect; a cue plays once. The manifest gives each
// sound its kind.
enum class SoundKind { Music, Loop, Cue };
std::optional<SoundKind> ParseKind(std::string_view text);

struct SourceLine {
    int number;
    std::vector<std::string> words;
};

class SourceFile {
public:
    // Reads the file; `#` starts a comment and blank lines are dropped.
    static SourceFile Read(const std::filesystem::path& path);
    static SourceFile FromText(std::string name, std::string_view text);

    const std::string& Name() const { return _name; }
    const std::vector<SourceLine>& Lines() const { return _lines; }
    [[noreturn]] void Fail(int line, const std::string& message) const;

    double Number(const SourceLine& line, std::string_view word) const;

private:
    std::string _name;
    std::vector<SourceLine> _lines;
};

// A note name such as "c4", "f#5" or "bb3" as a MIDI key (middle C, "c4", is 60); -1 when it is none.
int ParsePitch(std::string_view text);
double KeyToHertz(double key);

}  // namespace bake
