// What the in-game screen shows when a pair is won, the opponent's emoji, the undo of the opponent's last pair
// with its button, and leaving a round.
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/cards/card.h"
#include "gameplay/effects/ai_finger.h"
#include "gameplay/effects/screen_layer_effects.h"
#include "gameplay/effects/screen_layer_game_projectiles.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/screen/screen_game.h"

#include "flow/settings_popups/screen_popup_settings.h"
#include "gameplay/round/online_match.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_popup_dialogue.h"

namespace {

// Prefers a picture on the symbol itself and otherwise takes the first child that has one. Null
// means there is nothing to copy. Callers must test for that before using FlyCopy, which
// dereferences the result.
Picture* PictureOf(SceneObject& symbol) {
    if (Picture* own = symbol.GetComponent<Picture>(); own && own->HasPicture()) return own;
    for (Picture* picture : symbol.GetComponentsInChildren<Picture>())
        if (picture->HasPicture()) return picture;
    return nullptr;
}

// Without a RectTransform the world point is returned unconverted.
Vector2 LocalIn(const SceneObject& parent, Vector2 world) {
    RectTransform* rect = parent.GetComponent<RectTransform>();
    return rect ? rect->WorldToLocal(world) : world;
}

Vector2 WorldCentre(const SceneObject& object) {
    Vector3 position = object.Position();
    return {position.x, position.y};
}

// Stops a flying image and makes it a transparent white copy, ready to fade in.
void Prepare(Picture& image) {
    image.Object().SetActive(true);
    // Fades are started on the picture, but scaling and turning on its object, so both targets
    // need killing. Otherwise a fade-out still waiting from the previous flight could hide the
    // image in the middle of the new one.
    Tweens::Kill(image);
    Tweens::Kill(image.Object());
    image.SetColor(Color(1, 1, 1, 0));
}

// Sends a copy of the matched symbol from its card to `target` (in the flying images' space): it swells, settles
// at a third of its size and turns upright, then fades out.
void FlyCopy(Picture& image, SceneObject& symbol, const Card& card, const SceneObject& parent, Vector2 target,
             float endAngle) {
    Picture& source = *PictureOf(symbol);
    RectTransform* symbolRect = symbol.GetComponent<RectTransform>();
    // The fallback of 200 units covers a symbol without a RectTransform.
    Vector2 size = symbolRect ? symbolRect->SizeDelta() : Vector2{200, 200};
    image.SetPicture(source.PictureName());
    RectTransform& rect = *image.Object().GetComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(LocalIn(parent, WorldCentre(symbol)));
    Vector3 symbolAngles = ToEulerDegrees(symbol.LocalRotation());
    Vector3 cardAngles = ToEulerDegrees(card.Object().LocalRotation());
    // The image does not sit under the card, so the card's own turn has to be added. A symbol at
    // 30 degrees on a card at 90 starts at 120, just as it appears on screen.
    image.Object().SetLocalRotation(EulerDegrees(symbolAngles + cardAngles));
    // Only the card's x scale is used, which assumes that cards are scaled evenly in both
    // directions.
    image.Object().SetLocalScale(symbol.LocalScale() * card.Object().LocalScale().x);
    // This has to come after the placement and before the new tweens, because it kills whatever is
    // running on the image.
    Prepare(image);
    Tweens::Fade(image, 1, 0.25);
    // Whatever the symbol's size, the copy grows to 800 units across and settles at 240.
    float k = size.x > 0 ? 400 / size.x : 1;
    // For a symbol 200 wide k is 2, so the scale rises to 4 (800 units) and then falls to 1.2 (240
    // units). A width of zero falls back to 1 to avoid dividing by it. The two halves of 0.35
    // seconds together last as long as the flight below.
    Tweens::Scale(image.Object(), 2 * k, 0.35);
    Tweens::Scale(image.Object(), 0.6f * k, 0.35).SetDelay(0.35);
    Tweens::AnchorPosition(rect, target, 0.7).SetEase(Ease::InOutCubic);
    Tweens::RotateZ(image.Object(), endAngle, 0.4).SetEase(Ease::OutSine);
    Ref<SceneObject> object = &image.Object();
    // The copy rests at its target until 2 seconds have passed, fades until 2.5, and is then
    // switched off. Prepare switches it on again for the next flight.
    Tweens::Fade(image, 0, 0.5).SetDelay(2).OnComplete([object] {
        if (SceneObject* shown = object.Get()) shown->SetActive(false);
    });
}

}  // namespace

