/*
 * Shows a round's clock and animates it: pulses as time runs out, a flight to the middle of the
 * screen, and a score beneath. Two nested objects share the work. Stand places the outer one,
 * while the tweens move and scale the face inside it, so placing the clock does not disturb a
 * running animation. Configure readies the clock for a round, SetTime takes the readings, and
 * InitialiseTimerPosition undoes what MoveTimerToCentre and PutAway did to the face.
 */
#include "gameplay/layers/screen_layer_timer.h"

#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/tweens.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/cycleable/cycleable_menu.h"
#include "ui/theme/parts.h"

#include <fmt/format.h>

void ScreenLayerTimer::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kPanels;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    _rectTransScreenCentre = &root.Child("ScreenCentre").Rect();
    theme::Node clock = root.Child("Timer");
    clock.Pin({0.5f, 1}, {0, -40}).Size(520, 190);
    _sceneObjectTimer = &clock.Object();
    theme::Node face = clock.Child("Clock");
    face.Size(520, 190);
    _rectTransTimer = &face.Rect();
    theme::Slab(face, theme::kCream, {.radius = 95, .lip = 12});
    face.Picture("Icon", "noto/stopwatch", 130).Object().GetComponent<RectTransform>()->SetAnchoredPosition({-175, 4});
    // The time itself is not drawn: two mirrors inside it draw it, each taking its string, size and style
    // and keeping its own colour. The first is the shadow, which turns red when time runs short; the face is
    // drawn over it.
    _txtTimer = &face.Label("Time", "", theme::Strong(96, TextAlign::Center), {330, 170});
    _txtTimer->Object().GetComponent<RectTransform>()->SetAnchoredPosition({60, 0});
    _txtTimer->SetColor(Color(1, 1, 1, 0));
    theme::Node time(_txtTimer->Object());
    _txtTimerCopy = &time.Label("TimeCopy", "", theme::Strong(96, TextAlign::Center), {330, 170});
    _txtTimerCopy->Object().GetComponent<RectTransform>()->SetAnchoredPosition({4, -4});
    Label& front = time.Label("TimeFace", "", theme::Strong(96, TextAlign::Center), {330, 170});
    for (Label* mirror : {_txtTimerCopy.Get(), &front}) {
        auto& copy = mirror->Object().AddComponent<CopyParentText>();
        copy._parentTextField = _txtTimer.Get();
        copy._ourTextField = mirror;
        _copyParentTexts.emplace_back(&copy);
    }
    // The bonus score hangs under the clock's face and flies with it, so that it pops in under the enlarged
    // clock in the middle rather than where the clock stood.
    _txtTimerScore = &face.Label("Score", "", theme::Title(80), {520, 110});
    _txtTimerScore->Object().GetComponent<RectTransform>()->SetAnchoredPosition({0, -155});
}

const std::string& ScreenLayerTimer::_pTimeText() const {
    static const std::string none;
    return _txtTimer ? _txtTimer->Text() : none;
}

void ScreenLayerTimer::Configure(bool show) {
    if (SceneObject* clock = _sceneObjectTimer.Get()) clock->SetActive(show);
    if (Label* score = _txtTimerScore.Get()) score->SetText("");
    // Each mirror copies its parent afresh as it is enabled again.
    for (const Ref<CopyParentText>& mirror : _copyParentTexts)
        if (mirror) mirror->SetEnabled(false);
    for (const Ref<CopyParentText>& mirror : _copyParentTexts)
        if (mirror) mirror->SetEnabled(true);
    // Higher than any second that pulses, so the first reading below 10 counts as a drop in
    // SetTime even if the round starts there.
    _oldTimerSeconds = 1000;
    _playedTimeUpSfx = false;
}

void ScreenLayerTimer::SetAcross(float x) {
    Stand(0.5f, x);
}

void ScreenLayerTimer::SetFromLeft(float x) {
    Stand(0, x);
}

