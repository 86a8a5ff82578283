/*
 * Chooses, loads, tints and cross-fades the two full-window pictures behind the table. Configure
 * starts the sharp picture's zoom, picks the tint and calls LoadBackground, which turns mode and
 * level into a pair of asset paths and sets the pictures that changed. SetBackgroundBlurred later
 * moves the blurred picture's alpha and sets the direction of the tint, which OnUpdate advances
 * and applies to both pictures. Leaving the screen empties the pictures and forgets their paths.
 * BuildLayout has to come first, as it creates the pictures and fills in the paths.
 */
#include "gameplay/layers/screen_layer_game_background.h"

#include "content/config/chapter.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/online_match.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/cover_window.h"
#include "ui/theme/node.h"

namespace {

// Returns the picture and hands its CanvasGroup back through `group`. Fades go through the group's
// alpha and the tint through the picture's colour, so the per-frame SetColor in
// UpdateBackgroundFade does not overwrite a running fade.
Picture& FullWindowPicture(theme::Node& root, const char* name, CanvasGroup*& group) {
    theme::Node node = root.Child(name);
    group = &node.Object().AddComponent<CanvasGroup>();
    Picture& picture = node.Object().AddComponent<Picture>();
    // It reaches every edge of any window at its own proportions.
    node.Object().AddComponent<CoverWindow>();
    return picture;
}

}  // namespace

void ScreenLayerGameBackground::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kBackground;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    root.Fill();
    // A plain sky under the pictures while they come.
    theme::Node placeholder = root.Child("LoadingPlaceholder");
    placeholder.Rect().SetFillsWindow(true);
    auto& sky = placeholder.Object().AddComponent<Picture>();
    sky.SetColor(Color(0.72f, 0.86f, 0.96f, 1));
    sky.SetRaycastTarget(false);
    _imgBackgroundLoadingPlaceholder = &sky;
    placeholder.Object().SetActive(false);
    CanvasGroup* sharp = nullptr;
    CanvasGroup* blurred = nullptr;
    _imgBackground = &FullWindowPicture(root, "Background", sharp);
    _imgBackgroundBlurred = &FullWindowPicture(root, "BackgroundBlurred", blurred);
    _cgBackground = sharp;
    _cgBackgroundBlurred = blurred;
    // The blurred picture starts fully transparent. A cross-fade changes only this alpha; the
    // sharp picture keeps its own, so the sky does not show through halfway.
    blurred->SetAlpha(0);

    _backgroundTimedAssetRef = "art/rounds/timed/background";
    _backgroundBlurredTimedAssetRef = "art/rounds/timed/background-blurred";
    _backgroundSurvivalAssetRef = "art/rounds/survival/background";
    _backgroundBlurredSurvivalAssetRef = "art/rounds/survival/background-blurred";
    _multiplayerBackgroundFallback = "art/chapters/pairadisepalms/background";
    _multiplayerBackgroundFallbackBlurred = "art/chapters/pairadisepalms/background-blurred";
    // Each chapter's deck brings its chapter's landscape to games between players.
    const std::pair<eImageSet, const char*> decks[] = {{eImageSet::CLASSIC, "quibbysvillage"},
                                                       {eImageSet::FARMYARD, "twintropics"},
                                                       {eImageSet::WOODLAND, "pairadisepalms"},
                                                       {eImageSet::SAFARI, "matchmountain"},
                                                       {eImageSet::OCEAN, "darkcloudkingdom"}};
    for (const auto& [imageSet, chapter] : decks) {
        // FARMYARD, for example, gets "art/chapters/twintropics/background" and the same path with
        // "-blurred" added.
        const std::string sharpRef = std::string("art/chapters/") + chapter + "/background";
        _multiplayerBackgrounds.push_back({imageSet, sharpRef, sharpRef + "-blurred"});
    }
}

void ScreenLayerGameBackground::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenLayerGameBackground>::OnNewScreensRegistered();
    if (Picture* placeholder = _imgBackgroundLoadingPlaceholder.Get()) placeholder->Object().SetActive(false);
}

float ScreenLayerGameBackground::_pBlurredAlpha() const {
    return _cgBackgroundBlurred ? _cgBackgroundBlurred->Alpha() : 0;
}

