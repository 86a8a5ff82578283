#pragma once
// The popup that announces a season as it begins: the season's own content, its name and the time it has left,
// and the way to its home. It closes by itself if the season ends while it shows.
//
//     popup->_pEventSeasonToLoadOnShowScreen(eEventSeason::EASTER_2024);
//     if (ScreenPopupNewEventSeason::HasContentForSeason(eEventSeason::EASTER_2024)) facade->ShowPopupOverlay(popup);
#include "content/config/game_enums.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

class Label;
struct EventSeason;

class ScreenPopupNewEventSeason : public ScreenBaseProject<ScreenPopupNewEventSeason> {
public:
    static bool HasContentForSeason(eEventSeason season);
    static const AssetReference* GetContentAssetRef(eEventSeason season);
    eEventSeason _pEventSeasonToLoadOnShowScreen() const { return _eventSeasonToLoadOnShowScreen; }
    void _pEventSeasonToLoadOnShowScreen(eEventSeason season) { _eventSeasonToLoadOnShowScreen = season; }

    void BuildLayout();
    const AssetReference* GetAddressedAssetToLoadOnShowScreen() override;
    void OnAddressedAssetInstantiated(SceneObject& instance) override;

private:
    AssetReference _contentAssetRef_Christmas2023, _contentAssetRef_Easter2024, _contentAssetRef_Halloween2024,
        _contentAssetRef_Valentines2024, _contentAssetRef_NewYears2024;
    eEventSeason _eventSeasonToLoadOnShowScreen = eEventSeason::CHRISTMAS_2023;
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
