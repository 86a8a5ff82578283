#include "flow/map/screen_map.h"
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/chapter_popups/screen_popup_new_chapter.h"
#include "flow/router/screen_helper.h"

#include "content/collections/collection_datas.h"
#include "content/config/chapter.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/lessons/lesson_hooks.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/map_content.h"
#include "flow/map/map_markers.h"
#include "flow/map/map_side_column.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/layout/landscape_manager.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The first chapter, in the game's order, that the map's chapter opens at that level.
const Chapter* ChapterOpenedAt(const Chapter* chapter, int level) {
    const std::vector<Chapter>* chapters = GameData::_pChapters();
    if (!chapter || !chapters) return nullptr;
    for (const Chapter& other : *chapters)
        if (other._pLockedByChapter() == chapter && other._pUnlockedAtOtherChapterLevelNumber() == level) return &other;
    return nullptr;
}

bool IsLandscape() {
    return LandscapeManager::_pIsLandscape();
}

// Quibby stands this far above a marker's middle, just behind its top edge, in the landscape's units.
constexpr float kQuibbyStandsAt = 40;
// How far a current marker's glowing ring reaches below and beside its middle, in the landscape's units.
constexpr float kMarkerReach = 150;
// The gap kept between the current level and the side buttons or the view's foot, in world units.
constexpr float kClearance = 30;

}  // namespace

ScreenMap::StaticState& ScreenMap::Statics() {
    static StaticState state;
    return state;
}

void ScreenMap::SetMapScrollable(bool scrollable) {
    if (ScreenMap* map = _pInstance(); map && map->_scrollRect) map->_scrollRect->SetDirections(false, scrollable);
}

void ScreenMap::DoAutoOpenLevelInfoOnNextShowScreen(bool doAutoOpen) {
    if (ScreenMap* map = _pInstance()) map->_doAutoOpenLevelInfoOnNextShowScreen = doAutoOpen;
}

void ScreenMap::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenMap>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (ScreenBase<>* effects = RoundHooks::Get().effectsLayer()) AddLayer(effects);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
    _doAutoOpenLevelInfoOnNextShowScreen = false;
}

const AssetReference* ScreenMap::GetAddressedAssetToLoadOnShowScreen() {
    if (!_pChapter()) return nullptr;
    ScreenMap_Content::EnsureTemplate(*_pChapter());
    _contentReference = AssetReference(EAssetReferenceKind::TEMPLATE, _pChapter()->_pMapContentAssetRef());
    return &_contentReference;
}

void ScreenMap::OnShowScreen() {
    if (!_pChapter()) _pChapter(GameData::_pChapterQuibbysVillage());
    if (_background) {
        if (auto* picture = _background->GetComponent<Picture>(); picture && _pChapter())
            picture->SetPicture(_pChapter()->_pBackgroundBlurredTextureAssetRef());
    }
    ScreenBaseProject<ScreenMap>::OnShowScreen();
    if (auto* back = ScreenLayerBackButton::_pInstance()) {
        back->Configure([] {
            auto* clouds = ScreenPopupTransitionClouds::_pInstance();
            ScreenFacade* facade = ScreenFacade::Instance();
            if (!clouds || !facade) return;
            clouds->Configure(
                std::nullopt,
                [] {
                    ScreenFacade* screens = ScreenFacade::Instance();
                    if (screens && ScreenChapterSelect::_pInstance())
                        screens->ShowScreen(ScreenChapterSelect::_pInstance(), false, true);
                },
                true);
            facade->ShowPopupOverlay(clouds);
        });
        if (IsLandscape()) back->SetYOffset(-320);
    }
    if (_chapterInfoButtons) _chapterInfoButtons->SetChapter(_pChapter());
    if (_btnFindQuibby) _btnFindQuibby->Object().SetActive(false);
    _findQuibbyDirection.reset();
    if (_quibbyMarker && _pChapter()) {
        const int current = _pChapter()->_pMapLevelIndex();
        ChapterSaveData& record = _pChapter()->GetPlayerSaveData();
        _quibbyMarker->SetCrownVisible(
            current > 0 &&
            record.CheckLevelFlags(current - 1, static_cast<int>(eLevelFlags::COMPLETED_FIRST_ATTEMPT)) &&
            record.GetLevelAttempts(current) == 0);
    }
    if (_border) _border->SetActive(LandscapeManager::_pIsLandscape());
    if (LandscapeManager::_pIsLandscape() && _borderClouds) StartRoutine(DriftBorderClouds());
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN", 0.5f, false, true);
}

