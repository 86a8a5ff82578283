#include "flow/chapter_select/screen_chapter_select.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "core/text/placeholders.h"
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/chapter_select_screen_element.h"
#include "flow/comics/screen_comic_strip.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/carousels/snappable_scroll_rect.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <string>

namespace {

bool IsLandscape() {
    ScreenFacade* facade = ScreenFacade::Instance();
    const CanvasFrame* frame = facade ? facade->_pMainUICamera() : nullptr;
    return frame && frame->pixelWidth > frame->pixelHeight;
}

}  // namespace

void ScreenChapterSelect::OnRegisterScreen() {
    ScreenBaseProject<ScreenChapterSelect>::OnRegisterScreen();
    if (_portalTemplate) _portalTemplate->Object().SetActive(false);
    MakePortals();
    _forcedChapterID.clear();
    if (_portalsScrollRect) _portalsScrollRect->_OnItemTapped.Subscribe(*this, [this](int i) { OnItemTapped(i); });
}

void ScreenChapterSelect::MakePortals() {
    const std::vector<Chapter>* chapters = GameData::_pChapters();
    if (!_portals.empty() || !chapters || !_portalTemplate) return;
    // One copy of the template per chapter that has a portal, after the template in the row, in the chapters'
    // order.
    SceneObject& original = _portalTemplate->Object();
    for (const Chapter& chapter : *chapters) {
        if (chapter._pPortalVisual().empty()) continue;
        SceneObject* copy = Templates::Clone(original, original.Parent());
        auto* portal = copy ? copy->GetComponent<ChapterSelectScreenPortal>() : nullptr;
        if (!portal) continue;
        if (auto* rect = copy->GetComponent<RectTransform>())
            if (auto* shape = original.GetComponent<RectTransform>()) rect->SetSizeDelta(shape->SizeDelta());
        copy->SetLocalScale(original.LocalScale());
        portal->_scaleWhenUnfocused = _portalTemplate->_scaleWhenUnfocused;
        portal->_yOffsetWhenUnfocused = _portalTemplate->_yOffsetWhenUnfocused;
        portal->_pIsFocused(false);
        _portals.push_back(portal);
        portal->SetChapter(&chapter);
        copy->SetActive(true);
    }
}

void ScreenChapterSelect::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenChapterSelect>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
}

int ScreenChapterSelect::IndexOf(const std::string& chapterID) const {
    for (size_t i = 0; i < _portals.size(); ++i)
        if (const Chapter* chapter = _portals[i]->_pChapter(); chapter && chapter->_pID() == chapterID)
            return static_cast<int>(i);
    return -1;
}

