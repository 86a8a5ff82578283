#pragma once
// The popup that announces a season as it begins: the season's own content, its name and the time it has left,
// and the way to its home. It closes by itself if the season ends while it shows.
//
//     popup->_pEventSeasonToLoadOnShowScreen(eEventSeason::EASTER_2024);
//     if (ScreenPopupNewEventSeason::HasContentForSeason(eEventSeason::EASTER_2024)) facade->ShowPopupOverlay(popup);
#include "content/config/game_enums.h"
#include "features/seasons/season_content_screen.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

class Label;
struct EventSeason;

class ScreenPopupNewEventSeason : public SeasonContentScreen<ScreenPopupNewEventSeason> {
public:
    void BuildLayout();
    void OnAddressedAssetInstantiated(SceneObject& instance) override;

private:
};

// The behaviour of a new-season popup's content.
class ScreenPopupNewEventSeason_Content : public Component, public IOnShowScreen {
public:
    void SetEvent(eEventSeason season);
    void UpdateEndsIn();
    void OnBtnClose();
    void OnBtnGo();
    void OnShowScreen() override {}

    Label* _txtSubtitle = nullptr;
    Label* _txtEndsIn = nullptr;
    ScreenPopupNewEventSeason* _popup = nullptr;

private:
    const EventSeason* _season = nullptr;
    eEventSeason _seasonId = eEventSeason::CHRISTMAS_2023;
};
