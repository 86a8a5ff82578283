#pragma once
// The folders the game reads and writes, found once at start-up and the same for everyone after.
//
// By default they follow the XDG variables: the persistent data in $XDG_DATA_HOME/quibbo (~/.local/share/quibbo),
// and likewise the config, cache and state folders. `--data DIR` puts all four under DIR instead (DIR/data,
// DIR/config, DIR/cache, DIR/state). The built-in data folder holds what ships with the game and is only read: it is
// ../share/quibbo beside the executable.
//
// Opening the folders makes them, leaves every file and folder in them to their owner alone (mode 0600 or 0700,
// also for what the game writes afterwards), checks that the data folder can be written and claims it: while one
// program holds it, a second one that opens the same folder gets an error. The error texts are single lines made to be
// shown as they stand.
//
//     std::string error;
//     if (!Folders::Open(options.data, error)) return Exit(error);
//     auto store = SettingsStore::Open(Folders::Data() / "settings.db", error);
#include <filesystem>
#include <optional>
#include <string>

class Folders {
public:
    struct Layout {
        std::filesystem::path data, config, cache, state;
    };

    // Where the folders are: all under `root` when one is given, else where the environment says.
    static std::optional<Layout> Locate(const std::optional<std::filesystem::path>& root, std::string& error);
    // Locates, makes, checks and claims the folders, and makes them the ones that the accessors below give.
    static bool Open(const std::optional<std::filesystem::path>& root, std::string& error);
    // Gives up the claim. The four accessors below then give empty paths.
    static void Close();

    static const std::filesystem::path& Data();
    static const std::filesystem::path& Config();
    static const std::filesystem::path& Cache();
    static const std::filesystem::path& State();
    // Known without opening anything.
    static const std::filesystem::path& BuiltIn();
};
