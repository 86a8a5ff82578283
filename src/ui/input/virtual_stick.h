#pragma once
// An on-screen stick for touch screens. A finger lands in the touch area and drags; the stick gives a direction
// and a strength from 0 to 1 (`_pStickPosition`), with a dead zone, and drifts back to rest when let go. A
// floating stick centres itself where the finger lands, and when let go hides, goes back to its rest place or
// stays. How it looks is the business of an `IScreenElements` object: `VirtualStickScreenElements_CanvasUi` moves
// a background, a cap and trail dots on the canvas.
//
// Screen positions here are pixels with zero at the bottom-left of the window.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <vector>

class Camera;
class RectTransform;

class VirtualStick : public Component {
public:
    QUIBBO_NESTED_ENUM(EFloatingStickReleaseBehaviour, int, HIDE = 0, RESET = 1, STAY = 2)

    struct Settings {
        bool _isFloating = false;
        EFloatingStickReleaseBehaviour _floatingReleaseBehaviour = EFloatingStickReleaseBehaviour::HIDE;
        bool _useMouseAPI = false;
        float _gravityLambda = 0.1f;
        float _deadZoneSizeNorm = 0.1f;
        bool _isDeadZoneSmooth = false;
    };

    class IScreenElements {
    public:
        virtual ~IScreenElements() = default;
        virtual Rect _pVirtualStickTouchArea() const = 0;
        virtual Vector2 _pVirtualStickCentrePos() const = 0;
        virtual float _pVirtualStickMoveRadius() const = 0;
        virtual void SetVirtualStickState(Vector2 centrePos, Vector2 capPos, bool wantVisible) = 0;
    };

    Settings _settings;
    // The drawing component; it must implement `IScreenElements`.
    Component* _screenElementsScript = nullptr;

    Vector2 _pStickPosition() const;
    // The stick as a direction on the ground seen from a camera: up on the stick is away from the camera.
    Vector3 GetWorldSpaceStickPosition(const Camera* worldViewCamera) const;

    bool _pIsTouching() const { return _isTouching; }
    Vector2 _pCentrePos() const { return _centrePos; }
    Vector2 _pCapOffset() const { return _capOffset; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Reset();
    void Draw();
    void ReadPointer();
    void ReadTouches();

    IScreenElements* _screenElements = nullptr;
    Rect _touchArea{0, 0, 0, 0};
    float _rangeRadius = 0;
    int _touchId = -1;
    bool _isTouching = false, _isNewTouch = false;
    Vector2 _touchPos{0, 0}, _touchPosDelta{0, 0};
    bool _isMouseDown = false;
    Vector2 _originalPos{0, 0}, _centrePos{0, 0}, _capOffset{0, 0};
};

class VirtualStickScreenElements_CanvasUi : public Component, public VirtualStick::IScreenElements {
public:
    RectTransform* _touchArea = nullptr;
    RectTransform* _moveRadius = nullptr;
    RectTransform* _background = nullptr;
    RectTransform* _cap = nullptr;
    std::vector<RectTransform*> _trails;

    Rect _pVirtualStickTouchArea() const override;
    Vector2 _pVirtualStickCentrePos() const override;
    float _pVirtualStickMoveRadius() const override;
    void SetVirtualStickState(Vector2 centrePos, Vector2 capPos, bool wantVisible) override;
};

// For an interface kit that draws the stick itself: it answers nothing and draws nothing.
class VirtualStickScreenElements_LegacyUi : public Component, public VirtualStick::IScreenElements {
public:
    Rect _pVirtualStickTouchArea() const override { return {0, 0, 0, 0}; }
    Vector2 _pVirtualStickCentrePos() const override { return {0, 0}; }
    float _pVirtualStickMoveRadius() const override { return 0; }
    void SetVirtualStickState(Vector2, Vector2, bool) override {}
};
