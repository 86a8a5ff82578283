// The completion record and its stored form.
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"
#include "tutorial/controller/controller_ftue.h"

#include <algorithm>
#include <stdexcept>

void ControllerFtue::CompletedModules::Add(eModuleType type) {
    if (!Contains(type)) _completedModules.push_back(EnumInt(type));
}

// Compares the plain integer values, the same form in which the record is stored.
bool ControllerFtue::CompletedModules::Contains(eModuleType type) const {
    return std::find(_completedModules.begin(), _completedModules.end(), EnumInt(type)) != _completedModules.end();
}

// An empty record still writes the key, with an empty list.
std::string ControllerFtue::CompletedModules::ToJson() const {
    JsonPtr list = JsonNode::MakeArray();
    for (int type : _completedModules) list->Add(JsonNode::Make(type));
    JsonPtr root = JsonNode::MakeObject();
    root->Set("_completedModules", list);
    return Json::Write(*root);
}

// Reads all or nothing: one element that is not an integer raises, and no partial record is
// returned. Repeats are dropped, so [0,1,1,4] gives 0, 1, 4. Values are not checked against the
// known types, so an unknown number is kept and written back at the next save.
ControllerFtue::CompletedModules ControllerFtue::CompletedModules::FromJson(const std::string& text) {
    JsonPtr root = Json::ParseOrThrow(text);
    if (!root || !root->IsObject()) throw std::runtime_error("the record is not an object");
    CompletedModules record;
    JsonPtr list = root->Get("_completedModules");
    // An object without the key counts as an empty record, not as an error.
    if (!list) return record;
    if (!list->IsArray()) throw std::runtime_error("_completedModules is not a list");
    for (const JsonPtr& element : list->Elements()) {
        if (!element || !element->IsInt())
            throw std::runtime_error("_completedModules holds a value that is not a type");
        int value = element->Int();
        if (std::find(record._completedModules.begin(), record._completedModules.end(), value) ==
            record._completedModules.end())
            record._completedModules.push_back(value);
    }
    return record;
}

const ControllerFtue::CompletedModules* ControllerFtue::_pCompletedModules() {
    return Statics()._completedModules.get();
}

void ControllerFtue::LoadCompletedModules() {
    Shared& shared = Statics();
    // A fresh record is in place before reading. If parsing raises, the assignment never happens
    // and the record stays empty, yet it is still marked as loaded, so start-up goes on.
    shared._completedModules = std::make_unique<CompletedModules>();
    if (SaveDataFacade::HasKey(SAVEKEY_COMPLETED_FTUE_MODULES)) {
        std::string text = SaveDataFacade::GetString(SAVEKEY_COMPLETED_FTUE_MODULES, std::string()).value_or("");
        try {
            *shared._completedModules = CompletedModules::FromJson(text);
        } catch (const std::exception& error) {
            Log::Error("{0} Load failed. {1}", DEBUG_LOG_PREFIX, error.what());
        }
    }
    shared._completedModulesLoaded = true;
}

// A failure is only logged: the lesson stays complete in memory, and the next completion writes
// the whole record again, including this type.
void ControllerFtue::SaveCompletedModules() {
    const CompletedModules* record = Statics()._completedModules.get();
    if (!record) return;
    try {
        SaveDataFacade::SetString(SAVEKEY_COMPLETED_FTUE_MODULES, record->ToJson());
    } catch (const std::exception& error) {
        Log::Error("{0} Save failed. {1}", DEBUG_LOG_PREFIX, error.what());
    }
}
