#pragma once
// The badge of the player's rank on one board, for the online hub and the online results' portraits: the rank,
// fetched again every few seconds, arrows for a rise or a fall, the time left until the board ends, and a button
// that opens the board's popup. It shows only while the profile holds the board; a week after the end the profile
// forgets it.
//
//     badge.Initialise("DUEL_CLASSIC_DAILY");
#include "platform/scene/component.h"

#include <string>

class Label;
class LeaderboardPlayerReader;
class Picture;
class ProjectButton;
namespace theme {
class Node;
}

class LeaderboardPlayerRankBadge : public Component {
public:
    static LeaderboardPlayerRankBadge& Build(const theme::Node& parent, std::string_view name);

    void Initialise(const std::string& leaderboardID);
    void UpdateTime();
    void ForceButtonActive();
    void OnBtnViewLeaderboard();

    LeaderboardPlayerReader* _leaderboardPlayerReader = nullptr;
    Label* _txtRank = nullptr;
    Label* _txtTime = nullptr;
    SceneObject* _sceneObjectVisibility = nullptr;
    SceneObject* _sceneObjectArrowUp = nullptr;
    SceneObject* _sceneObjectArrowDown = nullptr;
    SceneObject* _sceneObjectSpinner = nullptr;
    SceneObject* _sceneObjectClaim = nullptr;
    Picture* _imgCrown = nullptr;
    ProjectButton* _btn = nullptr;
    float _refreshTime = 5;

    const std::string& _pLeaderboardID() const { return _leaderboardID; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    bool _readingLeaderboard = false;
    std::string _leaderboardID;
    float _timer = 0;
    bool _ended = false;
};
