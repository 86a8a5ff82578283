#pragma once
// The chapter select: one portal per story chapter, the chapter in the centre with its name, its stars and a Go
// button, or a note of what opens it while it is locked. Going in plays the clouds transition and opens the
// chapter's story map. Arrows either side, and swipes, move between the portals.
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"
#include "ui/theme/parts.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class Chapter;
class ChapterInfoButtons;
class ChapterSelectScreenPortal;
class Label;
class ProjectButton;

class ScreenChapterSelect : public ScreenBaseProject<ScreenChapterSelect> {
public:
    static constexpr float BACKGROUND_PARALLAX_SPEED = 0.5f;

    // The chapter to centre at the next show.
    void SetForcedChapter(std::string chapterID) { _forcedChapterID = std::move(chapterID); }
    void SetChapter(const Chapter* chapter, bool animate);
    void OnBtnGo();
    // Opens the chapter's stars popup.
    void OnBtnTitle();
    void OnScrollRectIndexChanged(int index);
    const Chapter* _pChapter() const { return _chapter; }
    int _pIndex() const { return _index; }

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    void OnEnterPortalAnimComplete();
    int IndexOf(const std::string& chapterID) const;

    std::vector<const Chapter*> _chapters;
    const Chapter* _chapter = nullptr;
    int _index = 0;
    bool _doScrollToLastEnteredPortal = true;
    std::string _forcedChapterID;
    // The sprites kept loaded while the screen shows.
    std::deque<AssetReference> _preloaded;

    SceneObject* _imgBackground = nullptr;
    SceneObject* _portal = nullptr;
    ChapterSelectScreenPortal* _chapterPortal = nullptr;
    Label* _txtChapterName = nullptr;
    Label* _txtStars = nullptr;
    std::optional<theme::ProgressBar> _starsBar;
    ProjectButton* _btnGo = nullptr;
    SceneObject* _progressionLockedOverlay = nullptr;
    Label* _txtProgressionLockedMessage = nullptr;
    ChapterInfoButtons* _chapterInfoButtons = nullptr;
    ProjectButton* _btnPrevious = nullptr;
    ProjectButton* _btnNext = nullptr;
};
