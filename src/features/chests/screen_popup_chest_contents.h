#pragma once
// The preview of a chest: a speech bubble anchored at the chest that lists the chest's rewards, and, for some
// chests, a deck's tin with two of its cards or a coin amount. It goes below the chest when there is no room above,
// and keeps its pointer on the chest when it must move or shrink to fit the screen. A tap closes it.
#include "platform/base/math.h"
#include "ui/screens/screen_base_project.h"

#include <string>

class ClickableChest;
class ClipPlayer;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class Label;
class Picture;
class RectTransform;
class SceneObject;
class VerticalLayoutGroup;

class ScreenPopupChestContents : public ScreenBaseProject<ScreenPopupChestContents> {
public:
    // The tin's and the coins' little pop as the preview opens.
    static constexpr const char* kPopClip = "Pop";
    // Between the bubble's edge and its lines, above and below together.
    static constexpr float kBubblePadding = 60;
    // The reward cards' size, and the scale they are drawn at in the bubble.
    static constexpr float kRewardWidth = 340, kRewardHeight = 420, kRewardScale = 0.86f;

    void Configure(const std::string& rewardID, const std::string& tin, const std::string& card1,
                   const std::string& card2, int coins, Vector3 chestWorldPoint, SceneObject* chestObject,
                   ClickableChest* chest);
    void OnBtnTap();
    static SceneObject* _pSceneObject();

    size_t RewardCount() const;
    bool _pBelowChest() const { return _belowChest; }

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    void PlaceBubble();

    std::string _rewardID;
    Ref<SceneObject> _sceneObject;
    Ref<ClickableChest> _clickableChest;
    bool _belowChest = false;
    bool _hasContents = false;

    // Set by the layout.
    SceneObject* _transRewards = nullptr;
    SceneObject* _tin = nullptr;
    Picture* _imgTin = nullptr;
    Picture* _imgCard1 = nullptr;
    Picture* _imgCard2 = nullptr;
    ClipPlayer* _animTin = nullptr;
    SceneObject* _coinsGroup = nullptr;
    Label* _txtCoins = nullptr;
    ClipPlayer* _animCoins = nullptr;
    // The bubble grows to its lines: the rewards' row, the extras' row, and the column of both.
    VerticalLayoutGroup* _verticalLayoutGroupPanel = nullptr;
    HorizontalLayoutGroup* _horizontalLayoutGroupRewards = nullptr;
    ContentSizeFitter* _contentSizeFitter = nullptr;
    RectTransform* _rectTransPanel = nullptr;
    RectTransform* _rectTransArrowDown = nullptr;
    RectTransform* _rectTransArrowUp = nullptr;
};
