#include "gameplay/layers/screen_layer_game_progress_bars.h"

#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBarWidth = 620;
constexpr float kBarHeight = 80;
// A star on the bar, and the smallest it is drawn where thresholds lie close together.
constexpr float kStarSize = 130;
constexpr float kStarSizeMin = 72;
// In portrait the bar lies between the portrait's freeze ring, which ends 430 units left of the middle on the
// narrowest window, and the power-up button in the corner, which begins 330 units right of it: its last star, half
// out past its end, stays clear of both.
constexpr float kBarX = -80;
// Where the bar's middle stands from the window's left when it stands there: as far from the edge as upright on a
// phone, below the name ribbon and beside the portrait.
constexpr float kBarFromLeft = 670;

// Moves `value` towards `target` by `delta` twice a second; within one step it lands.
void Approach(float& value, float target, float delta, bool force) {
    if (force) {
        value = target;
        return;
    }
    float step = delta * 2 * static_cast<float>(Time::Delta());
    if (std::abs(target - value) <= step)
        value = target;
    else
        value += target > value ? step : -step;
}

}  // namespace

ScreenLayerGameProgressBars::ScreenLayerGameProgressBars() = default;
ScreenLayerGameProgressBars::~ScreenLayerGameProgressBars() = default;

void ScreenLayerGameProgressBars::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kPanels;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    theme::Node place = root.Child("StarProgress");
    // Beside the player's portrait, at its height and below the name ribbon; placed as it shows.
    place.Pin({0.5f, 0}, {kBarX, 125}).Size(kBarWidth, kBarHeight);
    _sliderStarProgressBar = std::make_unique<theme::ProgressBar>(place, "Bar", kBarWidth, kBarHeight, theme::kSun);
    for (int i = 0; i < 3; ++i) {
        theme::Node marker = place.Child("Marker" + std::to_string(i));
        marker.Pin({0, 0.5f}, {0, 0}).Size(0, 0);
        _rectTransStarMarkers[i] = &marker.Rect();
        theme::Node star = marker.Child("Star");
        star.Size(kStarSize, kStarSize);
        Picture& picture = star.Object().AddComponent<Picture>(_sprStarDark);
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        _imgStars[i] = &picture;
    }
    theme::Node vertical = root.Child("SurvivalProgress");
    vertical.Pin({1, 0.5f}, {-90, 0}).Size(kBarHeight, 1600);
    _sliderStarProgressBarVertical =
        std::make_unique<theme::ProgressBar>(vertical, "Bar", 1600, kBarHeight, theme::kLeaf);
    // A bar fills from its left; turned a quarter round it fills from the bottom.
    _sliderStarProgressBarVertical->GetNode().Object().SetLocalRotation(EulerDegrees(0, 0, 90));
    place.Object().SetActive(false);
    vertical.Object().SetActive(false);
}

SceneObject* ScreenLayerGameProgressBars::_pSliderStarProgressBar() const {
    return _sliderStarProgressBar ? _sliderStarProgressBar->GetNode().Object().Parent() : nullptr;
}

float ScreenLayerGameProgressBars::_pFill() const {
    return _sliderStarProgressBar ? _sliderStarProgressBar->Fraction() : 0;
}

void ScreenLayerGameProgressBars::Configure(const RoundLevel* level, bool showStarProgress) {
    if (_sliderStarProgressBar && _sliderStarProgressBarVertical) {
        bool survival = level && level->_levelType == eLevelType::SURVIVAL;
        _sliderStarProgressBar->GetNode().Object().Parent()->SetActive(showStarProgress && !survival);
        _sliderStarProgressBarVertical->GetNode().Object().Parent()->SetActive(showStarProgress && survival);
    }
    InitialiseStarProgress(level);
    // Placed again for the round, beside the player's panel as the round has just placed it.
    PlaceStarProgress();
}

