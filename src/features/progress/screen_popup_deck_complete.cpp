/*
 * Shows a finished deck and its pending rewards, then grants them on Collect. SetDeck fills the
 * pictures and builds one visual for each cached reward with its moving part hidden. Showing the
 * screen starts the clip after a short wait, and the clip's event pops the hidden parts up in
 * turn. The rewards must already be cached when SetDeck runs, because the visuals are built only
 * there.
 */
#include "features/progress/screen_popup_deck_complete.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/reward_base.h"
#include "content/collections/reward_manager.h"
#include "content/config/card_set_types.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/ui_data.h"

namespace {

// A picture that shows only with a name: an empty one would draw a plain slab.
void ShowPicture(Picture* image, const std::string& picture) {
    if (!image) return;
    if (!picture.empty()) image->SetPicture(picture);
    image->SetEnabled(!picture.empty());
}

}  // namespace

void ScreenPopupDeckComplete::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupDeckComplete>::OnRegisterScreen();
    ClearRewards();
}

// Goes from the last child to the first, so removing one cannot shift those still to be visited.
// Children without a RewardBase stay. The list is emptied as well because it holds plain pointers
// to the destroyed visuals.
void ScreenPopupDeckComplete::ClearRewards() {
    if (_rewardsContainer)
        for (size_t i = _rewardsContainer->ChildCount(); i-- > 0;)
            if (SceneObject& child = _rewardsContainer->Child(i); child.GetComponent<RewardBase>()) child.Destroy();
    _rewards.clear();
}

void ScreenPopupDeckComplete::SetDeck(const CollectableDeck* deck) {
    _deck = deck;
    if (!deck) return;
    if (_txtDeckName) {
        _txtDeckName->SetText(deck->_pName());
        // A deck without its own colour leaves the label's present one.
        if (deck->_colorTitle._pIsSet()) _txtDeckName->SetColor(deck->_colorTitle._pColor());
    }
    if (_txtSubtitle && deck->_colorSubtitle._pIsSet()) _txtSubtitle->SetColor(deck->_colorSubtitle._pColor());
    ShowPicture(_imgTinBase, deck->_tinBaseRender);
    ShowPicture(_imgTinLid, deck->_pTinLidRenderForCurrentLocale());
    if (const ImageDefinitionData* symbols = deck->_pImageDefinitionData()) {
        const auto& definitions = symbols->_pImageDefinitions();
        // Stops at the shorter list, so with 8 slots and 10 definitions the last two definitions
        // go unused.
        for (size_t i = 0; i < _imgSymbols.size() && i < definitions.size(); ++i) {
            ShowPicture(_imgSymbols[i], definitions[i]._pSprite());
            if (i < _imgSymbolOutlines.size()) ShowPicture(_imgSymbolOutlines[i], definitions[i]._pSpriteButton());
        }
    }
    ClearRewards();
    if (_rewardsContainer)
        for (const RewardDisplay& reward : RewardManager::GetCachedRewards(eRewardSource::DECK_COMPLETE))
            if (SceneObject* object = UIData::GetRewardTemplateInstance(&reward, *_rewardsContainer, true, true))
                if (auto* visual = object->GetComponent<RewardBase>()) {
                    // Only the moving part is switched off, and AnimationEvent_ShowRewards
                    // switches it on again.
                    if (RectTransform* moving = visual->_pRectTransAnim()) moving->Object().SetActive(false);
                    _rewards.push_back(visual);
                }
    if (_rewardsPanel) _rewardsPanel->SetActive(!_rewards.empty());
}

bool ScreenPopupDeckComplete::RewardsPanelShown() const {
    return _rewardsPanel && _rewardsPanel->IsActiveSelf();
}

void ScreenPopupDeckComplete::OnShowScreen() {
    ScreenBaseProject<ScreenPopupDeckComplete>::OnShowScreen();
    if (!_anim) return;
    // Holds the clip's first frame through the wait, so the finished pose does not flash before
    // the animation starts.
    _anim->Sample(kClip, 0);
    Ref<ScreenPopupDeckComplete> self(this);
    Tweens::DelayedCall(0.25, [self] {
        // The popup may have been destroyed or hidden during the wait.
        if (ScreenPopupDeckComplete* popup = self.Get(); popup && popup->_pIsShowing()) popup->_anim->Play(kClip);
    });
}

void ScreenPopupDeckComplete::AnimationEvent_ShowRewards() {
    if (!RewardsPanelShown()) return;
    for (size_t i = 0; i < _rewards.size(); ++i) {
        RectTransform* moving = _rewards[i]->_pRectTransAnim();
        if (!moving) continue;
        SceneObject& part = moving->Object();
        part.SetLocalScale(0.0f);
        // Each reward starts 0.1 s after the one before, so the third starts at 0.2 s and reaches
        // full size at 0.5 s. Its scale is already zero when it is switched on.
        Tweens::DelayedCall(0.1 * static_cast<double>(i), [ref = Ref<SceneObject>(&part)] {
            if (SceneObject* shown = ref.Get()) {
                shown->SetActive(true);
                Tweens::Scale(*shown, 1, 0.3).SetEase(Ease::OutBack);
            }
        });
    }
}

void ScreenPopupDeckComplete::OnBtnCollect() {
    // Ignores taps while the popup is not interactable, so these cannot flush the rewards.
    if (!IsPopupInteractable()) return;
    RewardManager::FlushRewards(eRewardSource::DECK_COMPLETE);
    ClosePopup();
}

void ScreenPopupDeckComplete::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupDeckComplete>::OnScreenExitComplete();
    // Waits for the exit to finish, so the rewards stay visible while the popup leaves.
    ClearRewards();
}
