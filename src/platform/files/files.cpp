/*
 * Reads files whole, replaces them atomically and converts between paths and file URLs. Names
 * relative to a root go through Resolve, and URLs through FromFileUrl; both give none for what
 * they refuse, and the reading calls pass that on. Writing runs in a fixed order: a temporary file
 * beside the target, its bytes, a sync, then a rename over the target. The overloads that take a
 * path directly do not check where it leads.
 */
#include "platform/files/files.h"

#include "platform/base/log.h"
#include "platform/files/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fs = std::filesystem;

namespace {

bool HasParentStep(const fs::path& path) {
    for (const auto& step : path)
        if (step == "..") return true;
    return false;
}

// Compares whole steps, not characters, so "/database" is not inside "/data". The folder itself
// does not count as inside, because at least one step must follow it.
bool IsInside(const fs::path& file, const fs::path& folder) {
    if (folder.empty()) return false;
    fs::path base = folder.lexically_normal();
    fs::path normal = file.lexically_normal();
    auto [left, right] = std::mismatch(base.begin(), base.end(), normal.begin(), normal.end());
    // A folder written with a final slash ends in an empty step.
    return (left == base.end() || (std::next(left) == base.end() && left->empty())) && right != normal.end();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// write may take fewer bytes than offered, so the rest is offered again; a call interrupted by a
// signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A rename is an entry in the folder, so the folder is synced for it to outlast a power cut.
// Failure is ignored, as the file is already in place by then.
void SyncFolder(const fs::path& folder) {
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

const fs::path& Files::Folder(FileRoot root) {
    return root == FileRoot::Data ? Folders::Data() : Folders::BuiltIn();
}

std::optional<fs::path> Files::Resolve(FileRoot root, std::string_view name) {
    fs::path relative(name);
    // Joining an absolute path would discard the root folder altogether, and an empty root would
    // leave the name relative to the working directory, so both are refused along with ".." steps.
    // A zero byte would cut the name short once passed to the system.
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.has_root_path() ||
        HasParentStep(relative) || Folder(root).empty())
        return std::nullopt;
    return Folder(root) / relative;
}

std::optional<std::string> Files::Read(const fs::path& file) {
    // Not blocking, so that opening a pipe waits for no writer.
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info{};
    std::optional<std::string> bytes;
    // A folder, a pipe or a device is no file to read whole.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // From here an empty file gives an empty string, distinct from none. A read error midway
        // drops what was read, so a caller never gets part of a file as if it were whole.
        bytes.emplace();
        char buffer[65536];
        for (;;) {
            ssize_t got = read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) bytes.reset();
            if (got <= 0) break;
            bytes->append(buffer, size_t(got));
        }
    }
    close(fd);
    return bytes;
}

std::optional<std::string> Files::Read(FileRoot root, std::string_view name) {
    std::optional<fs::path> file = Resolve(root, name);
    return file ? Read(*file) : std::nullopt;
}

std::string Files::FileUrl(const fs::path& absolute) {
    std::string url = "file://";
    // Works byte by byte, so a character of several bytes becomes several escapes; a space becomes
    // "%20".
    for (unsigned char c : absolute.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c))
            url += static_cast<char>(c);
        else
            url += fmt::format("%{:02X}", c);
    }
    return url;
}

std::optional<fs::path> Files::FromFileUrl(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme)) return std::nullopt;
    url.remove_prefix(scheme.size());
    // Only the host word is dropped; its slash stays to begin the path, so "localhost/a" leaves
    // "/a".
    if (url.starts_with("localhost/")) url.remove_prefix(std::string_view("localhost").size());
    if (!url.starts_with('/')) return std::nullopt;

    std::string path;
    for (size_t at = 0; at < url.size(); ++at) {
        // Both digits must lie within the text. A "%" without two hexadecimal digits after it is
        // kept as it stands, while "%41" becomes "A".
        int high = at + 2 < url.size() ? HexDigit(url[at + 1]) : -1;
        int low = at + 2 < url.size() ? HexDigit(url[at + 2]) : -1;
        if (url[at] == '%' && high >= 0 && low >= 0) {
            path += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            path += url[at];
        }
    }
    fs::path file(path);
    // Checked after decoding, so that ".." or a zero byte written as escapes is caught as well.
    if (path.find('\0') != std::string::npos || HasParentStep(file)) return std::nullopt;
    if (!IsInside(file, Folders::Data()) && !IsInside(file, Folders::Cache()) && !IsInside(file, Folders::BuiltIn()))
        return std::nullopt;
    return file.lexically_normal();
}

std::optional<std::string> Files::ReadUrl(std::string_view url) {
    std::optional<fs::path> file = FromFileUrl(url);
    return file ? Read(*file) : std::nullopt;
}

// Creates an empty file under a unique name, making missing parent folders first. The caller owns
// it and must either pass it to ReplaceWith or remove it.
std::optional<fs::path> Files::TemporaryBeside(const fs::path& file) {
    std::error_code failure;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), failure);
    if (failure) return std::nullopt;
    std::string name = file.string() + ".tmp-XXXXXX";
    int fd = mkostemp(name.data(), O_CLOEXEC);  // readable by the owner only
    if (fd < 0) return std::nullopt;
    close(fd);
    return fs::path(name);
}

bool Files::ReplaceWith(const fs::path& temporary, const fs::path& file) {
    // Within one file system, rename swaps the file in a single step: a reader finds the old
    // content or the new, never a mixture. The temporary file's permissions come along with it. On
    // failure the temporary file is removed and the old file stays.
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        Log::Warning("[Files] The file {} could not be replaced: {}", file.string(), std::strerror(errno));
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool Files::WriteAtomically(const fs::path& file, std::string_view bytes) {
    std::optional<fs::path> temporary = TemporaryBeside(file);
    int fd = temporary ? open(temporary->c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC) : -1;
    // The bytes are synced before the rename; otherwise a crash could leave the final name
    // pointing at a file whose content never reached the disk.
    bool written = fd >= 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    // Saved at once, because close and the calls after it may change errno before the message is
    // built.
    int reason = errno;
    if (fd >= 0) close(fd);
    if (!written) {
        Log::Warning("[Files] The file {} could not be written: {}", file.string(),
                     temporary ? std::strerror(reason) : "no temporary file can be made beside it");
        std::error_code ignored;
        if (temporary) fs::remove(*temporary, ignored);
        return false;
    }
    return ReplaceWith(*temporary, file);
}

bool Files::Write(std::string_view name, std::string_view bytes) {
    // Writing by name goes to the data root only; the built-in files are not reachable through
    // here.
    std::optional<fs::path> file = Resolve(FileRoot::Data, name);
    if (!file) {
        Log::Warning("[Files] The file name {} is refused: it would leave the data folder", name);
        return false;
    }
    return WriteAtomically(*file, bytes);
}
