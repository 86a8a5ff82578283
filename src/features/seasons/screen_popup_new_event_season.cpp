/*
 * Announces a season and leads to its home. Once the content is instantiated, it receives the
 * popup and the season, and the popup is recorded as shown in the player's save data. SetEvent
 * fills in the season's name and starts a timer that refreshes the time left each second and
 * closes the popup when the season is no longer active. Go hands the season to the home and
 * changes screens under a transition cover.
 */
#include "features/seasons/screen_popup_new_event_season.h"

#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/seasons/season_content.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

#include <algorithm>

void ScreenPopupNewEventSeason::OnAddressedAssetInstantiated(SceneObject& instance) {
    ScreenBaseProject<ScreenPopupNewEventSeason>::OnAddressedAssetInstantiated(instance);
    if (auto* content = instance.GetComponent<ScreenPopupNewEventSeason_Content>()) {
        content->_popup = this;
        content->SetEvent(_eventSeasonToLoadOnShowScreen);
    }
    // Recorded when the content arrives, not when the popup is closed, so leaving it in any way
    // still counts as having seen it.
    ControllerPlayerProfile::GetEventSeasonSaveData(_eventSeasonToLoadOnShowScreen)
        .SetHasNewEventSeasonPopupShown(true, true);
}

void ScreenPopupNewEventSeason::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node(Object()).Fill();
    SetContentReferences(&SeasonContent::NewSeasonReference);
}

void ScreenPopupNewEventSeason_Content::SetEvent(eEventSeason season) {
    _seasonId = season;
    _season = GameData::GetEventSeason(season);
    if (_txtSubtitle) {
        std::string text = ProjectLocalisationFacade::GetLocalisedText("Notifications.SeasonEvent.Body");
        if (size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, ContentText::EventSeasonName(EnumInt(season)));
        _txtSubtitle->SetText(text);
    }
    // The old timer is cancelled first, or a second SetEvent would leave two running. The new one
    // fires at once and then each second.
    CancelInvoke(&ScreenPopupNewEventSeason_Content::UpdateEndsIn);
    InvokeRepeating(&ScreenPopupNewEventSeason_Content::UpdateEndsIn, 0, 1);
}

void ScreenPopupNewEventSeason_Content::UpdateEndsIn() {
    if (!_txtEndsIn) return;
    if (!_season) {
        _txtEndsIn->SetText("");
        return;
    }
    _txtEndsIn->SetText(GlobalDefines::TimeSpanToFormattedTimeString(std::max(_season->_pEndsIn(), TimeSpan::Zero())));
    // If the popup can't be closed at this tick, for example, the next one a second later tries
    // again.
    if (!_season->_pIsActive() && _popup && _popup->IsPopupInteractable()) _popup->ClosePopup();
}

void ScreenPopupNewEventSeason_Content::OnBtnGo() {
    if (!_popup || !_popup->IsPopupInteractable()) return;
    // The home must know its season before the cover's callback shows it, since that callback
    // passes no season.
    if (auto* home = ScreenEventSeasonHome::_pInstance()) home->_pEventSeasonToLoadOnShowScreen(_seasonId);
    auto* cover = ScreenPopupTransition::_pInstance();
    if (!cover) return;
    cover->Configure(
        std::nullopt,
        [] {
            // Captures nothing and looks both screens up when it runs, so it holds no pointer
            // across the transition.
            if (ScreenFacade* facade = ScreenFacade::Instance())
                facade->ShowScreen(ScreenEventSeasonHome::_pInstance(), false, true);
        },
        true);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
}

void ScreenPopupNewEventSeason_Content::OnBtnClose() {
    if (_popup && _popup->IsPopupInteractable()) _popup->ClosePopup();
}
