#include "flow/chapter_select/screen_chapter_select.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/comics/screen_comic_strip.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/menu_layers/screen_layer_settings_button.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <string>

namespace {

std::string Replace(std::string text, std::string_view token, std::string_view value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

bool IsLandscape() {
    ScreenFacade* facade = ScreenFacade::Instance();
    const CanvasFrame* frame = facade ? facade->_pMainUICamera() : nullptr;
    return frame && frame->pixelWidth > frame->pixelHeight;
}

}  // namespace

void ScreenChapterSelect::OnRegisterScreen() {
    ScreenBaseProject<ScreenChapterSelect>::OnRegisterScreen();
    _forcedChapterID.clear();
}

void ScreenChapterSelect::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenChapterSelect>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
}

int ScreenChapterSelect::IndexOf(const std::string& chapterID) const {
    for (size_t i = 0; i < _chapters.size(); ++i)
        if (_chapters[i]->_pID() == chapterID) return static_cast<int>(i);
    return -1;
}

void ScreenChapterSelect::OnShowScreen() {
    ScreenBaseProject<ScreenChapterSelect>::OnShowScreen();
    // The portals, one per chapter that has one, in the configuration's order.
    _chapters.clear();
    if (const std::vector<Chapter>* chapters = GameData::_pChapters())
        for (const Chapter& chapter : *chapters)
            if (!chapter._pPortalVisual().empty()) _chapters.push_back(&chapter);
    if (auto* back = ScreenLayerBackButton::_pInstance()) {
        back->ConfigureShowScreen(ScreenHome::_pInstance());
        if (IsLandscape()) back->SetYOffset(-320);
    }
    // A wide screen is short: the portal and its circling symbols keep clear of the title and the info buttons.
    if (_chapterPortal) _chapterPortal->Object().SetLocalScale(IsLandscape() ? 0.7f : 0.98f);
    if (!_forcedChapterID.empty()) {
        ControllerPlayerProfile::_pLastEnteredChapterPortal(_forcedChapterID);
        _index = IndexOf(_forcedChapterID);
        _forcedChapterID.clear();
    } else if (_doScrollToLastEnteredPortal) {
        _index = IndexOf(ControllerPlayerProfile::_pLastEnteredChapterPortal());
        _doScrollToLastEnteredPortal = false;
    }
    // An id that names no portal centres the first.
    _index = std::clamp(_index, 0, std::max(0, static_cast<int>(_chapters.size()) - 1));
    SetChapter(_chapters.empty() ? nullptr : _chapters[static_cast<size_t>(_index)], false);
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
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN_MENUS", 0.5f, false, true);
}

void ScreenChapterSelect::OnScreenExitComplete() {
    ScreenBaseProject<ScreenChapterSelect>::OnScreenExitComplete();
    for (const AssetReference& reference : _preloaded) AssetAddressLoader::UnloadAddressedAsset(&reference);
    _preloaded.clear();
}

void ScreenChapterSelect::OnScrollRectIndexChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_chapters.size()) || index == _index) return;
    _index = index;
    SetChapter(_chapters[static_cast<size_t>(index)], true);
}

void ScreenChapterSelect::SetChapter(const Chapter* chapter, bool animate) {
    _chapter = chapter;
    if (!chapter) return;
    if (_chapterInfoButtons) _chapterInfoButtons->SetChapter(chapter);
    if (_txtChapterName) _txtChapterName->SetText(chapter->_pName());
    const int owned = chapter->_pNumStarsOwned();
    const int total = chapter->_pNumStarsTotal();
    if (_txtStars) _txtStars->SetText(std::to_string(owned) + " / " + std::to_string(total));
    if (_starsBar) _starsBar->Set(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0);
    const bool locked = chapter->_pIsLockedByOtherChapter();
    if (_btnGo) _btnGo->Object().SetActive(!locked);
    if (_progressionLockedOverlay) _progressionLockedOverlay->SetActive(locked);
    if (_chapterPortal) _chapterPortal->SetChapter(chapter);
    if (_portal) {
        if (animate) {
            Tweens::Kill(*_portal);
            _portal->SetLocalScale(0.85f);
            Tweens::Scale(*_portal, 1, 0.3).SetEase(Ease::OutBack);
        }
    }
    if (_imgBackground)
        if (auto* picture = _imgBackground->GetComponent<Picture>())
            picture->SetPicture(chapter->_pBackgroundBlurredTextureAssetRef());
    if (locked && _txtProgressionLockedMessage) {
        const Chapter* before = chapter->_pLockedByChapter();
        _txtProgressionLockedMessage->SetText(
            Replace(Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenChapterSelect.ProgressionLockedMessage"),
                            "{LEVEL_NUMBER}", std::to_string(chapter->_pUnlockedAtOtherChapterLevelNumber())),
                    "{LEVEL_NAME}", before ? before->_pName() : ""));
    }
    if (_btnPrevious) _btnPrevious->Object().SetActive(_index > 0);
    if (_btnNext) _btnNext->Object().SetActive(_index + 1 < static_cast<int>(_chapters.size()));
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
    if (_portal) Tweens::Scale(*_portal, 1.4f, 0.6).SetEase(Ease::InBack);
    if (_chapterPortal) _chapterPortal->SetRenderPortraitInFront(true);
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
    if (!_chapter) return;
    ControllerPlayerProfile::_pLastEnteredChapterPortal(_chapter->_pID());
    ScreenMap::_pCentreOnMarker(true);
    ScreenMap::_pChapter(_chapter);
    if (_portal) _portal->SetLocalScale(1.0f);
    const auto comic = static_cast<eComic>(_chapter->_pIntroComic());
    ScreenComicStrip* strip = ScreenComicStrip::_pInstance();
    ControllerGameFlow* flow = ControllerGameFlow::_pInstance();
    if (comic == eComic::INVALID || _chapter->GetPlayerSaveData()._pHasSeenIntroComic() || !strip || !flow) {
        if (ScreenFacade* facade = ScreenFacade::Instance(); facade && ScreenMap::_pInstance())
            facade->ShowScreen(ScreenMap::_pInstance(), false, true);
        return;
    }
    // The chapter's intro comic plays first, once: watched or skipped, it is marked as seen.
    const std::string chapterID = _chapter->_pID();
    strip->_pComic(comic);
    strip->_pOnExit([chapterID] {
        if (const Chapter* chapter = GameData::GetChapter(chapterID))
            chapter->GetPlayerSaveData().SetHasSeenIntroComic(true, true);
    });
    strip->LoadComic();
    flow->SetGameFlowState(eGameFlowState::COMIC);
}