Routine ScreenMap::DriftBorderClouds() {
    // The clouds beside the map move half as fast again as the map, and their pattern repeats every 2000 units.
    while (true) {
        if (_contentContainer && _borderClouds) {
            const Vector3 at = _borderClouds->LocalPosition();
            const float y = std::fmod(_contentContainer->Object().LocalPosition().y * 1.5f, 2000.0f);
            _borderClouds->SetLocalPosition({at.x, y, at.z});
        }
        co_await NextFrame();
    }
}

void ScreenMap::OnAddressedAssetInstantiated(SceneObject& instance) {
    ScreenBaseProject<ScreenMap>::OnAddressedAssetInstantiated(instance);
    if (!_pIsShowing()) return;
    _content = instance.GetComponent<ScreenMap_Content>();
    if (!_content) {
        Log::Error("{}The loaded map content has no ScreenMap_Content component", LOG_TAG);
        return;
    }
    if (_contentContainer && _mapHolder) {
        instance.SetParent(&_mapHolder->Object(), false);
        instance.SetLocalScale(1.0f);
        if (auto* rect = instance.GetComponent<RectTransform>())
            _mapHolder->SetSizeDelta({_mapHolder->SizeDelta().x, rect->SizeDelta().y});
        _mapScale = 0;
        FitMapToWindow();
    }
    StartRoutine(AfterContentLoaded());
}

Routine ScreenMap::AfterContentLoaded() {
    co_await EndOfFrame();
    if (!_content) co_return;
    if (_pCentreOnMarker())
        CentreOnHighestCompletedLevel(false);
    else if (_pLastLevelPlayed() == -1)
        ScrollContentTo(0, false);
    else
        CentreOnMapMarker(_pLastLevelPlayed(), false);
    // From the second launch on, the running season's waiting collectables lie about the map.
    if (ControllerPlayerProfile::_pAppLaunches() >= 2)
        if (const EventSeason* season = GameData::GetActiveEventSeason()) _content->AddEventSeasonCollectables(*season);
    if (_doLevelUnlockSequenceOnNextShowScreen) {
        _doLevelUnlockSequenceOnNextShowScreen = false;
        DoLevelUnlockedSequence();
    } else if (_pChapter()) {
        MoveQuibbyToLevelMarker(_pChapter()->_pMapLevelIndex(), false, {});
    }
}

void ScreenMap::OnScreenExitComplete() {
    ScreenBaseProject<ScreenMap>::OnScreenExitComplete();
    _content = nullptr;
    _isDoingLevelUnlockedSequence = false;
    // Buttons that the sequence disabled must not stay so when the map is left during it.
    ProjectButton::EnableAllButtons();
    // Quibby waits on the screen itself until the next content arrives.
    if (_quibbyMarker && _contentContainer) _quibbyMarker->Object().SetParent(&Object(), false);
}

void ScreenMap::FitMapToWindow() {
    if (!_scrollRect || !_contentContainer || !_mapHolder) return;
    const Vector2 map = _mapHolder->SizeDelta();
    // A landscape game draws the landscape at its own width, the top bar and the info strip at the window's corners
    // beside it, in a nearly square window as in a low one. A portrait game scales it up to the width its screens
    // lay out in: in an upright window that meets both edges, and in a wider one the top bar, the info strip and the
    // side buttons stand on it, with the clouds beyond it.
    const bool beside = LandscapeManager::_pLaysOutWide();
    const CanvasFrame* frame = _pUiCamera();
    const float width = frame ? frame->layout.width : _scrollRect->Viewport().Size().x;
    const float scale = beside || map.x <= 0 ? 1.0f : std::max(1.0f, width / map.x);
    if (scale == _mapScale) return;
    // Keep the same part of the map in view as the scale changes.
    const float at = _scrollRect->NormalizedPosition().y;
    _mapScale = scale;
    _mapHolder->Object().SetLocalScale(scale);
    // Upright, the top bar and the info strip stand over the map's top; in landscape they stand beside it.
    const float room = beside ? 0.0f : _mapTopRoom;
    _contentContainer->SetSizeDelta({map.x * scale, map.y * scale + room});
    _scrollRect->SetNormalizedPosition({0, at});
    PlaceBorderClouds(map.x * scale / 2);
}