// Flies one copy from each card to the winner's panel. All the checks on images and symbols come
// before the panel is animated, so a symbol that cannot be shown leaves no half-finished effect.
void ScreenGame::MatchImage(const std::string& matchingSymbolID, Card* card1, Card* card2, eLocalPlayer player) {
    Picture* image0 = _imgMatch[0].Get();
    Picture* image1 = _imgMatch[1].Get();
    if (!card1 || !card2 || !image0 || !image1) return;
    SceneObject* symbols[2] = {card1->GetTransformForSymbol(matchingSymbolID),
                               card2->GetTransformForSymbol(matchingSymbolID)};
    if (!symbols[0] || !symbols[1] || !PictureOf(*symbols[0]) || !PictureOf(*symbols[1])) return;
    // The target is worked out once in the space of the first image's parent and used for both, so
    // the two images must share that parent.
    SceneObject* parent = image0->Object().Parent();
    if (!parent) return;

    PlayerGamePanel* panel = player == eLocalPlayer::PLAYER_2   ? _pPlayer2Profile()
                             : player == eLocalPlayer::PLAYER_1 ? _pPlayer1Profile()
                                                                : nullptr;
    // Without a visible panel for the winner, the copies fly to the world origin.
    Vector2 targetWorld{0, 0};
    if (panel && panel->Object().IsActiveInHierarchy()) {
        panel->DoMatchAnim();
        targetWorld = panel->GetMatchScreenPos();
    }
    // In a local two-player game the second player's copy ends upside down compared with the first
    // player's. In all other cases it ends upright.
    float endAngle = player == eLocalPlayer::PLAYER_2 && _gameMode == eGameMode::LOCAL_MULTIPLAYER ? 180.0f : 0.0f;
    Vector2 target = LocalIn(*parent, targetWorld);

    Card* cards[2] = {card1, card2};
    Picture* images[2] = {image0, image1};
    for (int i = 0; i < 2; ++i) FlyCopy(*images[i], *symbols[i], *cards[i], *parent, target, endAngle);
    // Timed to the moment the copies arrive, since the flight in FlyCopy takes 0.7 seconds. Change
    // both together.
    Tweens::DelayedCall(0.7, [] { RoundAudio::PlayOneShot("GAME_BUBBLEPOP"); }).SetTarget(*this);
}

// Only one card is given, so only the first image flies.
void ScreenGame::MatchImageToRemotePlayer(const std::string& matchingSymbolID, Card* card, eRemotePlayer player) {
    Picture* image = _imgMatch[0].Get();
    OnlineMatch& online = OnlineMatch::Get();
    SceneObject* symbol = card ? card->GetTransformForSymbol(matchingSymbolID) : nullptr;
    SceneObject* parent = image ? image->Object().Parent() : nullptr;
    if (!image || !online.RemotePlayerShown(player) || !symbol || !PictureOf(*symbol) || !parent) return;
    // Asked for after all the checks, so the remote player's display does not react to a match
    // whose symbol cannot fly.
    const Vector2 matchPos = online.PlayRemotePlayerMatch(player);
    FlyCopy(*image, *symbol, *card, *parent, LocalIn(*parent, matchPos), 0);
    Tweens::DelayedCall(0.7, [] { RoundAudio::PlayOneShot("GAME_BUBBLEPOP"); }).SetTarget(*this);
}

void ScreenGame::MatchBattleProjectile(const std::string& /*matchingSymbolID*/, Card* cardTop, Card* cardBottom,
                                       eLocalPlayer player, float multiplier) {
    if (!cardTop || !cardBottom) return;
    PlayerGamePanel* p1 = _pPlayer1Profile();
    PlayerGamePanel* p2 = _pPlayer2Profile();
    Picture* hit = nullptr;
    Vector2 start{0, 0}, end{0, 0};
    // The shot goes from the winner's match point to the loser's health, and the loser's banner is
    // remembered for the shake. If a panel is missing or the player is neither of the two, both
    // points stay at the origin and no banner shakes.
    if (p1 && p2) {
        if (player == eLocalPlayer::PLAYER_2) {
            start = p2->GetMatchScreenPos(), end = p1->GetHealthScreenPos();
            hit = p1->_pImgBanner();
        } else if (player == eLocalPlayer::PLAYER_1) {
            start = p1->GetMatchScreenPos(), end = p2->GetHealthScreenPos();
            hit = p2->_pImgBanner();
        }
    }
    if (auto* projectiles = ScreenBaseProject<ScreenLayerGameProjectiles>::_pInstance())
        projectiles->MatchBattleProjectile(start, end, multiplier);
    // The side that was hit shakes its banner as the blow lands.
    if (hit) Tweens::ShakePosition(hit->Object(), 0.5, Vector3(50, 50, 0), 10).SetDelay(1.7);
}

