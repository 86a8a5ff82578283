#pragma once
// The featured page's widgets: one daily deal (the item or the power-up, its discount, its price or the video
// mark, the countdown to midnight UTC, and the taken overlay), and the mystery box with its price. Each refreshes
// once a second while it shows. Presses go to the featured page.
#include "ui/buttons/project_button.h"

class CoinCost;
class CollectionItem;
class Label;
class PhraseBubble;
class Picture;
struct PowerUp;

class DailyDealButton : public ProjectButton {
public:
    int _dailyDealIdx = 0;
    Label* _txtDiscount = nullptr;
    CoinCost* _txtCost = nullptr;
    Label* _txtEndsIn = nullptr;
    Label* _txtName = nullptr;
    SceneObject* _goCollectionItem = nullptr;
    SceneObject* _goPowerUp = nullptr;
    SceneObject* _goPurchased = nullptr;
    Label* _txtPowerUpName = nullptr;
    Picture* _imgPowerUpBackground = nullptr;
    Picture* _imgPowerUpIcon = nullptr;
    SceneObject* _goCost = nullptr;
    SceneObject* _goRV = nullptr;
    // One group per kind of item a deal can be.
    SceneObject* _goAvatar = nullptr;
    Picture* _imgAvatar = nullptr;
    Picture* _imgAvatarBG = nullptr;
    SceneObject* _goFrame = nullptr;
    Picture* _imgFrame = nullptr;
    // A frame is seen round the player's own avatar, on its disc, as everywhere else.
    Picture* _imgFrameAvatar = nullptr;
    Picture* _imgFrameAvatarBG = nullptr;
    SceneObject* _goBanner = nullptr;
    Picture* _imgBanner = nullptr;
    SceneObject* _goEmoji = nullptr;
    Picture* _imgEmoji = nullptr;
    SceneObject* _goPhrase = nullptr;
    Label* _txtPhrase = nullptr;
    PhraseBubble* _phraseBubble = nullptr;
    SceneObject* _goChatStyle = nullptr;
    PhraseBubble* _chatStyleBubble = nullptr;

    int _pDailyDealIdx() const { return _dailyDealIdx; }
    // The deal is free for a video for this player today.
    bool _pIsRV() const;
    void UpdateDeal();
    void SetCollectionItem(const CollectionItem* item);
    void SetPowerUp(const PowerUp* powerUp);
    void OnBtnInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const CollectionItem* _shownItem = nullptr;
};

class MysteryBoxButton : public ProjectButton {
public:
    CoinCost* _txtCost = nullptr;
    void UpdateCost();
    void OnBtnInfo();

protected:
    void OnEnable() override;
};
