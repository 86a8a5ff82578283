#pragma once
// The device's settings store as the storage sees it. The app opens the store and attaches it at start-up, before
// anything reads a setting; every settings-store value, the key-value facade and the default save-data backend work
// on the store attached here. Using it while none is attached is a programming error.
class SettingsStore;

namespace DeviceStore {

// None detaches (the app does so before it closes the store).
void Attach(SettingsStore* store);
bool IsAttached();
SettingsStore& Get();
// Flushes the store; false, logged, when the disk refused it.
bool Flush();

}  // namespace DeviceStore