void ScreenGame::MatchStarsProjectile(const std::string& /*matchingSymbolID*/, Card* cardBottom, float score) {
    if (!cardBottom) return;
    // Survival levels use the vertical star bar, and the same flag has to reach every call below
    // so that trails, flight and end point agree.
    bool vertical = _level && _level->_levelType == eLevelType::SURVIVAL;
    auto* bars = ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance();
    auto* projectiles = ScreenBaseProject<ScreenLayerGameProjectiles>::_pInstance();
    PlayerGamePanel* panel = _pPlayer1Profile();
    if (!bars || !projectiles || !panel) return;
    // The score is cut to a whole number for counting trails, so 12.9 counts as 12, while the
    // projectile itself receives the full value.
    int trails = bars->GetNumStarTrails(vertical, static_cast<int>(score));
    projectiles->MatchStarsProjectile(trails, score, vertical, panel->GetMatchScreenPos(),
                                      bars->GetStarSliderScreenPosition(vertical));
}

// Does nothing for zero or negative coins, or when the symbol or one of the two layers is missing.
void ScreenGame::GiveTamsisBonus(SceneObject* symbol, int coins) {
    auto* effects = ScreenBaseProject<ScreenLayerEffects>::_pInstance();
    auto* panels = ScreenBaseProject<ScreenLayerPlayerGamePanels>::_pInstance();
    RectTransform* from = symbol ? symbol->GetComponent<RectTransform>() : nullptr;
    if (!effects || !panels || !from || coins <= 0) return;
    // Whole-number division: 100 coins give 3 as the second argument, and fewer than 30 give 0.
    panels->CoinExplosion(coins, coins / 30, from->WorldBounds().Center(), {}, effects->_pTransOverlayEffects());
}

// Borrows the first match image, so an emoji and a flying symbol replace each other and cannot be
// seen together.
void ScreenGame::KeepPlayingAIEmoji(eKeepPlayingEmoji type) {
    Picture* image = _imgMatch[0].Get();
    PlayerGamePanel* panel = _pPlayer2Profile();
    if (!image || !_imgMatch[1] || !panel) return;
    std::string picture;
    switch (type) {
        case eKeepPlayingEmoji::KEEP_PLAYING_MATCHES: picture = _sprKeepPlayingEmojiMatches; break;
        case eKeepPlayingEmoji::KEEP_PLAYING_HEALTH: picture = _sprKeepPlayingEmojiHealth; break;
        case eKeepPlayingEmoji::KEEP_PLAYING_TIME: picture = _sprKeepPlayingEmojiTime; break;
        case eKeepPlayingEmoji::UNDO_LAST_AI_MOVE: picture = _sprKeepPlayingEmojiUndo; break;
        default: break;
    }
    panel->KeepPlayingEmoji();
    SceneObject* parent = image->Object().Parent();
    RectTransform& rect = *image->Object().GetComponent<RectTransform>();
    // Picture, size, place, angle and scale are all set again, because the last flight left its
    // own values on the shared image.
    image->SetPicture(picture);
    rect.SetSizeDelta({240, 240});
    rect.SetAnchoredPosition(parent ? LocalIn(*parent, panel->GetMatchScreenPos()) : Vector2{0, 0});
    image->Object().SetLocalRotation(EulerDegrees(0, 0, 0));
    image->Object().SetLocalScale(1);
    Prepare(*image);
    // Visible from 0.5 seconds, fully opaque at 0.75, then fading from 2 to 2.5 before it is
    // switched off.
    Tweens::Fade(*image, 1, 0.25).SetDelay(0.5);
    Ref<SceneObject> object = &image->Object();
    Tweens::Fade(*image, 0, 0.5).SetDelay(2).OnComplete([object] {
        if (SceneObject* shown = object.Get()) shown->SetActive(false);
    });
}

// --- Undo ---

void ScreenGame::SetUndoCost(int cost) {
    if (ProjectButton* undo = _btnUndo.Get()) undo->SetCoinCost(cost, false);
}

// Asking for the button is not enough: it also has to be affordable, and the cost tag appears only
// when it can be pressed. SetUndoCost does not repeat this check, so call this again after a
// change of cost.
void ScreenGame::EnableUndoButton(bool enable) {
    ProjectButton* undo = _btnUndo.Get();
    SceneObject* tag = _sceneObjectUndoCost.Get();
    if (!undo || !tag) return;
    bool interactable = enable && undo->CanAffordCoins();
    undo->_pInteractable(interactable);
    tag->SetActive(interactable);
}

