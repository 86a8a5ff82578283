#pragma once
// The content tables that the game configuration holds besides the story and the collections: power-ups, computer
// opponents, daily quests, daily-spin wheels, leaderboards and event seasons. Each record is plain data loaded from
// assets/data/; the served configuration may retune the members marked with a RemoteKey, matched by id.
#include "content/collections/value_tables.h"
#include "content/config/content_colour.h"
#include "content/config/event_season.h"
#include "content/config/game_enums.h"
#include "platform/base/describe.h"
#include "platform/base/math.h"

#include <string>
#include <vector>

struct PowerUp {
    std::string _id;
    eFeature _feature = eFeature::NONE;
    std::string _nameLocNode;
    std::string _descLocNode;
    int _initialCount = 0;
    int _coinCost = 0;
    float _activeTime = 5;
    std::string _sprButton, _sprIcon, _sprIconLarge;
    std::string _ftueModule, _ftueModuleGameplay;

    const std::string& _pID() const { return _id; }
    eFeature _pFeature() const { return _feature; }
    int _pInitialCount() const { return _initialCount; }
    int _pCoinCost() const { return _coinCost; }
    float _pActiveTime() const { return _activeTime; }
    const std::string& _pNameLocNode() const { return _nameLocNode; }
    const std::string& _pSprButton() const { return _sprButton; }
    const std::string& _pSprIcon() const { return _sprIcon; }
    const std::string& _pSprIconLarge() const { return _sprIconLarge; }
    const std::string& _pFtueModule() const { return _ftueModule; }
    const std::string& _pFtueModuleGameplay() const { return _ftueModuleGameplay; }
    // The localised name and description, looked up once a text is found.
    const std::string& _pName() const;
    const std::string& _pDesc() const;
    static void Describe(TypeBuilder<PowerUp>& type);

private:
    mutable std::string _name, _desc;
};

struct PowerUpData {
    std::vector<PowerUp> _powerUps;
    const std::vector<PowerUp>& _pPowerUps() const { return _powerUps; }
    static void Describe(TypeBuilder<PowerUpData>& type);
};

// The slot of a daily quest in the player's set of three.
QUIBBO_ENUM(eDailyQuestDifficulty, int, EASY = 0, MEDIUM = 1, HARD = 2)

struct Objective;

struct DailyQuest {
    std::string _id;
    eObjective _objective = eObjective::NONE;
    int _goalEasy = 1, _goalMedium = 1, _goalHard = 1;
    const std::string& _pId() const { return _id; }
    int _pGoalEasy() const { return _goalEasy; }
    int _pGoalMedium() const { return _goalMedium; }
    int _pGoalHard() const { return _goalHard; }
    // The wording of the quest's objective in the game data, or none.
    const Objective* _pObjective() const;
    // The progress needed at a difficulty; 0, logged, for a value that names none.
    int GetGoal(eDailyQuestDifficulty difficulty) const;
    // "Make 15 matches": the objective's text for the goal of that difficulty; empty without an objective.
    std::string GetObjectiveDescripion(eDailyQuestDifficulty difficulty) const;
    // "DAILY_QUEST_EASY", "DAILY_QUEST_MEDIUM" or "DAILY_QUEST_HARD".
    static std::string GetRewardID(eDailyQuestDifficulty difficulty);
    static void Describe(TypeBuilder<DailyQuest>& type);
};

struct DailyQuestData {
    std::vector<DailyQuest> _dailyQuests;
    const std::vector<DailyQuest>& _pDailyQuests() const { return _dailyQuests; }
    const DailyQuest* GetDailyQuest(const std::string& id) const;
    static void Describe(TypeBuilder<DailyQuestData>& type);
};

