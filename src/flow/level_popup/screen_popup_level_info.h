#pragma once
// The popup that describes a story level before it is played: its number, the stars already earned, the best
// score, the goal by level type, the opponent, the power-up taken into the round, and the play buttons with the
// level's coin cost. `StartMapLevel` is the one way a story level or story mini-game starts: the popup's play
// buttons use it, and so does the results popup's play-again, to replay the level it last showed.
//
//     popup->Configure(&chapter->_pLevels()[3], chapter);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <memory>
#include <vector>

class Chapter;
class Label;
class Level;
class Picture;
class ProjectButton;
class RectTransform;
enum class eLevelType : int;

class ScreenPopupLevelInfo : public ScreenBaseProject<ScreenPopupLevelInfo> {
public:
    // Each reads as the neutral value when no popup exists.
    static bool _pPlay();
    static int _pLevelNumber();
    static bool _pExitingOrClosed();
    static bool _pPowerUpSelected();
    static const Chapter* _pChapter();
    static RectTransform* _pTransFtue();
    static eLevelType _pLevelType();

    ScreenPopupLevelInfo();
    ~ScreenPopupLevelInfo() override;

    void Configure(const Level* level, const Chapter* chapter);
    // Starts the level behind the card transition; `midTransitionAction` runs while the screen is covered.
    void StartMapLevel(std::function<void()> midTransitionAction, int coinRewardMultiplier);
    void SetCharactersEnabled(bool quibby, bool quibbyFtue, bool tamsiFtue);
    static void ShowCloseButton(bool show);
    void ForcePowerUpSelect(int index);
    void UpdatePowerUpPanel();

    void OnBtnPlay(bool isRV);
    void OnBtnClose();
    void OnBtnPowerUpSelect(int index);

    const Level* _pLevel() const { return _level; }

    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    void Play(bool addRVMultiplier);
    void ConfigurePanel();

    const Level* _level = nullptr;
    const Chapter* _chapter = nullptr;
    bool _play = false;
    bool _powerUpSelected = false;

    Label* _txtLevel = nullptr;
    std::vector<SceneObject*> _levelStars;
    ProjectButton* _btnPlay = nullptr;
    ProjectButton* _btnPlayRV = nullptr;
    ProjectButton* _btnClose = nullptr;
    SceneObject* _hardLevelBadge = nullptr;
    Label* _txtGoal = nullptr;
    Label* _txtOpponent = nullptr;
    // A boss's chaos ability: its icon and what it does, under the goal.
    SceneObject* _bossAbility = nullptr;
    Label* _txtBossAbility = nullptr;
    Picture* _imgChaosIconBoss = nullptr;
    SceneObject* _opponent = nullptr;
    SceneObject* _quibby = nullptr;
    SceneObject* _quibbyFtue = nullptr;
    SceneObject* _tamsiFtue = nullptr;
    SceneObject* _highScore = nullptr;
    Label* _txtScore = nullptr;
    Label* _txtRVRewardsMulti = nullptr;
    RectTransform* _transFtue = nullptr;
    SceneObject* _powerUps = nullptr;
    std::vector<ProjectButton*> _btnPowerUps;
    std::vector<SceneObject*> _powerUpSelections;
    std::vector<Label*> _txtPowerUpCounts;
};
