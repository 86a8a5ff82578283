#pragma once
// The screen framework's two start-up steps.
//
// `ScreenLoader` builds the screen templates listed on it, a few a frame, registers them with the facade, and then
// shows the first one marked to show on load. `ScreenFlowInit` shows one named screen; the scene loader switches
// every such step off around loads that must not show start-up screens.
#include "core/events/boolean_state_requests.h"
#include "core/startup/initialisation.h"

#include <memory>
#include <string>
#include <vector>

struct ScreenLoaderInfo {
    std::string screenBase;  // the screen's template
    bool immediatelyShowOnLoad = false;
};

class ScreenLoader : public InitialisationObject {
public:
    bool dontDestroyOnLoad = true;
    std::vector<ScreenLoaderInfo> screensToLoad;
    int screensToLoadPerFrame = 1;

    bool _pIsLoading() const { return _isLoading; }

protected:
    void OnCreate() override;
    void startInitialising() override;
    InitialisationState updateInitialisation() override;

private:
    int _currentScreenLoad = 0;
    int _numScreensToLoad = 0;
    bool _isLoading = false;
};

class ScreenFlowInit : public InitialisationObject {
public:
    static constexpr const char* LOG_TAG = "[ScreenFlowInit] ";

    std::string _screenName;
    bool _doClearHistory = false;

    static void DisableAll(const Tracked& requester);
    static void ReenableAll(const Tracked& requester);
    static bool _pIsDisableAll() { return _isDisableAll(); }

protected:
    void startInitialising() override;

private:
    static bool& _isDisableAll();
    static BooleanStateRequests& _disableAddRequests();
};

// Holds a loader for the scenes that download screens; it does nothing itself.
class ScreenDownloader : public Component {
public:
    Ref<ScreenLoader> _loader;
};
