/*
 * Keeps one process-wide list of the pages that edit configurable objects and offers it as a page
 * of buttons. The templates in the header look a name up here before they append a page, which
 * keeps names unique; the list page reads the same list each time it shows, so pages added or
 * destroyed later need no notice to it.
 */
#include "services/remote_config/remote_config_debug_pages.h"

#include "storage/prefs/device_store.h"

namespace {

// Lists the configurable-object pages as they are when it shows: pages are made as the content is configured,
// after the remote configuration's own page.
class ConfigurableObjectsPage : public VornDebugMenu {
public:
    ConfigurableObjectsPage() : VornDebugMenu("Configurable Objects") {}

protected:
    void OnPreShow() override {
        // Without this, each showing would add the whole list again below the old buttons.
        RemoveAllButtons();
        for (const auto& page : RemoteConfigDebugMenu::_pConfigurableObjectMenus())
            AddButton(std::make_shared<VornDebugMenuButton>(*this, page));
    }
};

}  // namespace

std::vector<RemoteConfigDebugMenu::MenuPtr>& RemoteConfigDebugMenu::_configurableObjectMenus() {
    // Built on first use, so a page may be created during static initialisation.
    static std::vector<MenuPtr> menus;
    return menus;
}

SettingsStore* RemoteConfigDebugMenu::Store() {
    return DeviceStore::IsAttached() ? &DeviceStore::Get() : nullptr;
}

// Compares names exactly, case included; -1 means not listed.
int RemoteConfigDebugMenu::FindDebugMenuIndexByName(const std::string& menuName) {
    const auto& menus = _configurableObjectMenus();
    for (size_t i = 0; i < menus.size(); ++i)
        if (menus[i]->_pName() == menuName) return int(i);
    return -1;
}

// An unknown name is ignored. Only the list's share of the page is dropped, so a button still
// holding the page keeps it alive.
void RemoteConfigDebugMenu::DestroyMenu(const std::string& menuName) {
    const int index = FindDebugMenuIndexByName(menuName);
    if (index >= 0) _configurableObjectMenus().erase(_configurableObjectMenus().begin() + index);
}

RemoteConfigDebugMenu::MenuPtr RemoteConfigDebugMenu::MakeListPage() {
    return std::make_shared<ConfigurableObjectsPage>();
}