void ScreenChapterSelect::OnShowScreen() {
    ScreenBaseProject<ScreenChapterSelect>::OnShowScreen();
    // The chapters may have loaded after the screens were registered.
    MakePortals();
    const bool landscape = IsLandscape();
    if (auto* back = ScreenLayerBackButton::_pInstance()) {
        back->ConfigureShowScreen(ScreenHome::_pInstance());
        if (landscape) back->SetYOffset(-320);
    }
    if (!_forcedChapterID.empty()) {
        ControllerPlayerProfile::_pLastEnteredChapterPortal(_forcedChapterID);
        _index = IndexOf(_forcedChapterID);
        _forcedChapterID.clear();
    } else if (_doScrollToLastEnteredPortal) {
        _index = IndexOf(ControllerPlayerProfile::_pLastEnteredChapterPortal());
        _doScrollToLastEnteredPortal = false;
    }
    // An id that names no portal centres the first.
    _index = std::clamp(_index, 0, std::max(0, static_cast<int>(_portals.size()) - 1));
    // A wide screen is short: the portals and their circling symbols keep clear of the title and the info buttons.
    // There the portal is smaller and the title stands higher, as high as the other screens' titles, clear of the
    // symbols' tops; the info buttons, the stars and Go stand a little higher too, Go off the navigation bar's edge.
    // Upright, the portal's symbols circle down past where the info buttons would stand: those, the stars and Go
    // stand lower, in the taller window's room, out of their way.
    for (ChapterSelectScreenPortal* portal : _portals) portal->Object().SetLocalScale(landscape ? 0.65f : 0.9f);
    if (_rectLower) _rectLower->SetAnchoredPosition({0, landscape ? 40.0f : -120.0f});
    if (_rectTitle) _rectTitle->SetAnchoredPosition({0, landscape ? -280.0f : -380.0f});
    if (_portalsScrollRect) {
        // The row is measured before it is moved, so that it comes up already on the chapter.
        if (UiSystem::Exists()) UiSystem::Current().Layout();
        _portalsScrollRect->UpdateItemSizeAndPadding();
        if (UiSystem::Exists()) UiSystem::Current().Layout();
        _portalsScrollRect->StopMovement();
        _portalsScrollRect->_pIndex(_index);
    }
    SetChapter(_portals.empty() ? nullptr : _portals[static_cast<size_t>(_index)]->_pChapter(), false);
    ShowBackground(_chapter, false);
    // Every chapter's deck tin, chest preview and medal stay loaded while the screen shows, ready for the info
    // buttons and popups.
    if (const std::vector<Chapter>* all = GameData::_pChapters())
        for (const Chapter& chapter : *all) {
            std::vector<std::string> sprites;
            if (const CollectableDeck* deck = chapter._pDeck()) sprites.push_back(deck->_pTinRenderForCurrentLocale());
            if (const ChestVisualData* chests = GameData::_pChestVisualData();
                chests && !chapter._pChestPreview().empty())
                if (const ChestVisual* chest = chests->GetChestVisual(chapter._pChestPreview()))
                    sprites.push_back(chest->_pSprPortalButton());
            if (const Medal* medal = chapter._pMedal()) sprites.push_back(medal->_pSpriteAssetRef());
            for (const std::string& sprite : sprites) {
                if (sprite.empty()) continue;
                _preloaded.emplace_back(EAssetReferenceKind::SPRITE, sprite);
                AssetAddressLoader::LoadAddressedAsset(&_preloaded.back());
            }
        }
    for (ChapterSelectScreenPortal* portal : _portals) portal->Object().SetActive(true);
    if (_animation && !_animClip_EnterPortal.empty()) {
        _animation->Stop();
        _animation->Sample(_animClip_EnterPortal, 0);
    }
    if (_scrollRectMask) _scrollRectMask->SetEnabled(landscape);
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN_MENUS", 0.5f, false, true);
}

void ScreenChapterSelect::OnScreenExitComplete() {
    ScreenBaseProject<ScreenChapterSelect>::OnScreenExitComplete();
    for (const AssetReference& reference : _preloaded) AssetAddressLoader::UnloadAddressedAsset(&reference);
    _preloaded.clear();
}

void ScreenChapterSelect::OnScrollRectIndexChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_portals.size()) || index == _index) return;
    _index = index;
    SetChapter(_portals[static_cast<size_t>(index)]->_pChapter(), true);
    ShowBackground(_chapter, true);
}

void ScreenChapterSelect::OnItemTapped(int index) {
    // A portal at the side only comes to the middle; the one in the middle is gone into.
    if (index == _index) OnBtnGo();
}

void ScreenChapterSelect::SetChapter(const Chapter* chapter, bool animate) {
    _chapter = chapter;
    if (!chapter) return;
    if (_chapterInfoButtons) _chapterInfoButtons->SetChapter(chapter);
    if (_txtChapterName) _txtChapterName->SetText(chapter->_pName());
    const int owned = chapter->_pNumStarsOwned();
    const int total = chapter->_pNumStarsTotal();
    if (_txtStars) _txtStars->SetText(std::to_string(owned) + " / " + std::to_string(total));
    if (_starsProgressBar)
        _starsProgressBar->Set(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0);
    const bool locked = chapter->_pIsLockedByOtherChapter();
    if (_btnGo) _btnGo->SetShowing(!locked, animate);
    if (_progressionLockedOverlay) _progressionLockedOverlay->SetShowing(locked, animate);
    if (locked && _txtProgressionLockedMessage) {
        const Chapter* before = chapter->_pLockedByChapter();
        _txtProgressionLockedMessage->SetText(
            Replace(Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenChapterSelect.ProgressionLockedMessage"),
                            "{LEVEL_NUMBER}", std::to_string(chapter->_pUnlockedAtOtherChapterLevelNumber())),
                    "{LEVEL_NAME}", before ? before->_pName() : ""));
    }
}