void ScreenLayerGameProgressBars::InitialiseStarProgress(const RoundLevel* level) {
    _survivalMatches = _survivalMatchesDesired = _scoreDesired = _scoreDelta = _survivalMatchesDelta = 0;
    _starScores = {0, 0, 0};
    if (level && level->_starScores.size() == 3)
        for (int i = 0; i < 3; ++i) _starScores[i] = static_cast<float>(level->_starScores[i]);
    if (ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING ||
        (level && level->_levelType == eLevelType::ONBOARDING))
        _starScores = {100, 200, 300};
    bool survival = level && level->_levelType == eLevelType::SURVIVAL;
    _maxScore = survival ? static_cast<float>(level->_matchesToWin) : _starScores[2];
    std::array<float, 3> at{};
    for (int i = 0; i < 3; ++i) {
        at[i] = _maxScore > 0 ? kBarWidth * _starScores[i] / _maxScore : 0;
        if (RectTransform* marker = _rectTransStarMarkers[i].Get())
            marker->SetAnchoredPosition({at[i], marker->AnchoredPosition().y});
    }
    // The markers stand at the thresholds. Thresholds close together (a timed level's first two) would put
    // their stars over each other: the stars shrink to the narrowest gap, down to a size still easy to read,
    // and where even that is too wide the earlier stars step left of their markers.
    const float gap = std::min(at[1] - at[0], at[2] - at[1]);
    const float size = std::clamp(gap * 0.92f, kStarSizeMin, kStarSize);
    std::array<float, 3> shown = at;
    for (int i = 1; i >= 0; --i) shown[i] = std::min(at[i], shown[i + 1] - size);
    for (int i = 0; i < 3; ++i)
        if (Picture* star = _imgStars[i].Get()) {
            star->SetPicture(_sprStarDark);
            star->Object().SetLocalScale(1);
            star->Rect().SetSizeDelta({size, size});
            star->Rect().SetAnchoredPosition({shown[i] - at[i], 0});
        }
    if (_sliderStarProgressBar) _sliderStarProgressBar->Set(0);
    if (_sliderStarProgressBarVertical) _sliderStarProgressBarVertical->Set(0);
    _isInitialised = true;
}

void ScreenLayerGameProgressBars::SetDesiredScore(float scoreDesired) {
    _scoreDesired = scoreDesired;
    _scoreDelta = std::abs(scoreDesired - ControllerRound::_pScore());
}

bool ScreenLayerGameProgressBars::IsScoreAtDesiredValue() const {
    return ControllerRound::_pScore() == _scoreDesired;
}

void ScreenLayerGameProgressBars::UpdateStarProgress(bool force) {
    if (!_isInitialised) return;
    float& score = ControllerRound::_pScore();
    float before = score;
    Approach(score, _scoreDesired, _scoreDelta, force);
    float fill = _maxScore > 0 ? Sliver(std::clamp(score / _maxScore, 0.0f, 1.0f)) : 0;
    if (_sliderStarProgressBar && _sliderStarProgressBar->Fraction() != fill) _sliderStarProgressBar->Set(fill);
    for (int i = 0; i < 3; ++i)
        if (before < _starScores[i] && _starScores[i] <= score) SetStarReached(i);
}

void ScreenLayerGameProgressBars::SetDesiredSurvivalMatches(float matches) {
    _survivalMatchesDesired = matches;
    _survivalMatchesDelta = std::abs(matches - _survivalMatches);
}

void ScreenLayerGameProgressBars::UpdateSurvivalProgress(bool force) {
    Approach(_survivalMatches, _survivalMatchesDesired, _survivalMatchesDelta, force);
    Approach(ControllerRound::_pScore(), _scoreDesired, _scoreDelta, force);
    float fill = _maxScore > 0 ? Sliver(std::clamp(_survivalMatches / _maxScore, 0.0f, 1.0f)) : 0;
    if (_sliderStarProgressBarVertical && _sliderStarProgressBarVertical->Fraction() != fill)
        _sliderStarProgressBarVertical->Set(fill);
}

