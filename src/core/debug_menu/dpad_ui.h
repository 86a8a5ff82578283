#pragma once
// Directional-pad navigation: a focus that moves between the elements of the open screens in the direction
// pushed, to the nearest element within a cone, honouring popups that block what lies behind them and elements
// scrolled off the screen. Screens and elements take part through `IScreen` and `IElement`; the navigator is told
// of each screen as it shows and exits.
//
//     DpadUI pad("Menu");
//     pad.OnShowScreen(page);
//     pad.OnShowScreenComplete(page);
//     pad.ChangeFocus({1, 0});             // to the right
#include "platform/base/event.h"
#include "platform/base/math.h"

#include <optional>
#include <string>
#include <vector>

class DpadUI {
public:
    class IElement;

    class IScreen {
    public:
        virtual ~IScreen() = default;
        virtual int _pElementCount() const = 0;
        virtual IElement* GetElement(int index) = 0;
        virtual IElement* _pInitialFocusElement() = 0;
        virtual int _pDepth() const = 0;
        virtual bool _pIsBlocking() const = 0;
        virtual bool _pIsScrollingHorizontal() const = 0;
        virtual bool _pIsScrollingVertical() const = 0;
        // False when nothing of the screen blocks; `depth` is then -1.
        virtual bool GetBlockingElementDepth(int& depth) const = 0;
        virtual void OnElementGainedFocus(IElement& element) = 0;
        virtual void OnElementLostFocus(IElement& element) = 0;
    };

    class IElement {
    public:
        virtual ~IElement() = default;
        virtual IScreen* _pScreen() const = 0;
        // In screen pixels: fully on screen lies within 0 to the screen's width and height.
        virtual Rect _pRect() const = 0;
        virtual int _pDepth() const = 0;
        virtual bool _pIsVisible() const = 0;
        virtual void RefreshRect() = 0;
        virtual void OnGainedFocus() = 0;
        virtual void OnLostFocus() = 0;
    };

    using DOnFocusElementChanged = Event<IElement*, IElement*>;

    static constexpr float CLOSE_ANGLE_MAX_DEFAULT = 10;
    static constexpr float ALLOW_ANGLE_MAX_DEFAULT = 60;

    explicit DpadUI(std::string name);

    void OnShowScreen(IScreen& screen);
    void OnShowScreenComplete(IScreen& screen);
    void OnExitScreen(IScreen& screen);
    void OnExitScreenComplete(IScreen& screen);
    void OnScreenLayoutChanged(IScreen& screen, bool hasContentChanged = false,
                               const std::vector<IElement*>* newElements = nullptr);
    void ChangeFocus(Vector2 direction);

    IElement* _pFocusElement() const { return _focusElem; }
    void _pFocusElement(IElement* element) { SetFocusElementInt(element); }
    int _pActiveScreenCount() const { return static_cast<int>(_activeScreens.size()); }
    DOnFocusElementChanged& _pOnFocusElementChanged() { return _onFocusElementChanged; }
    // The screen's size in pixels, for telling what lies off it; the window's unless set.
    void SetScreenSize(Vector2 pixels) { _screenSize = pixels; }

    IElement* GetBestLinkedElement(IElement& from, Vector2 direction, float closeAngle, float allowAngle) const;
    static Vector2 GetLinkVector(const Rect& fromRect, const Rect& toRect, float& distance);
    bool IsElementTargetable(const IElement* element) const;
    void RefreshBlockingDepth();
    void EnsureValidFocusElement(IElement* initFocus = nullptr);

private:
    void SetFocusElementInt(IElement* element);
    void ActivateElement(IElement& element);
    bool IsActive(const IElement* element) const;
    Vector2 ScreenSize() const;
    std::string LogTag() const { return "[DpadUI:" + _instanceId + "] "; }

    std::string _instanceId;
    std::vector<IScreen*> _activeScreens;
    std::vector<IElement*> _activeElements;
    IElement* _focusElem = nullptr;
    std::optional<int> _blockingScreenDepth, _blockingElementDepth;
    DOnFocusElementChanged _onFocusElementChanged;
    std::optional<Vector2> _screenSize;
};
