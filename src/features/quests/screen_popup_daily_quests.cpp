#include "features/quests/screen_popup_daily_quests.h"

#include "content/config/global_defines.h"
#include "features/common/reward_reveal.h"
#include "features/quests/controller_daily_quests.h"
#include "features/quests/daily_quest_button.h"
#include "features/quests/daily_quest_progress_toast.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/layout/landscape_manager.h"

#include <algorithm>
#include <memory>

namespace {

using C = ControllerDailyQuests;

bool BonusDue() {
    return !C::_pActiveQuests().empty() && C::_pAreAllQuestsClaimed() && !C::_pHasClaimedAllCompleteBonus();
}

}  // namespace

void ScreenPopupDailyQuests::PlaceBonusToast() {
    // Over the middle of an upright layout the toast rests below the player's strip, above the panel's title, and a
    // little right of the middle where the layout is too narrow for it to clear the back button there. A landscape
    // game's layout, low or nearly square, has too little room above the title, but has it beside the panel: the
    // toast rests at its left, a little smaller, and below the back button's lowest place. A portrait game in a wide
    // window lays out a full height, and keeps the middle.
    RectTransform* panel = _bonusToast->_animRoot;
    RectTransform* holder = _bonusToast->Object().GetComponent<RectTransform>();
    const CanvasFrame* frame = _pUiCamera();
    if (!panel || !holder || !_rectPopup || !frame) return;
    using Back = BackButtonPlace;
    // Beside the panel the toast keeps as much room from it as it keeps from the title above an upright panel, and
    // is as much smaller as keeps its words at the smallest size text is drawn at.
    constexpr float kBesideScale = 0.875f, kGap = 30, kFromPanel = 45;
    const bool beside = LandscapeManager::_pLaysOutWide();
    const float width = panel->SizeDelta().x;
    const float clearOfBack = Back::kLeft + Back::kSize + kGap - (frame->layout.width - width) / 2;
    const float x =
        beside ? -(_rectPopup->SizeDelta().x + width * kBesideScale) / 2 - kFromPanel : std::max(0.0f, clearOfBack);
    panel->SetAnchoredPosition({x, panel->AnchoredPosition().y});
    panel->Object().SetLocalScale(Vector3(beside ? kBesideScale : 1));
    if (!beside) return;
    // Lowered, it waits out of sight as far above the window's top as before.
    const float top = -holder->OffsetMax().y;
    const float belowBack = Back::kTop + Back::kSize + Back::kLowerInLandscape + kGap;
    if (top >= belowBack) return;
    holder->SetOffsetMax({holder->OffsetMax().x, -belowBack});
    _bonusToast->_hiddenY += belowBack - top;
}

void ScreenPopupDailyQuests::OnShowScreen() {
    ScreenBaseProject<ScreenPopupDailyQuests>::OnShowScreen();
    // A popup that was killed during a claim left this set; a new showing starts free to close.
    _preventClosePopup = false;
    RefreshRows();
    C::_OnNewDailyQuestsSet().Subscribe(*this, [this] {
        RefreshRows();
        RefreshTimer();
        _lastSeenNumCompleteQuests = 0;
    });
    InvokeRepeating(&ScreenPopupDailyQuests::RefreshTimer, 0, 1);
    if (_bonusToast) {
        _bonusToast->Object().SetActive(false);
        PlaceBonusToast();
    }
    const int newlyComplete = C::_pNumCompleteQuests() - _lastSeenNumCompleteQuests;
    // The popup is not yet active here, so the toast's start waits on the game's clock.
    if (newlyComplete > 0)
        Tweens::DelayedCall(0.75, [self = Ref<ScreenPopupDailyQuests>(this), newlyComplete] {
            if (self) self->ShowBonusToast(newlyComplete);
        });
    _lastSeenNumCompleteQuests = C::_pNumCompleteQuests();
}

void ScreenPopupDailyQuests::OnExitScreen() {
    ScreenBaseProject<ScreenPopupDailyQuests>::OnExitScreen();
    C::_OnNewDailyQuestsSet().UnsubscribeAll(*this);
    CancelInvoke(&ScreenPopupDailyQuests::RefreshTimer);
    _preventClosePopup = false;
}

void ScreenPopupDailyQuests::ShowBonusToast(int newlyComplete) {
    if (!_bonusToast || !_pIsShowing()) return;
    auto bonus = std::make_shared<ActiveDailyQuest>(
        C::_pNumCompleteQuests(), static_cast<int>(C::_pActiveQuests().size()),
        ProjectLocalisationFacade::GetLocalisedText("DailyQuestBonus.CompleteAllQuests"), 0);
    _bonusToast->DoSequence(std::move(bonus), newlyComplete);
}

void ScreenPopupDailyQuests::RefreshRows() {
    const auto& quests = C::_pActiveQuests();
    for (size_t i = _buttons.size(); i-- > 0;) {
        const bool shown = i < quests.size();
        _buttons[i]->Object().SetActive(shown);
        if (shown) _buttons[i]->SetQuest(*quests[i]);
    }
}

void ScreenPopupDailyQuests::RefreshTimer() {
    if (!_txtEndsIn) return;
    const char* key = C::_pAreAllQuestsComplete() ? "General.NewQuestsIn" : "General.EndsIn";
    _txtEndsIn->SetText(ProjectLocalisationFacade::GetLocalisedText(key) + "\n<#FFFFFF>" +
                        GlobalDefines::TimeSpanToFormattedTimeString(C::_pTimeUntilNewQuests()));
}

void ScreenPopupDailyQuests::OnBtnClose() {
    if (IsPopupInteractable() && !_preventClosePopup) ClosePopup();
}

void ScreenPopupDailyQuests::OnBtnQuest(DailyQuestButton& row) {
    if (!IsPopupInteractable() || row._pMode() != DailyQuestButton::eMode::READY_TO_CLAIM || !row._pQuest()) return;
    row._pInteractable(false);
    StartRoutine(ClaimSequence(&row, true));
}

Routine ScreenPopupDailyQuests::ClaimSequence(DailyQuestButton* row, bool byPlayer) {
    ScreenLayerPlayerInfoStrip* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    const bool stripShown = strip && strip->_pIsShowing();
    row->_pQuest()->Claim(!stripShown, byPlayer);
    if (BonusDue()) _preventClosePopup = true;
    if (stripShown && row->_pTransCoin()) {
        auto landed = std::make_shared<bool>(false);
        const Corners corners = row->_pTransCoin()->WorldCorners();
        strip->CoinExplosion(row->_pQuest()->_pCoins(), 20, (corners[0] + corners[2]) * 0.5f,
                             [landed] { *landed = true; });
        co_await Until([landed] { return *landed; });
    }
    co_await Seconds(1);
    row->SetMode(DailyQuestButton::eMode::CLAIMED);
    co_await While([] { return RewardReveal::IsShowing(); });
    if (BonusDue()) C::ClaimAllQuestsCompleteBonus(true, byPlayer);
    _preventClosePopup = false;
    RefreshTimer();
}
