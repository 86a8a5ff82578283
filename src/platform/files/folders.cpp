#include "platform/files/folders.h"

#include "platform/base/log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

constexpr const char* kName = "quibbo";

struct Opened {
    Folders::Layout layout;
    int lock = -1;
};

Opened& Current() {
    static Opened opened;
    return opened;
}

std::optional<fs::path> Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home);
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return fs::path(entry->pw_dir);
    return std::nullopt;
}

// An XDG variable counts only when it holds an absolute path.
fs::path Base(const char* variable, const fs::path& home, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute()) return fs::path(value);
    return home / fallback;
}

bool Make(const fs::path& folder, std::string& error) {
    std::error_code failure;
    // A folder that exists keeps what its owner may do; Tidy takes away what others may.
    if (fs::is_directory(folder, failure)) return true;
    if (fs::create_directories(folder, failure) && !failure)
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, failure);
    if (failure) error = fmt::format("The folder {} cannot be made: {}", folder.string(), failure.message());
    return !failure;
}

bool CheckWritable(const fs::path& folder, std::string& error) {
    std::string probe = (folder / ".write-check-XXXXXX").string();
    int fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("The data folder {} cannot be written: {}", folder.string(), std::strerror(errno));
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

// An advisory lock on a file in the data folder, which the system lets go when the program ends however it ends.
int Claim(const fs::path& folder, std::string& error) {
    fs::path file = folder / "quibbo.lock";
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = fmt::format("The data folder {} cannot be written: {}", folder.string(), std::strerror(errno));
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        close(fd);
        error = reason == EWOULDBLOCK
                    ? fmt::format("Another copy of Quibbo is already using the data folder {}", folder.string())
                    : fmt::format("The data folder {} cannot be locked: {}", folder.string(), std::strerror(reason));
        return -1;
    }
    return fd;
}

// Group and others lose every right to the path, which keeps what its owner has.
void KeepToOwner(const fs::path& path, fs::file_status status) {
    constexpr fs::perms kNotOwner = fs::perms::group_all | fs::perms::others_all;
    if ((status.permissions() & kNotOwner) == fs::perms::none) return;
    std::error_code ignored;
    fs::permissions(path, status.permissions() & ~kNotOwner, fs::perm_options::replace, ignored);
}

// Every file and folder here is the player's alone, also those that an older game wrote for everyone to read. And
// the temporary files a write leaves when the program is killed before it renames them (a name ending in ".tmp-"
// and six characters, as `Files::TemporaryBeside` makes them) go: only the copy that holds the lock writes here, so
// none of them is still being written.
void Tidy(const fs::path& folder) {
    std::error_code failure;
    KeepToOwner(folder, fs::symlink_status(folder, failure));
    for (fs::recursive_directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        std::error_code ignored;
        const fs::file_status status = it->symlink_status(ignored);
        if (fs::is_symlink(status)) continue;
        const std::string name = it->path().filename().string();
        const size_t at = name.rfind(".tmp-");
        if (fs::is_regular_file(status) && at != std::string::npos && at != 0 && name.size() == at + 11)
            fs::remove(it->path(), ignored);
        else
            KeepToOwner(it->path(), status);
    }
}

}  // namespace

std::optional<Folders::Layout> Folders::Locate(const std::optional<fs::path>& root, std::string& error) {
    if (root) {
        fs::path base = fs::absolute(*root);
        return Layout{base / "data", base / "config", base / "cache", base / "state"};
    }
    std::optional<fs::path> home = Home();
    if (!home) {
        error = "No home folder is known: set HOME, or give the game a folder with --data";
        return std::nullopt;
    }
    return Layout{Base("XDG_DATA_HOME", *home, ".local/share") / kName,
                  Base("XDG_CONFIG_HOME", *home, ".config") / kName, Base("XDG_CACHE_HOME", *home, ".cache") / kName,
                  Base("XDG_STATE_HOME", *home, ".local/state") / kName};
}

bool Folders::Open(const std::optional<fs::path>& root, std::string& error) {
    Close();
    // Whatever the game writes from now on, in these folders or elsewhere, is readable by its owner alone.
    umask(077);
    std::optional<Layout> layout = Locate(root, error);
    if (!layout) return false;
    for (const fs::path* folder : {&layout->data, &layout->config, &layout->cache, &layout->state})
        if (!Make(*folder, error)) return false;
    if (!CheckWritable(layout->data, error)) return false;
    int lock = Claim(layout->data, error);
    if (lock < 0) return false;
    for (const fs::path* folder : {&layout->data, &layout->config, &layout->cache, &layout->state}) Tidy(*folder);
    Current() = {*layout, lock};
    Log::Info("[Folders] The data folder is {}", layout->data.string());
    return true;
}

void Folders::Close() {
    if (Current().lock >= 0) close(Current().lock);
    Current() = {};
}

const fs::path& Folders::Data() {
    return Current().layout.data;
}
const fs::path& Folders::Config() {
    return Current().layout.config;
}
const fs::path& Folders::Cache() {
    return Current().layout.cache;
}
const fs::path& Folders::State() {
    return Current().layout.state;
}

const fs::path& Folders::BuiltIn() {
    static const fs::path folder = [] {
        std::error_code failure;
        fs::path program = fs::read_symlink("/proc/self/exe", failure);
        return failure ? fs::path() : (program.parent_path().parent_path() / "share" / kName);
    }();
    return folder;
}
