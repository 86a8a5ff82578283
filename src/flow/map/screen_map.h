#pragma once
// The story map of one chapter: its landscape scrolls up through the passes of levels, the level markers stand on
// the path and Quibby stands on the current one. Tapping an open marker opens the level's popup. After a level won
// for the first time, the level-unlocked sequence plays: the completed marker turns complete, Quibby hops to the
// new level, which opens, and the next level's popup may open by itself.
//
//     ScreenMap::_pChapter(GameData::GetChapter("TWINTROPICS"));
//     ScreenMap::_pCentreOnMarker(true);
//     ScreenFacade::Instance()->ShowScreen(ScreenMap::_pInstance(), false, true);
#include "platform/base/enum.h"
#include "platform/scene/routine.h"
#include "ui/loading/addressed_assets.h"
#include "ui/screens/screen_base_project.h"

#include <optional>
#include <string>

class Chapter;
class ChapterInfoButtons;
class ClipPlayer;
class MapLevelMarker;
class MapQuibbyMarker;
class MapSideColumn;
class ProjectButton;
class RectTransform;
class ScreenMap_Content;
class ScrollView;
struct Rect;

class ScreenMap : public ScreenBaseProject<ScreenMap> {
public:
    static constexpr const char* LOG_TAG = "[ScreenMap] ";
    QUIBBO_NESTED_ENUM(eFindQuibbyDirection, int, Down = 0, Up = 1)

    // The chapter shown; the first chapter when none is set at the next show.
    static const Chapter* _pChapter() { return Statics().chapter; }
    static void _pChapter(const Chapter* chapter) { Statics().chapter = chapter; }
    // The index of the last story level started; -1 for none.
    static int _pLastLevelPlayed() { return Statics().lastLevelPlayed; }
    static void _pLastLevelPlayed(int level) { Statics().lastLevelPlayed = level; }
    // Centre on the current level's marker at the next show.
    static bool _pCentreOnMarker() { return Statics().centreOnMarker; }
    static void _pCentreOnMarker(bool centre) { Statics().centreOnMarker = centre; }
    // Forgets the chapter and the last level, which belong to one game's content.
    static void ResetStatics() { Statics() = {}; }

    bool _pDoLevelUnlockSequenceOnNextShowScreen() const { return _doLevelUnlockSequenceOnNextShowScreen; }
    void _pDoLevelUnlockSequenceOnNextShowScreen(bool value) { _doLevelUnlockSequenceOnNextShowScreen = value; }
    bool _pIsDoingLevelUnlockedSequence() const { return _isDoingLevelUnlockedSequence; }
    ScreenMap_Content* _pContent() const { return _content; }
    MapQuibbyMarker* _pQuibbyMarker() const { return _quibbyMarker; }
    const std::optional<eFindQuibbyDirection>& _pFindQuibbyDirection() const { return _findQuibbyDirection; }

    static void SetMapScrollable(bool scrollable);
    static void DoAutoOpenLevelInfoOnNextShowScreen(bool doAutoOpen);
    void CentreOnMapMarker(int level, bool doScroll);
    void CentreOnHighestCompletedLevel(bool doScroll);
    void MoveQuibbyToLevelMarker(int levelIdx, bool doJumpAnim, std::function<void()> onComplete);
    void DoLevelUnlockedSequence();
    void OnBtnFindQuibby();
    // The side column's season button, where collected season collectables fly to, and its jiggle as they land.
    ProjectButton* _pEventSeasonButton() const;
    void JiggleEventButton();

    const AssetReference* GetAddressedAssetToLoadOnShowScreen() override;
    void OnAddressedAssetInstantiated(SceneObject& instance) override;

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnUpdate() override;

private:
    struct StaticState {
        const Chapter* chapter = nullptr;
        int lastLevelPlayed = -1;
        bool centreOnMarker = false;
    };
    static StaticState& Statics();

    Routine LevelUnlockedSequence();
    Routine AfterContentLoaded();
    Routine DriftBorderClouds();
    void SetFindQuibbyDirection(std::optional<eFindQuibbyDirection> direction);
    void ScrollContentTo(float y, bool doScroll);
    // How high above the view's foot a marker being centred stands: the view's middle, or lower, below the side
    // buttons, where Quibby on it would stand under them.
    float FocusHeight(const MapLevelMarker& marker, const Rect& view) const;
    // How far above a marker's middle Quibby standing on it reaches, his crown included, in the landscape's units.
    float QuibbyReach() const;
    // Scales the landscape to the screens' width in portrait; the scroll content follows its scaled size.
    void FitMapToWindow();
    // Moves the border's clouds beside a landscape of that half width.
    void PlaceBorderClouds(float mapHalfWidth);

    ScrollView* _scrollRect = nullptr;
    RectTransform* _contentContainer = nullptr;
    RectTransform* _mapHolder = nullptr;
    float _mapScale = 1;
    // Room above the landscape's top, so that an upright map's top level scrolls clear of the top bar and the strip.
    float _mapTopRoom = 0;
    MapQuibbyMarker* _quibbyMarker = nullptr;
    SceneObject* _background = nullptr;
    SceneObject* _border = nullptr;
    SceneObject* _borderClouds = nullptr;
    // The landscape's half width that the border's clouds stand beside.
    float _borderCloudsMapHalfWidth = 0;
    ProjectButton* _btnFindQuibby = nullptr;
    ChapterInfoButtons* _chapterInfoButtons = nullptr;
    MapSideColumn* _sideButtons = nullptr;
    SceneObject* _findQuibbyArrowUp = nullptr;
    SceneObject* _findQuibbyArrowDown = nullptr;
    // Where the find-Quibby button waits, at the top or the bottom of the view.
    SceneObject* _findQuibbyPosTop = nullptr;
    SceneObject* _findQuibbyPosBottom = nullptr;
    // The current marker counts as off screen once it is above the top line or below the bottom one.
    SceneObject* _findQuibbyMapMarkerThresholdTop = nullptr;
    SceneObject* _findQuibbyMapMarkerThresholdBottom = nullptr;
    ClipPlayer* _findQuibbyAnimation = nullptr;
    std::string _findQuibbyAnimationClip_Show = "FindQuibby_Show";
    std::string _findQuibbyAnimationClip_Hide = "FindQuibby_Hide";
    ScreenMap_Content* _content = nullptr;
    AssetReference _contentReference;
    std::optional<eFindQuibbyDirection> _findQuibbyDirection;
    bool _doLevelUnlockSequenceOnNextShowScreen = false;
    bool _doAutoOpenLevelInfoOnNextShowScreen = false;
    bool _isDoingLevelUnlockedSequence = false;
};