void ScreenGame::OnBtnUndo() {
    ControllerRound* round = ControllerRound::_pInstance();
    // After the match that ended the round there is nothing to take back: the press is neither run nor charged.
    if (!round || !ControllerRound::_pRoundActive() || round->_pWinningPlayer() != eLocalPlayer::INVALID) {
        EnableUndoButton(false);
        return;
    }
    // The coins are taken on the press, even if the undo itself has to wait for the round.
    if (ProjectButton* undo = _btnUndo.Get()) undo->AcceptCoinSpend();
    // The undo runs at once only while the round is waiting for a click. In any other state a
    // request is left with the round, so that a move in progress is not interrupted. Either way
    // the button is switched off, so one press cannot be charged twice.
    if (ControllerRound::_pState() == ControllerRound::eState::WAIT_CLICK)
        QueuedUndo();
    else
        ControllerRound::_pQueueUndo(true);
    EnableUndoButton(false);
}

// Despite its name it is also called directly by OnBtnUndo. The finger is put away first, then the
// opponent's reaction timer starts afresh before the state changes to UNDO. The use is counted
// here and not at the press.
void ScreenGame::QueuedUndo() {
    if (AIFinger* finger = _aiFinger.Get()) finger->Deactivate();
    ControllerRound* round = ControllerRound::_pInstance();
    if (!round) return;
    round->InitialiseAIReactionTimer();
    round->SetState(ControllerRound::eState::UNDO);
    ControllerPlayerProfile::_pUndoUseCount(ControllerPlayerProfile::_pUndoUseCount() + 1);
}

// Gives false rather than failing when there is no screen or button. The button must also be
// active together with its parents, since a hidden one can still be marked interactable.
bool ScreenGame::IsUndoButtonInteractable() {
    ScreenGame* screen = _pInstance();
    ProjectButton* undo = screen ? screen->_btnUndo.Get() : nullptr;
    return undo && undo->_pInteractable() && undo->Object().IsActiveInHierarchy();
}

// --- Leaving ---

void ScreenGame::OnDeviceBackButtonPressed(bool& handled) {
    // The base class gets the press first, and nothing more happens if it has used it. During
    // onboarding the question is not shown and handled keeps the value the base class left.
    ScreenBaseProject<ScreenGame>::OnDeviceBackButtonPressed(handled);
    if (IsOnboardingFlow() || handled) return;
    handled = true;
    OnBtnLeaveGame();
}

// Only opens the question; the round carries on behind it.
void ScreenGame::OnBtnLeaveGame() {
    // The message box closes on either answer; a yes leaves once it has gone.
    ScreenPopupDialogue::ShowYesNo(
        ProjectLocalisationFacade::GetLocalisedText("Quit.Match.Title"),
        ProjectLocalisationFacade::GetLocalisedText("Quit.Match.Body"), [] { ScreenPopupSettings::LeaveCurrentGame(); },
        {}, true, true, ScreenPopupDialogue::eFont::LUCKIEST_GUY);
}

void ScreenGame::CloseLeaveQuestion() {
    // The message box is shared: it is the leave question only while it carries that heading.
    ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance();
    // A box that is already closing is left alone, so it is not closed twice. The heading is
    // compared in the current language, so it must come from the same text key that OnBtnLeaveGame
    // uses.
    if (dialogue && dialogue->_pIsShowing() && !dialogue->_pIsPopupExiting() &&
        dialogue->_pHeading() == ProjectLocalisationFacade::GetLocalisedText("Quit.Match.Title"))
        dialogue->ClosePopup();
}

// Online modes also tell the match itself that the player quit, and they report 0 matches. The
// story, local and event modes report the first player's match count, and any other mode reports
// 0.
void ScreenGame::SendQuitGameAnalytics() {
    switch (_gameMode) {
        case eGameMode::MULTIPLAYER:
        case eGameMode::MULTIPLAYER_3PLUS:
            OnlineMatch::Get().ReportQuitMatch();
            ProjectAnalyticsFacade::OnQuitGame(_gameMode, 0);
            break;
        case eGameMode::SINGLE_PLAYER_STORY:
        case eGameMode::LOCAL_MULTIPLAYER:
        case eGameMode::SEASON_EVENT:
            ProjectAnalyticsFacade::OnQuitGame(_gameMode, ControllerRound::_pPlayer1Matches());
            break;
        default: ProjectAnalyticsFacade::OnQuitGame(_gameMode, 0); break;
    }
}
