#pragma once
// The full screen of one event season: its boss round, the collectables counter, the reward track, the season's
// leaderboard and its countdown. The season's own look is content loaded when the screen shows, one template a
// season; the behaviour sits in the content's `ScreenEventSeasonHome_Content`.
//
//     home->_pEventSeasonToLoadOnShowScreen(eEventSeason::EASTER_2024);
//     ScreenFacade::Instance()->ShowScreen(home, false, true);
#include "content/config/card_set_types.h"
#include "content/config/game_enums.h"
#include "features/seasons/season_content_screen.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string_view>

class ProjectButton;
class ScreenEventSeasonHome_Content;

class ScreenEventSeasonHome : public SeasonContentScreen<ScreenEventSeasonHome> {
public:
    static constexpr std::string_view LOG_TAG = "[ScreenEventSeasonHome] ";

    // Collectables won in a boss round that the counter has not yet shown arriving; for this run only.
    static int _pCollectablesToBankFromBoss();
    static void _pCollectablesToBankFromBoss(int count);
    // Starts the active season's boss round behind the card transition; nothing without an active season.
    static void StartEventSeasonGame(std::function<void()> midTransitionAction, eCardSet cardSet, float aiModifier);

    ProjectButton* _pBtnCollectablesCount() const;
    ScreenEventSeasonHome_Content* _pContent() const { return _content.Get(); }
    void JiggleCollectablesCounter();

    void BuildLayout();

    void OnAddressedAssetInstantiated(SceneObject& instance) override;

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    Ref<ScreenEventSeasonHome_Content> _content;
};
