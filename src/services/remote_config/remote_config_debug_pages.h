#pragma once
// The developer pages that edit configurable objects by hand, one page per object, listed under "Configurable
// Objects" on the remote configuration's page:
//
//     RemoteConfigDebugMenu::CreateConfigurableFieldsMenu<RemoteKey>("CH1 LEVELS", "Levels", [] { ... });
//
// A name is listed once; the first page of a name stays.
#include "core/debug_menu/expose_debug_menu.h"
#include "platform/base/log.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class RemoteConfigDebugMenu {
public:
    using MenuPtr = std::shared_ptr<VornDebugMenu>;

    static const std::vector<MenuPtr>& _pConfigurableObjectMenus() { return _configurableObjectMenus(); }

    // A page over the object's members marked with the attribute type, with `saveSlotCount` save slots under
    // `objectSaveKey` in the settings store (none without a key).
    template <typename ConfigurableFieldAttributeT>
    static void CreateConfigurableFieldsMenu(const std::string& menuName, const std::string& objectName,
                                             std::function<Boxed()> getObject,
                                             std::optional<std::string> objectSaveKey = std::nullopt,
                                             int saveSlotCount = 0) {
        if (FindDebugMenuIndexByName(menuName) >= 0) {
            Log::Error("[RemoteConfigDebugMenu] CreateConfigurableFieldsMenu: Menu name already exists: {}", menuName);
            return;
        }
        _configurableObjectMenus().push_back(std::make_shared<ExposeDebugMenu<ConfigurableFieldAttributeT>>(
            menuName, objectName, std::move(getObject), std::move(objectSaveKey), saveSlotCount, Store()));
    }
    // The same over the members bound from a key/value array.
    template <typename ConfigurableKeyValueAttributeT>
    static void CreateConfigurableKeyValuesMenu(const std::string& menuName, const std::string& objectName,
                                                std::function<Boxed()> getObject,
                                                std::optional<std::string> objectSaveKey = std::nullopt,
                                                int saveSlotCount = 0) {
        if (FindDebugMenuIndexByName(menuName) >= 0) {
            Log::Error("[RemoteConfigDebugMenu] CreateConfigurableKeyValuesMenu: Menu name already exists: {}",
                       menuName);
            return;
        }
        _configurableObjectMenus().push_back(std::make_shared<ExposeDebugMenu<ConfigurableKeyValueAttributeT>>(
            menuName, objectName, std::move(getObject), std::move(objectSaveKey), saveSlotCount, Store()));
    }
    static void DestroyMenu(const std::string& menuName);
    static int FindDebugMenuIndexByName(const std::string& menuName);
    // The page "Configurable Objects": a button for each listed page, read again whenever it shows.
    static MenuPtr MakeListPage();

private:
    static std::vector<MenuPtr>& _configurableObjectMenus();
    // The settings store of the save slots; none before one is attached.
    static SettingsStore* Store();
};
