/*
 * Registers screens, passes show requests to the main flow, and turns the flows' change signals
 * into one current screen and one location. OnCreate claims the singleton and builds the flow
 * pool; OnStart then registers the screens found under the object. Each flow reports a finished
 * transition to OnScreenChanged, which sorts _activeScreenFlows and derives both values from that
 * order. The list runs from bottom to top, and the queries about what shows rely on it.
 * Registration is bracketed by a job counter, which holds back the sibling sort while jobs are
 * open.
 */
#include "ui/screens/screen_facade.h"

#include "core/singletons/facades.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/ui_system.h"
#include "ui/loading/inactive_instance.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_flow.h"

#include <algorithm>

// Hides a facade that is registered but already destroyed, so callers get null instead, and a new
// facade can take over in OnCreate.
ScreenFacade* ScreenFacade::Instance() {
    ScreenFacade* facade = Facades<ScreenFacade>::Instance();
    return facade && !facade->IsDestroyed() ? facade : nullptr;
}

// This event and the two below are function-local statics, built on first use and tied to no
// facade, so code can subscribe before a facade exists.
Event<ScreenBase<>*>& ScreenFacade::_pOnRegisterScreen() {
    static Event<ScreenBase<>*> event;
    return event;
}
Event<>& ScreenFacade::_pOnCurrentScreenChanged() {
    static Event<> event;
    return event;
}
Event<>& ScreenFacade::_pOnCurrentLocationChanged() {
    static Event<> event;
    return event;
}

void ScreenFacade::OnCreate() {
    // A second facade leaves before it registers, subscribes or builds a pool, so the first one's
    // state is untouched while this object goes away.
    if (Instance()) {
        _isDuplicate = true;
        Object().Destroy();
        return;
    }
    Facades<ScreenFacade>::Register(this);
    ScreenBase<>::_pOnScreenDepthChanged().Subscribe(*this, [this](ScreenBase<>*) { CheckRefreshScreenOrder(); });
    BackButtonHandler::_pOnDeviceBackButtonPressed().Subscribe(
        *this, [this](bool& handled) { OnDeviceBackButtonPressed(handled); });
    // Equal indices would leave popups sorting no higher than ordinary canvases, so both layers
    // are then declared, the popup layer last.
    if (Canvas::SortingLayerIndex(kPopupSortingLayer) == Canvas::SortingLayerIndex("Default"))
        Canvas::SetSortingLayers({"Default", kPopupSortingLayer});

    // The factory subscribes once per flow it makes. That covers every reuse, because
    // ScreenFlow::Reset clears _pOnEnd but not _pOnScreenChanged. _ownedFlows owns the flows,
    // while the pool and the active list hold raw pointers to them. The floor of 1 leaves room for
    // the main flow even if the count is set to 0.
    _screenFlowPool = std::make_unique<ObjectPool<ScreenFlow*>>(std::max(1, _screenFlowCountMax), [this] {
        auto flow = std::make_unique<ScreenFlow>();
        flow->_pOnScreenChanged.Subscribe(*this, [this] { OnScreenChanged(); });
        _ownedFlows.push_back(std::move(flow));
        return _ownedFlows.back().get();
    });
    // The main flow takes a slot of the same pool: with the default count of 4, three are left for
    // popups open at once.
    _mainScreenFlow = _screenFlowPool->Allocate();
    _activeScreenFlows = {_mainScreenFlow};
    Scenes::KeepAcrossScenes(Object());
}

void ScreenFacade::OnStart() {
    // This outer job stays open across the loop, so the pairs inside RegisterScreen only nest, and
    // the screens are sorted and notified once for the whole batch.
    BeginRegisteringScreens();
    for (ScreenBase<>* screen : Object().GetComponentsInChildren<ScreenBase<>>(true)) RegisterScreen(screen);
    EndRegisteringScreens();
}

void ScreenFacade::OnDestroy() {
    // A facade that has already been replaced must leave the entry alone, or Instance() would give
    // null while its successor is live.
    if (!_isDuplicate && Facades<ScreenFacade>::Instance() == this) Facades<ScreenFacade>::Register(nullptr);
}

// --- The main flow ---

