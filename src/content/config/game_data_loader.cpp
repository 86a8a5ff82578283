#include "content/config/game_data_loader.h"

#include "content/config/content_validator.h"
#include "core/json/json_extensions.h"
#include "platform/base/log.h"
#include "platform/files/files.h"

#include <future>

namespace GameDataLoader {

namespace {

// The parts of the record that one file fills.
struct TableFiles {
    std::string_view file;
    std::function<void(const JsonNode&, GameData&, std::vector<std::string>&)> read;
};

template <typename T>
void ReadInto(const JsonNode& json, T& target, std::vector<std::string>& problems) {
    Reflect::FromJson(json, target, &problems);
}

// A file whose root object holds one list under `member`.
template <typename T>
void ReadList(const JsonNode& json, std::string_view member, std::vector<T>& target,
              std::vector<std::string>& problems) {
    JsonPtr list = json.Get(member);
    if (!list) {
        problems.push_back(fmt::format("{}: missing", member));
        return;
    }
    std::vector<std::string> found;
    Reflect::FromJson(*list, target, &found);
    for (const std::string& problem : found) problems.push_back(fmt::format("{}{}", member, problem));
}

const std::vector<TableFiles>& Tables() {
    static const std::vector<TableFiles> tables = {
        {"game_data.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d, p); }},
        {"image_sets.json",
         [](const JsonNode& j, GameData& d, auto& p) { ReadList(j, "sets", d._imageSetSources, p); }},
        {"chapters.json", [](const JsonNode& j, GameData& d, auto& p) { ReadList(j, "_chapters", d._chapters, p); }},
        {"opponents.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._aiPlayerData, p); }},
        {"objectives.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._objectiveData, p); }},
        {"power_ups.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._powerUpData, p); }},
        {"rewards.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._rewardData, p); }},
        {"chests.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._chestVisualData, p); }},
        {"quests.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._dailyQuestData, p); }},
        {"daily_spins.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._dailySpinData, p); }},
        {"leaderboards.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._leaderboardData, p); }},
        {"seasons.json",
         [](const JsonNode& j, GameData& d, auto& p) { ReadList(j, "_eventSeasons", d._eventSeasons, p); }},
        {"collections.json", [](const JsonNode& j, GameData& d, auto& p) { ReadInto(j, d._collections, p); }},
    };
    return tables;
}

// The files as read and parsed, in the order of Tables(): none for a file that cannot be read.
struct ParsedFiles {
    std::vector<std::optional<JsonPtr>> tables;
    std::optional<std::string> names;
};

ParsedFiles Parse(const FileReader& read) {
    ParsedFiles parsed;
    for (const TableFiles& table : Tables()) {
        const std::optional<std::string> text = read(table.file);
        parsed.tables.push_back(text ? std::optional(Extensions::LoadJson(*text)) : std::nullopt);
    }
    parsed.names = read("names.txt");
    return parsed;
}

// A record filled from the files and linked, with the problems found: all of a load that touches nothing but the
// record, and so may be made on a thread of its own.
struct Filled {
    std::shared_ptr<GameData> data;
    std::vector<std::string> problems;
};

Filled Fill(ParsedFiles parsed) {
    std::vector<std::string> problems;
    auto data = std::make_shared<GameData>();
    for (size_t i = 0; i < Tables().size(); ++i) {
        const TableFiles& table = Tables()[i];
        if (!parsed.tables[i]) {
            problems.push_back(fmt::format("{}: the file cannot be read", table.file));
            continue;
        }
        const JsonPtr& json = *parsed.tables[i];
        if (!json || !json->IsObject()) {
            problems.push_back(fmt::format("{}: the file is not a JSON object", table.file));
            continue;
        }
        std::vector<std::string> found;
        table.read(*json, *data, found);
        for (const std::string& problem : found) problems.push_back(fmt::format("{}: {}", table.file, problem));
    }
    if (parsed.names)
        data->_namesTextAsset = std::move(*parsed.names);
    else
        problems.push_back("names.txt: the file cannot be read");
    data->LinkTables();
    return {std::move(data), std::move(problems)};
}

// The built-in record being made ahead, if it is.
std::future<Filled>& Ahead() {
    static std::future<Filled> ahead;
    return ahead;
}

}  // namespace

FileReader BuiltInFiles() {
    return [](std::string_view name) { return Files::Read(FileRoot::BuiltIn, "data/" + std::string(name)); };
}

std::shared_ptr<GameData> Load(const FileReader& read, std::vector<std::string>& problems) {
    Filled filled = Fill(Parse(read));
    problems.insert(problems.end(), filled.problems.begin(), filled.problems.end());
    filled.data->FollowSaveData();
    return filled.data;
}

void ReadBuiltInAhead() {
    // The table list is made here, before the thread reads it.
    Tables();
    if (!Ahead().valid()) Ahead() = std::async(std::launch::async, [] { return Fill(Parse(BuiltInFiles())); });
}

void WaitForReadAhead() {
    if (Ahead().valid()) Ahead().wait();
}

std::shared_ptr<GameData> LoadBuiltIn() {
    Filled filled = Ahead().valid() ? Ahead().get() : Fill(Parse(BuiltInFiles()));
    const std::shared_ptr<GameData>& data = filled.data;
    // The seasons' saved dates, here in the launch as when the whole load was made here.
    data->FollowSaveData();
    for (const std::string& problem : filled.problems) Log::Error("{}{}", GameData::DEBUG_LOG_PREFIX, problem);
    for (const std::string& problem : ContentValidator::Check(*data))
        Log::Error("{}{}", GameData::DEBUG_LOG_PREFIX, problem);
    return data;
}

}  // namespace GameDataLoader
