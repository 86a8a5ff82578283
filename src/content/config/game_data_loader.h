#pragma once
// Reads the game configuration from its readable files under assets/data/: the tuning in game_data.json and one
// file for each table (chapters, card sets, opponents, collections, rewards...). A member of the wrong kind keeps
// its code default and is reported with its file and path; a missing file is reported and leaves its table empty.
// The loaded record is checked against the content rules (`ContentValidator`) and every problem is logged.
#include "content/config/game_data.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameDataLoader {

// Reads a data file by its name under data/, e.g. "chapters.json".
using FileReader = std::function<std::optional<std::string>(std::string_view name)>;

// The files of the built-in data folder.
FileReader BuiltInFiles();

// The record made from the files, with its problems (file: path: what).
std::shared_ptr<GameData> Load(const FileReader& read, std::vector<std::string>& problems);

// Loads the built-in files, checks them, logs every problem and returns the record.
std::shared_ptr<GameData> LoadBuiltIn();

// Reads and parses the built-in files and fills and links the record from them on a thread of its own, for the
// next LoadBuiltIn to take. That touches nothing but the files and the new record, and the caller keeps the main
// thread out of the game's own code until WaitForReadAhead returns (the launch reads ahead while the window
// opens). What hangs on the save data, the event seasons' saved dates, is still LoadBuiltIn's, on the main thread,
// in its place in the launch.
void ReadBuiltInAhead();
// Returns once the record read ahead, if any, is made; LoadBuiltIn takes it.
void WaitForReadAhead();

}  // namespace GameDataLoader
