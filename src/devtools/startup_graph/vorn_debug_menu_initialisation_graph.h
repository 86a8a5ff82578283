#pragma once
// "Initialisation Graph": the start-up steps of the loaded scenes as a graph, coloured by their state (white
// waiting, yellow running, green finished; half clear when inactive or disabled), redrawn live while start-up
// runs. While the page shows, its graph takes the top 60 % of the menu. The setting
// "ShowInitialisationGraphOnLaunch" opens it when the menu first initialises.
#include "core/debug_menu/vorn_debug_menu.h"
#include "devtools/startup_graph/init_obj_network.h"

class VornDebugMenu_InitialisationGraph : public VornDebugMenu {
public:
    static constexpr const char* PPK_SHOW_ON_LAUNCH = "ShowInitialisationGraphOnLaunch";
    static constexpr float CHECK_REBUILD_INTERVAL = 0.1f;

    VornDebugMenu_InitialisationGraph();

    // Makes the page and registers it as a core page; run once when the app loads.
    static void RegisterWithDebugMenuManager();
    static bool _pShowOnAppLaunch();
    static void _pShowOnAppLaunch(bool on);

    const InitObjNetwork& _pNetwork() const { return _network; }
    // One drawing of the info area: the graph is rebuilt when its steps or their dependencies changed.
    void DrawGraph();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    InitObjNetwork _network;
    int _networkHash = 0;
    Vector2 _scrollPos{0, 0};
    float _lastRebuildCheckTime = 0;
    Rect _infoDisplayAreaOnShown;
    Rect _buttonAreaOnShown;
};
