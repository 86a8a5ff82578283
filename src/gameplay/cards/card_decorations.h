#pragma once
// What the screen lays over or behind a card: the golden decoration of the golden-card bonus, which fades in and
// keeps its shine still while the card turns, and the wrong-match overlay, which spins over a card after a wrong
// tap and, when allowed, shakes the card again when it is tapped.
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

class CanvasGroup;
class Card;
class Picture;

class GoldenCard : public Component {
public:
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _rectTransShine;

    bool _pActive() const { return _active; }
    void _pActive(bool active) { _active = active; }
    // Fully transparent and inactive.
    void Initialise();
    void SetShineRotation(float zRotation);

protected:
    void OnUpdate() override;

private:
    bool _active = false;
};

class WrongMatch : public Component, public IPointerDownHandler {
public:
    // Builds an overlay under `cardObject`, transparent and taking no taps.
    static WrongMatch& Create(SceneObject& cardObject, Card& card);

    Ref<Picture> _img;
    void SetCard(Card* card) { _card = card; }
    // Whether the overlay's picture takes taps (ignoring its nearly transparent pixels).
    void SetButtonActive(bool active);
    void OnBtnTap();
    void OnPointerDown(PointerEvent& event) override;

protected:
    void OnUpdate() override;

private:
    Ref<Card> _card;
    bool _buttonActive = false;
    float _angle = 0;
};
