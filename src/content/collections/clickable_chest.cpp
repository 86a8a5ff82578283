/*
 * Shows a reward chest's open or closed picture, hands a tapped chest to the preview popup and
 * eases its size up while the popup is on it. One pair of preview callbacks serves all chests. A
 * chest is not told when its preview ends: OnUpdate asks every frame and shrinks the chest once
 * the answer is no.
 */
#include "content/collections/clickable_chest.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "platform/animation/clip.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"

#include <algorithm>
#include <utility>

namespace {

ClickableChest::ContentsPreview& Preview() {
    static ClickableChest::ContentsPreview preview;
    return preview;
}

}  // namespace

void ClickableChest::SetContentsPreview(ContentsPreview preview) {
    Preview() = std::move(preview);
}

// An empty id keeps the present visual. An unknown one clears it but leaves the pictures as they
// were.
void ClickableChest::SetChestVisual(const std::string& chestID) {
    if (chestID.empty()) return;
    const ChestVisualData* chests = GameData::_pChestVisualData();
    _chestVisual = chests ? chests->GetChestVisual(chestID) : nullptr;
    if (!_chestVisual) {
        Log::Error("ClickableChest - no chest visual with the id {}", chestID);
        return;
    }
    if (_imgChestOpen) _imgChestOpen->SetPicture(_chestVisual->_pSprOpen());
    if (_imgChestClosed) _imgChestClosed->SetPicture(_chestVisual->_pSprClosed());
}

// A chest disabled while grown starts again from its base size.
void ClickableChest::OnEnable() {
    _scale = 1;
    if (_chestVisual) {
        if (_imgChestOpen) _imgChestOpen->SetPicture(_chestVisual->_pSprOpen());
        if (_imgChestClosed) _imgChestClosed->SetPicture(_chestVisual->_pSprClosed());
    }
}

void ClickableChest::SetChestClosed() {
    if (!_imgChestOpen || !_imgChestClosed) return;
    _imgChestOpen->Object().SetActive(false);
    _imgChestClosed->Object().SetActive(true);
}

void ClickableChest::SetChestOpen() {
    if (!_imgChestOpen || !_imgChestClosed) return;
    _imgChestOpen->Object().SetActive(true);
    _imgChestClosed->Object().SetActive(false);
}

void ClickableChest::SetAnimEnabled(bool enabled) {
    if (!_animation) return;
    const std::string clip = _animation->Current().empty() ? "Idle" : _animation->Current();
    if (enabled) {
        _animation->Play(clip);
    } else {
        _animation->Stop(true);
        // Posed at time 0, the chest rests in the clip's first frame rather than tilted halfway
        // through a rock.
        _animation->Sample(clip, 0);
    }
}

void ClickableChest::ShowContents() {
    if (_rewardID.empty()) return;
    SoundFacade::PlayOneShot("GUI_CHEST_OPEN");
    if (const auto& show = Preview().show) show(*this);
    SetChestOpen();
}

void ClickableChest::OnUpdate() {
    if (!_sceneObject || !_rectTransScale) return;
    SceneObject& growing = _rectTransScale->Object();
    // The base is read once, on the first update, so a scale given right after building still
    // counts; a later one is overwritten.
    if (!_baseScaleKnown) _baseScale = growing.LocalScale(), _baseScaleKnown = true;
    const auto& previews = Preview().previews;
    const bool previewed = previews && previews(_sceneObject);
    // At 3 per second the growth from 1 to 1.5 takes a sixth of a second: ten steps of 0.05 at 60
    // frames a second.
    _scale = std::clamp(_scale + (previewed ? 3.0f : -3.0f) * Time::Delta(), 1.0f, 1.5f);
    growing.SetLocalScale(_baseScale * _scale);
}
