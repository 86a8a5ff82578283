#pragma once
// The five chapter-info popups, each opened from its button on the chapter select or the map (the stars one from
// the chapter's title): what completing the chapter gives, its medal, the rewards of its levels, its stars and its
// deck's stickers.
#include "flow/chapter_info/chapter_info_popup.h"
#include "ui/loading/addressed_assets.h"

#include <vector>

class Picture;
class SceneObject;
struct CollectableDeck;

// What completing the chapter gives: its deck, or coins when the deck was already the player's.
class ScreenPopupChapterCompletionReward : public ScreenPopupChapterInfo_Base<ScreenPopupChapterCompletionReward> {
public:
    void SetChapter(const Chapter* chapter) override;
    std::string GetMessage() const override;
    void GetProgress(int& current, int& total) const override;
    eCallToActionArea GetCtaArea() const override;
    bool _pIsDeck() const { return _isDeck; }

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    void LoadDeckImages();
    void ReleaseDeckImages();

    const CollectableDeck* _deck = nullptr;
    bool _isDeck = false;
    AssetReference _refTin, _refCardLarge, _refCardMedium;

    // Set by the layout.
    SceneObject* _goDeck = nullptr;
    SceneObject* _goCoins = nullptr;
    Picture* _imgDeckTin = nullptr;
    Picture* _imgDeckTinOutline = nullptr;
    Picture* _imgDeckCard = nullptr;
    Picture* _imgDeckCardOutline = nullptr;
    Picture* _imgDeckCard2 = nullptr;
    Picture* _imgDeckCardOutline2 = nullptr;
};

// The chapter's medal and the tiers of it reached.
class ScreenPopupChapterMedal : public ScreenPopupChapterInfo_Base<ScreenPopupChapterMedal> {
public:
    void SetChapter(const Chapter* chapter) override;
    std::string GetMessage() const override;
    void GetProgress(int& current, int& total) const override;
    eCallToActionArea GetCtaArea() const override;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    void LoadIcon();

    AssetReference _refIcon;

    // Set by the layout.
    Picture* _imgMedalBG = nullptr;
    Picture* _imgMedalIcon = nullptr;
};

// The rewards the chapter's levels give, and the next level that gives one.
class ScreenPopupChapterRewards : public ScreenPopupChapterInfo_Base<ScreenPopupChapterRewards> {
public:
    void SetChapter(const Chapter* chapter) override;
    std::string GetMessage() const override;
    void GetProgress(int& current, int& total) const override;
    eCallToActionArea GetCtaArea() const override;
    // The reward visuals shown, one a slot at most.
    int ShownRewardCount() const;

    void BuildLayout();

private:
    // Set by the layout: one slot per reward shown.
    std::vector<SceneObject*> _rewardsContainers;
};

// The stars earned in the chapter out of all it offers.
class ScreenPopupChapterStars : public ScreenPopupChapterInfo_Base<ScreenPopupChapterStars> {
public:
    std::string GetMessage() const override;
    void GetProgress(int& current, int& total) const override;
    eCallToActionArea GetCtaArea() const override;

    void BuildLayout();
};

// The chapter deck's stickers matched so far, and what completing the deck gives.
class ScreenPopupChapterStickers : public ScreenPopupChapterInfo_Base<ScreenPopupChapterStickers> {
public:
    void SetChapter(const Chapter* chapter) override;
    std::string GetMessage() const override;
    void GetProgress(int& current, int& total) const override;
    eCallToActionArea GetCtaArea() const override;
    int ShownStickerCount() const;

    void BuildLayout();

private:
    // Set by the layout: one sticker and its outline per slot.
    std::vector<Picture*> _imgStickers;
    std::vector<Picture*> _imgStickerOutlines;
    SceneObject* _rewardsContainer = nullptr;
};