void ScreenMap::PlaceBorderClouds(float mapHalfWidth) {
    if (!_borderClouds) return;
    // The clouds keep their distances from the landscape's edges as it widens.
    for (size_t i = 0; i < _borderClouds->ChildCount(); ++i) {
        SceneObject& cloud = _borderClouds->Child(i);
        const Vector3 at = cloud.LocalPosition();
        const float side = at.x < 0 ? -1.0f : 1.0f;
        cloud.SetLocalPosition({at.x + side * (mapHalfWidth - _borderCloudsMapHalfWidth), at.y, at.z});
    }
    _borderCloudsMapHalfWidth = mapHalfWidth;
}

void ScreenMap::ScrollContentTo(float normalizedY, bool doScroll) {
    if (!_scrollRect) return;
    normalizedY = std::clamp(normalizedY, 0.0f, 1.0f);
    Tweens::Kill(*_scrollRect);
    if (!doScroll) {
        _scrollRect->StopMovement();
        _scrollRect->SetNormalizedPosition({0, normalizedY});
        return;
    }
    ScrollView* scroll = _scrollRect;
    Tweens::To([scroll] { return scroll->NormalizedPosition().y; },
               [scroll](float y) { scroll->SetNormalizedPosition({0, y}); }, normalizedY, 1)
        .SetEase(Ease::InOutQuad)
        .SetTarget(*_scrollRect);
}

void ScreenMap::CentreOnMapMarker(int level, bool doScroll) {
    MapLevelMarker* marker = _content ? _content->GetMapMarker(level) : nullptr;
    if (!marker || !_contentContainer || !_scrollRect) return;
    // How far up the content the marker stands, against how far the content can scroll.
    const Rect content = _contentContainer->WorldBounds();
    const Rect view = _scrollRect->Viewport().WorldBounds();
    const float markerY = marker->Object().Position().y - content.y;
    const float range = content.height - view.height;
    ScrollContentTo(range > 0 ? (markerY - FocusHeight(*marker, view)) / range : 0, doScroll);
}

float ScreenMap::FocusHeight(const MapLevelMarker& marker, const Rect& view) const {
    const float middle = view.height / 2;
    const std::optional<Rect> column = _sideButtons ? _sideButtons->ShownBounds() : std::nullopt;
    const auto* rect = marker.GetComponent<RectTransform>();
    if (!column || !rect || rect->SizeDelta().x <= 0) return middle;
    // World units to the landscape's: the map may be drawn larger than its own size.
    const float k = rect->WorldBounds().width / rect->SizeDelta().x;
    const float quibbyHalfWidth = _quibbyMarker ? _quibbyMarker->GetComponent<RectTransform>()->SizeDelta().x / 2 : 0;
    const float halfWidth = std::max(kMarkerReach, quibbyHalfWidth) * k;
    const float x = marker.Object().Position().x;
    if (x + halfWidth <= column->x || x - halfWidth >= column->Max().x) return middle;
    // Where the buttons end, from the view's foot: Quibby's head stands below that, the marker's ring above the
    // view's foot.
    const float foot = column->y - view.y - kClearance;
    const float above = QuibbyReach() * k, below = kMarkerReach * k;
    if (middle + above <= foot) return middle;
    return std::max(foot - above, below + kClearance);
}

float ScreenMap::QuibbyReach() const {
    if (!_quibbyMarker) return kQuibbyStandsAt;
    const auto* quibby = _quibbyMarker->GetComponent<RectTransform>();
    const auto* crown = _quibbyMarker->_crown ? _quibbyMarker->_crown->GetComponent<RectTransform>() : nullptr;
    // The crown counts whether it shows or not, so that the map keeps one shape whatever the last round was.
    return kQuibbyStandsAt + (quibby ? quibby->SizeDelta().y : 0) +
           (crown ? std::max(0.0f, crown->AnchoredPosition().y) : 0);
}

