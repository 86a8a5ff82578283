#include "core/expose/expose_prefs.h"

#include "platform/store/settings_store.h"

namespace {

// Both handlers walk every list and record and hold nothing but the store they work on, so nested and repeated
// walks are safe.
class StoreHandler : public ExposeUI::IBuilderEventHandler {
public:
    explicit StoreHandler(SettingsStore& store) : _store(store) {}
    void OnArrayField(const std::string&, const ExposeUI::ObjectData&, bool& want) override { want = true; }
    void OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) override {}
    void OnObjectField(const std::string&, const ExposeUI::ObjectData&, bool& want) override { want = true; }
    void OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) override {}

protected:
    SettingsStore& _store;
};

class SaveHandler : public StoreHandler {
public:
    using StoreHandler::StoreHandler;
    void OnValueField(const std::string& rootKey, const ExposeUI::ObjectData& node) override {
        _store.SetString(ExposePrefs::GetFullKey(rootKey, node._pDisplayPath()), node._pValue().ToString());
    }
};

class LoadHandler : public StoreHandler {
public:
    using StoreHandler::StoreHandler;
    void OnValueField(const std::string& rootKey, const ExposeUI::ObjectData& node) override {
        std::string key = ExposePrefs::GetFullKey(rootKey, node._pDisplayPath());
        if (!_store.HasKey(key)) return;
        Boxed value;
        if (ExposeUtils::TryGetValueFromString(_store.GetString(key), node._pType(), value)) node._pValue(value);
    }
};

}  // namespace

std::string ExposePrefs::GetFullKey(std::string_view rootKey, const IDataPathReadOnly& dataKey) {
    return std::string(rootKey) + "_" + dataKey._pFullPath();
}

void ExposePrefs::LoadObject(SettingsStore& store, const std::string& rootKey, const Boxed& obj,
                             const ExposeUI::DOnValueChanged& onValueChanged) {
    LoadHandler handler(store);
    ExposeUI::BuildObjectUI<Attribute>(rootKey, obj, handler, onValueChanged, ExposeUI::DEFAULT_MAX_DEPTH);
}

void ExposePrefs::SaveObject(SettingsStore& store, const std::string& rootKey, const Boxed& obj) {
    SaveHandler handler(store);
    ExposeUI::BuildObjectUI<Attribute>(rootKey, obj, handler, nullptr, ExposeUI::DEFAULT_MAX_DEPTH);
}
