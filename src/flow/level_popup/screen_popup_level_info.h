#pragma once
// The popup that describes a story level before it is played: its number, the stars already earned, the best
// score, the goal by level type, the opponent, the power-up taken into the round, and the play buttons with the
// level's coin cost. `StartMapLevel` is the one way a story level or story mini-game starts: the popup's play
// buttons use it, and so does the results popup's play-again, to replay the level it last showed.
//
//     popup->Configure(&chapter->_pLevels()[3], chapter);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

#include "platform/base/math.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Chapter;
class Label;
class LayoutElement;
class Level;
class Picture;
class ProfilePic;
class ProjectButton;
class RectTransform;
class VerticalLayoutGroup;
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
    // The lessons' figure that shows, none while neither does.
    static RectTransform* _pFtueFigure();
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
    void OnBtnPowerUpInfo(int index);

    const Level* _pLevel() const { return _level; }

    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    // The panels by index: one for each kind of level that has a goal to explain.
    static constexpr int kPanelRegular = 0, kPanelTimed = 1, kPanelSurvival = 2, kPanelBoss = 3, kPanelMemoryMatch = 4,
                         kPanelCount = 5;
    // The boss's ability's words: at most this wide, then as wide as they wrap to, and two lines tall.
    static constexpr float kBossAbilityWidest = 800, kBossAbilityHeight = 160;
    struct CentrePanel {
        SceneObject* panel = nullptr;
        SceneObject* avatars = nullptr;  // Quibby and the opponent; none for the memory match
        LayoutElement* layout = nullptr;
        SceneObject* quibby = nullptr;
        Label* vsAI = nullptr;
        ProfilePic* profilePic = nullptr;
        RectTransform* ftue = nullptr;  // where the lessons point while this panel shows
    };

    void Play(bool addRVMultiplier);
    void ConfigurePanel();
    // Shows one panel and lays the popup out for it: the close button's place, the panel's and the best score's
    // heights, and the room above the lines.
    void SetMainPanel(int index, Vector2 closeButtonPos, float panelYOffset, float highScoreYOffset, float topPadding);
    // The opponent's name and face on a panel, from the level's computer player; the name, empty without one.
    std::string ShowOpponent(const CentrePanel& panel) const;
    // Sizes the centre to the panel in use and the power-ups below it, and the popup around them.
    void FitCentre();

    const Level* _level = nullptr;
    const Chapter* _chapter = nullptr;
    bool _play = false;
    bool _powerUpSelected = false;
    int _panelIndex = -1;

    Label* _txtLevel = nullptr;
    std::vector<SceneObject*> _levelStars;
    ProjectButton* _btnPlay = nullptr;
    ProjectButton* _btnPlayRV = nullptr;
    ProjectButton* _btnClose = nullptr;
    SceneObject* _hardLevelBadge = nullptr;
    VerticalLayoutGroup* _layoutPanel = nullptr;
    LayoutElement* _layoutElementCentre = nullptr;
    RectTransform* _rectTransPanel = nullptr;
    Picture* _imgPanel = nullptr;
    std::vector<std::string> _sprPanels;
    std::array<CentrePanel, kPanelCount> _centrePanels{};
    Label* _txtFindPairsRegular = nullptr;
    Label* _txtVsAIRegular = nullptr;
    ProfilePic* _profilePicRegular = nullptr;
    Label* _txtFindPairsTimed = nullptr;
    Label* _txtVsAITimed = nullptr;
    Label* _txtTimeTimed = nullptr;
    ProfilePic* _profilePicTimed = nullptr;
    Label* _txtVsAISurvival = nullptr;
    Label* _txtTimeSurvival = nullptr;
    Label* _txtGoalSurvival = nullptr;  // the pairs to find, and the time each one adds
    ProfilePic* _profilePicSurvival = nullptr;
    Label* _txtDefeatBoss = nullptr;
    Label* _txtDefeatBossCopy = nullptr;
    Label* _txtBossAbility = nullptr;
    ProfilePic* _profilePicBoss = nullptr;
    Picture* _imgChaosIconBoss = nullptr;
    Label* _txtFindPairsMemoryMatch = nullptr;
    Label* _txtTimeMemoryMatch = nullptr;
    // The figures of the panel in use.
    SceneObject* _quibby = nullptr;
    SceneObject* _quibbyFtue = nullptr;
    SceneObject* _tamsiFtue = nullptr;
    RectTransform* _rectTransHighScore = nullptr;
    SceneObject* _highScore = nullptr;
    Label* _txtScore = nullptr;
    Label* _txtRVRewardsMulti = nullptr;
    RectTransform* _transFtue = nullptr;
    SceneObject* _powerUps = nullptr;
    LayoutElement* _layoutElementPowerUps = nullptr;
    std::vector<ProjectButton*> _btnPowerUps;
    std::vector<Picture*> _imgPowerUps;
    std::vector<SceneObject*> _powerUpSelections;
    std::vector<Label*> _txtPowerUpCounts;
};