// One wheel; every list has one entry a segment, in wheel order.
struct DailySpin {
    std::string _id;
    std::vector<float> _angles = {30, 90, 150, 210, 270, 330};
    std::vector<std::string> _colours = {"BLUE", "ORANGE", "PINK", "GREEN", "PURPLE", "YELLOW"};
    std::vector<std::string> _rewards = {"REWARD_DAILY_SPIN_1", "REWARD_DAILY_SPIN_2", "REWARD_DAILY_SPIN_3",
                                         "REWARD_DAILY_SPIN_4", "REWARD_DAILY_SPIN_5", "REWARD_DAILY_SPIN_6"};
    std::vector<float> _probabilities = {16.66f, 33.33f, 50, 66.66f, 83.33f, 100};
    std::vector<float> _scales = {1, 1, 1, 1, 1, 1};
    std::vector<float> _offsets = {330, 330, 330, 330, 330, 330};
    const std::string& _pId() const { return _id; }
    // Every list there, none empty, all of one length; otherwise logged and false.
    bool ValidateData() const;
    static void Describe(TypeBuilder<DailySpin>& type);
};

struct DailySpinData {
    std::vector<DailySpin> _dailySpins;
    const std::vector<DailySpin>& _pDailySpins() const { return _dailySpins; }
    const DailySpin* GetDailySpin(const std::string& id) const;
    static void Describe(TypeBuilder<DailySpinData>& type);
};

// A step of the level tree: its title, what it costs, the reward it gives and the features it opens. The game data
// carries the tree for the content tools; no screen reads it.
struct TreeLevel {
    std::string _id, _title;
    std::vector<int> _costs;
    std::string _rewardID;
    std::vector<eFeature> _featureUnlocks;
    const std::string& _pID() const { return _id; }
    const std::string& _pTitle() const { return _title; }
    const std::vector<int>& _pCosts() const { return _costs; }
    const std::string& _pRewardID() const { return _rewardID; }
    const std::vector<eFeature>& _pFeatureUnlocks() const { return _featureUnlocks; }
    static void Describe(TypeBuilder<TreeLevel>& type);
};

struct TreeLevelData {
    std::vector<TreeLevel> _treeLevels;
    const std::vector<TreeLevel>& _pTreeLevels() const { return _treeLevels; }
    // The step at `level`; none for a negative index or one beyond the list.
    const TreeLevel* GetTreeLevel(int level) const;
    int GetTreeLevelCount() const { return static_cast<int>(_treeLevels.size()); }
    static void Describe(TypeBuilder<TreeLevelData>& type);
};

struct Leaderboard {
    std::string _id;
    std::string _type = "classic";
    std::string _duration = "daily";
    int _threshold = 3;
    int _capacity = 50;
    int _aiCount = 5;
    int _aiScoreMin = 1;
    int _aiScoreMax = 300;
    int _aiScoreMult = 10;
    std::vector<int> _pointsPerMatch = {10, 20, 30};
    std::vector<std::string> _rewards;      // "maxPosition|rewardId"
    std::vector<std::string> _coinRewards;  // "maxPosition|coins"
    std::string _displayTitle, _displaySubtitle;
    // The look of the board's popup and badge: picture names and colours.
    ContentColour _colourSubtitle;
    std::string _sprPanel;
    ContentColour _colourPanelSymbols;
    std::string _sprBadge;
    ContentColour _colourEntryOdd;
    ContentColour _colourEntryEven;
    std::string _texturePanelSymbols;
    const std::string& _pId() const { return _id; }
    const std::string& _pSprBadge() const { return _sprBadge; }
    const std::string& _pSprPanel() const { return _sprPanel; }
    const std::string& _pTexturePanelSymbols() const { return _texturePanelSymbols; }
    // The reward id and the coins won at a final position (1 is first); the leaderboard screens read them.
    std::string GetRewardID(int position) const;
    int GetCoinReward(int position) const;
    static void Describe(TypeBuilder<Leaderboard>& type);
};

struct LeaderboardData {
    std::vector<Leaderboard> _leaderboards;
    const std::vector<Leaderboard>& _pLeaderboards() const { return _leaderboards; }
    const Leaderboard* GetLeaderboard(const std::string& id) const;
    int GetMaxLeaderboardCapacity() const;
    static void Describe(TypeBuilder<LeaderboardData>& type);
};