void ScreenLayerGameProgressBars::SetStarReached(int index) {
    if (index < 0 || index >= 3) return;
    Picture* star = _imgStars[index].Get();
    if (!star) return;
    star->SetPicture(_sprStarLarge);
    Tweens::Kill(star->Object(), true);
    Tweens::PunchScale(star->Object(), Vector3(0.8f), 0.6, 2, 1);
    RoundAudio::PlayOneShot("GAME_STARPOP_" + std::to_string(index + 1));
}

int ScreenLayerGameProgressBars::GetNumStarTrails(bool isVertical, int score) const {
    if (isVertical) return 0;
    float now = ControllerRound::_pScore();
    for (int i = 0; i < 3; ++i)
        if (now < _starScores[i] && _starScores[i] <= now + score) return i + 1;
    return 0;
}

Vector2 ScreenLayerGameProgressBars::GetStarSliderScreenPosition(bool isVertical) const {
    const auto& bar = isVertical ? _sliderStarProgressBarVertical : _sliderStarProgressBar;
    if (!bar) return {0, 0};
    SceneObject* fill = bar->GetNode().Object().FindChild("Fill");
    RectTransform* rect = fill ? fill->GetComponent<RectTransform>() : &bar->GetNode().Rect();
    Rect bounds = rect->WorldBounds();
    // The end of the filled part: its right edge, or its top on the turned bar.
    return isVertical ? Vector2{bounds.Center().x, bounds.y + bounds.height}
                      : Vector2{bounds.x + bounds.width, bounds.Center().y};
}

Vector2 ScreenLayerGameProgressBars::GetStarMarkerScreenPosition() const {
    RectTransform* marker = _rectTransStarMarkers[2].Get();
    return marker ? marker->WorldBounds().Center() : Vector2{0, 0};
}

void ScreenLayerGameProgressBars::SetStars(int numStars) {
    for (size_t j = 0; j < _imgStarsMatch.size(); ++j)
        if (Picture* star = _imgStarsMatch[j].Get())
            star->SetPicture(static_cast<int>(j) < numStars ? _sprStarLarge : _sprStarLargeDark);
}

void ScreenLayerGameProgressBars::OnShowScreen() {
    ScreenBaseProject<ScreenLayerGameProgressBars>::OnShowScreen();
    PlaceStarProgress();
}

void ScreenLayerGameProgressBars::SetStarProgressAtLeft(bool atLeft) {
    _starProgressAtLeft = atLeft;
    PlaceStarProgress();
}

void ScreenLayerGameProgressBars::PlaceStarProgress() {
    SceneObject* place = _pSliderStarProgressBar();
    if (!place) return;
    // Against the computer in landscape the bar makes room for the player's panel.
    bool landscape = false;
    if (UiSystem::Exists()) {
        const Rect& layout = UiSystem::Current().Frame().layout;
        landscape = layout.width > layout.height;
    }
    bool onboarding = ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING;
    // The first lesson moves the player's panel in from the corner, clear of Quibby's bubble; upright the bar moves
    // along with it, so that on the narrowest window it still begins past the portrait. That round has no power-up
    // in the corner for the bar to reach.
    const bool lessonPanel = ScreenLayerPlayerGamePanels::InTheFirstLesson();
    float x = _starProgressAtLeft                                     ? kBarFromLeft
              : ControllerRound::_pIsAI() && !onboarding && landscape ? 150.0f
              : lessonPanel && !landscape ? kBarX + ScreenLayerPlayerGamePanels::kFirstLessonShift
                                          : kBarX;
    RectTransform* rect = place->GetComponent<RectTransform>();
    const Vector2 anchor{_starProgressAtLeft ? 0.0f : 0.5f, 0};
    if (rect->AnchorMin() != anchor || rect->AnchorMax() != anchor) rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void ScreenLayerGameProgressBars::OnExitScreen() {
    ScreenBaseProject<ScreenLayerGameProgressBars>::OnExitScreen();
    _isInitialised = false;
}
