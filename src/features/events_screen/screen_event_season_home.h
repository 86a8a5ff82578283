#pragma once
// The full screen of one event season: its boss round, the collectables counter, the reward track, the season's
// leaderboard and its countdown. The season's own look is content loaded when the screen shows, one template a
// season; the behaviour sits in the content's `ScreenEventSeasonHome_Content`.
//
//     home->_pEventSeasonToLoadOnShowScreen(eEventSeason::EASTER_2024);
//     ScreenFacade::Instance()->ShowScreen(home, false, true);
#include "content/config/game_enums.h"
#include "gameplay/cards/card_set_types.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string_view>

class ProjectButton;
class ScreenEventSeasonHome_Content;

class ScreenEventSeasonHome : public ScreenBaseProject<ScreenEventSeasonHome> {
public:
    static constexpr std::string_view LOG_TAG = "[ScreenEventSeasonHome] ";

    // Whether the game holds the home's content for that season.
    static bool HasContentForSeason(eEventSeason season);
    static const AssetReference* GetContentAssetRef(eEventSeason season);
    // Collectables won in a boss round that the counter has not yet shown arriving; for this run only.
    static int _pCollectablesToBankFromBoss();
    static void _pCollectablesToBankFromBoss(int count);
    // Starts the active season's boss round behind the card transition; nothing without an active season.
    static void StartEventSeasonGame(std::function<void()> midTransitionAction, eCardSet cardSet, float aiModifier);

    eEventSeason _pEventSeasonToLoadOnShowScreen() const { return _eventSeasonToLoadOnShowScreen; }
    void _pEventSeasonToLoadOnShowScreen(eEventSeason season) { _eventSeasonToLoadOnShowScreen = season; }
    ProjectButton* _pBtnCollectablesCount() const;
    ScreenEventSeasonHome_Content* _pContent() const { return _content.Get(); }
    void JiggleCollectablesCounter();

    void BuildLayout();

    const AssetReference* GetAddressedAssetToLoadOnShowScreen() override;
    void OnAddressedAssetInstantiated(SceneObject& instance) override;

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    AssetReference _contentAssetRef_Christmas2023;
    AssetReference _contentAssetRef_Easter2024;
    AssetReference _contentAssetRef_Halloween2024;
    AssetReference _contentAssetRef_Valentines2024;
    AssetReference _contentAssetRef_NewYears2024;
    eEventSeason _eventSeasonToLoadOnShowScreen = eEventSeason::CHRISTMAS_2023;
    Ref<ScreenEventSeasonHome_Content> _content;
};