void ScreenChapterSelect::ShowBackground(const Chapter* chapter, bool animate) {
    if (!chapter || !_imgBackground) return;
    auto* picture = _imgBackground->GetComponentInChildren<Picture>();
    if (!picture) return;
    if (picture->PictureName() == chapter->_pBackgroundBlurredTextureAssetRef()) {
        _backgroundIndex = _index;
        return;
    }
    // The landscape that was there fades out over the new chapter's.
    if (auto* leaving = _imgBackgroundLeaving ? _imgBackgroundLeaving->GetComponentInChildren<Picture>() : nullptr) {
        Tweens::Kill(*leaving);
        leaving->SetPicture(animate ? picture->PictureName() : std::string());
        leaving->SetAlpha(animate && leaving->HasPicture() ? 1.0f : 0.0f);
        if (animate && leaving->HasPicture()) Tweens::Fade(*leaving, 0, 0.35).SetUnscaled(true);
        _leavingBackgroundIndex = _backgroundIndex;
    }
    picture->SetPicture(chapter->_pBackgroundBlurredTextureAssetRef());
    _backgroundIndex = _index;
}

void ScreenChapterSelect::OnLateUpdate() {
    ScreenBaseProject<ScreenChapterSelect>::OnLateUpdate();
    // The landscape drifts with the portals at half their speed, from where it rests behind its own portal.
    SnappableScrollRect* row = _portalsScrollRect;
    RectTransform* content = row ? row->Content() : nullptr;
    if (!content) return;
    const float step = row->_pItemSize().x;
    const float centred = row->_pCenteredPos();
    auto drift = [&](SceneObject* holder, int index) {
        if (!holder) return;
        const float offset = (static_cast<float>(index) * step - centred) * BACKGROUND_PARALLAX_SPEED;
        if (auto* rect = holder->GetComponent<RectTransform>()) rect->SetAnchoredPosition({offset, 0});
    };
    drift(_imgBackground, _backgroundIndex);
    drift(_imgBackgroundLeaving, _leavingBackgroundIndex);
}

void ScreenChapterSelect::OnBtnTitle() {
    ScreenPopupChapterStars* stars = ScreenPopupChapterStars::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!stars || !facade || !_chapter || stars->_pIsShowing()) return;
    stars->SetChapter(_chapter);
    facade->ShowPopupOverlay(stars);
}

void ScreenChapterSelect::OnBtnGo() {
    if (!_chapter || _chapter->_pIsLockedByOtherChapter()) return;
    // The row may still be moving and settle on another chapter, a locked one even, before the clouds close: the
    // chapter entered is the one checked here.
    _enteringChapterID = _chapter->_pID();
    if (_animation && !_animClip_EnterPortal.empty()) _animation->Play(_animClip_EnterPortal);
    if (_index >= 0 && _index < static_cast<int>(_portals.size()))
        _portals[static_cast<size_t>(_index)]->SetRenderPortraitInFront(true);
    auto* clouds = ScreenPopupTransitionClouds::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!clouds || !facade) return;
    if (clouds->_pIsShowing()) clouds->EndFlow();
    Ref<ScreenChapterSelect> self(this);
    clouds->Configure(
        std::nullopt,
        [self] {
            if (self) self->OnEnterPortalAnimComplete();
        },
        true);
    facade->ShowPopupOverlay(clouds);
}

void ScreenChapterSelect::OnEnterPortalAnimComplete() {
    const Chapter* chapter = _enteringChapterID.empty() ? _chapter : GameData::GetChapter(_enteringChapterID);
    _enteringChapterID.clear();
    if (!chapter || chapter->_pIsLockedByOtherChapter()) return;
    ControllerPlayerProfile::_pLastEnteredChapterPortal(chapter->_pID());
    ScreenMap::_pCentreOnMarker(true);
    ScreenMap::_pChapter(chapter);
    const auto comic = static_cast<eComic>(chapter->_pIntroComic());
    ScreenComicStrip* strip = ScreenComicStrip::_pInstance();
    ControllerGameFlow* flow = ControllerGameFlow::_pInstance();
    if (comic == eComic::INVALID || chapter->GetPlayerSaveData()._pHasSeenIntroComic() || !strip || !flow) {
        if (ScreenFacade* facade = ScreenFacade::Instance(); facade && ScreenMap::_pInstance())
            facade->ShowScreen(ScreenMap::_pInstance(), false, true);
        return;
    }
    // The chapter's intro comic plays first, once: watched or skipped, it is marked as seen.
    const std::string chapterID = chapter->_pID();
    strip->_pComic(comic);
    strip->_pOnExit([chapterID] {
        if (const Chapter* seen = GameData::GetChapter(chapterID))
            seen->GetPlayerSaveData().SetHasSeenIntroComic(true, true);
    });
    strip->LoadComic();
    flow->SetGameFlowState(eGameFlowState::COMIC);
}
