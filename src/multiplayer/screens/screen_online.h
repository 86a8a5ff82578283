#pragma once
// The online hub: the front-end screen from which a random online match begins. Its classic and chaos buttons
// (and a tournament button, when the layout has one) open the game-info popup for their game type, and two badges
// show the player's rank on the two daily duel boards. The hub asks nothing of the network; it only watches the
// sign-in, and leaves with the offline warning as soon as the player is no longer signed in.
//
//     ScreenFacade::Instance()->ShowScreen(ScreenOnline::_pInstance(), false, true);
#include "ui/screens/screen_base_project.h"

#include <vector>

class Label;
class LeaderboardPlayerRankBadge;
class ProjectButton;
class RectTransform;

class ScreenOnline : public ScreenBaseProject<ScreenOnline> {
public:
    static constexpr const char* LEADERBOARD_DUEL_CLASSIC_DAILY = "DUEL_CLASSIC_DAILY";
    static constexpr const char* LEADERBOARD_DUEL_CHAOS_DAILY = "DUEL_CHAOS_DAILY";

    void BuildLayout();

    void AnimateIn();
    void OnBtnClassic();
    void OnBtnChaosMode();
    void OnBtnTournaments();

    bool _pAreAnyElementsAnimatingOut() const { return _animatingOut; }
    LeaderboardPlayerRankBadge* _pBadgeClassic() const { return _leaderboardPlayerRankBadgeDuelClassicDaily.Get(); }
    LeaderboardPlayerRankBadge* _pBadgeChaos() const { return _leaderboardPlayerRankBadgeDuelChaosDaily.Get(); }

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnExitScreen() override;

private:
    void OpenGameInfo(int gameType);
    void AnimateOut();
    void UpdateBoardsHint();

    // The hub's sliding elements: the buttons and the badges, in the order they come in.
    std::vector<Ref<RectTransform>> _animatableElementManager;
    Ref<LeaderboardPlayerRankBadge> _leaderboardPlayerRankBadgeDuelClassicDaily;
    Ref<LeaderboardPlayerRankBadge> _leaderboardPlayerRankBadgeDuelChaosDaily;
    // Said in place of the badges while the player is on neither daily board.
    Ref<Label> _txtBoardsHint;
    bool _animatingOut = false;
    bool _offlineWarned = false;
    bool _offlineLeft = false;
};
