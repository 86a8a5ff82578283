#pragma once
// The strip of four info buttons under a chapter's name, on the chapter select and on the story map: what
// completing the chapter gives, its deck's stickers, its levels' rewards and its medal, each with a small bar of the
// player's progress. A press opens the matching chapter-info popup.
//
//     auto& strip = ChapterInfoButtons::Build(parentNode, "CHAPTER", 0.85f);
//     strip.SetChapter(&chapter);
#include "ui/buttons/project_button.h"
#include "ui/loading/addressed_assets.h"
#include "ui/theme/parts.h"

#include <optional>

class Chapter;
class Label;
class Picture;
class SceneObject;

// An info button with its bar of progress beneath.
class ChapterSelectInfoButton : public ProjectButton {
public:
    // A total of 0 hides the bar.
    void SetProgress(int current, int total);
    float _pProgress() const { return _progressBar ? _progressBar->Fraction() : 0; }
    bool _pShowsProgress() const;

    std::optional<theme::ProgressBar> _progressBar;
    ::Label* _txtProgress = nullptr;  // "3/15" over the bar
};

class ChapterInfoButtons : public Component {
public:
    // The strip under `parent`, drawn at `scale`, its buttons named `<idPrefix>_INFO_REWARD`, `_STICKERS`,
    // `_REWARDS`, `_MEDAL`. Each bar reads its progress ("3/15"), large enough to read at that scale.
    static ChapterInfoButtons& Build(const theme::Node& parent, const std::string& idPrefix, float scale);
    // How large the strip stands on the screen when built at `scale`, in canvas units.
    static Vector2 DrawnSize(float scale);

    void SetChapter(const Chapter* chapter);
    void OnBtnCompletionReward();
    void OnBtnStickers();
    void OnBtnRewards();
    void OnBtnMedal();

    ChapterSelectInfoButton* _btnCompletionRewards = nullptr;
    ChapterSelectInfoButton* _btnStickers = nullptr;
    ChapterSelectInfoButton* _btnRewards = nullptr;
    ChapterSelectInfoButton* _btnMedal = nullptr;
    SceneObject* _goDeckCompletionReward = nullptr;
    SceneObject* _goCoinsCompletionReward = nullptr;
    Picture* _imgDeckReward = nullptr;
    Picture* _imgDeckRewardOutline = nullptr;
    // The deck's lid, closing the tin on the button: the tin alone is its open base.
    Picture* _imgDeckRewardLid = nullptr;
    Picture* _imgDeckRewardLidOutline = nullptr;
    Picture* _imgMedalBG = nullptr;
    Picture* _imgMedalIcon = nullptr;
    Picture* _imgStickerOutline = nullptr;
    Picture* _imgSticker = nullptr;
    Picture* _imgChestPreview = nullptr;

protected:
    void OnDisable() override;

private:
    void ReleaseImages();

    const Chapter* _chapter = nullptr;
    AssetReference _refDeck, _refDeckLid, _refChest, _refMedal;
};
