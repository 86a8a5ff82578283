#pragma once
// One symbol on a card: its picture, its tap area and its motion. The tap area is a child object whose picture
// is the symbol's silhouette: a press counts the moment the pointer goes down on an opaque part of it, and the
// symbol's id goes to the `Card` that holds it.
//
// Each frame the symbol eases its scale, turns at its rotation speed, pulses, bounces, wobbles, greys and spins
// as asked; the tap area turns and bounces with it but does not pulse.
#include "content/config/symbol_motion.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/graphics/material.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

#include <string>

class Picture;

// The tap area of a symbol: it takes the press at pointer-down and hands it to its symbol.
class CardSymbolButton : public Component, public IPointerDownHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Interactable itself and allowed by every group above it.
    bool IsInteractable() const;
    void OnPointerDown(PointerEvent& event) override;

private:
    bool _interactable = true;
};

class CardImage : public Component {
public:
    // Set by the card's builder.
    Ref<Picture> _image;
    Ref<Picture> _buttonImage;
    Ref<CardSymbolButton> _button;
    int _imageIndex = 0;
    std::string _id;
    bool _restrictRotation = false;

    Picture* _pImage() const { return _image.Get(); }
    Picture* _pButtonImage() const { return _buttonImage.Get(); }
    int _pImageIndex() const { return _imageIndex; }
    const std::string& _pID() const { return _id; }
    bool _pRestrictRotation() const { return _restrictRotation; }
    Vector3 _pOriginalScale() const { return _originalScale; }
    float RotationSpeed() const { return _rotationSpeed; }
    eSymbolPulseSpeed PulseSpeed() const { return _pulseSpeed; }
    float GreyScale() const { return _greyscale; }
    bool IsBouncing() const { return _doBounceScale; }
    bool IsWobbling() const { return _doShakeRotation; }

    // Whether symbols turn at all this frame: the in-game screen switches card rotation on while a pair is open.
    static bool _pRotationEnabled();
    static void _pRotationEnabled(bool enabled);
    // Whether the tap areas show, half-white, for checking the silhouettes.
    static void SetDebugMasks(bool show);

    void SetOutline(float width, Color colour);
    void SetGreyScale(float value, float timer);
    void SetButtonInteractable(bool interactable);
    // Stops rotation, pulse and bounce.
    void Initialise();
    void InitialiseRotation(eSymbolRotationSpeed speed, eSymbolRotationDirection direction, float lerp, bool dir);
    void InitialisePulsing(eSymbolPulseSpeed speed, float lerp);
    void InitialiseWhirlpool();
    void ResetDesiredScale() { _desiredScale = _baseScale; }
    void SetDesiredScale(Vector3 scale, bool instant);
    void BounceScale();
    void ShakeRotation();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Apply(float dt);
    // Gives the picture the material as it now stands.
    void ApplyMaterial();

    // The handles of the card-symbol material's three properties.
    static const int _outlineWidthID;
    static const int _outlineColorID;
    static const int _greyscaleID;

    float _rotationSpeed = 0;
    float _rotationSpeedCurrent = 0;
    float _rotationSpeedDesired = 0;
    Vector3 _originalScale{1};
    Vector3 _baseScale{1};
    Vector3 _currentScale{1};
    Vector3 _desiredScale{1};
    eSymbolPulseSpeed _pulseSpeed = eSymbolPulseSpeed::NONE;
    float _pulseTime = 0;
    float _pulseTimeAdd = 0;
    float _pulseAmount = 1;
    float _greyscale = 0;
    float _greyscaleDesired = 0;
    float _greyscaleTimer = 0;
    int _whirlpoolState = 1;
    float _whirlpoolValue = 0;
    float _whirlpoolValueDesired = 0;
    float _whirlpoolSlowValue = 0;
    bool _doBounceScale = false;
    float _bounceScaleTime = 0;
    bool _doShakeRotation = false;
    float _shakeRotationTime = 0;
    float _angle = 0;  // degrees about the screen axis
    // This symbol's own copy of the card-symbol material: its outline and its grey-scale.
    Material _material{*Shader::Find(Shader::kCardSymbol)};
};
