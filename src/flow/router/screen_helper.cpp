/*
 * Routes requests to show screens and load scenes to the screen facade and the scene loader. A
 * load that ends in a screen first passes its checks, then stores that screen and its callback in
 * the one helper object, and OnSceneLoadComplete reads them back when the loader is done. The
 * visibility queries and point conversions keep no state and give a plain fallback when the facade
 * or the interface does not exist.
 */
#include "flow/router/screen_helper.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/loading/scene_loader.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

void ScreenHelper::OnCreate() {
    VornComponentSingleton<ScreenHelper>::OnCreate();
    // The helper holds the pending screen while scenes change, so it has to survive the load.
    Scenes::KeepAcrossScenes(Object());
}

void ScreenHelper::OnDestroy() {
    VornComponentSingleton<ScreenHelper>::OnDestroy();
}

float ScreenHelper::_pScreenSpace2UISpace() {
    if (!UiSystem::Exists()) return 1;
    const CanvasFrame& frame = UiSystem::Current().Frame();
    // A visible height of 1920 units on a window 960 pixels high gives 2 units per pixel. A frame
    // with no pixels yet gives 1 instead of dividing by zero.
    return frame.pixelHeight > 0 ? frame.visible.height / static_cast<float>(frame.pixelHeight) : 1;
}

ScreenBase<>* ScreenHelper::_pPreviousScreen() {
    ScreenFacade* facade = ScreenFacade::Instance();
    ScreenFlow* flow = facade ? facade->_pMainScreenFlow() : nullptr;
    // The history is tested for emptiness first because back() on an empty container is undefined.
    if (!flow || flow->_pScreenHistory().empty()) return nullptr;
    return flow->_pScreenHistory().back().Get();
}

// --- Scene loads ---

bool ScreenHelper::CheckLoadRequest() {
    // The load methods use the helper and the facade without testing them again, so this check has
    // to come before either is touched.
    if (!_pExists() && !_pInstance()) {
        Log::Error("{}screen helper not initialised yet, cant complete request.", DEBUG_LOG_PREFIX);
        return false;
    }
    if (!ScreenFacade::Instance()) {
        Log::Error("{}no screen facade, can not show loading screen to load level", DEBUG_LOG_PREFIX);
        return false;
    }
    return true;
}

namespace {

bool SceneIsValid(const std::string& scene) {
    if (!scene.empty() && Scenes::IsRegistered(scene)) return true;
    Log::Error("{}scene name invalid, Scene load request ignored", ScreenHelper::DEBUG_LOG_PREFIX);
    return false;
}

// Without a facade or a screen nothing is shown and onComplete is not called, so a caller that
// depends on the callback must test the screen itself.
void ShowKeepingHistory(ScreenBase<>* screen, std::function<void()> onComplete = {}) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && screen)
        facade->ShowScreen(screen, false, true, std::move(onComplete));
}

void LoadScene(const std::string& scene, std::function<void()> onComplete) {
    DefaultSceneLoader::LoadLevel(scene, true, false, true, std::move(onComplete), true, false);
}

}  // namespace

void ScreenHelper::ShowLoadingScreenAndLoadScene(const std::string& scene, const std::string& loadingScreen,
                                                 Callback onLoadingScreenShown) {
    Log::Info("{}Request To Show Loading Screen and Load Scene Recieved: {}, No screen on load defined.",
              DEBUG_LOG_PREFIX, scene);
    if (!CheckLoadRequest() || !SceneIsValid(scene)) return;
    ScreenFacade* facade = ScreenFacade::Instance();
    ScreenBase<>* loading = facade->FindScreen(loadingScreen.empty() ? "ScreenLoading" : loadingScreen);
    // The lambda may run after this method has returned, so it holds its own copies of the scene
    // name and the callback.
    auto then = [scene, onLoadingScreenShown] {
        if (onLoadingScreenShown) onLoadingScreenShown();
        LoadScene(scene, {});
    };
    // The load waits for the loading screen when there is one. If the name is unknown the load
    // starts at once, since ShowKeepingHistory would drop the callback and the scene would never
    // load.
    if (loading)
        ShowKeepingHistory(loading, then);
    else
        then();
}

