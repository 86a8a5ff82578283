#pragma once
// The visible side of the hammer and the wand: a picture that fades in over the user's card, follows the symbol
// it acts on while the card turns, and plays its hit clip. The clip's hit frame carries out the blow (`Hit`) and its
// last frame ends the effect (`End`); the round may end it early (`Deactivate`). Each fades in and out over 0.25 s.
// The in-game screen holds two of each: index 0 over player 1's card, index 1 over player 2's.
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>

class Card;
class CanvasGroup;
class ClipPlayer;
class RectTransform;

class PowerUpEffect : public Component {
public:
    void Initialise();
    virtual void Configure(Card* card, const std::string& matchingSymbolID) = 0;
    virtual void Hit() = 0;
    void End() { _active = false; }
    void Deactivate() { _active = false; }
    bool _pActive() const { return _active; }
    const std::string& _pSelectedSymbolID() const { return _selectedSymbolID; }

    // --- Set by the layout ---
    Ref<ClipPlayer> _anim;
    Ref<RectTransform> _rectTrans;
    Ref<CanvasGroup> _canvasGroup;

protected:
    void OnUpdate() override;
    void UpdateAlpha();
    void UpdatePosition();
    // Shows the effect on the card and plays its clip.
    void Begin(Card* card, std::string symbolID, const char* clip, const char* sound);

    Ref<Card> _card;
    std::string _selectedSymbolID = "INVALID";
    bool _active = false;
    float _alpha = 0;
};

class PowerUpHammer : public PowerUpEffect {
public:
    static constexpr const char* ANIM = "PowerUp_HammerHit";
    // Picks a shown symbol other than the shared one.
    void Configure(Card* card, const std::string& matchingSymbolID) override;
    // The symbol shrinks away and the card shakes.
    void Hit() override;
};

class PowerUpWand : public PowerUpEffect {
public:
    static constexpr const char* ANIM = "PowerUp_WandHit";
    void Configure(Card* card, const std::string& matchingSymbolID) override;
    // Taps the shared symbol, as the player's finger would, and counts the match as the wand's.
    void Hit() override;
};
