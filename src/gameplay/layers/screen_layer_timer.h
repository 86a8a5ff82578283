#pragma once
// The round's clock in timed, survival and season-event rounds: seconds and hundredths in fixed-width digits,
// larger under ten seconds, red at ten and below, and each of the last ten seconds pulsed with a tick. At the
// end it can fly to the middle of the table with the round's score beneath it.
#include "ui/screens/screen_base_project.h"

class CopyParentText;
class Label;
struct RoundLevel;

class ScreenLayerTimer : public ScreenBaseProject<ScreenLayerTimer> {
public:
    void Configure(bool show);
    // Moves the clock along the top of the screen, from the middle by `x`: a wide screen whose cards stand one
    // above the other has it beside the top card, not over it.
    void SetAcross(float x);
    // Stands the clock along the top of the screen `x` from its left edge: a landscape memory match keeps it
    // beside the back button, clear of the grid.
    void SetFromLeft(float x);
    void InitialiseTimerPosition();
    void SetTime(float time, bool doLowTimePulse);
    void ExtraTimePulse();
    void MoveTimerToCentre(float yOffset, const RoundLevel* level);
    void UpdateTimerScore(int score);
    // Shrinks the clock, flown to the middle, away once its bonus is counted, so that it does not stand behind
    // the popups that follow; the next round's `InitialiseTimerPosition` brings it back.
    void PutAway();

    SceneObject* _pSceneObjectTimer() const { return _sceneObjectTimer.Get(); }
    const std::string& _pTimeText() const;

    void BuildLayout();

private:
    // Stands the clock at the top, `x` from the point of the top edge at `anchorX` of its width.
    void Stand(float anchorX, float x);

    Ref<SceneObject> _sceneObjectTimer;
    Ref<RectTransform> _rectTransTimer;
    Ref<RectTransform> _rectTransScreenCentre;
    Ref<Label> _txtTimer, _txtTimerCopy, _txtTimerScore;
    std::vector<Ref<CopyParentText>> _copyParentTexts;
    int _oldTimerSeconds = 1000;
    bool _playedTimeUpSfx = false;
};
