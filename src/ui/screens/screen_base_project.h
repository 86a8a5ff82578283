#pragma once
// The game's screen base: every screen, popup and screen layer of the game derives from it, through
// `ScreenBaseProject<T>`, which keeps the one registered screen of each class:
//
//     class ScreenPopupGiftBox : public ScreenBaseProject<ScreenPopupGiftBox> { ... };
//     ScreenBaseProject<ScreenPopupGiftBox>::_pInstance()->...
//
// On top of the screen base it adds:
//   - popups: a registry of them all, and an in and an out animation driven by curves over unscaled time, with
//     eased alpha and sounds; `ClosePopup(action)` animates out, ends the popup's flow and then runs the action;
//   - child components told of the screen's registration, show and exit (`IOnRegisterScreen`, `IOnShowScreen`,
//     `IOnScreenExitComplete`);
//   - the set-up of every game button below it at registration, and its back-handler buttons: the back key clicks
//     the newest one that can be used;
//   - content loaded by address when the screen shows, instantiated below it, and released once it has exited.
#include "platform/animation/curve.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base.h"

#include <functional>
#include <string>
#include <vector>

class CanvasGroup;
class ProjectButton;
class RectTransform;

class IOnRegisterScreen {
public:
    virtual ~IOnRegisterScreen() = default;
    virtual void OnRegisterScreen() = 0;
};
class IOnShowScreen {
public:
    virtual ~IOnShowScreen() = default;
    virtual void OnShowScreen() = 0;
};
class IOnScreenExitComplete {
public:
    virtual ~IOnScreenExitComplete() = default;
    virtual void OnScreenExitComplete() = 0;
};

template <typename T = void>
class ScreenBaseProject;

template <>
class ScreenBaseProject<void> : public ScreenBase<> {
public:
    QUIBBO_NESTED_ENUM(ePopupMovement, int, NONE = 0, SCALE = 1, X_POSITION = 2, Y_POSITION = 3)

    // --- Popups ---
    void ClosePopup(Callback action = {});
    void ClosePopupInstant() { EndFlow({}); }
    void AnimatePopupIn();
    bool IsPopupInteractable() const { return !_popupIn && !_popupOut; }
    bool _pIsPopupExiting() const { return _popupOut; }
    bool _pIsPopupExitingOrClosed() const { return _popupOut || !_pIsShowing(); }
    bool _pIsPopup() const { return _isPopup; }
    RectTransform* _pRectPopup() const { return _rectPopup.Get(); }
    bool _pIsLoadingAddressedAsset() const { return _isLoadingAddressedAsset; }
    const CanvasFrame* _pUiCamera() const;
    static std::vector<ScreenBaseProject<>*> _pPopups();
    static void KillPopUps();
    static bool ArePopupsShowing();

    // --- Back-handler buttons ---
    void RegisterBackButtonHandler(ProjectButton* button);
    void UnregisterBackButtonHandler(ProjectButton* button);

    void PlaySFX(const std::string& id);

    Event<> _OnShowingChanged;
    static Event<ScreenBaseProject<>*>& _OnShowAny();

    // --- Hooks ---
    virtual CanvasGroup* _pCanvasGroupPopupOverride() { return nullptr; }
    virtual bool _pIgnoreDisableAllButtons() const { return false; }
    virtual bool _pAnimatePopupInOnShowScreen() const { return true; }
    // The content to load by address when the screen shows; none for no content.
    virtual const AssetReference* GetAddressedAssetToLoadOnShowScreen() { return nullptr; }
    // The base tells every show listener below the screen again, those inside the content included.
    virtual void OnAddressedAssetInstantiated(SceneObject& instance);

    void OnRegisterScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

protected:
    void OnUpdate() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    // For a screen that loads its content by address itself: a transition that lands on it waits while this is set.
    void _pIsLoadingAddressedAsset(bool loading) { _isLoadingAddressedAsset = loading; }

    // Set by the layout.
    bool _isPopup = false;
    Ref<RectTransform> _rectPopup;
    ePopupMovement _popupInMovement = ePopupMovement::SCALE;
    float _popupInTime = 0.3f;
    Curve _animCurvePopupIn = Curve({{0, 0.6f}, {0.7f, 1.06f}, {1, 1}});
    std::string _popupInSfxGroup;
    ePopupMovement _popupOutMovement = ePopupMovement::SCALE;
    float _popupOutTime = 0.2f;
    float _popupOutDelayTime = 0;
    Curve _animCurvePopupOut = Curve({{0, 1}, {1, 0.7f}});
    std::string _popupOutSfxGroup;

private:
    void PopupUpdate();
    void ApplyPopupPose(float value, ePopupMovement movement, float alpha);
    void OnAddressedAssetLoaded(const std::string* templateName);
    static std::vector<Ref<ScreenBaseProject<>>>& _popups();

    Ref<CanvasGroup> _canvasGroupPopup;
    float _popupTimer = 0;
    float _popupInTimeReciprocal = 0;
    float _popupOutTimeReciprocal = 0;
    bool _popupIn = false;
    bool _popupOut = false;
    float _popupOutDelayCount = 0;
    Callback _popupOutEndAction;
    std::vector<Ref<IOnRegisterScreen>> _childIOnRegisterScreens;
    std::vector<Ref<IOnShowScreen>> _childIOnShowScreens;
    std::vector<Ref<IOnScreenExitComplete>> _childIOnScreenExitCompletes;
    std::vector<Ref<ProjectButton>> _deviceBackButtonHandlerButtons;
    const AssetReference* _loadedAddressedAssetRef = nullptr;
    Ref<SceneObject> _loadedAddressedAssetInstance;
    bool _isLoadingAddressedAsset = false;
};

template <typename T>
class ScreenBaseProject : public ScreenBaseProject<> {
public:
    static T* _pInstance() {
        T* screen = Instance().Get();
        if (screen) screen->EnsureBuilt();
        return screen;
    }
    void OnRegisterScreen() override {
        ScreenBaseProject<>::OnRegisterScreen();
        Instance() = dynamic_cast<T*>(this);
    }

protected:
    void BindInstance() override { Instance() = dynamic_cast<T*>(this); }

private:
    static Ref<T>& Instance() {
        static Ref<T> instance;
        return instance;
    }
};
