#pragma once
// Where the pictures come from: icon sets in the iconify JSON form (SVG bodies with a view box, keyed by name),
// and our own SVG files. The library turns a picture name into one complete SVG document, or says that the name
// names nothing. One-colour icons draw in `currentColor`, which becomes white so that the game can tint them.
//
// Our own documents may be composed of other pictures: an element `<image href="picture:noto/evergreen-tree"
// x=".." y=".." width=".." height=".."/>` is replaced by that picture's drawing, fitted into the rectangle as
// an image would be. Its other attributes (transform, opacity, filter, color...) apply to the inserted drawing,
// and the ids inside it are made unique, so one picture may be placed many times.
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PictureLibrary {
public:
    // Reads an icon set file; its pictures are named "prefix/icon". Throws std::runtime_error when the file
    // cannot be read or is not an icon set.
    void AddIconSet(const std::string& prefix, const std::filesystem::path& file);

    // Takes over the icon sets of another library (read on another thread).
    void Merge(PictureLibrary&& other) { _iconSets.merge(other._iconSets); }

    // Pictures named "art/path" are the files "path.svg" below this folder.
    void SetArtFolder(const std::filesystem::path& folder) { _artFolder = folder; }

    // The SVG document of a picture, with every placed picture drawn in, or none when nothing has that name.
    // Throws PictureError when a document places a picture that does not exist or places itself.
    std::optional<std::string> Find(const std::string& name) const;

    size_t IconCount(const std::string& prefix) const;

private:
    std::optional<std::string> FindPlain(std::string_view name) const;
    std::string Compose(const std::string& name, const std::string& document, int depth) const;

    struct Icon {
        std::string body;
        double left = 0, top = 0, width = 16, height = 16;
    };
    using IconSet = std::map<std::string, Icon, std::less<>>;

    std::map<std::string, IconSet, std::less<>> _iconSets;
    std::filesystem::path _artFolder;
};
