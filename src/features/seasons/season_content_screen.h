#pragma once
// A screen whose look is one content template a season, loaded as it shows: the season's home, the new-season
// popup and the season-ended popup. It holds one reference a season and the season to show next, and hands the
// screen framework the reference of that season.
//
//     class ScreenPopupNewEventSeason : public SeasonContentScreen<ScreenPopupNewEventSeason> { ... };
//     SetContentReferences(&SeasonContent::NewSeasonReference);   // in BuildLayout
#include "content/config/game_enums.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

template <typename T>
class SeasonContentScreen : public ScreenBaseProject<T> {
public:
    // The shown screen's reference for that season; none before the screen exists.
    static const AssetReference* GetContentAssetRef(eEventSeason season) {
        T* screen = T::_pInstance();
        if (!screen) return nullptr;
        switch (season) {
            case eEventSeason::CHRISTMAS_2023: return &screen->_contentAssetRef_Christmas2023;
            case eEventSeason::EASTER_2024: return &screen->_contentAssetRef_Easter2024;
            case eEventSeason::HALLOWEEN_2024: return &screen->_contentAssetRef_Halloween2024;
            case eEventSeason::VALENTINES_2024: return &screen->_contentAssetRef_Valentines2024;
            case eEventSeason::NEWYEARS_2024: return &screen->_contentAssetRef_NewYears2024;
        }
        return nullptr;
    }
    // Whether the game holds this screen's content for that season.
    static bool HasContentForSeason(eEventSeason season) {
        const AssetReference* reference = GetContentAssetRef(season);
        return reference && reference->RuntimeKeyIsValid();
    }

    eEventSeason _pEventSeasonToLoadOnShowScreen() const { return _eventSeasonToLoadOnShowScreen; }
    void _pEventSeasonToLoadOnShowScreen(eEventSeason season) { _eventSeasonToLoadOnShowScreen = season; }

    const AssetReference* GetAddressedAssetToLoadOnShowScreen() override {
        if (!HasContentForSeason(_eventSeasonToLoadOnShowScreen))
            Log::Error("{} - Can't display content - No asset ref set up for event season {}", TypeShortName<T>(),
                       _eventSeasonToLoadOnShowScreen);
        return GetContentAssetRef(_eventSeasonToLoadOnShowScreen);
    }

protected:
    // Gives every season the reference that `reference` names for it.
    void SetContentReferences(AssetReference (*reference)(eEventSeason season)) {
        _contentAssetRef_Christmas2023 = reference(eEventSeason::CHRISTMAS_2023);
        _contentAssetRef_Easter2024 = reference(eEventSeason::EASTER_2024);
        _contentAssetRef_Halloween2024 = reference(eEventSeason::HALLOWEEN_2024);
        _contentAssetRef_Valentines2024 = reference(eEventSeason::VALENTINES_2024);
        _contentAssetRef_NewYears2024 = reference(eEventSeason::NEWYEARS_2024);
    }

    AssetReference _contentAssetRef_Christmas2023, _contentAssetRef_Easter2024, _contentAssetRef_Halloween2024,
        _contentAssetRef_Valentines2024, _contentAssetRef_NewYears2024;
    eEventSeason _eventSeasonToLoadOnShowScreen = eEventSeason::CHRISTMAS_2023;
};
