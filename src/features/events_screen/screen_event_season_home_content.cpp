/*
 * Drives the season home's loaded content from show to disable. OnShowScreen reads the season and
 * its save data, sets up the widgets and, 0.6 seconds later, leads into either the first-visit
 * info or the flight of collectables from the boss. A one-second repeat runs the countdown while
 * the season is active and switches everything to the ended look once it is over. Delayed
 * callbacks hold a Ref to this component and test it first, because the content can be gone before
 * they fire.
 */
#include "features/events_screen/screen_event_season_home_content.h"

#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/seasons/event_season_boss_popups.h"
#include "features/seasons/event_season_rewards_popup.h"
#include "features/seasons/screen_popup_event_season_ended.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/number_text.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

void ScreenEventSeasonHome_Content::OnShowScreen() {
    _seasonData = GameData::GetEventSeason(_season);
    // An unknown season leaves the content as its layout set it; the other methods check
    // _seasonData or _saveData for this reason.
    if (!_seasonData) return;
    _saveData = &_seasonData->GetPlayerSaveData();
    _ended = false;
    if (_infoPanel) {
        const bool show = !_saveData->_pHasHomeScreenInfoPopupShown() && _seasonData->_pIsActive();
        _infoPanel->Object().SetActive(show);
        // Poses the panel on the first frame of its clip, so that it waits there until
        // OnContentAnimatedIn plays the clip.
        if (show && _infoPanelAnimation) _infoPanelAnimation->Sample("Show", 0);
    }
    if (_rewardsPopup) {
        _rewardsPopup->Object().SetActive(false);
        // The reward track is built once; later shows find its buttons in place and reuse them.
        if (_rewardsPopup->_pButtons().empty()) _rewardsPopup->SetSeason(*_seasonData);
    }
    // The owned total already includes what the boss round won, so the part not yet shown arriving
    // is held back: 120 owned with 15 to bank shows 105. JiggleCollectablesCounter later shows the
    // full 120.
    if (_txtCollectables)
        _txtCollectables->SetText(NumberText::Grouped(_saveData->_pNumOwnedCollectables() -
                                                      ScreenEventSeasonHome::_pCollectablesToBankFromBoss()));
    UpdateRewardsPip();
    // Paired with UnsubscribeAll in OnDisable, which ends the callback's use of this component.
    _saveData->_HighestClaimedCollectablesTierChanged.Subscribe(*this, [this] { UpdateRewardsPip(); });
    if (_bossIntroPopup) _bossIntroPopup->Object().SetActive(false);
    if (_bossLevelInfoPopup) _bossLevelInfoPopup->Object().SetActive(false);
    ApplyActivityState();
    _saveData->UploadScoreToLeaderboard();
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic(_seasonData->_pMusic(), 0, true, false);
    // The content's own entrance: the buttons settle into their idle sway, then the first-visit info or the boss's
    // collectables.
    for (ClipPlayer* animation : {_animationBtnBoss, _animationBtnRewards, _animationBtnLeaderboard})
        if (animation) animation->Play(_animClipEventButtonIdle);
    Tweens::DelayedCall(0.6, [self = Ref<ScreenEventSeasonHome_Content>(this)] {
        if (self) self->OnContentAnimatedIn();
    });
}

void ScreenEventSeasonHome_Content::OnDisable() {
    if (_saveData) _saveData->_HighestClaimedCollectablesTierChanged.UnsubscribeAll(*this);
    CancelInvoke(&ScreenEventSeasonHome_Content::UpdateEndsIn);
}

// Run on show, whenever the highest claimed tier changes and on each jiggle, so the badge follows
// both claims and new collectables.
void ScreenEventSeasonHome_Content::UpdateRewardsPip() {
    if (_btnRewards && _saveData) _btnRewards->_pNotificationCount(_saveData->GetNumClaimableCollectablesRewards());
}

void ScreenEventSeasonHome_Content::ApplyActivityState() {
    const bool active = _seasonData && _seasonData->_pIsActive();
    if (_goEndsIn) _goEndsIn->SetActive(active);
    if (_btnBoss) _btnBoss->Object().SetActive(active);
    if (_goEnded) _goEnded->SetActive(!active);
    // After the season the leaderboard stays only if the profile has an entry for its ID; during
    // the season it is always shown.
    if (_leaderboard)
        _leaderboard->SetActive(
            active || (_seasonData && ControllerPlayerProfile::LeaderboardIDExists(_seasonData->_pLeaderboardID())));
    // Cancelled first, so that calling this again cannot leave two countdown repeats running.
    CancelInvoke(&ScreenEventSeasonHome_Content::UpdateEndsIn);
    if (active) InvokeRepeating(&ScreenEventSeasonHome_Content::UpdateEndsIn, 0, 1);
}

void ScreenEventSeasonHome_Content::UpdateEndsIn() {
    if (!_seasonData) return;
    // Clamped at zero, so a tick that lands just after the end does not show a negative time.
    if (_txtEndsIn)
        _txtEndsIn->SetText(
            GlobalDefines::TimeSpanToFormattedTimeString(std::max(_seasonData->_pEndsIn(), TimeSpan::Zero())));
    // _ended lets the switch below happen once per show. This method repeats only when the season
    // was active at the last ApplyActivityState, so opening a season that is already over does not
    // bring up the ended popup from here.
    if (!_seasonData->_pIsEnded() || _ended) return;
    _ended = true;
    ApplyActivityState();
    if (_infoPanel) _infoPanel->Object().SetActive(false);
    if (_rewardsPopup) _rewardsPopup->Hide();
    if (_bossIntroPopup) _bossIntroPopup->Hide();
    if (_bossLevelInfoPopup) _bossLevelInfoPopup->Hide();
    // Other popups are closed before the ended one is shown, so that it is not closed along with
    // them.
    ScreenBaseProject<>::KillPopUps();
    if (auto* popup = ScreenPopupEventSeasonEnded::_pInstance()) {
        popup->_pEventSeasonToLoadOnShowScreen(_season);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
    }
}

