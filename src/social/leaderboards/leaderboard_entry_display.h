#pragma once
// The rows of a leaderboard list. `LeaderboardEntryDisplayOnline` is one row of an online board (rank, portrait,
// name, score, the prize chest and coins of that place), highlighted when it is the player's own;
// `LeaderboardEntryDisplay` is a plainer row with a collectable icon in place of prizes. An online row is built
// from one of two templates, for the odd and the even places of a list (they differ only in their resting tint);
// `BuildOnline` makes an odd one:
//
//     LeaderboardEntryDisplayOnline& row = LeaderboardEntryDisplayOnline::BuildOnline(list, "Row1");
//     row.SetEntry(0, "1", "ANN#12", "300", "AV_FOX", "", "DUEL_LEADERBOARD_1", 500, odd, false);
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <string>

class ClickableChest;
class ClipPlayer;
class Label;
class Picture;
class ProfilePic;
namespace theme {
class Node;
}

class LeaderboardEntryDisplay : public Component {
public:
    static LeaderboardEntryDisplay& Build(const theme::Node& parent, std::string_view name);
    void SetVisible(bool visible);
    void SetEntry(const std::string& rank, const std::string& name, const std::string& score, const std::string& avatar,
                  const std::string& frame, bool highlight);

    ProfilePic* _profilePic = nullptr;
    Label* _txtRank = nullptr;
    Label* _txtName = nullptr;
    Label* _txtScore = nullptr;
    Picture* _imgPanel = nullptr;
    Picture* _imgCollectable = nullptr;
    std::string _sprPanelHighlight;
    std::string _sprCollectableHighlight;
    SceneObject* _sceneObjectRoot = nullptr;

protected:
    void OnCreate() override;

private:
    std::string _sprPanelOriginal;
    std::string _sprCollectableOriginal;
};

class LeaderboardEntryDisplayOnline : public Component {
public:
    static constexpr const char* kTemplateOdd = "LeaderboardRowOdd";
    static constexpr const char* kTemplateEven = "LeaderboardRowEven";
    // The chest's clip, played each time the row is filled.
    static constexpr const char* kClipChest = "ChestPop";
    // Makes both templates known (once).
    static void RegisterTemplates();
    static LeaderboardEntryDisplayOnline& BuildOnline(const theme::Node& parent, std::string_view name);
    void SetVisible(bool visible);
    void SetEntry(int index, const std::string& rank, const std::string& name, const std::string& score,
                  const std::string& avatar, const std::string& frame, const std::string& rewardID, int rewardCoins,
                  Color colorPanel, bool highlight);
    Vector3 GetCoinPosition() const;
    void HideCoin();

    ProfilePic* _profilePic = nullptr;
    Label* _txtRank = nullptr;
    Label* _txtName = nullptr;
    Label* _txtScore = nullptr;
    Picture* _imgPanel = nullptr;
    Color _panelHighlight;
    SceneObject* _sceneObjectRoot = nullptr;
    SceneObject* _sceneObjectChest = nullptr;
    Picture* _imgChest = nullptr;
    ClipPlayer* _animChest = nullptr;
    // Tapped, it previews the place's prize.
    ClickableChest* _clickableChest = nullptr;
    SceneObject* _sceneObjectCoin = nullptr;
    Label* _txtCoinAmount = nullptr;
    // The reward the chest stands for.
    std::string _rewardID;

private:
    static void Build(SceneObject& root, Color resting);
};
