#pragma once
// The remote configuration chain, served from one folder: "/config/streams.json", "/config/versions.json",
// "/config/versions/v3/balancing.json", "/config/segments/B/localisation.txt" and so on, each the file of that
// relative path. Nothing outside the folder is ever read: a path with "..", ".", a hidden name, a backslash or a
// control character is refused, and so is one whose real location (symbolic links followed) lies outside.
#include "backend/outcome.h"

#include <filesystem>
#include <string>
#include <string_view>

struct ConfigFile {
    std::string body;
    std::string contentType;
};

class ConfigFiles {
public:
    static constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;

    // An empty folder serves nothing (every file is not found).
    explicit ConfigFiles(std::filesystem::path folder);

    // The file at `relativePath` (percent-decoded already, "/"-separated).
    Outcome<ConfigFile> Read(std::string_view relativePath) const;

private:
    std::filesystem::path _folder;
};
