/*
 * Wraps file-system work so that failures come back as results, mostly through error codes.
 * Writers first make the containing folder and then hand the bytes to an atomic write. Folder
 * walks, moves and copies share one listing helper that returns a sorted snapshot, and the
 * directory operations build on the single-file and single-folder ones. No state is kept between
 * calls, but the steps inside a move are ordered so that the old data outlives a failure.
 */
#include "core/file_helpers/file_helper.h"

#include "platform/base/log.h"
#include "platform/files/files.h"

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace {

// Collects the whole listing before anything acts on it, so callers may move or delete entries
// while they walk the result. A folder that cannot be opened gives an empty list, and an error
// part way ends the list with what was found so far.
std::vector<FileHelper::Path> Entries(const FileHelper::Path& dir, bool folders) {
    std::vector<FileHelper::Path> entries;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the iteration's error, so an entry whose kind cannot be read is left out
        // without ending the walk.
        std::error_code kind;
        const bool isFolder = it->is_directory(kind);
        const bool isFile = it->is_regular_file(kind);
        if (folders ? isFolder : isFile) entries.push_back(it->path());
    }
    // Directory iteration has no defined order; sorting makes the walk repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// An empty match accepts every path; an empty action makes the call do nothing.
void Each(const std::vector<FileHelper::Path>& paths, const FileHelper::PathAction& action,
          const FileHelper::PathMatch& match) {
    if (!action) return;
    for (const auto& path : paths)
        if (!match || match(path)) action(path);
}

// The key used to compare paths. It works on the text of the path and resolves no links, so the
// path need not exist: "/Data/Foo/../Bar/" becomes "/data/bar". The size test in the loop keeps a
// lone "/" from being stripped to nothing.
std::string FoldedFullPath(const FileHelper::Path& path) {
    std::error_code error;
    std::string text = fs::absolute(path, error).lexically_normal().string();
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A name beside `path` that nothing uses yet.
FileHelper::Path SpareBeside(const FileHelper::Path& path) {
    for (int i = 0;; ++i) {
        FileHelper::Path spare = path;
        // Appends to the last name without a separator, so "mods" gives "mods.replaced-0" in the
        // same folder, where a rename need not cross file systems.
        spare += ".replaced-" + std::to_string(i);
        std::error_code error;
        if (!fs::exists(spare, error) && !error) return spare;
    }
}

}  // namespace

bool FileHelper::EnsureContainingDirectoryExists(const Path& filePath) {
    const Path folder = filePath.parent_path();
    // create_directories reports an error for an empty path, so a bare file name is answered
    // before it.
    if (folder.empty()) return true;
    std::error_code error;
    // Folders that already exist are not an error here.
    fs::create_directories(folder, error);
    if (error) {
        Log::Warning("[FileHelper] EnsureDirectoryExists: Failed to create directory: {}", folder.string());
        return false;
    }
    return true;
}

bool FileHelper::WriteTextFile(const Path& filePath, std::string_view fileContents) {
    // The write is not attempted when the folder could not be made; either failure ends in the
    // same warning.
    if (EnsureContainingDirectoryExists(filePath) && Files::WriteAtomically(filePath, fileContents)) return true;
    Log::Warning("[FileHelper] WriteTextFile: Failed to write file: {}", filePath.string());
    return false;
}

bool FileHelper::WriteTextFile(const Path& filePath, const std::vector<std::string>& fileLines) {
    std::string text;
    // An empty list writes an empty file, and the last line gets a break too.
    for (const std::string& line : fileLines) text += line + "\n";
    return WriteTextFile(filePath, text);
}

bool FileHelper::WriteBinaryFile(const Path& filePath, const Bytes& fileContents) {
    // A view over the caller's bytes with an explicit length, so zero bytes inside do not end it.
    const std::string_view bytes(reinterpret_cast<const char*>(fileContents.data()), fileContents.size());
    if (EnsureContainingDirectoryExists(filePath) && Files::WriteAtomically(filePath, bytes)) return true;
    Log::Warning("[FileHelper] WriteBinaryFile: Failed to write file: {}", filePath.string());
    return false;
}

void FileHelper::ReadBinaryFile(const Path& filePath, const std::function<void(Bytes)>& onResult) {
    // The file's URL is honoured only inside the game's own folders, as every other file address is.
    const std::string url = EnsureLocalFileUrlScheme(filePath.string());
    const std::optional<std::string> text = Files::ReadUrl(url);
    Bytes bytes;
    // A failed read leaves the bytes empty and the callback still runs, before this function
    // returns. The callback cannot tell a failed read from an empty file.
    if (text) bytes.assign(text->begin(), text->end());
    if (onResult) onResult(std::move(bytes));
}

std::string FileHelper::AddLocalFileUrlScheme(std::string_view absolutePath) {
    if (absolutePath.empty()) return "file:///";
    if (absolutePath.front() == '/') return "file://" + std::string(absolutePath);
    return "file:///" + std::string(absolutePath);
}

std::string FileHelper::EnsureLocalFileUrlScheme(std::string_view absolutePath) {
    if (absolutePath.starts_with("file://")) return std::string(absolutePath);
    return AddLocalFileUrlScheme(absolutePath);
}

void FileHelper::ForEachFileInDirectory(const Path& dirPath, const PathAction& action, const PathMatch& match) {
    Each(Entries(dirPath, false), action, match);
}

void FileHelper::ForEachFile(const std::vector<Path>& fileInfos, const PathAction& action, const PathMatch& match) {
    // The given list is used in its own order, with no check that the entries exist or are files.
    Each(fileInfos, action, match);
}

void FileHelper::ForEachSubDirectory(const Path& dirPath, const PathAction& action, const PathMatch& match) {
    Each(Entries(dirPath, true), action, match);
}

void FileHelper::ForEachDirectory(const std::vector<Path>& dirInfos, const PathAction& action, const PathMatch& match) {
    Each(dirInfos, action, match);
}

bool FileHelper::ForEachLine(const Path& filePath, const DForEachLineAction& lineAction,
                             const std::optional<Path>& saveFilePath) {
    const std::optional<std::string> text = Files::Read(filePath);
    if (!text) {
        Log::Error("Failed to read file: {}", filePath.string());
        return false;
    }
    // Lines end at "\r\n", "\n" or "\r"; a final line break starts no empty line.
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text->size(); ++i) {
        const char c = (*text)[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(std::exchange(line, {}));
            // Steps over the "\n" of a "\r\n" pair, which would otherwise add an empty line.
            if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Text after the last break is a line of its own: "a\n\nb" gives "a", "", "b", while "a\n"
    // gives just "a".
    if (!line.empty()) lines.push_back(line);

    // The size is read again on each round, so the action may add or remove lines. An action that
    // answers 2 at index 3 continues at index 6; answering 0 goes to the next line.
    if (lineAction)
        for (int index = 0; index < static_cast<int>(lines.size());) index += lineAction(lines, index) + 1;
    // The file was read in full beforehand, so the target may be the source itself. Saved lines
    // all end in "\n", whatever breaks they had. Without a target the edits are dropped.
    if (saveFilePath && !saveFilePath->empty()) return WriteTextFile(*saveFilePath, lines);
    return true;
}

std::int32_t FileHelper::ComparePaths(const std::optional<Path>& pathA, const std::optional<Path>& pathB) {
    if (!pathA && !pathB) return 0;
    if (!pathA) return -1;
    if (!pathB) return 1;
    const int order = FoldedFullPath(*pathA).compare(FoldedFullPath(*pathB));
    // compare promises only a sign, so the result is reduced to -1, 0 or 1.
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

FileHelper::Path FileHelper::CombinePaths(const std::vector<std::string>& paths) {
    Path combined;
    // Follows the path rules of the standard library: an absolute part discards what came before,
    // so "a" then "/b" gives "/b".
    for (const std::string& part : paths) combined /= part;
    return combined;
}

bool FileHelper::SafeDeleteFile(const Path& file) {
    std::error_code error;
    // fs::remove would also delete an empty folder, so folders are refused first. A file that is
    // already gone counts as deleted, since remove reports no error for it.
    if (fs::is_directory(file, error)) return false;
    fs::remove(file, error);
    return !error;
}

bool FileHelper::SafeDeleteDirectory(const Path& dir, bool recursive) {
    std::error_code error;
    // Unlike a missing file, a missing folder answers false.
    if (!fs::is_directory(dir, error)) return false;
    // Without `recursive` a folder that still has entries is left alone and the answer is false.
    if (recursive)
        fs::remove_all(dir, error);
    else
        fs::remove(dir, error);
    return !error;
}

bool FileHelper::SafeCopyFile(const Path& fromFile, const Path& toFile) {
    std::error_code error;
    if (EnsureContainingDirectoryExists(toFile))
        fs::copy_file(fromFile, toFile, fs::copy_options::none, error);
    else
        error = std::make_error_code(std::errc::io_error);
    if (error)
        Log::Info("[FileHelper] SafeCopyFile: {} to {}: {}", fromFile.string(), toFile.string(), error.message());
    return !error;
}

bool FileHelper::SafeMoveFile(const Path& fromFile, const Path& toFile) {
    std::error_code error;
    // The checks come before the rename because a rename can silently replace an existing target.
    // Each failed check stores an error code, so all of them reach the one log line below.
    if (!EnsureContainingDirectoryExists(toFile))
        error = std::make_error_code(std::errc::io_error);
    else if (!fs::is_regular_file(fromFile, error))
        error = error ? error : std::make_error_code(std::errc::no_such_file_or_directory);
    else if (fs::exists(toFile))
        error = std::make_error_code(std::errc::file_exists);
    else
        fs::rename(fromFile, toFile, error);
    if (error == std::errc::cross_device_link) {
        // Another file system: copy, and take the source away only once the copy is whole.
        error.clear();
        fs::copy_file(fromFile, toFile, fs::copy_options::none, error);
        // If the source cannot be removed the answer is false, although the copy is already in
        // place.
        if (!error) fs::remove(fromFile, error);
    }
    if (error)
        Log::Info("[FileHelper] SafeMoveFile: {} to {}: {}", fromFile.string(), toFile.string(), error.message());
    return !error;
}

bool FileHelper::SafeMoveDirectory(const Path& fromDir, const Path& toDir) {
    std::error_code error;
    if (!fs::is_directory(fromDir, error)) return false;
    // A bare name has no parent to create, and asking for an empty one would be an error.
    if (!toDir.parent_path().empty()) fs::create_directories(toDir.parent_path(), error);
    if (error) return false;
    // The old destination steps aside rather than being deleted, so a failed move loses nothing.
    std::optional<Path> setAside;
    if (fs::exists(toDir, error)) {
        setAside = SpareBeside(toDir);
        fs::rename(toDir, *setAside, error);
        if (error) return false;
    }
    // A plain rename with no copying fallback, so moving a folder to another file system fails,
    // unlike moving a single file.
    fs::rename(fromDir, toDir, error);
    if (error) {
        std::error_code restore;
        if (setAside) fs::rename(*setAside, toDir, restore);
        return false;
    }
    // The new folder is in place by now, so a failure to clear the old one does not change the
    // answer.
    if (setAside) fs::remove_all(*setAside, error);
    return true;
}

bool FileHelper::SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName) {
    std::error_code error;
    // A source that is not there has nothing to move and counts as success.
    if (!fs::is_directory(sourceDirName, error)) return true;
    fs::create_directories(destDirName, error);
    if (error) return false;
    bool all = true;
    // The call stands on the right of &=, so it runs even after a failure and one stuck file does
    // not stop the rest. A file whose name is taken at the destination stays in the source and
    // makes the answer false.
    for (const Path& file : Entries(sourceDirName, false)) all &= SafeMoveFile(file, destDirName / file.filename());
    // A sub-folder replaces a destination folder of the same name as a whole; the two are not
    // merged.
    for (const Path& folder : Entries(sourceDirName, true))
        all &= SafeMoveDirectory(folder, destDirName / folder.filename());
    return all;
}

bool FileHelper::DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs,
                               const DDirectoryCopyFilter& filter) {
    std::error_code error;
    if (!fs::is_directory(sourceDirName, error)) return true;
    fs::create_directories(destDirName, error);
    if (error) {
        Log::Warning("[FileHelper] DirectoryCopy: Failed to create directory: {}", destDirName.string());
        return false;
    }
    bool all = true;
    for (const Path& file : Entries(sourceDirName, false)) {
        // A copy of the name, because the filter may change it; the source is still read under its
        // old name.
        std::string name = file.filename().string();
        if (filter && !filter(name)) continue;
        // A renamed file stays a plain name inside the destination.
        const Path target = destDirName / Path(name).filename();
        fs::copy_file(file, target, fs::copy_options::overwrite_existing, error);
        if (error) {
            Log::Warning("[FileHelper] DirectoryCopy: {} to {}: {}", file.string(), target.string(), error.message());
            all = false;
        }
    }
    // The filter sees files but not folders, so a sub-folder is created even when all its files
    // are skipped.
    if (copySubDirs)
        for (const Path& folder : Entries(sourceDirName, true))
            all &= DirectoryCopy(folder, destDirName / folder.filename(), true, filter);
    return all;
}
