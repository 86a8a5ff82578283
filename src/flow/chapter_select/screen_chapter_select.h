#pragma once
// The chapter select: a row of portals, one per story chapter, that swipes from side to side and always comes to
// rest with one portal in the middle. The centred chapter shows its name, its stars and a Go button, or a note of
// what opens it while it is locked. Tapping a portal at the side brings it to the middle; tapping the middle one,
// or Go, plays the clouds transition and opens the chapter's story map (or first its intro comic).
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"
#include "ui/theme/parts.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class Chapter;
class ChapterInfoButtons;
class ChapterSelectScreenElement;
class ChapterSelectScreenPortal;
class ClipPlayer;
class Label;
class RectClip;
class RectTransform;
class SnappableScrollRect;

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
    const std::vector<ChapterSelectScreenPortal*>& _pPortals() const { return _portals; }
    SnappableScrollRect* _pPortalsScrollRect() const { return _portalsScrollRect; }

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnLateUpdate() override;

private:
    void MakePortals();
    void OnItemTapped(int index);
    void OnEnterPortalAnimComplete();
    int IndexOf(const std::string& chapterID) const;
    void ShowBackground(const Chapter* chapter, bool animate);

    const Chapter* _chapter = nullptr;
    int _index = 0;
    bool _doScrollToLastEnteredPortal = true;
    std::string _forcedChapterID;
    // The chapter Go was pressed for, entered once the clouds have closed.
    std::string _enteringChapterID;
    // The sprites kept loaded while the screen shows.
    std::deque<AssetReference> _preloaded;

    // --- Set by the layout ---
    SceneObject* _imgBackground = nullptr;
    // The last chapter's landscape, fading out under the new one.
    SceneObject* _imgBackgroundLeaving = nullptr;
    Label* _txtChapterName = nullptr;
    Label* _txtStars = nullptr;
    std::optional<theme::ProgressBar> _starsProgressBar;
    SnappableScrollRect* _portalsScrollRect = nullptr;
    ChapterSelectScreenElement* _btnGo = nullptr;
    ChapterSelectScreenElement* _progressionLockedOverlay = nullptr;
    Label* _txtProgressionLockedMessage = nullptr;
    ChapterSelectScreenPortal* _portalTemplate = nullptr;
    ClipPlayer* _animation = nullptr;
    std::string _animClip_EnterPortal;
    ChapterInfoButtons* _chapterInfoButtons = nullptr;
    RectClip* _scrollRectMask = nullptr;
    // The info buttons, the stars and Go (or the locked message) below the portals.
    RectTransform* _rectLower = nullptr;
    // The ribbon with the chapter's name, above the portals.
    RectTransform* _rectTitle = nullptr;

    // The portals in chapter order, copied from the template once the chapters are known.
    std::vector<ChapterSelectScreenPortal*> _portals;
    // Where each landscape rests: the index of the portal it belongs to.
    int _backgroundIndex = 0;
    int _leavingBackgroundIndex = 0;
};
