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
}  // namespace

void Attach(SettingsStore* store) {
    Attached() = store;
}

bool IsAttached() {
    return Attached() != nullptr;
}

SettingsStore& Get() {
    Require(Attached() != nullptr, "the settings store is used before the app attached it");
    return *Attached();
}

bool Flush() {
    if (Get().Flush()) return true;
    Log::Error("[DeviceStore] Flush: the settings could not be written to the disk");
    return false;
}

}  // namespace DeviceStore
