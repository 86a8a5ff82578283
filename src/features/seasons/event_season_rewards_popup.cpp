/*
 * Turns a season's tier list into a column of buttons and keeps them in step with the player's
 * save data. SetSeason has to run first, since it stores the season and save data that the other
 * steps read and makes one button a tier. Show then refreshes the states, and the end of its clip
 * asks ShowNextTip for a hint. A press hands the rewards to RewardManager, records the tier and
 * opens the reveal. Hiding ends in OnAnimOutComplete, which deactivates the panel.
 */
#include "features/seasons/event_season_rewards_popup.h"

#include "content/collections/reward_manager.h"
#include "content/lessons/lesson_hooks.h"
#include "content/profile/event_season_save_data.h"
#include "features/common/reward_reveal.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"

// --- A tier's button ---

void EventSeasonRewardButton::SetTier(const EventSeason::CollectablesRewardTierData& tier) {
    // Only the address is kept, so the season's tier data has to outlive the button.
    _tier = &tier;
    if (_icon && !tier._rewardsPopupIcon.empty()) _icon->SetPicture(tier._rewardsPopupIcon);
    if (_txtMilestone) {
        std::string text = Text(_locNodeMilestone);
        // Only the first "{0}" is replaced, 3 being its length; a text without it is shown as it
        // stands.
        if (size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(tier._numRequiredCollectables));
        _txtMilestone->SetText(text);
    }
}

RectTransform* EventSeasonRewardButton::_pCentre() const {
    // May be null, and the tip then shows its message without a pointing hand.
    return _icon ? &_icon->Rect() : nullptr;
}

void EventSeasonRewardButton::SetState(eState state) {
    _state = state;
    if (_label) {
        // The label's own colour is saved before the first change, so that a later return to
        // Unavailable can restore it.
        if (!_colourUnclaimed) _colourUnclaimed = _label->GetColor();
        _label->SetColor(state == eState::Claimable ? _colourClaimable
                         : state == eState::Claimed ? _colourClaimed
                                                    : *_colourUnclaimed);
    }
    if (_claimableOverlay) _claimableOverlay->SetActive(state == eState::Claimable);
    if (_tick) _tick->SetActive(state == eState::Claimed);
    if (_icon) _icon->SetAlpha(state == eState::Claimed ? 0.5f : 1);
    if (_button) _button->_pInteractable(state == eState::Claimable);
    if (!_animation) return;
    if (state == eState::Claimable) {
        _animation->Stop(true);
        _animation->Play("Claimable");
    } else {
        // Stopping alone could leave the button at some size in mid-pulse; sampling the clip's
        // start puts it back at rest.
        _animation->Stop(true);
        _animation->Sample("Claimable", 0);
    }
}

void EventSeasonRewardButton::OnScreenExitComplete() {
    // The icons are baked pictures that the atlas keeps; there is no load of them to give back.
}

// --- The tip ---

void EventSeasonRewardsPopupTip::Show(const std::string& message, RectTransform* fingerLocation) {
    Object().SetActive(true);
    if (_txtMessage) _txtMessage->SetText(message);
    if (_animation) {
        _animation->Stop(true);
        _animation->Play("Show");
    }
    // A hand left from an earlier Show goes first, so two tips in a row don't leave two hands on
    // the screen.
    DismissFinger();
    _showsFinger = fingerLocation != nullptr;
    if (fingerLocation) _finger = LessonHooks::Get().showFinger(fingerLocation->Object());
}

void EventSeasonRewardsPopupTip::OnAnimShowComplete() {
    if (_animation) _animation->Play("Idle");
}

void EventSeasonRewardsPopupTip::Hide() {
    // A tip that is already off is left alone, so callers can hide it without checking.
    if (!Object().IsActiveSelf()) return;
    if (_animation)
        _animation->Play("Hide");
    else
        OnAnimHideComplete();
}

void EventSeasonRewardsPopupTip::OnAnimHideComplete() {
    Object().SetActive(false);
}

void EventSeasonRewardsPopupTip::DismissFinger() {
    if (Component* finger = _finger.Get()) LessonHooks::Get().dismissFinger(*finger);
    _finger.Reset();
}

// Runs the clean-up for a tip that goes away without its hide clip too: the hand is dismissed and
// the idle bob is put back at its start.
void EventSeasonRewardsPopupTip::OnDisable() {
    DismissFinger();
    _showsFinger = false;
    if (_animation) _animation->Sample("Idle", 0);
}

// --- The track ---

void EventSeasonRewardsPopup::SetSeason(const EventSeason& season) {
    // Meant to be called once a popup, because each call adds another set of copies to the button
    // list.
    _season = &season;
    _saveData = &season.GetPlayerSaveData();
    if (!_buttonTemplate) return;
    SceneObject& templateObject = _buttonTemplate->Object();
    // The template is active while it is copied and hidden again afterwards, so that only the
    // copies show in the list.
    templateObject.SetActive(true);
    SceneObject* parent = templateObject.Parent();
    for (const auto& tier : season._pCollectablesRewardTiers()) {
        SceneObject* copy = Templates::Clone(templateObject, parent);
        if (!copy) continue;
        auto* button = copy->GetComponent<EventSeasonRewardButton>();
        if (!button) continue;
        button->SetTier(tier);
        if (button->_button) button->_button->_id = "SEASON_TIER_" + std::to_string(tier._tier);
        if (button->_button) button->_button->_OnClick.Subscribe(*this, [this, button] { OnBtnRewardButton(*button); });
        _buttons.push_back(button);
    }
    templateObject.SetActive(false);
}

