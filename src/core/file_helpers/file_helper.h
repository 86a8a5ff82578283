#pragma once
// File-system helpers: writing a file after making its folder, reading one's bytes, local file URLs, walking the
// files and sub-folders of a folder, editing a text file line by line, and copying, moving and deleting files and
// folders without letting a failure escape: every operation that can fail says so in its result.
//
//     FileHelper::WriteTextFile(Folders::Cache() / "dump.txt", text);
//     FileHelper::ForEachFileInDirectory(folder, [](const auto& file) { ... }, [](const auto& file) {
//         return file.extension() == ".png";
//     });
//     FileHelper::SafeMoveDirectory(downloaded, installed);   // the old copy stays until the new one is in place
//
// Files written here hold the player's data and are readable by their owner only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FileHelper {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;
// Given the whole line list (changeable) and the current line; answers how many further lines it has consumed.
using DForEachLineAction = std::function<std::int32_t(std::vector<std::string>& lines, int lineIdx)>;
// Given a file's name, which it may change; false skips the file.
using DDirectoryCopyFilter = std::function<bool(std::string& filename)>;
using PathAction = std::function<void(const Path&)>;
using PathMatch = std::function<bool(const Path&)>;

// Makes every missing folder above the file. A path with no folder part has its folder already.
bool EnsureContainingDirectoryExists(const Path& filePath);
// The whole text, in UTF-8 with no byte-order mark, replacing the file.
bool WriteTextFile(const Path& filePath, std::string_view fileContents);
// Each line followed by a line break.
bool WriteTextFile(const Path& filePath, const std::vector<std::string>& fileLines);
bool WriteBinaryFile(const Path& filePath, const Bytes& fileContents);
// Hands the file's bytes to onResult; nothing when it cannot be read. Only the game's own folders are read.
void ReadBinaryFile(const Path& filePath, const std::function<void(Bytes)>& onResult);

// "file://" before an absolute path, "file:///" before anything else.
std::string AddLocalFileUrlScheme(std::string_view absolutePath);
std::string EnsureLocalFileUrlScheme(std::string_view absolutePath);

// In name order; nothing for a folder that is not there.
void ForEachFileInDirectory(const Path& dirPath, const PathAction& action, const PathMatch& match = {});
void ForEachFile(const std::vector<Path>& fileInfos, const PathAction& action, const PathMatch& match = {});
void ForEachSubDirectory(const Path& dirPath, const PathAction& action, const PathMatch& match = {});
void ForEachDirectory(const std::vector<Path>& dirInfos, const PathAction& action, const PathMatch& match = {});

// Reads every line, lets the action edit them, and writes them to saveFilePath when one is given. False, logged,
// when the file cannot be read.
bool ForEachLine(const Path& filePath, const DForEachLineAction& lineAction,
                 const std::optional<Path>& saveFilePath = {});

// An ordering of full paths that ignores letter case and trailing separators. Absent paths come first.
std::int32_t ComparePaths(const std::optional<Path>& pathA, const std::optional<Path>& pathB);
Path CombinePaths(const std::vector<std::string>& paths);

// Each answers false on any failure, and logs nothing.
bool SafeDeleteFile(const Path& file);
bool SafeDeleteDirectory(const Path& dir, bool recursive);
// These log why at information level. An existing target is not overwritten.
bool SafeCopyFile(const Path& fromFile, const Path& toFile);
bool SafeMoveFile(const Path& fromFile, const Path& toFile);
// Puts fromDir where toDir was. An existing toDir is kept until fromDir has taken its place, and is back as it was
// when the move fails.
bool SafeMoveDirectory(const Path& fromDir, const Path& toDir);
// Every file and sub-folder of the source into the destination; true when all of them moved.
bool SafeMoveDirectoryContents(const Path& sourceDirName, const Path& destDirName);
// Copies a folder, overwriting files of the same name; the filter may skip or rename files. True when all copied.
bool DirectoryCopy(const Path& sourceDirName, const Path& destDirName, bool copySubDirs = true,
                   const DDirectoryCopyFilter& filter = {});

}  // namespace FileHelper
