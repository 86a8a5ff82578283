#include "storage/prefs/device_store.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/store/settings_store.h"

namespace DeviceStore {

namespace {
SettingsStore*& Attached() {
    static SettingsStore* store = nullptr;
    return store;
}
int& AttachCount() {
    static int count = 0;
    return count;
}
std::function<bool()>& WholeSave() {
    static std::function<bool()> save;
    return save;
}
int& WholeSavesRunning() {
    static int running = 0;
    return running;
}
bool FlushAlone() {
    if (Get().Flush()) return true;
    Log::Error("[DeviceStore] Flush: the settings could not be written to the disk");
    return false;
}
}  // namespace

void Attach(SettingsStore* store) {
    Attached() = store;
    ++AttachCount();
}

int Attachments() {
    return AttachCount();
}

bool IsAttached() {
    return Attached() != nullptr;
}

SettingsStore& Get() {
    Require(Attached() != nullptr, "the settings store is used before the app attached it");
    return *Attached();
}

bool Flush() {
    if (!WholeSave() || WholeSavesRunning() > 0) return FlushAlone();
    bool saved = false;
    {
        WholeSaveScope scope;
        // A copy: the save may remove the hook (the facade shutting down).
        std::function<bool()> save = WholeSave();
        saved = save();
    }
    // Settings outside save data, and all of it when the save data refused to save, still reach the disk.
    if (Get().HasUnflushedChanges()) return FlushAlone() && saved;
    return saved;
}

void SetWholeSave(std::function<bool()> save) {
    WholeSave() = std::move(save);
}

WholeSaveScope::WholeSaveScope() {
    ++WholeSavesRunning();
}

WholeSaveScope::~WholeSaveScope() {
    --WholeSavesRunning();
}

}  // namespace DeviceStore