void EventSeasonRewardsPopup::RefreshStates() {
    if (!_saveData) return;
    const int owned = _saveData->_pNumOwnedCollectables();
    const int claimed = _saveData->_pHighestClaimedCollectablesTier();
    // With 25 owned and tier 1 claimed, a tier 1 needing 10 is Claimed, a tier 2 needing 20 is
    // Claimable and a tier 3 needing 30 is Unavailable.
    for (EventSeasonRewardButton* button : _buttons) {
        const auto* tier = button->_pTier();
        if (!tier) continue;
        button->SetState(owned < tier->_numRequiredCollectables ? EventSeasonRewardButton::eState::Unavailable
                         : claimed < tier->_tier                ? EventSeasonRewardButton::eState::Claimable
                                                                : EventSeasonRewardButton::eState::Claimed);
    }
    if (_txtTotal) _txtTotal->SetText(std::to_string(owned));
}

void EventSeasonRewardsPopup::Show() {
    if (_isShowing) return;
    _isShowing = true;
    Object().SetActive(true);
    if (_animation) {
        _animation->Stop(true);
        _animation->Play("Show");
    }
    RefreshStates();
    // The tip is switched off without a clip here; the end of the show clip brings up the right
    // one through OnAnimInComplete.
    if (_tip) _tip->Object().SetActive(false);
    SoundFacade::PlayOneShot("GUI_POPUP_IN", 0.15f);
}

EventSeasonRewardButton* EventSeasonRewardsPopup::GetNextClaimableButton() const {
    if (!_saveData) return nullptr;
    for (EventSeasonRewardButton* button : _buttons)
        if (button->_pTier() && _saveData->IsTierClaimable(*button->_pTier())) return button;
    return nullptr;
}

void EventSeasonRewardsPopup::ShowNextTip() {
    if (!_tip || !_saveData || !_season) return;
    // The order is the priority: the one-time introduction, then a reward that waits, then the
    // season's end, then nothing to claim yet. A running season with every reward claimed gets no
    // tip.
    if (!_saveData->_pHasRewardsPopupIntroTipShown()) {
        _saveData->SetHasRewardsPopupIntroTipShown(true, true);
        _tip->Show(Text(_locNodeIntroTip), nullptr);
    } else if (EventSeasonRewardButton* next = GetNextClaimableButton()) {
        _tip->Show(Text(_locNodeClaimRewardTip), next->_pCentre());
    } else if (_season->_pIsEnded()) {
        _tip->Show(Text(_locNodeSeasonEnded), nullptr);
    } else if (!_saveData->HasClaimedAllRewards()) {
        _tip->Show(Text(_locNodeNoRewardsToClaim), nullptr);
    }
}

void EventSeasonRewardsPopup::OnBtnRewardButton(EventSeasonRewardButton& pressed) {
    const auto* tier = pressed._pTier();
    if (!tier || !_saveData || pressed._pState() != EventSeasonRewardButton::eState::Claimable) return;
    // Every reached tier up to the one pressed that was not taken yet is taken now, each once, and all of their
    // rewards are revealed together.
    const int from = _saveData->_pHighestClaimedCollectablesTier();
    const int owned = _saveData->_pNumOwnedCollectables();
    RewardManager::InitRewards();
    for (EventSeasonRewardButton* button : _buttons) {
        const auto* other = button->_pTier();
        // With tier 2 claimed and tier 5 pressed, tiers 3, 4 and 5 pass and are parsed. The
        // earlier claim is read before the loop, and the new one is recorded once after it.
        if (!other || other->_tier <= from || other->_tier > tier->_tier || owned < other->_numRequiredCollectables)
            continue;
        RewardManager::ParseRewards(other->_rewardID, eRewardSource::SEASONAL_COLLECTABLES);
        button->SetState(EventSeasonRewardButton::eState::Claimed);
    }
    _saveData->ClaimCollectablesTier(tier->_tier, true);
    if (_tip) _tip->Hide();
    RewardReveal::Show(eRewardSource::SEASONAL_COLLECTABLES);
}

void EventSeasonRewardsPopup::OnBtnClose() {
    if (_isAnimatingOut) return;
    Hide();
}

void EventSeasonRewardsPopup::Hide() {
    if (!_isShowing) return;
    // The two flags change before the clip starts, so a second Hide or a press on Close during it
    // is ignored.
    _isShowing = false;
    _isAnimatingOut = true;
    if (_tip) _tip->Hide();
    SoundFacade::PlayOneShot("GUI_POPUP_OUT", 0.15f);
    if (_animation)
        _animation->Play("Hide");
    else
        OnAnimOutComplete();
}

void EventSeasonRewardsPopup::OnAnimOutComplete() {
    Object().SetActive(false);
}

void EventSeasonRewardsPopup::OnDisable() {
    // Also covers a panel switched off from outside in mid-clip: with _isShowing left true, the
    // next Show would return at once.
    _isAnimatingOut = false;
    _isShowing = false;
}