void ScreenLayerGameBackground::Configure(eGameMode gameMode, const RoundLevel* level, bool showBackgroundLayer) {
    // Each round starts untinted: the first update after this paints both pictures white until a
    // cross-fade is asked for.
    _doBackgroundFade = false;
    _backgroundFade = 0;
    if (Picture* sharp = _imgBackground.Get()) {
        SceneObject& object = sharp->Object();
        // Ends the zoom or turn of an earlier Configure, which would otherwise go on changing the
        // scale and rotation set below.
        Tweens::Kill(object);
        if (level && level->_levelType == eLevelType::TIMED) {
            // A timed level starts larger than the others, 2.5 against 1.5, and also unwinds from
            // 120 degrees. The turn is done at 2.8, just before the zoom ends at 3.
            object.SetLocalScale(2.5f);
            Tweens::Scale(object, 1, 3);
            object.SetLocalRotation(EulerDegrees(0, 0, 120));
            Tweens::RotateZ(object, 0, 2.8).SetEase(Ease::OutCubic);
        } else {
            object.SetLocalScale(1.5f);
            Tweens::Scale(object, 1, 3);
        }
        object.SetActive(showBackgroundLayer);
    }
    switch (gameMode) {
        case eGameMode::SINGLE_PLAYER_STORY:
        case eGameMode::MINI_GAME:
            // The level's own colour; a round without story content keeps the pale sky the rounds start with.
            if (level && level->_storyLevel)
                _colorBG = level->_storyLevel->_pColorBG();
            else if (level)
                _colorBG = Color(0.82f, 0.9f, 1, 1);
            // With no level, `_colorBG` keeps the value it had before this call, as it does for a
            // mode that has no case here.
            break;
        case eGameMode::SEASON_EVENT: _colorBG = Color(0.7f, 0.7f, 0.7f, 1); break;
        case eGameMode::LOCAL_MULTIPLAYER:
        case eGameMode::MULTIPLAYER:
        case eGameMode::MULTIPLAYER_3PLUS: _colorBG = Color(0.7f, 0.8f, 0.8f, 1); break;
        default: break;
    }
    LoadBackground(gameMode, level);
}

void ScreenLayerGameBackground::LoadBackground(eGameMode gameMode, const RoundLevel* level) {
    std::string sharp, blurred;
    const bool story = gameMode == eGameMode::SINGLE_PLAYER_STORY || gameMode == eGameMode::MINI_GAME;
    if (story && level) {
        const Chapter* chapter = level->_storyLevel ? level->_storyLevel->_pParentChapter() : nullptr;
        // The level type is looked at before the chapter, so a timed or survival level uses its
        // shared pair even when it belongs to a chapter.
        switch (level->_levelType) {
            case eLevelType::TIMED:
                sharp = _backgroundTimedAssetRef;
                blurred = _backgroundBlurredTimedAssetRef;
                break;
            case eLevelType::SURVIVAL:
                sharp = _backgroundSurvivalAssetRef;
                blurred = _backgroundBlurredSurvivalAssetRef;
                break;
            default: {
                // The chapter's landscape, or its boss arena; a round made without story content stands in the
                // first chapter.
                const bool boss = level->_levelType == eLevelType::BOSS;
                if (chapter) {
                    sharp = boss ? chapter->_pBossBackgroundTextureAssetRef() : chapter->_pBackgroundTextureAssetRef();
                    blurred = boss ? chapter->_pBossBackgroundBlurredTextureAssetRef()
                                   : chapter->_pBackgroundBlurredTextureAssetRef();
                } else if (!level->_storyLevel) {
                    // A boss round without story content gets
                    // "art/chapters/quibbysvillage/boss-background" and its "-blurred" twin. A
                    // story level that has no parent chapter skips this branch and leaves both
                    // paths empty.
                    sharp = std::string("art/chapters/quibbysvillage/") + (boss ? "boss-background" : "background");
                    blurred = sharp + "-blurred";
                }
                break;
            }
        }
    } else if (gameMode == eGameMode::SEASON_EVENT) {
        if (const EventSeason* season = GameData::GetActiveEventSeason()) {
            sharp = season->_pBackgroundAssetRef();
            blurred = season->_pBackgroundBlurredAssetRef();
        }
    } else if (gameMode == eGameMode::LOCAL_MULTIPLAYER || gameMode == eGameMode::MULTIPLAYER ||
               gameMode == eGameMode::MULTIPLAYER_3PLUS) {
        // The fallback pair is set first and each half is replaced on its own, so a deck with only
        // a sharp path keeps the fallback's blurred one. A deck that is not in the list keeps
        // both.
        sharp = _multiplayerBackgroundFallback;
        blurred = _multiplayerBackgroundFallbackBlurred;
        const eImageSet imageSet = OnlineMatch::Get().SessionDeck();
        for (const MultiplayerBackground& pair : _multiplayerBackgrounds)
            if (pair._imageSet == imageSet) {
                if (!pair._assetRef.empty()) sharp = pair._assetRef;
                if (!pair._assetRefBlurred.empty()) blurred = pair._assetRefBlurred;
                break;
            }
    }
    // An empty path leaves the current picture in place, and an unchanged one is not set again, so
    // a replay in the same landscape has no new fade-in.
    if (Picture* picture = _imgBackground.Get(); picture && !sharp.empty() && sharp != _loadedBackground) {
        if (Picture* placeholder = _imgBackgroundLoadingPlaceholder.Get()) placeholder->Object().SetActive(true);
        picture->SetPicture(sharp);
        _loadedBackground = sharp;
        // Pictures load when first drawn; the sharp one fades in while the screen shows.
        if (CanvasGroup* group = _cgBackground.Get()) {
            // While the screen is hidden nobody would see a fade, so the picture is made opaque at
            // once.
            group->SetAlpha(_pIsShowing() ? 0 : 1);
            if (_pIsShowing()) Tweens::Fade(*group, 1, 1);
        }
    }
    Picture* picture = _imgBackgroundBlurred.Get();
    if (!picture) return;
    if (blurred.empty()) {
        // Hides the blurred picture of an earlier round. Its path stays remembered, so if the same
        // one is wanted next, the object is only switched back on.
        picture->Object().SetActive(false);
        return;
    }
    if (blurred != _loadedBackgroundBlurred) {
        if (Picture* placeholder = _imgBackgroundLoadingPlaceholder.Get()) placeholder->Object().SetActive(true);
        picture->SetPicture(blurred);
        _loadedBackgroundBlurred = blurred;
    }
    picture->Object().SetActive(true);
}

