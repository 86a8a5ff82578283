/*
 * Shows what a chest holds in a bubble beside the chest. `Configure` stores the chest and the
 * reward id and sets the fixed parts, so it must run before `OnShowScreen`, which builds the
 * reward visuals and sizes the bubble. `PlaceBubble` follows through a delayed call, once sizes
 * are known, and picks the side, the fit and the arrow. A tap closes chest and popup and then
 * resets the chest object's sorting. The chest and its object are held by weak handles and checked
 * before use.
 */
#include "features/chests/screen_popup_chest_contents.h"

#include "content/collections/clickable_chest.h"
#include "content/collections/reward.h"
#include "content/collections/reward_base.h"
#include "content/config/game_data.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <utility>

SceneObject* ScreenPopupChestContents::_pSceneObject() {
    return _pInstance() ? _pInstance()->_sceneObject.Get() : nullptr;
}

size_t ScreenPopupChestContents::RewardCount() const {
    return _transRewards ? _transRewards->ChildCount() : 0;
}

void ScreenPopupChestContents::Configure(const std::string& rewardID, const std::string& tin, const std::string& card1,
                                         const std::string& card2, int coins, Vector3 chestWorldPoint,
                                         SceneObject* chestObject, ClickableChest* chest) {
    _rewardID = rewardID;
    _sceneObject = Ref<SceneObject>(chestObject);
    _clickableChest = Ref<ClickableChest>(chest);
    if (_tin) _tin->SetActive(!tin.empty());
    if (_imgTin && !tin.empty()) _imgTin->SetPicture(tin);
    if (_imgCard1 && !card1.empty()) _imgCard1->SetPicture(card1);
    if (_imgCard2 && !card2.empty()) _imgCard2->SetPicture(card2);
    if (_coinsGroup) _coinsGroup->SetActive(coins > 0);
    // With neither, their row takes no room in the bubble.
    if (SceneObject* extras = _tin ? _tin->Parent() : nullptr) extras->SetActive(!tin.empty() || coins > 0);
    if (_txtCoins) _txtCoins->SetText(std::to_string(coins));
    if (_rectTransPanel)
        if (SceneObject* parent = _rectTransPanel->Object().Parent()) {
            // The anchored position is counted in the parent's space, so the chest's world point
            // is converted first. The bubble starts 200 above it; `PlaceBubble` works on from
            // there.
            const Vector3 local = parent->InverseTransformPoint(chestWorldPoint);
            _rectTransPanel->SetAnchoredPosition({local.x, local.y + 200});
        }
}

void ScreenPopupChestContents::OnShowScreen() {
    ScreenBaseProject<ScreenPopupChestContents>::OnShowScreen();
    if (_transRewards)
        for (size_t i = _transRewards->ChildCount(); i-- > 0;) _transRewards->Child(i).Destroy();
    // Stays false when the id is empty or names no reward; then nothing is built, no sound plays
    // and the bubble is not placed.
    _hasContents = false;
    if (_rewardID.empty()) return;
    const Reward* reward = GameData::GetReward(_rewardID, true);
    if (!reward) return;
    _hasContents = true;
    if (_transRewards)
        for (const RewardDisplay& display : reward->GetRewardDisplays(eRewardSource::INVALID, true))
            if (SceneObject* visual = UIData::GetRewardTemplateInstance(&display, *_transRewards, false, false)) {
                // A little smaller than the cards of a rewards popup, and still large enough to read.
                visual->SetLocalScale(kRewardScale);
                if (auto* rect = visual->GetComponent<RectTransform>())
                    rect->SetSizeDelta(Vector2(kRewardWidth, kRewardHeight) * kRewardScale);
            }
    // The rewards' row and the bubble take their sizes now, so that the bubble is placed at its real size.
    if (_contentSizeFitter) _contentSizeFitter->Apply();
    if (_horizontalLayoutGroupRewards) _horizontalLayoutGroupRewards->Arrange();
    // Only the height follows the contents; the width stays as it is.
    if (_verticalLayoutGroupPanel && _rectTransPanel)
        _rectTransPanel->SetSizeDelta(
            {_rectTransPanel->SizeDelta().x, _verticalLayoutGroupPanel->PreferredSize(1) + kBubblePadding});
    // `Configure` has switched each group on or off, and a hidden one plays nothing.
    for (auto [group, clip] : {std::pair{_tin, _animTin}, std::pair{_coinsGroup, _animCoins}})
        if (group && group->IsActiveSelf() && clip) {
            clip->Stop(true);
            clip->Play(kPopClip);
        }
    PlaySFX("GUI_POPUP_IN");
    // The bubble is placed once the frame has laid its contents out.
    Ref<ScreenPopupChestContents> self(this);
    Tweens::DelayedCall(0, [self] {
        if (ScreenPopupChestContents* popup = self.Get()) popup->PlaceBubble();
    });
}