void ScreenLayerTimer::Stand(float anchorX, float x) {
    SceneObject* clock = _sceneObjectTimer.Get();
    auto* rect = clock ? clock->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const Vector2 anchor{anchorX, 1};
    // The anchors come first because x is measured from them: SetAcross counts from the middle of
    // the parent's top edge, SetFromLeft from its left end. The height is kept as it was.
    if (rect->AnchorMin() != anchor || rect->AnchorMax() != anchor) rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void ScreenLayerTimer::InitialiseTimerPosition() {
    RectTransform* rect = _rectTransTimer.Get();
    if (!rect) return;
    // Tweens are stopped before the reset; one still running would go on writing its own position
    // or scale over it.
    Tweens::Kill(rect->Object());
    rect->SetAnchoredPosition({0, 0});
    rect->Object().SetLocalScale(1);
}

void ScreenLayerTimer::SetTime(float time, bool doLowTimePulse) {
    Label* text = _txtTimer.Get();
    if (!text) return;
    if (!(time >= 0)) time = 0;  // NaN and below zero show as nothing left
    int whole = static_cast<int>(std::min(time, 1e6f));
    // A time of 12.5 gives a whole part of 12 and 50 hundredths, shown as 12.50 with a smaller
    // fraction. The hundredths are cut, not rounded, so 12.999 still shows 12.99.
    int hundredths = static_cast<int>((time - whole) * 100);
    std::string shown = fmt::format("<mspace=0.6em>{}<size=70%><mspace=0.25em>.<mspace=0.6em>{:02}", whole, hundredths);
    text->SetText(shown);
    text->Object().SetLocalScale(time < 10 ? 1.33f : 1.0f);
    if (doLowTimePulse) {
        if (RectTransform* rect = _rectTransTimer.Get()) {
            // One pulse for each new whole second from 9 down: going from 10.0 to 9.9 fires, 9.9
            // to 9.8 does not. If time is added and the clock climbs, the seconds it passes a
            // second time pulse again.
            if (whole <= 9 && whole < _oldTimerSeconds) {
                Tweens::Kill(rect->Object());
                rect->Object().SetLocalScale(1);
                Tweens::PunchScale(rect->Object(), Vector3(0.2f), 0.5, 5, 0.5f);
                RoundAudio::PlayOneShot("GAME_COUNTDOWN_321");
            }
            // Reaching zero sounds once; the flag stays up until Configure, however often SetTime
            // is called with nothing left.
            if (time == 0 && !_playedTimeUpSfx) {
                _playedTimeUpSfx = true;
                RoundAudio::PlayOneShot("GAME_COUNTDOWN_GO");
            }
        }
        _oldTimerSeconds = whole;
    }
    if (Label* copy = _txtTimerCopy.Get()) {
        TextStyle style = copy->Style();
        style.color = doLowTimePulse && time <= 10 ? Color(0.9f, 0.2f, 0.2f, 1) : Color(0, 0, 0, 1);
        copy->SetStyle(style);
    }
}

void ScreenLayerTimer::ExtraTimePulse() {
    RectTransform* rect = _rectTransTimer.Get();
    if (!rect) return;
    Tweens::Kill(rect->Object());
    // Back to 1 first, because a punch cut short leaves the face at whatever scale it had reached,
    // and the next would start from there.
    rect->Object().SetLocalScale(1);
    Tweens::PunchScale(rect->Object(), Vector3(0.3f), 0.6, 4, 0.2f);
}

void ScreenLayerTimer::MoveTimerToCentre(float yOffset, const RoundLevel* level) {
    RectTransform* rect = _rectTransTimer.Get();
    if (!rect) return;
    Vector2 target{0, 0};
    if (RectTransform* centre = _rectTransScreenCentre.Get()) {
        Vector2 world = centre->WorldBounds().Center();
        RectTransform* parent = rect->Object().Parent()->GetComponent<RectTransform>();
        target = parent ? parent->WorldToLocal(world) : world;
    }
    target.y += yOffset;
    Tweens::Kill(rect->Object());
    rect->Object().SetLocalScale(1);
    // One tween for each axis: x eases out and y eases in, which bends the flight into a curve.
    // Each writes its own axis and puts back the other's current value, so neither undoes the
    // other.
    Tweens::To([rect] { return rect->AnchoredPosition().x; },
               [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, target.x, 0.5)
        .SetEase(Ease::OutCubic)
        .SetTarget(rect->Object());
    Tweens::To([rect] { return rect->AnchoredPosition().y; },
               [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, target.y, 0.5)
        .SetEase(Ease::InCubic)
        .SetTarget(rect->Object());
    bool popScore = level && (level->_levelType == eLevelType::TIMED || level->_levelType == eLevelType::SURVIVAL ||
                              level->_levelType == eLevelType::MINI_GAME);
    // The score waits until the clock has grown to twice its size, then springs from 0.3 to 1; as
    // a child of the face it appears doubled too. Without a level, or in other level types, it is
    // not popped.
    Tweens::Scale(rect->Object(), 2, 0.5).OnComplete([this, popScore] {
        Label* score = _txtTimerScore.Get();
        if (!popScore || !score) return;
        score->Object().SetLocalScale(0.3f);
        Tweens::Scale(score->Object(), 1, 0.8).SetEase(Ease::OutElastic);
    });
}

void ScreenLayerTimer::PutAway() {
    RectTransform* rect = _rectTransTimer.Get();
    if (!rect) return;
    // The face shrinks to zero but stays active; InitialiseTimerPosition brings it back to size.
    Tweens::Kill(rect->Object());
    Tweens::Scale(rect->Object(), 0, 0.25).SetEase(Ease::InBack);
}

void ScreenLayerTimer::UpdateTimerScore(int score) {
    Label* text = _txtTimerScore.Get();
    if (!text) return;
    std::string shown = fmt::format("{}", score);
    if (text->Text() != shown) text->SetText(shown);
}