void ScreenMap::CentreOnHighestCompletedLevel(bool doScroll) {
    if (_content && _pChapter()) CentreOnMapMarker(_pChapter()->_pMapLevelIndex(), doScroll);
}

void ScreenMap::MoveQuibbyToLevelMarker(int levelIdx, bool doJumpAnim, std::function<void()> onComplete) {
    MapLevelMarker* marker = _content ? _content->GetMapMarker(levelIdx) : nullptr;
    if (!marker || !_quibbyMarker || !_mapHolder) return;
    const Vector3 world = marker->Object().Position();
    const Vector2 local = _mapHolder->WorldToLocal({world.x, world.y});
    _quibbyMarker->JumpToPosition({local.x, local.y + kQuibbyStandsAt}, _mapHolder->Object(), doJumpAnim,
                                  std::move(onComplete));
}

void ScreenMap::OnUpdate() {
    ScreenBaseProject<ScreenMap>::OnUpdate();
    if (_content) FitMapToWindow();
    if (_isDoingLevelUnlockedSequence || !_content || !_pChapter() || !_scrollRect) return;
    std::optional<eFindQuibbyDirection> direction;
    MapLevelMarker* marker = _content->GetMapMarker(_pChapter()->_pMapLevelIndex());
    if (marker && _findQuibbyMapMarkerThresholdTop && _findQuibbyMapMarkerThresholdBottom) {
        const float y = marker->Object().Position().y;
        if (y > _findQuibbyMapMarkerThresholdTop->Position().y)
            direction = eFindQuibbyDirection::Up;
        else if (y < _findQuibbyMapMarkerThresholdBottom->Position().y)
            direction = eFindQuibbyDirection::Down;
    }
    SetFindQuibbyDirection(direction);
}

void ScreenMap::SetFindQuibbyDirection(std::optional<eFindQuibbyDirection> direction) {
    if (direction == _findQuibbyDirection) return;
    _findQuibbyDirection = direction;
    if (!_btnFindQuibby) return;
    SceneObject& button = _btnFindQuibby->Object();
    auto* image = button.GetComponent<Picture>();
    SoundFacade::PlayOneShot("GUI_MAP_QUIBBY_JUMP_TO_FLOATING");
    if (direction) {
        const bool up = *direction == eFindQuibbyDirection::Up;
        if (image) image->SetRaycastTarget(true);
        button.SetActive(true);
        if (SceneObject* place = up ? _findQuibbyPosTop : _findQuibbyPosBottom) button.SetParent(place, false);
        if (_findQuibbyArrowUp) _findQuibbyArrowUp->SetActive(up);
        if (_findQuibbyArrowDown) _findQuibbyArrowDown->SetActive(!up);
        // Quibby leaves the map for the button at its full size, before it pops up from nothing with him in it.
        if (_findQuibbyAnimation) _findQuibbyAnimation->Stop(false);
        button.SetLocalScale(1.0f);
        if (_quibbyMarker) _quibbyMarker->JumpToPosition({0, -80}, button, true, {});
        if (_findQuibbyAnimation) {
            _findQuibbyAnimation->Stop(true);
            _findQuibbyAnimation->Play(_findQuibbyAnimationClip_Show);
        }
    } else {
        if (image) image->SetRaycastTarget(false);
        if (_findQuibbyAnimation) _findQuibbyAnimation->Play(_findQuibbyAnimationClip_Hide);
        if (_pChapter()) MoveQuibbyToLevelMarker(_pChapter()->_pMapLevelIndex(), true, {});
    }
}

void ScreenMap::OnBtnFindQuibby() {
    CentreOnHighestCompletedLevel(true);
}

void ScreenMap::DoLevelUnlockedSequence() {
    _isDoingLevelUnlockedSequence = true;
    StartRoutine(LevelUnlockedSequence());
}