// Puts the bubble above or below the chest, fits it between the side margins, turns the arrow to
// the chest and slides the bubble into place. The slide starts from the position worked out here,
// so it comes last.
void ScreenPopupChestContents::PlaceBubble() {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && _sceneObject)
        facade->SetToPopupLayerAndBringToFront(_sceneObject.Get());
    RectTransform* bubble = _rectTransPanel;
    if (!bubble || !_rectTransArrowDown || !_rectTransArrowUp) return;
    SceneObject* parent = bubble->Object().Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return;
    // The window's edges in the bubble's parent space stand for the safe area.
    const ::Rect area = parentRect->LocalRect();
    const float top = area.y + area.height;
    const Vector2 size = bubble->Size();
    // The pivot is the point that is positioned, so the part of the height above it is added: at y
    // 100, height 400 and pivot 0.5 the top edge is at 300.
    const float bubbleTop = bubble->AnchoredPosition().y + size.y * (1 - bubble->Pivot().y);
    // True when less than 300 is left between the bubble's top edge and the window's. With the
    // window's top at 960, a bubble whose top is above 660 goes below the chest.
    _belowChest = top - 300 < bubbleTop;
    // The top edge lands 350 under the old position, which was 200 above the chest point, so it is
    // 150 below the chest before the slide.
    if (_belowChest)
        bubble->SetAnchoredPosition(bubble->AnchoredPosition() - Vector2(0, size.y * (1 - bubble->Pivot().y) + 350));
    // An earlier showing may have shrunk the bubble, so it starts again from full size.
    bubble->Object().SetLocalScale(1.0f);
    // Kept to measure how far the fitting below moves the bubble sideways.
    const float before = bubble->AnchoredPosition().x;
    const float left = area.x + 50, right = area.x + area.width - 50;
    const float span = right - left;
    float scale = 1;
    // Too wide for the margins: a bubble of 1000 in a span of 900 is scaled to 0.9 and set to x 0.
    if (size.x > span) {
        scale = span / size.x;
        bubble->SetAnchoredPosition({0, bubble->AnchoredPosition().y});
        bubble->Object().SetLocalScale(scale);
    } else {
        const float x = bubble->AnchoredPosition().x;
        // The pivot splits the width into a right and a left part. A right edge at 560 with the
        // limit at 500 moves the bubble 60 to the left; the left edge works the same way round.
        const float edgeRight = x + size.x * (1 - bubble->Pivot().x), edgeLeft = x - size.x * bubble->Pivot().x;
        if (edgeRight > right)
            bubble->SetAnchoredPosition({x - (edgeRight - right), bubble->AnchoredPosition().y});
        else if (edgeLeft < left)
            bubble->SetAnchoredPosition({x + (left - edgeLeft), bubble->AnchoredPosition().y});
    }
    // The arrow goes the opposite way by the same distance, so it keeps pointing at the chest.
    // Inside a shrunken bubble an offset shrinks too, hence the division: a move of -90 at scale
    // 0.9 needs 100.
    const float arrowX = -(bubble->AnchoredPosition().x - before) / scale;
    for (RectTransform* arrow : {_rectTransArrowDown, _rectTransArrowUp})
        arrow->SetAnchoredPosition({arrowX, arrow->AnchoredPosition().y});
    _rectTransArrowUp->Object().SetActive(_belowChest);
    _rectTransArrowDown->Object().SetActive(!_belowChest);
    // The slide leads away from the chest, down when the bubble is below it and up when above.
    const float slide = _belowChest ? -100.0f : 100.0f;
    Tweens::AnchorPosition(*bubble, bubble->AnchoredPosition() + Vector2(0, slide), 0.35).SetEase(Ease::InOutCubic);
}

void ScreenPopupChestContents::OnBtnTap() {
    // While the popup is not interactable a tap changes nothing, neither the chest nor the popup.
    if (!IsPopupInteractable()) return;
    // The chest may have gone meanwhile; the popup still closes.
    if (ClickableChest* chest = _clickableChest.Get()) chest->SetChestClosed();
    PlaySFX("GUI_CLICK");
    Ref<ScreenPopupChestContents> self(this);
    // Runs after closing, when the popup itself may be gone, hence the weak handle. It resets the
    // sorting of the object that `PlaceBubble` brought to the front.
    ClosePopup([self] {
        ScreenPopupChestContents* popup = self.Get();
        if (ScreenFacade* facade = ScreenFacade::Instance(); facade && popup && popup->_sceneObject)
            facade->ResetCanvasSorting(popup->_sceneObject.Get(), false);
    });
}

void ScreenPopupChestContents::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupChestContents>::OnScreenExitComplete();
}