bool ScreenLayerGameBackground::_pBlurredShown() const {
    Picture* picture = _imgBackgroundBlurred.Get();
    return picture && picture->Object().IsActiveSelf();
}

void ScreenLayerGameBackground::UnloadBackground() {
    if (Picture* placeholder = _imgBackgroundLoadingPlaceholder.Get()) placeholder->Object().SetActive(false);
    if (Picture* picture = _imgBackground.Get(); picture && !_loadedBackground.empty()) picture->SetPicture("");
    // The remembered path must go together with the picture. If it stayed, LoadBackground would
    // take the same path as already loaded and leave the picture empty.
    _loadedBackground.clear();
    if (Picture* picture = _imgBackgroundBlurred.Get(); picture && !_loadedBackgroundBlurred.empty())
        picture->SetPicture("");
    _loadedBackgroundBlurred.clear();
}

void ScreenLayerGameBackground::SetBackgroundBlurred(bool blurred, bool crossfade) {
    // The tint follows `crossfade`, not `blurred`: an instant switch sends it back towards white.
    // This is set even when there is no blurred group to fade.
    _doBackgroundFade = crossfade;
    CanvasGroup* group = _cgBackgroundBlurred.Get();
    if (!group) return;
    // A fade still running would keep moving the alpha after SetAlpha below, or compete with the
    // new fade.
    Tweens::Kill(*group);
    float target = blurred ? 1.0f : 0.0f;
    if (crossfade)
        Tweens::Fade(*group, target, BG_BLUR_CROSSFADE_DURATION).SetEase(Ease::InOutQuad);
    else
        group->SetAlpha(target);
}

void ScreenLayerGameBackground::OnUpdate() {
    ScreenBaseProject<ScreenLayerGameBackground>::OnUpdate();
    UpdateBackgroundFade(static_cast<float>(Time::Delta()));
}

void ScreenLayerGameBackground::OnExitScreen() {
    ScreenBaseProject<ScreenLayerGameBackground>::OnExitScreen();
    UnloadBackground();
}

void ScreenLayerGameBackground::UpdateBackgroundFade(float dt) {
    // The step of 2 per second takes the tint from none to full in half a second, and the clamp
    // holds it at either end. From 0, a frame of 0.1 seconds gives 0.2; with a season's 0.7 grey
    // each colour channel is then 1 - 0.3 * 0.2 = 0.94.
    _backgroundFade = std::clamp(_backgroundFade + (_doBackgroundFade ? 2 : -2) * dt, 0.0f, 1.0f);
    Color white{1, 1, 1, 1};
    Color colour{white.r + (_colorBG.r - white.r) * _backgroundFade, white.g + (_colorBG.g - white.g) * _backgroundFade,
                 white.b + (_colorBG.b - white.b) * _backgroundFade,
                 white.a + (_colorBG.a - white.a) * _backgroundFade};
    if (Picture* picture = _imgBackground.Get()) picture->SetColor(colour);
    if (Picture* picture = _imgBackgroundBlurred.Get()) picture->SetColor(colour);
}