void ScreenHelper::ShowLoadingScreenLoadSceneAndShowScreen(const std::string& scene, const std::string& screen,
                                                           Callback onScreenShown, const std::string& loadingScreen) {
    Log::Info("{}Request To Show Loading Screen and Load Scene Recieved: {}, Screen on finish: {}", DEBUG_LOG_PREFIX,
              scene, screen);
    if (!CheckLoadRequest()) return;
    ScreenFacade* facade = ScreenFacade::Instance();
    // The name is checked now, before the pending state changes, so a refused request leaves an
    // earlier one intact. It is looked up again once the scene has loaded.
    if (screen.empty() || !facade->FindScreen(screen)) {
        Log::Error("{}screen on complete not known by screen facade, Scene load request ignored", DEBUG_LOG_PREFIX);
        return;
    }
    if (!SceneIsValid(scene)) return;
    ScreenHelper* helper = _pInstance();
    helper->_screenOnSceneLoadComplete = screen;
    // OnSceneLoadComplete prefers an instance to a name, so one left from an earlier request would
    // win over this screen.
    helper->_screenInstOnSceneLoadComplete = nullptr;
    helper->_OnScreenShown = std::move(onScreenShown);
    // The load below does not wait for this screen to finish showing. An empty or unknown name
    // just means that no loading screen appears.
    if (!loadingScreen.empty()) ShowKeepingHistory(facade->FindScreen(loadingScreen));
    // The loader keeps the callback until the scene is ready, so it holds a Ref and does nothing
    // if the helper is gone by then.
    Ref<ScreenHelper> self(helper);
    LoadScene(scene, [self] {
        if (self) self->OnSceneLoadComplete();
    });
}

void ScreenHelper::ShowLoadingScreenLoadSceneAndShowScreen(const std::string& scene, ScreenBase<>* screen,
                                                           ScreenBase<>* loadingScreen, Callback onScreenShown) {
    Log::Info("{}Request To Show Loading Screen and Load Scene Recieved: {}, Screen on finish: {}", DEBUG_LOG_PREFIX,
              scene, screen ? screen->Object().Name() : std::string());
    // A null screen is let through here, unlike in LoadSceneAndShowScreen: the scene loads, no
    // screen follows and onScreenShown is not called.
    if (!CheckLoadRequest() || !SceneIsValid(scene)) return;
    ScreenHelper* helper = _pInstance();
    helper->_screenInstOnSceneLoadComplete = screen;
    // A name left from an earlier request would serve as the fallback if this screen were
    // destroyed during the load, and the wrong screen would show.
    helper->_screenOnSceneLoadComplete.clear();
    helper->_OnScreenShown = std::move(onScreenShown);
    if (loadingScreen) ShowKeepingHistory(loadingScreen);
    Ref<ScreenHelper> self(helper);
    LoadScene(scene, [self] {
        if (self) self->OnSceneLoadComplete();
    });
}

// Shows no loading screen of its own; whatever is on display stays until the loader or the final
// screen changes it.
void ScreenHelper::LoadSceneAndShowScreen(const std::string& scene, ScreenBase<>* screen, Callback onScreenShown) {
    Log::Info("{}Request To Show Loading Screen and Load Scene Recieved: {}, Screen on finish: {}", DEBUG_LOG_PREFIX,
              scene, screen ? screen->Object().Name() : std::string());
    if (!CheckLoadRequest()) return;
    if (!screen) {
        Log::Error("{}screen on complete not known by screen facade, Scene load request ignored", DEBUG_LOG_PREFIX);
        return;
    }
    if (!SceneIsValid(scene)) return;
    ScreenHelper* helper = _pInstance();
    helper->_screenInstOnSceneLoadComplete = screen;
    helper->_screenOnSceneLoadComplete.clear();
    helper->_OnScreenShown = std::move(onScreenShown);
    Ref<ScreenHelper> self(helper);
    LoadScene(scene, [self] {
        if (self) self->OnSceneLoadComplete();
    });
}

// The load itself goes on. OnSceneLoadComplete then finds neither an instance nor a name and shows
// nothing.
void ScreenHelper::DropScreenOnSceneLoadComplete() {
    if (!_pExists()) return;
    ScreenHelper* helper = _pInstance();
    helper->_screenOnSceneLoadComplete.clear();
    helper->_screenInstOnSceneLoadComplete = nullptr;
    helper->_OnScreenShown = nullptr;
}