void ScreenEventSeasonHome_Content::OnContentAnimatedIn() {
    if (!_saveData) return;
    // A first visit returns without touching the banked count, so waiting collectables keep for a
    // later show.
    if (!_saveData->_pHasHomeScreenInfoPopupShown()) {
        if (_seasonData && _seasonData->_pIsActive()) {
            Tweens::DelayedCall(0.5, [self = Ref<ScreenEventSeasonHome_Content>(this)] {
                if (self && self->_infoPanelAnimation) self->_infoPanelAnimation->Play("Show");
            });
            // Marked as shown as soon as the panel is scheduled, not when the player closes it.
            _saveData->SetHasHomeScreenInfoPopupShown(true, true);
        }
        return;
    }
    if (const int bank = ScreenEventSeasonHome::_pCollectablesToBankFromBoss(); bank > 0) {
        StreamFromBoss(bank);
        ScreenEventSeasonHome::_pCollectablesToBankFromBoss(0);
    }
}

void ScreenEventSeasonHome_Content::StreamFromBoss(int count) {
    if (!_seasonData || _seasonData->_pCollectablesSprites().empty() || !_bossCentre) return;
    const auto& sprites = _seasonData->_pCollectablesSprites();
    const Vector3 centre = _bossCentre->Object().Position();
    const Vector2 start(centre.x, centre.y);
    // At most ten pictures fly, a fifth of a second apart: a count of 3 starts them at 0, 0.2 and
    // 0.4 seconds, and a count of 25 starts ten, the last at 1.8.
    for (int i = 0; i < std::min(count, 10); ++i) {
        const std::string sprite = sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
        // The sprite and start point are copied into the callback, so the effect does not need
        // this component to be alive.
        Tweens::DelayedCall(i / 5.0, [sprite, start] { UIData::DoCollectableCollectedEffect(sprite, start); });
    }
}

void ScreenEventSeasonHome_Content::JiggleCollectablesCounter() {
    // Shows the whole owned total at once, including anything OnShowScreen held back; it does not
    // count up one by one.
    if (_txtCollectables && _saveData)
        _txtCollectables->SetText(NumberText::Grouped(_saveData->_pNumOwnedCollectables()));
    UpdateRewardsPip();
    if (_collectablesCounterJiggleAnim) {
        // Stopped first, so that a call during a running jiggle starts it over.
        _collectablesCounterJiggleAnim->Stop(true);
        _collectablesCounterJiggleAnim->Play("Jiggle");
    }
}

// --- Buttons ---

void ScreenEventSeasonHome_Content::OnBtnBoss() {
    if (!_saveData || !_bossLevelInfoPopup) return;
    // After the first visit, or when the content has no introduction, the level panel opens
    // directly.
    if (_saveData->_pHasBossIntroPopupShown() || !_bossIntroPopup) {
        _bossLevelInfoPopup->Configure(_seasonData);
        _bossLevelInfoPopup->Show();
        return;
    }
    // Saved before the introduction opens, so leaving midway does not bring it back next time.
    _saveData->SetHasBossIntroPopupShown(true, true);
    // Set before the introduction is switched on, so that the level panel follows when it has
    // animated out.
    _bossIntroPopup->_OnAnimOutComplete = [self = Ref<ScreenEventSeasonHome_Content>(this)] {
        if (!self || !self->_bossLevelInfoPopup) return;
        self->_bossLevelInfoPopup->Configure(self->_seasonData);
        self->_bossLevelInfoPopup->Show();
    };
    _bossIntroPopup->Object().SetActive(true);
}

void ScreenEventSeasonHome_Content::OnBtnRewards() {
    if (_rewardsPopup) _rewardsPopup->Show();
}

void ScreenEventSeasonHome_Content::OnBtnLeaderboard() {
    ScreenPopupOnlineLeaderboard* popup = ScreenPopupOnlineLeaderboard::_pInstance();
    if (!_seasonData || !_saveData || !popup) return;
    // Configured before it is shown, with the season's board and whether the end-of-season rewards
    // have been claimed.
    popup->Configure(_seasonData->_pLeaderboardID(), false, true,
                     _saveData->_pHasClaimedEndOfSeasonLeaderboardRewards());
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
}

void ScreenEventSeasonHome_Content::OnBtnInfo() {
    if (!_infoPanel) return;
    _infoPanel->Object().SetActive(true);
    // Starts from clear, whatever alpha an earlier fade or the first-visit clip left behind.
    _infoPanel->SetAlpha(0);
    Tweens::Fade(*_infoPanel, 1, 0.35).SetEase(Ease::InOutQuad);
}

void ScreenEventSeasonHome_Content::OnBtnHideInfo() {
    if (!_infoPanel) return;
    // The panel stays switched on until the fade ends; switching it off at once would cut the fade
    // short.
    Tweens::Fade(*_infoPanel, 0, 0.35)
        .SetEase(Ease::InOutQuad)
        .OnComplete([self = Ref<ScreenEventSeasonHome_Content>(this)] {
            if (self && self->_infoPanel) self->_infoPanel->Object().SetActive(false);
        });
}
