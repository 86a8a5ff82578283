/*
 * Runs two start-up steps: one spreads template loading over several updates, the other shows a
 * named screen in a single call. The loader keeps a cursor that startInitialising rewinds and
 * updateInitialisation moves on, so the start must come before the updates. The second step first
 * consults a static flag shared by all its instances, which requesters switch through one request
 * object.
 */
#include "ui/screens/screen_loader.h"

#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "ui/screens/screen_facade.h"

void ScreenLoader::OnCreate() {
    if (dontDestroyOnLoad) Scenes::KeepAcrossScenes(Object());
    InitialisationObject::OnCreate();
}

void ScreenLoader::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    _currentScreenLoad = 0;
    _numScreensToLoad = static_cast<int>(screensToLoad.size());
    _isLoading = true;
}

InitialisationState ScreenLoader::updateInitialisation() {
    if (!_isLoading) return _currentState;
    ScreenFacade* facade = ScreenFacade::Instance();
    // Without a facade nothing advances, so the same step is tried again at the next update.
    if (!facade) return _currentState;
    if (_currentScreenLoad == 0) facade->BeginRegisteringScreens();
    // Finishing takes a turn of its own: three screens at one per update finish on the fourth
    // update, at two per update on the second. An entry with an empty template still uses a turn.
    for (int i = 0; i < std::max(1, screensToLoadPerFrame); ++i) {
        if (_currentScreenLoad < _numScreensToLoad) {
            const ScreenLoaderInfo& entry = screensToLoad[static_cast<size_t>(_currentScreenLoad)];
            if (!entry.screenBase.empty()) facade->LoadScreenTemplate(entry.screenBase);
            ++_currentScreenLoad;
            continue;
        }
        facade->EndRegisteringScreens();
        for (const ScreenLoaderInfo& entry : screensToLoad) {
            if (!entry.immediatelyShowOnLoad || entry.screenBase.empty()) continue;
            if (ScreenBase<>* screen = facade->FindScreen(entry.screenBase)) {
                facade->ShowScreen(screen, false, true);
                break;
            }
        }
        _isLoading = false;
        _currentState = InitialisationState::FINISHED;
        break;
    }
    return _currentState;
}

bool& ScreenFlowInit::_isDisableAll() {
    static bool disabled = false;
    return disabled;
}

BooleanStateRequests& ScreenFlowInit::_disableAddRequests() {
    static BooleanStateRequests requests([](bool state) { _isDisableAll() = state; }, [] { return _isDisableAll(); },
                                         false, BooleanStateRequests::ERequestField::SOURCE);
    return requests;
}

void ScreenFlowInit::DisableAll(const Tracked& requester) {
    _disableAddRequests().RequestState(requester, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void ScreenFlowInit::ReenableAll(const Tracked& requester) {
    _disableAddRequests().CancelRequest(requester, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void ScreenFlowInit::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    // While disabled, the step still counts as finished and needs no facade.
    if (!_isDisableAll()) {
        ScreenFacade* facade = ScreenFacade::Instance();
        if (!facade) {
            Log::Error("{}Screen Facade not found!", LOG_TAG);
            return;
        }
        facade->ShowScreen(_screenName, _doClearHistory, true);
    }
    _currentState = InitialisationState::FINISHED;
}
