/*
 * Keeps the start-up graph up to date and gives it room while its page shows. Registration creates
 * the page and, if the setting is on, opens it once the menu manager is ready. Showing the page
 * enlarges the manager's info area and hiding it restores the saved layout, so the two must come
 * in pairs. Each drawing may first rebuild the network, then draws it.
 */
#include "devtools/startup_graph/vorn_debug_menu_initialisation_graph.h"

#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/scene/time.h"
#include "storage/prefs/player_prefs_facade.h"

#include <memory>

VornDebugMenu_InitialisationGraph::VornDebugMenu_InitialisationGraph() : VornDebugMenu("Initialisation Graph") {
    AddInfoAreaFunction([this](const Rect&, const TextStyle&) { DrawGraph(); });
    AddButton(std::make_shared<VornDebugMenuButton>(*this, VornDebugMenu::TextFunction([] {
        return std::string("Show On Launch:\n") + (_pShowOnAppLaunch() ? "True" : "False");
    }),
                                                    [] { _pShowOnAppLaunch(!_pShowOnAppLaunch()); }));
}

bool VornDebugMenu_InitialisationGraph::_pShowOnAppLaunch() {
    // A missing setting reads as 0, so the page does not open by itself until someone turns it on.
    return PlayerPrefsFacade::GetInt(PPK_SHOW_ON_LAUNCH, 0) == 1;
}

void VornDebugMenu_InitialisationGraph::_pShowOnAppLaunch(bool on) {
    PlayerPrefsFacade::SetInt(PPK_SHOW_ON_LAUNCH, on ? 1 : 0);
}

void VornDebugMenu_InitialisationGraph::RegisterWithDebugMenuManager() {
    auto page = std::make_shared<VornDebugMenu_InitialisationGraph>();
    VornDebugMenuManager::RegisterCoreDebugMenu(page);
    if (!_pShowOnAppLaunch()) return;
    // Holds the page by shared pointer, so it is still there when the manager reports ready. A
    // manager already initialised is used at once.
    auto open = [page] {
        if (VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance()) manager->NavigateTo(page);
    };
    if (VornDebugMenuManager::_pIsInitialised())
        open();
    else
        VornDebugMenuManager::_OnInitialised().Subscribe(open);
}

void VornDebugMenu_InitialisationGraph::OnShown() {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    // Saved before the change, since `OnHidden` puts back exactly these two areas.
    _infoDisplayAreaOnShown = manager->_infoDisplayArea;
    _buttonAreaOnShown = manager->_buttonArea;
    Rect& info = manager->_infoDisplayArea;
    info.height = 0.6f - info.y;
    Rect& buttons = manager->_buttonArea;
    // Taken before `y` changes, so the lower edge stays put: buttons from 0.5 to 1.0 become 0.6 to
    // 1.0, height 0.4.
    const float bottom = buttons.y + buttons.height;
    buttons.y = 0.6f;
    buttons.height = bottom - 0.6f;
    manager->RecalculateMenuSizes();
}

void VornDebugMenu_InitialisationGraph::OnHidden() {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    manager->_infoDisplayArea = _infoDisplayAreaOnShown;
    manager->_buttonArea = _buttonAreaOnShown;
    manager->RecalculateMenuSizes();
}

void VornDebugMenu_InitialisationGraph::DrawGraph() {
    const float now = float(Time::UnscaledElapsed());
    // The hash visits every step, so it is taken only after the interval has passed. An empty
    // network skips the wait and rebuilds on each drawing until steps appear. State colours need
    // no rebuild, as drawing reads them from the steps.
    if (now - _lastRebuildCheckTime > CHECK_REBUILD_INTERVAL || _network._pSubnetworks().empty()) {
        _lastRebuildCheckTime = now;
        const int hash = InitObjNetworkHelper::GetNetworkHash();
        if (hash != _networkHash || _network._pSubnetworks().empty()) {
            _networkHash = hash;
            _network.RebuildNetwork();
        }
    }
    _network.Draw();
}
