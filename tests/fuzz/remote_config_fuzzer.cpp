// Feeds the served configuration any text, as a broken or hostile server would send it: read as JSON, applied to
// the game data (its key-value rows, the story's level rows, the matchmaking brackets) and run through the
// configuration's value setters with their ranges. Nothing may crash or break a promise, and no value a setter
// takes may fall outside its range.
#include "content/config/game_data.h"
#include "fuzz_input.h"
#include "platform/base/json.h"
#include "services/remote_config/remote_config_facade.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

std::shared_ptr<GameData> SmallGameData() {
    auto data = std::make_shared<GameData>();
    for (const char* id : {"QUIBBYSVILLAGE", "B"}) {
        Chapter chapter;
        chapter._id = id;
        chapter._levels.resize(3);
        data->_chapters.push_back(chapter);
    }
    PowerUp hammer;
    hammer._id = "HAMMER";
    data->_powerUpData._powerUps = {hammer};
    data->_dailyDealItemDiscountBrackets = {{500, {10, 20}}};
    data->OnLoaded();
    return data;
}

// Every setter on every member of an object, and on a key-value array's rows.
void Setters(const JsonPtr& section) {
    if (!section) return;
    std::vector<std::string> keys;
    if (section->IsObject())
        for (size_t i = 0; i < section->Count() && i < 16; ++i) keys.push_back(section->MemberAt(i).first);
    if (section->IsArray())
        for (const JsonPtr& row : section->Elements())
            if (row && row->IsObject() && row->Get("Key") && row->Get("Key")->IsString() && keys.size() < 16)
                keys.push_back(row->Get("Key")->String());
    for (const std::string& key : keys) {
        bool truth = false;
        int whole = 5;
        std::int64_t longer = 5;
        std::uint64_t unsignedLonger = 5;
        float single = 0.5f;
        double real = 0.5;
        std::optional<std::string> text;
        RemoteConfigFacade::SetBoolHelper("f", truth, section, key);
        RemoteConfigFacade::SetIntHelper("f", whole, section, key, 0, 10);
        RemoteConfigFacade::SetLongHelper("f", longer, section, key, -10, 10);
        RemoteConfigFacade::SetULongHelper("f", unsignedLonger, section, key, 1, 10);
        RemoteConfigFacade::SetFloatHelper("f", single, section, key, 0, 1);
        RemoteConfigFacade::SetDoubleHelper("f", real, section, key, 0, 1);
        RemoteConfigFacade::SetStringHelper("f", text, section, key, true);
        if (whole < 0 || whole > 10 || longer < -10 || longer > 10 || unsignedLonger < 1 || unsignedLonger > 10 ||
            !(single >= 0 && single <= 1) || !(real >= 0 && real <= 1))
            Fuzz::Fail("a setter took a value out of its range", key);
    }
    RemoteConfigFacade::ProcessArrayHelper(section, [](const int&, const JsonPtr&) { return true; });
    RemoteConfigFacade::ProcessArrayHelper(section, "Id", "Data",
                                           [](const std::string&, const JsonPtr&) { return true; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonPtr root = Json::Parse(text);
    if (!root) return 0;
    static std::shared_ptr<GameData> game = [] {
        auto made = SmallGameData();
        GameData::Publish(made);
        return made;
    }();
    // A fresh record each time, so that one input's changes never hide another's fault.
    *game = *SmallGameData();
    game->ApplyRemoteConfig(root);
    for (const Chapter& chapter : game->_chapters)
        if (chapter._levels.size() != 3) Fuzz::Fail("the configuration changed a chapter's level count", text);
    Setters(root);
    if (root->IsObject())
        for (size_t i = 0; i < root->Count() && i < 8; ++i) Setters(root->MemberAt(i).second);
    return 0;
}
