// The daily features and the event seasons, drawn as a player finds them: on the day Easter runs, its home and its
// popups, the quests half done, and the screens' entrances played out before the picture.
#include "app/drive/drive_screens.h"
#include "app/drive/gallery_states.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/quests/controller_daily_quests.h"
#include "features/seasons/screen_popup_event_season_ended.h"
#include "features/seasons/screen_popup_new_event_season.h"
#include "services/time/internet_time.h"

namespace GalleryStates {

namespace {

// Easter runs, alone, whatever the day; its announcement counts as seen, so that it covers no other screen.
EventSeasonSaveData* Easter() {
    GameData::ForceOnlyEventSeasonActive(eEventSeason::EASTER_2024);
    EventSeason* easter = GameData::GetEventSeason(eEventSeason::EASTER_2024);
    if (!easter) return nullptr;
    // Twelve days left, as in the middle of the season.
    const DateTime now = InternetTime::_pFallbackNowUtc();
    easter->_overrideStartTime = now.AddDays(-14);
    easter->_overrideEndTime = now.Date().AddDays(12);
    EventSeasonSaveData& record = easter->GetPlayerSaveData();
    record.SetHasNewEventSeasonPopupShown(true, false);
    return &record;
}

}  // namespace

void InstallDaily() {
    // The hub with Easter on, its announcement already seen.
    DriveScreens::SetGalleryFill("ScreenEvents", [] { Easter(); });
    DriveScreens::SetGallerySettle("ScreenEvents", 1);
    DriveScreens::SetGallerySettle("ScreenDailySpin", 1.5);
    // One quest done and waiting, one under way.
    DriveScreens::SetGalleryFill("ScreenPopupDailyQuests", [] {
        const auto& quests = ControllerDailyQuests::_pActiveQuests();
        if (quests.size() < 2 || quests[0]->_pIsComplete()) return;
        quests[0]->ForceComplete();
        quests[1]->AddProgress();
    });
    // Long enough for the "all quests" toast to come to rest and take its step.
    DriveScreens::SetGallerySettle("ScreenPopupDailyQuests", 2.5);
    // Easter's home on a later visit, with some eggs gathered.
    DriveScreens::SetGalleryFill("ScreenEventSeasonHome", [] {
        if (EventSeasonSaveData* record = Easter()) {
            record->SetHasHomeScreenInfoPopupShown(true, false);
            if (record->_pNumOwnedCollectables() == 0) record->AddToOwnedCollectables(12, false);
        }
        if (auto* home = ScreenEventSeasonHome::_pInstance())
            home->_pEventSeasonToLoadOnShowScreen(eEventSeason::EASTER_2024);
    });
    DriveScreens::SetGallerySettle("ScreenEventSeasonHome", 1.5);
    DriveScreens::SetGalleryFill("ScreenPopupNewEventSeason", [] {
        Easter();
        if (auto* popup = ScreenPopupNewEventSeason::_pInstance())
            popup->_pEventSeasonToLoadOnShowScreen(eEventSeason::EASTER_2024);
    });
    DriveScreens::SetGallerySettle("ScreenPopupNewEventSeason", 1);
    DriveScreens::SetGalleryFill("ScreenPopupEventSeasonEnded", [] {
        if (auto* popup = ScreenPopupEventSeasonEnded::_pInstance())
            popup->_pEventSeasonToLoadOnShowScreen(eEventSeason::CHRISTMAS_2023);
    });
    DriveScreens::SetGallerySettle("ScreenPopupEventSeasonEnded", 1);
    // The map's side buttons as a player who has played enough rounds finds them: the spin and gift due.
    DriveScreens::AddGalleryVariant("ScreenMap", "SideButtons", [] {
        for (eFeature feature : {eFeature::DAILY_SPIN, eFeature::DAILY_QUESTS, eFeature::GIFTBOX})
            ControllerPermissions::SetPermission(feature, true, false);
    });
}

}  // namespace GalleryStates
