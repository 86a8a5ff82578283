#pragma once
// The popup that closes an ended season: the collectables gathered, the player's place on the season's board and,
// for a ranked player, the prizes of that place. Taking the prizes pays them, once.
//
//     popup->_pEventSeasonToLoadOnShowScreen(season->_pSeason());
//     facade->ShowPopupOverlay(popup);
#include "content/config/game_enums.h"
#include "features/seasons/season_content_screen.h"
#include "platform/scene/routine.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

#include <string>

class Label;
class LeaderboardEntryDisplayOnline;
class LeaderboardResultsReader;
class ProjectButton;
struct EventSeason;

class ScreenPopupEventSeasonEnded : public SeasonContentScreen<ScreenPopupEventSeasonEnded> {
public:
    void BuildLayout();
    void OnAddressedAssetInstantiated(SceneObject& instance) override;

private:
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
    LeaderboardEntryDisplayOnline* _leaderboardEntryPlayer = nullptr;
    ProjectButton* _btnCollect = nullptr;
    RectTransform* _rectPanel = nullptr;
    LeaderboardResultsReader* _reader = nullptr;
    ScreenPopupEventSeasonEnded* _popup = nullptr;

    // The panel's height, and the room at its foot for Collect: the panel ends 150 units below its last piece, the
    // player's row or Collect a little below it, as other popups end below theirs.
    static constexpr float kHeight = 1278, kCollectRoom = 240, kCollectFoot = 150 - 70;

protected:
    void OnUpdate() override;

private:
    // Shows or hides Collect; without it the panel ends below the player's row, with no empty band at its foot.
    void ShowCollect(bool show, bool interactable);
    static Routine Prizes(Ref<ScreenPopupEventSeasonEnded_Content> content, std::string rewardId);

    const EventSeason* _season = nullptr;
    bool _requestedScores = false;
    bool _processedScores = false;
    std::string _playerRewardID;
    int _playerRewardCoins = 0;
};
