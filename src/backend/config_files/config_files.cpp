/*
 * Serves a file in two stages: the path is checked segment by segment as text, then its resolved
 * location is compared with the resolved folder. A path that fails either check is a bad request;
 * a file that is absent, too large or unreadable is reported as not found.
 */
#include "backend/config_files/config_files.h"

#include <fstream>
#include <system_error>

namespace {

bool IsSafeSegment(std::string_view segment) {
    // The leading dot covers ".", ".." and hidden names at once.
    if (segment.empty() || segment.front() == '.') return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and pass the test for control
    // characters.
    for (unsigned char c : segment)
        if (c < 0x20 || c == 0x7F || c == '\\' || c == ':') return false;
    return true;
}

std::string ContentType(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

}  // namespace

ConfigFiles::ConfigFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

Outcome<ConfigFile> ConfigFiles::Read(std::string_view relativePath) const {
    auto refused = Outcome<ConfigFile>::Refuse(Refusal::BadRequest, "invalid_path");
    std::filesystem::path relative;
    size_t from = 0;
    // With `<=` the text after the last slash is checked even when empty: "a/" yields "a" and then
    // "", which is refused, as is an empty path. For "a/b" `from` goes 0, 2, 4 and stops.
    while (from <= relativePath.size()) {
        const size_t slash = std::min(relativePath.find('/', from), relativePath.size());
        const std::string_view segment = relativePath.substr(from, slash - from);
        if (!IsSafeSegment(segment)) return refused;
        relative /= std::string(segment);
        from = slash + 1;
    }
    auto missing = Outcome<ConfigFile>::Refuse(Refusal::NotFound, "not_found");
    if (_folder.empty()) return missing;

    // Resolved on each read, so the folder may be made or moved while the server runs.
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(_folder, error);
    if (error) return missing;
    const std::filesystem::path real = std::filesystem::canonical(root / relative, error);
    if (error) return missing;
    // A symbolic link inside the folder may point anywhere; what counts is where the file really is.
    auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    // The comparison goes by path component, so "/srv/config-old" does not count as inside
    // "/srv/config", as it would by string prefix.
    if (rootEnd != root.end()) return refused;
    if (!std::filesystem::is_regular_file(real, error)) return missing;
    const auto size = std::filesystem::file_size(real, error);
    // Tested before the body is sized, so one read allocates at most `kMaxFileBytes` for it.
    if (error || size > kMaxFileBytes) return missing;

    std::ifstream in(real, std::ios::binary);
    ConfigFile file;
    file.body.resize(size);
    // A file that shrank since its size was taken reads short and is refused, not served in part.
    if (!in.read(file.body.data(), static_cast<std::streamsize>(size))) return missing;
    file.contentType = ContentType(real);
    return file;
}
