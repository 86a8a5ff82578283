#pragma once
// The results of a local match between two players on one device: both portraits with their series wins, the
// winner's side in rays and stars, and a play-again button on each side (for the match's coin cost), or back to the
// set-up screen.
#include "content/config/round_enums.h"
#include "features/results/results_player_info.h"
#include "ui/screens/screen_base_project.h"

#include <vector>

class ProfilePicResults;
class ProjectButton;
class SceneObject;

class ScreenPopupResultsLocal2Player : public ScreenBaseProject<ScreenPopupResultsLocal2Player> {
public:
    QUIBBO_NESTED_ENUM(eState, int, IN = 0, ACTIVE = 1, OUT = 2)

    void Configure(const std::vector<ResultsPlayerInfo>& playerInfo, eLocalPlayer winner);
    void OnBtnExit();
    void OnBtnTryAgain();

    eState _pState() const { return _state; }
    eLocalPlayer _pWinner() const { return _winner; }
    bool WinnerShown(int player) const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    struct Side {
        ProfilePicResults* portrait = nullptr;
        SceneObject* banner = nullptr;
        SceneObject* loserBanner = nullptr;  // the title the other half reads
        SceneObject* rays = nullptr;
        SceneObject* glow = nullptr;
        SceneObject* stars = nullptr;
        ProjectButton* playAgain = nullptr;
    };

    eState _state = eState::OUT;
    eLocalPlayer _winner = eLocalPlayer::INVALID;
    Side _sides[2];
    SceneObject* _divider = nullptr;
};
