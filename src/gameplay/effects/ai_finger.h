#pragma once
// The computer opponent's hand. When the round's thinking time has run out it fades in over the top card,
// wanders from one symbol towards the one it means to tap (now and then a wrong one), its wobble shrinking as
// the hover runs down, and then plays its tap clip, whose "Click1" event taps the card.
#include "gameplay/round/round_screen.h"
#include "platform/animation/curve.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class CanvasGroup;
class ClipPlayer;
class Picture;
class RectTransform;

class AIFinger : public Component, public IOpponentFinger {
public:
    static constexpr const char* ANIM_AI_CLICK = "AIFinger_Click";

    void Initialise();
    void InitialiseWrongSymbols(Card& card, const std::string& matchingSymbolID) override;
    void SetDitherTimeFromPlayerReaction(float ditherTime) { _ditherTimeFromPlayerReaction = ditherTime; }
    void SetWanderTime(float seconds) override { SetDitherTimeFromPlayerReaction(seconds); }
    void Configure(Card& card, const std::string& matchingSymbolID, const AIPlayer& aiPlayer, int levelNumber) override;
    void Click1();
    void EndClick1();
    void ResetClicked() override { _clicked = false; }
    void Deactivate() override { _active = false; }
    void RestrictClick(bool restrict) { _restrictClick = restrict; }
    float GetAnimClickTime() const override;

    bool _pActive() const { return _active; }
    bool IsActive() const override { return _active; }
    bool _pClicked() const override { return _clicked; }
    const std::vector<std::string>& _pWrongSymbols() const { return _wrongSymbols; }
    const std::string& _pSelectedSymbolID() const { return _selectedSymbolID; }
    float _pAlpha() const { return _alpha; }

    void BuildLayout();

protected:
    void OnUpdate() override;

private:
    void UpdateFingerPosition(float dt);

    Ref<Picture> _imgFinger, _imgFingerShadow;
    Ref<ClipPlayer> _anim;
    Ref<RectTransform> _rectTransFinger;
    Ref<CanvasGroup> _canvasGroup;
    Curve _animCurveDither = Curve({{0, 0}, {1, 1}});
    Ref<Card> _card;
    std::string _selectedSymbolID, _selectedStartSymbolID;
    int _levelNumber = 0;
    bool _active = false;
    float _alpha = 0, _maxAlpha = 0.5f;
    bool _clicking = false, _clicked = false;
    float _clickSpeed = 1;
    float _ditherTime = 0, _ditherTimeMax = 0;
    float _ditherDistance = 500, _ditherMoveSpeed = 2;
    float _ditherX1 = 0, _ditherX2 = 0, _ditherY1 = 0, _ditherY2 = 0;
    float _ditherTimeFromPlayerReaction = 1;
    std::vector<std::string> _wrongSymbols;
    bool _restrictClick = false;
};
