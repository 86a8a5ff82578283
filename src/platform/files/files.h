#pragma once
// Reading and writing whole files, and the file URLs of the data folders.
//
// Reads by name go to the persistent data folder or the built-in data folder only: a name is a relative path that
// stays inside its folder (no "..", no absolute path), and a file URL is honoured only when it names a file inside
// one of those two folders. Writes replace a file atomically: the bytes go to a temporary file beside it, which is
// renamed over it only once complete, so a reader sees the old file or the new one and never half of one. Files
// written here hold the player's data and are readable by their owner only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class FileRoot { Data, BuiltIn };

namespace Files {

// The folder itself (Folders::Data() or Folders::BuiltIn()).
const std::filesystem::path& Folder(FileRoot root);
// The file that `name` names inside the folder, or none when the name would leave it.
std::optional<std::filesystem::path> Resolve(FileRoot root, std::string_view name);

// The whole file, or none when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
std::optional<std::string> Read(FileRoot root, std::string_view name);

// "file://" and the path, percent-encoded where needed.
std::string FileUrl(const std::filesystem::path& absolute);
// The file that a file URL names when it lies inside the data, cache or built-in folder (where downloads are kept
// and shipped); none for any other URL.
std::optional<std::filesystem::path> FromFileUrl(std::string_view url);
std::optional<std::string> ReadUrl(std::string_view url);

// Replaces the file with these bytes, making its folder first. False, logged, when it fails; the old file then
// stays as it was.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
bool Write(std::string_view name, std::string_view bytes);  // into the persistent data folder

// Moves a finished temporary file over the target: the last step of WriteAtomically, for writers that stream.
bool ReplaceWith(const std::filesystem::path& temporary, const std::filesystem::path& file);
// A new empty file beside `file` (whose folder is made first), for a writer that streams, or none. Its caller
// removes it or replaces the file with it.
std::optional<std::filesystem::path> TemporaryBeside(const std::filesystem::path& file);

}  // namespace Files
