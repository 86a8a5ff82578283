#pragma once
// The device's settings store as the storage sees it. The app opens the store and attaches it at start-up, before
// anything reads a setting; every settings-store value, the key-value facade and the default save-data backend work
// on the store attached here. Using it while none is attached is a programming error.
#include <functional>

class SettingsStore;

namespace DeviceStore {

// None detaches (the app does so before it closes the store).
void Attach(SettingsStore* store);
bool IsAttached();
// Counts the attachments: a value cached at another count was read from a store that is gone.
int Attachments();
SettingsStore& Get();
// Flushes the store; false, logged, when the disk refused it. Once the save data has installed its whole save, a
// flush asked for from anywhere (a sign-in token written at once, say) goes through it: the save data keeps the
// texts of its lists and dictionaries in memory until a whole save, and a flush of the store alone would write its
// plain values beside stale texts (coins spent on a power-up that is not yet there).
bool Flush();

// The save data's whole save, which ends in a flush of this store; none removes it. It answers whether it saved.
void SetWholeSave(std::function<bool()> save);
// Held while a whole save runs: the flushes it makes write the store alone.
class WholeSaveScope {
public:
    WholeSaveScope();
    ~WholeSaveScope();
    WholeSaveScope(const WholeSaveScope&) = delete;
    WholeSaveScope& operator=(const WholeSaveScope&) = delete;
};

}  // namespace DeviceStore
