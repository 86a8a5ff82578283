#pragma once
// The list of pictures that the game names, read from a small text file. Each line is a picture's name and its
// size in units (the longer side at the largest size the game draws it), e.g. `noto/wrapped-gift 520`. The word
// `soft` after the size marks a picture without fine detail (a blurred background): it is baked at the smallest
// scale alone, and the game draws that enlarged at every size, which looks the same and costs a fraction. A line
// `@json FILE MEMBER SIZE` adds every text value of the members called MEMBER anywhere in that JSON file, so that
// data which names pictures (the symbol sets) need not be copied into the list. `#` starts a comment.
//
// A name is a source and a path below it, in lower case: `noto/...` and `mingcute/...` are icons of those sets,
// `art/...` is an SVG file under the art folder. A name listed twice is baked once, at the larger size.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct ManifestEntry {
    std::string name;
    double size = 0;
    std::string origin;  // "file:line", for messages
    bool soft = false;
};

class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the manifest and the JSON files it refers to (paths relative to the manifest's folder). Entries come
// in the order of first mention. Throws ManifestError naming the file and line of a fault.
std::vector<ManifestEntry> ReadManifest(const std::filesystem::path& file);

// Whether a name has the form that the baker accepts: a source, then segments of [a-z0-9_-] split by '/'.
bool IsValidPictureName(const std::string& name);
