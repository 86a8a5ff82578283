#pragma once
// The router over the screen facade that the rest of the game uses: whether a screen shows or is on top, showing a
// screen or a popup, loading a scene behind a loading screen and then showing a screen, sending the player to a
// call-to-action area with the back button pointing where they came from, and turning points between the window,
// the canvas and an element's own space.
//
//     if (ScreenHelper::IsScreenShowing(ScreenMap::_pInstance())) ...
//     ScreenHelper::GoToCallToActionArea(eCallToActionArea::MEDALS, {}, {});
//     ScreenHelper::ShowLoadingScreenLoadSceneAndShowScreen("Online", "ScreenOnline", {}, "ScreenLoadingMp");
//
// Only one scene load with a screen to show can be pending: a second request replaces the first one's screen.
#include "content/config/game_enums.h"
#include "core/singletons/component_singleton.h"
#include "platform/base/math.h"

#include <functional>
#include <string>
#include <string_view>

template <typename T>
class ScreenBase;
class RectTransform;
class SceneObject;

class ScreenHelper : public VornComponentSingleton<ScreenHelper> {
public:
    using Callback = std::function<void()>;
    static constexpr const char* DEBUG_LOG_PREFIX = "ScreenHelper - ";

    // The canvas's height over the window's height in pixels; 1 without an interface.
    static float _pScreenSpace2UISpace();
    // The newest entry of the main flow's history; none without one.
    static ScreenBase<void>* _pPreviousScreen();

    static void ShowLoadingScreenAndLoadScene(const std::string& scene, const std::string& loadingScreen,
                                              Callback onLoadingScreenShown);
    static void ShowLoadingScreenLoadSceneAndShowScreen(const std::string& scene, const std::string& screen,
                                                        Callback onScreenShown, const std::string& loadingScreen);
    static void ShowLoadingScreenLoadSceneAndShowScreen(const std::string& scene, ScreenBase<void>* screen,
                                                        ScreenBase<void>* loadingScreen, Callback onScreenShown);
    static void LoadSceneAndShowScreen(const std::string& scene, ScreenBase<void>* screen, Callback onScreenShown);
    // Forgets the screen a pending load was to show: the player backed out of the loading screen.
    static void DropScreenOnSceneLoadComplete();

    // False without a facade or a screen, or when it shows already.
    static bool ShowScreen(ScreenBase<void>* screen, bool asOverlay, Callback onShowComplete, Callback onFlowEnd);
    static bool ShowScreen(std::string_view screenName, bool asOverlay, Callback onShowComplete);
    static void EndScreenFlow(ScreenBase<void>* screen);
    static bool IsScreenShowing(const ScreenBase<void>* screen);
    // By class name, for screens of features this folder does not include.
    static bool IsScreenShowing(std::string_view screenName);
    static bool IsScreenOnTop(const ScreenBase<void>* screen);

    // A window point (pixels from the top left) in the element's own space, and back.
    static Vector2 ScreenSpace2UIElementSpace(Vector2 screenPoint, const RectTransform& element);
    static Vector2 UIElementSpace2ScreenSpace(Vector2 elementPoint, const RectTransform& element);
    // The topmost object under the window point that `test` accepts, or none.
    static SceneObject* GetUIObjectUnderPoint(Vector2 screenPoint, const std::function<bool(SceneObject&)>& test);
    template <typename M>
    static M* GetUIComponentUnderPoint(Vector2 screenPoint);

    // Sends the player to the area; the back button then leads to where they were. `onBackPre` runs before
    // that screen shows again, `onBack` after.
    static void GoToCallToActionArea(eCallToActionArea area, Callback onBack, Callback onBackPre);

    void OnSceneLoadComplete();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static bool CheckLoadRequest();

    std::string _screenOnSceneLoadComplete;
    Callback _OnScreenShown;
    Ref<ScreenBase<void>> _screenInstOnSceneLoadComplete;
};

template <typename M>
M* ScreenHelper::GetUIComponentUnderPoint(Vector2 screenPoint) {
    SceneObject* hit = GetUIObjectUnderPoint(
        screenPoint, [](SceneObject& object) { return object.template GetComponent<M>() != nullptr; });
    return hit ? hit->template GetComponent<M>() : nullptr;
}