void ScreenFacade::ShowScreen(std::string_view screenName, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Callback onComplete) {
    // An empty name is ignored silently and an unknown one is logged; onComplete runs in neither
    // case.
    if (screenName.empty()) return;
    ScreenBase<>* screen = FindScreen(screenName);
    if (!screen) {
        Log::Error("ScreenFacade: Failed to find screen: {}", screenName);
        return;
    }
    ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFacade::ShowScreen(ScreenBase<>* screen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                              Callback onComplete) {
    // The main flow is null until OnCreate has run, and stays null in a duplicate facade.
    if (!_mainScreenFlow) {
        Log::Error("ScreenFacade: ShowScreen: Null _mainScreenFlow");
        return;
    }
    _mainScreenFlow->ShowScreen(screen, doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

void ScreenFacade::ShowPreviousScreen(Callback onComplete) {
    if (!_mainScreenFlow) {
        Log::Error("ScreenFacade: ShowPreviousScreen: Null _mainScreenFlow");
        return;
    }
    _mainScreenFlow->ShowPreviousScreen(std::move(onComplete));
}

void ScreenFacade::ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback onComplete) {
    if (!_mainScreenFlow) {
        Log::Error("ScreenFacade: ShowNoScreen: Null _mainScreenFlow");
        return;
    }
    _mainScreenFlow->ShowNoScreen(doClearHistory, doAddCurrentScreenToHistory, std::move(onComplete));
}

// --- Registry ---

void ScreenFacade::RegisterScreen(ScreenBase<>* screen) {
    if (!screen) return;
    BeginRegisteringScreens();
    // Registering a screen again does not list it twice, but the steps below, including the event,
    // still run.
    if (std::find(_screens.begin(), _screens.end(), Ref<ScreenBase<>>(screen)) == _screens.end())
        _screens.emplace_back(screen);
    // The key is the object's dynamic class, which lets GetScreenInstance look it up by type. An
    // entry whose screen is gone is overwritten. If another live screen of the class holds the
    // entry, that one keeps it, and the newcomer can still be found by name through _screens.
    const std::type_index type(typeid(*screen));
    auto entry = _screenSingletons.find(type);
    if (entry == _screenSingletons.end() || !entry->second)
        _screenSingletons[type] = screen;
    else if (entry->second.Get() != screen)
        Log::Error("[ScreenFacade] Different {} singleton already registered!", TypeNameOf(*screen));
    screen->RegisterScreen();
    _pOnRegisterScreen().Raise(screen);
    EndRegisteringScreens();
}

void ScreenFacade::UnregisterScreen(ScreenBase<>* screen) {
    if (!screen) return;
    std::erase(_screens, Ref<ScreenBase<>>(screen));
    _screenSingletons.erase(std::type_index(typeid(*screen)));
}

void ScreenFacade::OnNewScreensRegistered() {
    CheckRefreshScreenOrder();
    // RegisteredScreens returns a copy, so a screen that registers others from this call does not
    // disturb the loop.
    for (ScreenBase<>* screen : RegisteredScreens()) screen->NotifyNewScreensRegistered();
}

std::vector<ScreenBase<>*>& ScreenFacade::_sSortedScreens() {
    static std::vector<ScreenBase<>*> screens;
    return screens;
}

// Ranks are 0 for the main flow, 1 for a flow with a screen and 2 for an empty one; depth decides
// only within rank 1. For example, popups at depths 20 and 10 plus an empty flow sort as main, 10,
// 20, empty. Equal flows compare false both ways, so the stable sort keeps their present order.
bool ScreenFacade::_sCompareScreenFlowDepth(const ScreenFlow* a, const ScreenFlow* b, const ScreenFlow* main) {
    auto rank = [main](const ScreenFlow* flow) {
        if (flow == main) return 0;
        return flow->_pCurrentScreen() ? 1 : 2;
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    return ra == 1 && a->_pCurrentScreen()->_pDepth() < b->_pCurrentScreen()->_pDepth();
}

void ScreenFacade::CheckRefreshScreenOrder() {
    // With a job open the list is still growing; OnNewScreensRegistered calls this again once the
    // jobs are done.
    if (_screenRegistrationJobs._pHasJobs()) return;
    std::vector<ScreenBase<>*>& sorted = _sSortedScreens();
    sorted = RegisteredScreens();
    // Stable, so screens of equal depth keep their registration order: depths 30, 10, 10 receive
    // sibling indices 2, 0, 1.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ScreenBase<>* a, const ScreenBase<>* b) { return a->_pDepth() < b->_pDepth(); });
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->Object().SetSiblingIndex(static_cast<int>(i));
    sorted.clear();
}

std::vector<ScreenBase<>*> ScreenFacade::RegisteredScreens() const {
    std::vector<ScreenBase<>*> screens;
    // Entries of dead or destroyed screens are skipped here, not removed, so the size of _screens
    // may exceed the number of usable screens.
    for (const auto& ref : _screens)
        if (ScreenBase<>* screen = ref.Get(); screen && !screen->IsDestroyed()) screens.push_back(screen);
    return screens;
}

std::vector<ScreenBase<>*> ScreenFacade::Screens() const {
    BuildWaitingScreens();
    // Building one may have destroyed another.
    return RegisteredScreens();
}

bool ScreenFacade::BuildWaitingScreens() const {
    bool built = false;
    // The loop runs over a snapshot: a screen registered during a build is not built in this pass,
    // and one destroyed by an earlier build is skipped by the second IsDestroyed test.
    for (ScreenBase<>* screen : RegisteredScreens())
        if (!screen->IsDestroyed() && !screen->_pIsBuilt()) {
            screen->EnsureBuilt();
            built = true;
        }
    return built;
}

// If two screens share a name, the one registered first is found.
ScreenBase<>* ScreenFacade::FindRegisteredScreen(std::string_view screenName) const {
    for (const auto& ref : _screens)
        if (ScreenBase<>* screen = ref.Get(); screen && !screen->IsDestroyed() && screen->_pScreenName() == screenName)
            return screen;
    return nullptr;
}

bool ScreenFacade::IsScreenShowing(std::string_view screenName) const {
    const ScreenBase<>* screen = FindRegisteredScreen(screenName);
    return screen && screen->_pIsShowing();
}

bool ScreenFacade::IsScreenShowing(std::type_index screenClass) const {
    auto found = _screenSingletons.find(screenClass);
    return found != _screenSingletons.end() && found->second && found->second->_pIsShowing();
}

// Builds the layout on the way, so a screen shown by name is built before its flow receives it.
ScreenBase<>* ScreenFacade::FindScreen(std::string_view screenName) const {
    ScreenBase<>* screen = FindRegisteredScreen(screenName);
    if (screen) screen->EnsureBuilt();
    return screen;
}

SceneObject& ScreenFacade::MainParent() const {
    if (Canvas* canvas = _canvasUiMainCanvas.Get()) return canvas->Object();
    return Object();
}

ScreenBase<>* ScreenFacade::LoadScreenTemplate(std::string_view templateName) {
    SceneObject* instance = InstantiateInactive(templateName, &MainParent());
    if (!instance) return nullptr;
    ScreenBase<>* screen = instance->GetComponent<ScreenBase<>>();
    // Checked before registration, so a template without a screen can be destroyed with nothing to
    // undo in the registry.
    if (!screen) {
        Log::Error("[ScreenFacade] The template {} holds no screen", templateName);
        instance->Destroy();
        return nullptr;
    }
    // The parent is settled before RegisterScreen, whose sort sets sibling indices under it.
    // Without a secondary canvas the error is logged, and the screen is still registered under the
    // main parent.
    if (screen->_pIsUseSecondaryRootCanvas()) {
        if (Canvas* secondary = _secondaryCanvas.Get())
            instance->SetParent(&secondary->Object(), false);
        else
            Log::Error("[ScreenFacade] No secondary canvas");
    }
    instance->SetLocalScale(1.0f);
    RegisterScreen(screen);
    instance->SetActive(false);
    return screen;
}

// --- What shows ---

bool ScreenFacade::IsScreenOnTop(const ScreenBase<>* screen) const {
    // Compares flows, not screens, so anything showing in the topmost flow counts as on top. The
    // empty test guards back().
    return screen && !_activeScreenFlows.empty() && screen->_pScreenFlow() == _activeScreenFlows.back();
}

void ScreenFacade::ForEachActiveScreen(const ScreenBase<>::ScreenAction& action) {
    // Iterates over a copy because the action may open or close a popup, which changes
    // _activeScreenFlows.
    auto flows = _activeScreenFlows;
    for (ScreenFlow* flow : flows)
        if (ScreenBase<>* current = flow->_pCurrentScreen()) current->ForEachLayer(true, action);
}

ScreenBase<>* ScreenFacade::FindActiveScreen(const ScreenBase<>::ScreenPredicate& predicate) {
    if (!predicate) return nullptr;
    // Searches from the bottom flow up and stops at the first match. This walks the live list, so
    // the predicate must not open or close flows.
    for (ScreenFlow* flow : _activeScreenFlows)
        if (ScreenBase<>* current = flow->_pCurrentScreen())
            if (ScreenBase<>* found = current->FindLayer(true, predicate)) return found;
    return nullptr;
}

std::vector<ScreenBase<>*> ScreenFacade::ActiveScreens() {
    std::vector<ScreenBase<>*> screens;
    // A layer reached through more than one screen is listed once, at its lowest place.
    ForEachActiveScreen([&screens](ScreenBase<>& screen) {
        if (screen._pIsShowing() && std::find(screens.begin(), screens.end(), &screen) == screens.end())
            screens.push_back(&screen);
    });
    return screens;
}

bool ScreenFacade::_pIsAnyScreenTweening() const {
    return std::any_of(_activeScreenFlows.begin(), _activeScreenFlows.end(),
                       [](const ScreenFlow* flow) { return flow->_pIsTransitioning(); });
}

const CanvasFrame* ScreenFacade::_pMainUICamera() const {
    return UiSystem::Exists() ? &UiSystem::Current().Frame() : nullptr;
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vector2 screenPoint, Vector2& worldPoint) const {
    return ScreenToCanvasWorldPoint(screenPoint, _canvasUiMainCanvas.Get(), worldPoint);
}

bool ScreenFacade::ScreenToCanvasWorldPoint(Vector2 screenPoint, const Canvas* canvas, Vector2& worldPoint) const {
    // Zeroed first, so a failed call leaves a defined point. The canvas is only tested for
    // presence; the conversion itself uses the interface's single frame.
    worldPoint = {0, 0};
    const CanvasFrame* camera = _pMainUICamera();
    if (!canvas || !camera) return false;
    // The canvas lies flat in the view, so every window point meets it.
    worldPoint = camera->ToCanvas(screenPoint);
    return true;
}

// --- The screen-changed step ---

void ScreenFacade::OnScreenChanged() {
    // Sorting comes first because both searches below read the order of the list.
    const ScreenFlow* main = _mainScreenFlow;
    std::stable_sort(_activeScreenFlows.begin(), _activeScreenFlows.end(),
                     [main](const ScreenFlow* a, const ScreenFlow* b) { return _sCompareScreenFlowDepth(a, b, main); });

    // Takes the topmost screen that is not a layer. With a home screen in the main flow and a
    // popup above it, the popup is current; once its flow is empty, the home screen is current
    // again. If nothing qualifies, current becomes null, and that change is announced too.
    ScreenBase<>* current = nullptr;
    for (auto it = _activeScreenFlows.rbegin(); it != _activeScreenFlows.rend() && !current; ++it)
        if (ScreenBase<>* screen = (*it)->_pCurrentScreen(); screen && !screen->_pIsLayer()) current = screen;
    if (current != _currentScreen.Get()) {
        _currentScreen = current;
        _pOnCurrentScreenChanged().Raise();
    }

    // Joins the names of location screens from bottom to top: ScreenHome in the main flow under a
    // popup named Shop gives "ScreenHome.Shop". Screens that are not locations add nothing, not
    // even a dot.
    _currentLocationBuilder.clear();
    for (ScreenFlow* flow : _activeScreenFlows)
        if (ScreenBase<>* screen = flow->_pCurrentScreen(); screen && screen->_pIsLocation()) {
            if (!_currentLocationBuilder.empty()) _currentLocationBuilder += '.';
            _currentLocationBuilder += screen->_pScreenName();
        }
    // The location starts unset, which differs from an empty string, so the first pass raises the
    // event even if no location shows. Both values are stored before the event, so listeners read
    // the new pair.
    if (!_currentLocation || *_currentLocation != _currentLocationBuilder) {
        _previousLocation = _currentLocation;
        _currentLocation = _currentLocationBuilder;
        _pOnCurrentLocationChanged().Raise();
    }
}

void ScreenFacade::OnDeviceBackButtonPressed(bool& isHandled) {
    // A press that an earlier subscriber has handled goes no further. Otherwise only the current
    // screen is asked, and it reports back through the same flag.
    if (isHandled) return;
    if (ScreenBase<>* current = _currentScreen.Get()) current->NotifyDeviceBackButtonPressed(isHandled);
}
