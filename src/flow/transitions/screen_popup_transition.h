#pragma once
// The card transition: a teal disc with a spinning card back grows over the screen from its centre, holds while
// the game changes underneath, and shrinks away. In landscape a blackout behind the card covers the wide edges.
#include "flow/transitions/screen_popup_transition_base.h"

class ScreenPopupTransition : public ScreenPopupTransitionBase<ScreenPopupTransition> {
public:
    void BuildLayout();

    // Whether the cover hides the whole window as it stands now: the disc reaches past every corner, or in a wide
    // window the blackout behind it is opaque.
    bool _pHidesWindow() const;

protected:
    void OnShowScreen() override;

private:
    // When the clip asks for the next state: the first moment the grown disc hides the window.
    static constexpr float kCoveredAt = 0.41f;
    // The disc's side as drawn, and how many times that it grows to: at show it is sized so that, grown, it covers
    // the window's diagonal whatever the window's shape.
    static constexpr float kDiscSide = 240;
    static constexpr float kDiscGrowth = 19;

    SceneObject* _blackout = nullptr;
    SceneObject* _disc = nullptr;
};

// The clouds transition: clouds roll in from both sides, meet, and roll away again. It plays faster than the card
// and sounds lower.
class ScreenPopupTransitionClouds : public ScreenPopupTransitionBase<ScreenPopupTransitionClouds> {
public:
    void BuildLayout();

protected:
    void OnShowScreen() override;
};
