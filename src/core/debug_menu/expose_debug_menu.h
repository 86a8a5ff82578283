#pragma once
// A developer page that shows one object's members marked with an attribute type as editable rows, and can keep
// numbered save slots of their values in the settings store. The object is fetched each time it is drawn:
//
//     auto page = std::make_shared<ExposeDebugMenu<RemoteKey>>("CH1 LEVELS", "Levels",
//                                                              [chapter] { return Boxed::Ref(chapter->_levels); });
//
// With a save key and slots, building the page stores the object's values as a restore point (slot "0"), adds
// "Restore", applies the slot last used, and adds a page per slot with "LOAD" and "SAVE". The page writes through
// the store and never flushes it.
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/expose/expose_immediate_gui.h"
#include "core/expose/expose_prefs.h"
#include "core/reflect/reflection_extensions.h"
#include "platform/store/settings_store.h"

#include <functional>
#include <optional>
#include <string>

template <typename ExposeAttributeT>
class ExposeDebugMenu : public VornDebugMenu {
public:
    using GetObject = std::function<Boxed()>;

    // `store` is the settings store of the slots; none is allowed when there are no slots.
    ExposeDebugMenu(std::string menuName, std::string objectName, GetObject getObject,
                    std::optional<std::string> objectSaveKey = std::nullopt, int saveSlotCount = 0,
                    SettingsStore* store = nullptr)
        : VornDebugMenu(std::move(menuName)),
          _objectName(std::move(objectName)),
          _objectKey(std::move(objectSaveKey)),
          _getObject(std::move(getObject)),
          _store(store) {
        AddInfoAreaFunction(
            [this](const Rect& infoAreaRect, const TextStyle& guiStyle) { InfoAreaFunction(infoAreaRect, guiStyle); });
        if (saveSlotCount <= 0 || !_objectKey || _objectKey->empty() || !_store) return;
        SaveObjectData("0", false);
        AddButton(std::make_shared<VornDebugMenuButton>(*this, "Restore", [this] { LoadObjectData("0", true); }));
        if (_store->HasKey(_pLastSlotKey())) LoadObjectData(_store->GetString(_pLastSlotKey()), false);
        for (int i = 0; i < saveSlotCount; ++i) AddSlotMenu(i);
    }

    std::string GetSlotKey(const std::string& slotId) const { return _objectKey.value_or("") + "_" + slotId; }
    std::string _pLastSlotKey() const { return "EXDM_" + _objectKey.value_or("") + "_SLOT"; }

    void LoadObjectData(const std::string& slotId, bool isUserLoad) {
        if (!_store) return;
        if (Boxed object = _getObject ? _getObject() : Boxed())
            ExposePrefs::LoadObject(*_store, GetSlotKey(slotId), object);
        if (isUserLoad) _store->SetString(_pLastSlotKey(), slotId);
    }

    void SaveObjectData(const std::string& slotId, bool isUserSave) {
        if (!_store) return;
        if (Boxed object = _getObject ? _getObject() : Boxed())
            ExposePrefs::SaveObject(*_store, GetSlotKey(slotId), object);
        if (isUserSave) _store->SetString(_pLastSlotKey(), slotId);
    }

    void AddSlotMenu(int slotIdx) {
        const std::string id = std::to_string(slotIdx + 1);
        auto slot = std::make_shared<VornDebugMenu>("Slot " + id);
        slot->AddInfoAreaFunction(
            [this](const Rect& infoAreaRect, const TextStyle& guiStyle) { InfoAreaFunction(infoAreaRect, guiStyle); });
        slot->AddButton(std::make_shared<VornDebugMenuButton>(*slot, "LOAD", [this, id] { LoadObjectData(id, true); }));
        slot->AddButton(std::make_shared<VornDebugMenuButton>(*slot, "SAVE", [this, id] { SaveObjectData(id, true); }));
        AddButton(std::make_shared<VornDebugMenuButton>(*this, slot));
    }

    // The rows; the area and style are not used: the rows lay themselves out in the info area's scroll view.
    void InfoAreaFunction(const Rect& /*infoAreaRect*/, const TextStyle& /*guiStyle*/) {
        IDebugMenuGui* gui = IDebugMenuGui::Current();
        if (!gui || !_getObject) return;
        const Boxed object = _getObject();
        if (!object) return;
        if (object.Kind() == FieldKind::List)
            ExposeImmediateGui::BuildArrayUI<ExposeAttributeT>(gui->FieldGui(), _objectName, object,
                                                               &_builderEventHandler, nullptr, 16);
        else
            ExposeImmediateGui::BuildObjectUI<ExposeAttributeT>(gui->FieldGui(), _objectName, object,
                                                                &_builderEventHandler, nullptr, 16);
    }

private:
    std::string _objectName;
    std::optional<std::string> _objectKey;
    GetObject _getObject;
    SettingsStore* _store;
    ExposeImmediateGui::ImmediateGuiBuilderEventHandlerCustom _builderEventHandler;
};