void ScreenHelper::OnSceneLoadComplete() {
    Log::Info("{}Scene Load Complete, attempting to show screen: {}", DEBUG_LOG_PREFIX, _screenOnSceneLoadComplete);
    if (ScreenFacade* facade = ScreenFacade::Instance()) {
        // The instance comes first and is null if the screen was destroyed meanwhile; the name is
        // tried only then.
        ScreenBase<>* screen = _screenInstOnSceneLoadComplete.Get();
        if (!screen && !_screenOnSceneLoadComplete.empty()) screen = facade->FindScreen(_screenOnSceneLoadComplete);
        if (screen) facade->ShowScreen(screen, false, true, _OnScreenShown);
    }
    // Both are cleared even when nothing could be shown, so that a later completion does not bring
    // up an old screen.
    _screenInstOnSceneLoadComplete = nullptr;
    _screenOnSceneLoadComplete.clear();
}

// --- What shows ---

bool ScreenHelper::ShowScreen(ScreenBase<>* screen, bool asOverlay, Callback onShowComplete, Callback onFlowEnd) {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade || !screen || screen->_pIsShowing()) return false;
    if (asOverlay) {
        // The layer flag is set on both paths before showing, because the same screen may be an
        // overlay one time and a main screen the next.
        screen->_pIsLayer(true);
        facade->ShowPopupOverlay(screen, std::move(onShowComplete), std::move(onFlowEnd));
    } else {
        screen->_pIsLayer(false);
        // onFlowEnd is used for overlays only; on this path it is not called.
        facade->ShowScreen(screen, false, true, std::move(onShowComplete));
    }
    return true;
}

bool ScreenHelper::ShowScreen(std::string_view screenName, bool asOverlay, Callback onShowComplete) {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade || screenName.empty()) return false;
    // An unknown name gives a null screen, which the other overload answers with false.
    return ShowScreen(facade->FindScreen(screenName), asOverlay, std::move(onShowComplete), {});
}

void ScreenHelper::EndScreenFlow(ScreenBase<>* screen) {
    if (ScreenFacade::Instance() && screen && screen->_pIsShowing()) screen->EndFlow({});
}

bool ScreenHelper::IsScreenShowing(const ScreenBase<>* screen) {
    return screen && screen->_pIsShowing();
}

bool ScreenHelper::IsScreenShowing(std::string_view screenName) {
    ScreenFacade* facade = ScreenFacade::Instance();
    return facade && IsScreenShowing(facade->FindScreen(screenName));
}

bool ScreenHelper::IsScreenOnTop(const ScreenBase<>* screen) {
    ScreenFacade* facade = ScreenFacade::Instance();
    return facade && screen && facade->IsScreenOnTop(screen);
}

// --- Points ---

Vector2 ScreenHelper::ScreenSpace2UIElementSpace(Vector2 screenPoint, const RectTransform& element) {
    if (!UiSystem::Exists()) return screenPoint;
    // Goes from window pixels to canvas units and then to the element's local space;
    // UIElementSpace2ScreenSpace takes the same steps backwards.
    return element.WorldToLocal(UiSystem::Current().Frame().ToCanvas(screenPoint));
}

Vector2 ScreenHelper::UIElementSpace2ScreenSpace(Vector2 elementPoint, const RectTransform& element) {
    if (!UiSystem::Exists()) return elementPoint;
    Vector3 world = element.Object().TransformPoint({elementPoint.x, elementPoint.y, 0});
    return UiSystem::Current().Frame().ToPixels({world.x, world.y});
}

SceneObject* ScreenHelper::GetUIObjectUnderPoint(Vector2 screenPoint, const std::function<bool(SceneObject&)>& test) {
    if (!UiSystem::Exists()) return nullptr;
    const UiSystem& ui = UiSystem::Current();
    // Hits come topmost first, so the first accepted one is the answer. A rejected object does not
    // block those beneath it, and a hit whose graphic no longer exists is passed over.
    for (const UiSystem::Hit& hit : ui.Raycast(ui.Frame().ToCanvas(screenPoint)))
        if (Graphic* graphic = hit.graphic.Get(); graphic && test(graphic->Object())) return &graphic->Object();
    return nullptr;
}
