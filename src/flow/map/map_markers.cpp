/*
 * Dresses a chapter's level markers and moves Quibby between them. A pass hands the chapter to its
 * markers; each works out its own level, takes a state by comparing that level with the chapter's
 * map level, and sets its pieces to suit. Later state changes go through the same SetState, with
 * or without a clip, and a press passes the marker's level to the info popup. Quibby is moved to a
 * new parent first and then either placed at once or carried there by a tween, while his clips
 * swap his picture.
 */
#include "flow/map/map_markers.h"

#include "flow/map/map_marker_rewards.h"

#include "content/config/chapter.h"
#include "content/profile/chapter_save_data.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kLevelsPerPass = 10;
// How high Quibby hops between markers.
constexpr float kHop = 180;

}  // namespace

void MapLevelMarker::Initialise(const Chapter& chapter, int passIndex) {
    // Zero-based across the chapter: place 3 in pass 2 gives 3 + 2 * 10 = 23, which the marker
    // shows as 24.
    _levelIndex = _levelIndexInPass + passIndex * kLevelsPerPass;
    const int count = static_cast<int>(chapter._pLevels().size());
    // A last pass may hold more markers than the chapter has levels. A fresh marker that stops
    // here keeps its null level and chapter, so it stays locked and presses do nothing.
    if (_levelIndex < 0 || _levelIndex > count - 1) {
        Log::Error("Error initialising level marker: level index {} is out of range [0, {}]", _levelIndex, count - 1);
        return;
    }
    // Bare pointers into the chapter: it must outlive the marker, and its list of levels must not
    // move.
    _chapter = &chapter;
    _level = &chapter._pLevels()[static_cast<size_t>(_levelIndex)];
    if (_button) _button->_id = "MAP" + std::to_string(_levelIndex + 1) + chapter._pID();
    if (_txtLevelNumber) _txtLevelNumber->SetText(std::to_string(_levelIndex + 1));
    if (_rewards) _rewards->SetLevel(_level);
    const int current = chapter._pMapLevelIndex();
    // With a map level of 4, levels 0 to 3 are complete, 4 is current and 5 onwards are locked. A
    // map level past the last one leaves every marker complete.
    SetState(_levelIndex == current ? eState::Current : _levelIndex < current ? eState::Complete : eState::Locked);
}

void MapLevelMarker::SetState(eState state) {
    _state = state;
    // The state is recorded even without a level; the pieces below need the level's type and the
    // chapter's record.
    if (!_chapter || !_level) return;
    ChapterSaveData& record = _chapter->GetPlayerSaveData();
    const bool firstAttempt =
        record.CheckLevelFlags(_levelIndex, static_cast<int>(eLevelFlags::COMPLETED_FIRST_ATTEMPT));
    _interactable = state != eState::Locked;
    if (_imgLocked) _imgLocked->SetActive(state == eState::Locked);
    if (_activeRing) _activeRing->SetActive(state == eState::Current);
    if (_rewards) _rewards->Object().SetActive(state != eState::Complete);
    if (_stars) _stars->SetActive(state == eState::Complete);
    if (_shine) _shine->SetActive(state == eState::Complete && firstAttempt);
    if (_imgBoss) _imgBoss->Object().SetActive(state == eState::Current && _level->_pLevelType() == eLevelType::BOSS);
    // The first attempt is asked about last, so gold can only appear on a completed level.
    if (_imgMarker)
        _imgMarker->SetPicture(state == eState::Locked    ? _sprMapMarkerLocked
                               : state == eState::Current ? _sprMapMarkerCurrent
                               : firstAttempt             ? _sprMapMarkerGold
                                                          : _sprMapMarkerComplete);
    if (_txtLevelNumber) _txtLevelNumber->Object().SetActive(state != eState::Locked);
    if (state == eState::Complete) {
        const int stars = record.GetLevelStars(_levelIndex);
        // Two stars won turn pictures 0 and 1 gold and leave the rest dark.
        for (size_t i = 0; i < _imgStars.size(); ++i)
            _imgStars[i]->SetPicture(static_cast<int>(i) < stars ? _sprStar : _sprStarDark);
    }
}

void MapLevelMarker::DoUnlockedAnim() {
    SetState(eState::Current);
    if (_animation) _animation->Play(_animClip_Unlock);
}

void MapLevelMarker::DoCompletedAnim() {
    SetState(eState::Complete);
    if (_animation) _animation->Play(_animClip_Complete);
}

float MapLevelMarker::GetBossMarkerAlpha() {
    // The sine swings the value between -0.2 and 0.8, and the clamp holds it at 0 for the lowest
    // part of each cycle. It depends on the time alone, so all boss markers pulse in step.
    return std::clamp(static_cast<float>(std::sin(Time::Elapsed() * 8)) * 0.5f + 0.3f, 0.0f, 1.0f);
}

void MapLevelMarker::OnUpdate() {
    if (_imgBoss && _level && _level->_pLevelType() == eLevelType::BOSS)
        _imgBoss->SetColor(_imgBoss->GetColor().WithAlpha(GetBossMarkerAlpha()));
}

void MapLevelMarker::OnBtnPress() {
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    // Completed levels open the popup as the current one does; only locked ones refuse.
    if (!_interactable || !popup || !_level || !_chapter) return;
    popup->Configure(_level, _chapter);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
}

