#pragma once
// The popup that closes an ended season: the collectables gathered, the player's place on the season's board and,
// for a ranked player, the prizes of that place. Taking the prizes pays them, once.
//
//     popup->_pEventSeasonToLoadOnShowScreen(season->_pSeason());
//     facade->ShowPopupOverlay(popup);
#include "content/config/game_enums.h"
#include "platform/scene/routine.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

#include <string>

class Label;
class LeaderboardResultsReader;
class ProjectButton;
struct EventSeason;

class ScreenPopupEventSeasonEnded : public ScreenBaseProject<ScreenPopupEventSeasonEnded> {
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

// The behaviour of a season-ended popup's content.
class ScreenPopupEventSeasonEnded_Content : public Component, public IOnShowScreen {
public:
    void SetEvent(eEventSeason season);
    void UpdateScores(bool showUnranked);
    void OnBtnClose();
    void OnBtnPrizes();
    void OnShowScreen() override;

    Label* _txtTotalCollectables = nullptr;
    Label* _txtCurrentRank = nullptr;
    SceneObject* _playerRow = nullptr;
    Label* _txtRowRank = nullptr;
    Label* _txtRowName = nullptr;
    Label* _txtRowScore = nullptr;
    Label* _txtRowCoins = nullptr;
    ProjectButton* _btnCollect = nullptr;
    LeaderboardResultsReader* _reader = nullptr;
    ScreenPopupEventSeasonEnded* _popup = nullptr;

protected:
    void OnUpdate() override;

private:
    static Routine Prizes(Ref<ScreenPopupEventSeasonEnded_Content> content, std::string rewardId);

    const EventSeason* _season = nullptr;
    bool _requestedScores = false;
    bool _processedScores = false;
    std::string _playerRewardID;
    int _playerRewardCoins = 0;
};
