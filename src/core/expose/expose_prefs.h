#pragma once
// Saves the value-like members of a record that carry `ExposePrefs::Attribute` into the settings store, one key
// per member, and loads them back. A member's key is the root key, "_", and its display path: Tuning_speed,
// Tuning_items[2], Tuning_audio.volume. Each key holds the value's text form (see `Boxed::ToString`).
//
// Text, int32, float and bool members load; members of the other value-like types are saved but never loaded.
// Lists are saved and loaded at their current length. Nothing is flushed here.
#include "core/expose/expose_ui.h"

#include <string>
#include <string_view>

class SettingsStore;

class ExposePrefs {
public:
    class Attribute : public ExposeAttribute {
    public:
        Attribute() = default;
    };

    static void LoadObject(SettingsStore& store, const std::string& rootKey, const Boxed& obj,
                           const ExposeUI::DOnValueChanged& onValueChanged = nullptr);
    static void SaveObject(SettingsStore& store, const std::string& rootKey, const Boxed& obj);

    static std::string GetFullKey(std::string_view rootKey, const IDataPathReadOnly& dataKey);

private:
    class StoreHandler;
    class LoadHandler;
    class SaveHandler;
    // The one load handler and the one save handler, made on first use. Each knows only the store of the walk in
    // progress, and a nested walk gives the outer one its store back, so nested and repeated walks are safe.
    static LoadHandler& _sLoadDataEventHandler();
    static SaveHandler& _sSaveDataEventHandler();
};
