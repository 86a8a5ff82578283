/*
 * Saving and loading are the same walk over a record, with a different handler deciding what
 * happens at each value: one writes its text under a key, the other parses the text found under
 * that key. `Walk` lends the shared handler a settings store for the length of one walk, and the
 * value callbacks use that store directly, so they must be reached through `Walk`.
 */
#include "core/expose/expose_prefs.h"

#include "platform/store/settings_store.h"

#include <utility>

// Both handlers walk every list and record.
class ExposePrefs::StoreHandler : public ExposeUI::IBuilderEventHandler {
public:
    // Wanting the children does not create them: the walker still passes over a null list or
    // record, so nothing beneath it is saved or loaded.
    void OnArrayField(const std::string&, const ExposeUI::ObjectData&, bool& want) override { want = true; }
    void OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) override {}
    void OnObjectField(const std::string&, const ExposeUI::ObjectData&, bool& want) override { want = true; }
    void OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) override {}

    // Walks `obj` against `store`, then hands the handler back to the walk it interrupted, if any.
    void Walk(SettingsStore& store, const std::string& rootKey, const Boxed& obj,
              const ExposeUI::DOnValueChanged& onValueChanged) {
        SettingsStore* outer = std::exchange(_store, &store);
        // A destructor does the handover so that it also happens when the walk throws. If a change
        // callback during a load from store A starts a load from store B, the remaining members of
        // the first walk are again read from A.
        struct Restore {
            StoreHandler& handler;
            SettingsStore* outer;
            ~Restore() { handler._store = outer; }
        } restore{*this, outer};
        ExposeUI::BuildObjectUI<Attribute>(rootKey, obj, *this, onValueChanged, ExposeUI::DEFAULT_MAX_DEPTH);
    }

protected:
    SettingsStore* _store = nullptr;
};

class ExposePrefs::SaveHandler : public StoreHandler {
public:
    void OnValueField(const std::string& rootKey, const ExposeUI::ObjectData& node) override {
        _store->SetString(ExposePrefs::GetFullKey(rootKey, node._pDisplayPath()), node._pValue().ToString());
    }
};

class ExposePrefs::LoadHandler : public StoreHandler {
public:
    // The member keeps its value when the key is absent or when its text does not parse as the
    // node's type.
    void OnValueField(const std::string& rootKey, const ExposeUI::ObjectData& node) override {
        std::string key = ExposePrefs::GetFullKey(rootKey, node._pDisplayPath());
        if (!_store->HasKey(key)) return;
        Boxed value;
        if (ExposeUtils::TryGetValueFromString(_store->GetString(key), node._pType(), value)) node._pValue(value);
    }
};

ExposePrefs::LoadHandler& ExposePrefs::_sLoadDataEventHandler() {
    static LoadHandler handler;
    return handler;
}

ExposePrefs::SaveHandler& ExposePrefs::_sSaveDataEventHandler() {
    static SaveHandler handler;
    return handler;
}

// The display path is part of the key, so changing a display name means that values saved under
// the old one are no longer found.
std::string ExposePrefs::GetFullKey(std::string_view rootKey, const IDataPathReadOnly& dataKey) {
    return std::string(rootKey) + "_" + dataKey._pFullPath();
}

void ExposePrefs::LoadObject(SettingsStore& store, const std::string& rootKey, const Boxed& obj,
                             const ExposeUI::DOnValueChanged& onValueChanged) {
    _sLoadDataEventHandler().Walk(store, rootKey, obj, onValueChanged);
}

void ExposePrefs::SaveObject(SettingsStore& store, const std::string& rootKey, const Boxed& obj) {
    _sSaveDataEventHandler().Walk(store, rootKey, obj, nullptr);
}