void MapPass::Initialise(const Chapter& chapter) {
    for (MapLevelMarker* marker : _markers) marker->Initialise(chapter, _passIndex);
}

MapLevelMarker* MapPass::GetMapMarker(int levelIdxInPass) const {
    if (levelIdxInPass < 0 || levelIdxInPass >= static_cast<int>(_markers.size())) {
        Log::Error("levelIdxInPass {} is out of range [0, {}]", levelIdxInPass, static_cast<int>(_markers.size()) - 1);
        return nullptr;
    }
    // This goes by position in the list, while the marker's level comes from its
    // _levelIndexInPass, so the two must agree.
    return _markers[static_cast<size_t>(levelIdxInPass)];
}

void MapQuibbyMarker::OnCreate() {
    // Remembered before any clip plays, since a hop replaces the picture.
    if (_imgQuibby) _spriteDefault = _imgQuibby->PictureName();
    if (!_animation) return;
    _animation->On("SetSprite_Jump", [this] { SetSprite_Jump(); });
    _animation->On("SetSprite_Default", [this] { SetSprite_Default(); });
    // The idle bob comes back once a hop has played.
    _animation->_OnClipEnd.Subscribe(*this, [this](const std::string& clip) {
        if (clip == _animClipJump) _animation->Play(_animClipIdle);
    });
    _animation->Play(_animClipIdle);
}

void MapQuibbyMarker::JumpToPosition(Vector2 localPosition, SceneObject& parent, bool doJumpAnim,
                                     std::function<void()> onComplete) {
    // A parent shrunk to nothing has no place to keep the world position in: Quibby then starts at his goal.
    const bool flat = parent.LossyScale().x == 0 || parent.LossyScale().y == 0;
    // Keeping the world position lets the hop start from where he stood under his old parent.
    Object().SetParent(&parent, !flat);
    Tweens::Kill(Object());
    // The hop's tween is targeted at this component, so this stops an earlier hop from fighting
    // the new move.
    Tweens::Kill(*this);
    // Keeping the world position may have altered his local scale; at 1 he takes the new parent's
    // size.
    Object().SetLocalScale(1.0f);
    auto* rect = GetComponent<RectTransform>();
    auto* parentRect = parent.GetComponent<RectTransform>();
    if (!rect || !parentRect) return;
    // Anchored at the parent's centre: the layout places Quibby's feet at the parent's centre plus this.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const Rect bounds = parentRect->LocalRect();
    // Turns a position measured from the parent's pivot into one from its centre. If the rectangle
    // runs from 0 to 1000, a local x of 700 becomes 200.
    const Vector2 target = localPosition - (bounds.Min() + bounds.Size() * 0.5f);
    if (!doJumpAnim) {
        rect->SetAnchoredPosition(target);
        _jumping = false;
        SetSprite_Default();
        // A hop clip still playing is left to finish, and its end brings the idle back.
        if (_animation && !_animation->IsPlaying(_animClipJump)) _animation->Play(_animClipIdle);
        if (onComplete) onComplete();
        return;
    }
    _jumping = true;
    if (_animation) {
        _animation->Stop(true);
        _animation->Play(_animClipJump);
    } else {
        SetSprite_Jump();
    }
    // Under a flat parent both ends are the goal, so he only hops on the spot.
    const Vector2 from = flat ? target : rect->AnchoredPosition();
    Ref<MapQuibbyMarker> self(this);
    // A straight move with a hop on top of it.
    Tweens::To(
        [] { return 0.0f; },
        [self, from, target](float t) {
            if (!self) return;
            const Vector2 along = from + (target - from) * t;
            // The arc is zero at both ends and highest halfway: 4 * 180 * 0.5 * 0.5 = 180. Linear
            // easing keeps the sideways pace even.
            self->GetComponent<RectTransform>()->SetAnchoredPosition({along.x, along.y + 4 * kHop * t * (1 - t)});
        },
        1.0f, 0.5)
        .SetEase(Ease::Linear)
        .SetTarget(*this)
        .OnComplete([self, onComplete] {
            // The tween can outlast Quibby, so the reference is checked before use.
            if (!self) return;
            // Cleared before the callback, which may then see him landed or send him on another
            // jump.
            self->_jumping = false;
            if (!self->_animation) self->SetSprite_Default();
            SoundFacade::PlayOneShot("GUI_MAP_QUIBBY_LAND");
            if (onComplete) onComplete();
        });
}

void MapQuibbyMarker::SetCrownVisible(bool visible) {
    if (_crown) _crown->SetActive(visible);
}

float MapQuibbyMarker::_pAlpha() const {
    // Without a group he cannot fade and counts as fully shown.
    return _group ? _group->Alpha() : 1.0f;
}

void MapQuibbyMarker::_pAlpha(float alpha) {
    if (_group) _group->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void MapQuibbyMarker::SetSprite_Jump() {
    if (_imgQuibby) _imgQuibby->SetPicture(_spriteJump);
}

void MapQuibbyMarker::SetSprite_Default() {
    if (_imgQuibby && !_spriteDefault.empty()) _imgQuibby->SetPicture(_spriteDefault);
}