Routine ScreenMap::LevelUnlockedSequence() {
    const Chapter* chapter = _pChapter();
    if (!chapter || !_content) {
        _isDoingLevelUnlockedSequence = false;
        co_return;
    }
    const int idx = chapter->_pMapLevelIndex();
    // How the map stood before the win.
    if (idx < 1) {
        MoveQuibbyToLevelMarker(idx, false, {});
    } else {
        MoveQuibbyToLevelMarker(idx - 1, false, {});
        if (MapLevelMarker* before = _content->GetMapMarker(idx - 1)) before->SetState(MapLevelMarker::eState::Current);
        if (MapLevelMarker* next = _content->GetMapMarker(idx)) next->SetState(MapLevelMarker::eState::Locked);
    }
    SetFindQuibbyDirection(std::nullopt);
    if (_btnFindQuibby) _btnFindQuibby->Object().SetActive(false);
    co_await Until([] { return !ControllerGameFlow::_pShowingPopups(); });
    // The first medal owned is taught here, in place of the pause.
    bool medalLesson = false;
    const CollectionDatas* collections = GameData::_pCollections();
    if (collections && collections->_pMedals()->GetNumOwned() > 0 &&
        !LessonHooks::Get().isComplete(eFtueModuleType::MEDALUNLOCKED)) {
        co_await Until([] { return !ScreenBaseProject<>::ArePopupsShowing(); });
        LessonHooks::Get().forceStart(eFtueModuleType::MEDALUNLOCKED);
        co_await Until([] { return !LessonHooks::Get().isRunning(); });
        medalLesson = true;
    }
    ProjectButton::DisableAllButtons(static_cast<const std::vector<ProjectButton*>*>(nullptr));
    if (!medalLesson) co_await Seconds(1.5);
    co_await Until([] { return !ControllerGameFlow::_pShowingPopups(); });
    co_await Until([] { return !LessonHooks::Get().isRunning(); });
    ProjectButton::DisableAllButtons(static_cast<const std::vector<ProjectButton*>*>(nullptr));
    // The first chapter that this level opens is announced before the hop.
    if (const Chapter* opened = ChapterOpenedAt(_pChapter(), idx))
        if (ScreenPopupNewChapter* announcement = ScreenPopupNewChapter::_pInstance()) {
            ProjectButton::EnableAllButtons();
            announcement->Configure(opened);
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(announcement);
            co_await NextFrame();
            co_await Until([] { return !ScreenHelper::IsScreenShowing(ScreenPopupNewChapter::_pInstance()); });
        }
    if (idx <= 0) {
        co_await Seconds(1);
    } else {
        if (MapLevelMarker* before = _content ? _content->GetMapMarker(idx - 1) : nullptr) before->DoCompletedAnim();
        SoundFacade::PlayOneShot("GUI_MAP_QUIBBY_JUMP");
        // The landing is shared with the jump, which may outlive this routine when the map hides mid-jump.
        auto landed = std::make_shared<bool>(false);
        MoveQuibbyToLevelMarker(idx, true, [landed] { *landed = true; });
        // A missing marker never lands: the sequence goes on rather than hold the buttons.
        if (_quibbyMarker && _quibbyMarker->_pIsJumping()) co_await Until([landed] { return *landed; });
        if (MapLevelMarker* next = _content ? _content->GetMapMarker(idx) : nullptr) next->DoUnlockedAnim();
        co_await Seconds(1);
    }
    ProjectButton::EnableAllButtons();
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    if (_doAutoOpenLevelInfoOnNextShowScreen && popup && _content) {
        const int current = chapter->_pMapLevelIndex();
        if (current >= 0 && current < static_cast<int>(chapter->_pLevels().size())) {
            popup->Configure(&chapter->_pLevels()[static_cast<size_t>(current)], chapter);
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
            co_await Until([popup = Ref<ScreenPopupLevelInfo>(popup)] { return !popup || !popup->_pIsShowing(); });
        }
    }
    _isDoingLevelUnlockedSequence = false;
}

ProjectButton* ScreenMap::_pEventSeasonButton() const {
    return _sideButtons ? _sideButtons->EventSeasonButton() : nullptr;
}

void ScreenMap::JiggleEventButton() {
    if (_sideButtons) _sideButtons->JiggleEventButton();
}
