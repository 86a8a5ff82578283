/*
 * Shows a game of memory match and ties it to the round. At registration it gathers the in-game
 * layers around itself. Each show picks a layout for the number of card images, fills the grid
 * from a pool of reused cards, sets up the layers, hands itself to the round and starts it, and
 * then deals in a routine that runs on over later frames. The pool lasts from show to show, while
 * the list of cards in play is refilled on a show and emptied when the exit is complete. The
 * layout must be built and the mini-game's images drawn before a show, which reads both.
 */
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"

#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/effects/screen_layer_effects.h"
#include "gameplay/effects/screen_layer_game_projectiles.h"
#include "gameplay/layers/screen_layer_count_down.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/memory_screen/memory_grid_layout.h"
#include "gameplay/minigame/memory_match_card.h"
#include "gameplay/minigame/mini_game.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/screens/screen_facade.h"

namespace {

constexpr float kFastMatchY = -250;

// The registered instance of a layer, or null when there is none, which is why callers test the
// result before using it.
template <typename Layer>
Layer* LayerOf() {
    return ScreenBaseProject<Layer>::_pInstance();
}

}  // namespace

void ScreenMiniGameMemoryMatch::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenMiniGameMemoryMatch>::OnNewScreensRegistered();
    for (ScreenBase<>* layer : std::initializer_list<ScreenBase<>*>{
             LayerOf<ScreenLayerSettingsButton>(), LayerOf<ScreenLayerEffects>(), LayerOf<ScreenLayerGameBackground>(),
             LayerOf<ScreenLayerCountDown>(), LayerOf<ScreenLayerTimer>(), LayerOf<ScreenLayerPlayerGamePanels>(),
             LayerOf<ScreenLayerGameProgressBars>(), LayerOf<ScreenLayerGameProjectiles>(),
             LayerOf<ScreenLayerGameComplete>(), LayerOf<ScreenLayerGameFastMatch>()})
        if (layer) AddLayer(layer);
}

// Relies on the entries standing in order of growing card count and on there being at least one.
// With entries for 8, 12, 16 and 24, ten cards get the layout for 12, and more than 24 fall back
// to the one for 8.
const ScreenMiniGameMemoryMatch::LayoutData& ScreenMiniGameMemoryMatch::LayoutFor(int numCards) const {
    for (const LayoutData& layout : _layoutData)
        if (layout._numCards >= numCards) return layout;
    return _layoutData.front();
}

Vector3 ScreenMiniGameMemoryMatch::_pCardMatchPos() const {
    return _cardMatchPoint ? _cardMatchPoint->Object().Position() : Vector3(0);
}

// Without a count-down layer the answer is no, so whoever waits for the count-down is not held up.
bool ScreenMiniGameMemoryMatch::_pCountDownActive() const {
    auto* countDown = LayerOf<ScreenLayerCountDown>();
    return countDown && countDown->_pCountDownActive();
}

void ScreenMiniGameMemoryMatch::StartCountDown() {
    if (auto* countDown = LayerOf<ScreenLayerCountDown>()) countDown->StartCountDown();
}

void ScreenMiniGameMemoryMatch::StartComplete(const std::string& text) {
    if (auto* complete = LayerOf<ScreenLayerGameComplete>()) complete->StartComplete(text);
}

bool ScreenMiniGameMemoryMatch::_pCompleteActive() const {
    auto* complete = LayerOf<ScreenLayerGameComplete>();
    return complete && complete->_pCompleteActive();
}

void ScreenMiniGameMemoryMatch::SetTime(float seconds, bool lowTimePulse) {
    if (auto* clock = LayerOf<ScreenLayerTimer>()) clock->SetTime(seconds, lowTimePulse);
}

// Grows the pool as far as the index and switches that card on, since a show begins by switching
// all of them off. A new card is built with the chosen layout's cell size, so the layout has to be
// picked first; its position does not matter, as the grid places it.
MemoryMatchCard& ScreenMiniGameMemoryMatch::CardAt(size_t index) {
    SceneObject& grid = _gridLayout->Object();
    while (_pool.size() <= index) _pool.emplace_back(&MemoryMatchCard::Build(grid, _chosenLayout._cellSize, {0, 0}));
    MemoryMatchCard& card = *_pool[index];
    card.Object().SetActive(true);
    return card;
}

void ScreenMiniGameMemoryMatch::OnShowScreen() {
    ScreenBaseProject<ScreenMiniGameMemoryMatch>::OnShowScreen();
    // Lets the back button work again after an earlier exit.
    _exiting = false;
    const auto& images = MiniGameMemoryMatch::_pCardImages();
    const int n = static_cast<int>(images.size());
    _chosenLayout = LayoutFor(n);
    // The centre cell of a 3 x 3 or 5 x 5 grid stays empty.
    const bool spacer = n == 8 || n == 24;
    if (MemoryGridLayout* grid = _gridLayout.Get()) {
        grid->Configure(_chosenLayout._cellSize, _chosenLayout._spacing, _chosenLayout._columnCount, spacer);
        _cards.clear();
        // The whole pool goes dark first, so that a smaller game leaves no extra cards behind:
        // after sixteen cards, a game of eight lights only eight and the spacer. The grid does not
        // count inactive children.
        for (Ref<MemoryMatchCard>& card : _pool) card->Object().SetActive(false);
        for (int i = 0; i < n; ++i) {
            MemoryMatchCard& card = CardAt(static_cast<size_t>(i));
            // The grid fills its cells in child order, so this fixes each card's cell. It also
            // undoes the last show's spacer, which had been moved in among the cards.
            card.Object().SetSiblingIndex(i);
            card.Configure(images[static_cast<size_t>(i)].Get());
            _cards.emplace_back(&card);
        }
        // The pool card after the last one becomes the spacer, active but with its panel hidden,
        // so that it still takes a cell. For 8 cards it goes to index 4, row 1 and column 1 of
        // three; for 24 to index 12, row 2 and column 2 of five. This comes after the loop, whose
        // own moves would push it out of the middle.
        if (spacer) CardAt(static_cast<size_t>(n)).ConfigureSpacer(n / 2);
    }
    if (auto* timer = LayerOf<ScreenLayerTimer>()) timer->Configure(true);
    // The fast-match banner stands below the round-complete banner, which shows with it after the last pair,
    // instead of wherever the last round left it.
    if (auto* fast = LayerOf<ScreenLayerGameFastMatch>()) fast->Configure(kFastMatchY);
    if (auto* panels = LayerOf<ScreenLayerPlayerGamePanels>()) {
        PlayerProfilePanelData player1, player2;
        player1._localPlayer = eLocalPlayer::PLAYER_1;
        player1._visible = true;
        player1._showRibbon = true;
        player1._name = ControllerPlayerProfile::_pPlayerName();
        player1._avatarID = ControllerPlayerProfile::_pPlayerAvatarID();
        player1._frameID = ControllerPlayerProfile::_pPlayerFrameID();
        player1._bannerID = ControllerPlayerProfile::_pPlayerBannerID();
        // The second panel is told only whose it is; everything else about it stays at its
        // defaults.
        player2._localPlayer = eLocalPlayer::PLAYER_2;
        panels->Configure(eGameMode::SINGLE_PLAYER_STORY, player1, player2);
    }
    if (auto* background = LayerOf<ScreenLayerGameBackground>()) {
        background->Configure(eGameMode::MINI_GAME, ControllerRound::_pLevel(), true);
        background->SetBackgroundBlurred(false, false);
    }
    if (auto* bars = LayerOf<ScreenLayerGameProgressBars>()) {
        bars->Configure(ControllerRound::_pLevel(), true);
        bars->InitialiseStarProgress(ControllerRound::_pLevel());
    }
    // After the clock and the star bar have been configured, so that their places for this window
    // are set last.
    StandForWindow();
    // The round counts down and keeps the clock on this screen.
    ControllerRound::_pScreen(this);
    // The round is started only from idle and only for a mini-game, so showing the screen during a
    // running round does not restart it. The screen is handed over beforehand, because the round
    // counts down through it as soon as it starts.
    if (ControllerRound* round = ControllerRound::_pInstance();
        round && ControllerRound::_pState() == ControllerRound::eState::IDLE &&
        ControllerRound::_pGameMode() == eGameMode::MINI_GAME)
        round->SetState(ControllerRound::eState::START_ROUND);
    StartRoutine(DealCards());
}

Routine ScreenMiniGameMemoryMatch::DealCards() {
    // One frame, so that the grid has placed the cards.
    co_await NextFrame();
    // A screen shown late in its frame has not been laid out by the next one's routines: the cards take their
    // cells now, so that each is dealt from the gathering point to its own.
    if (UiSystem::Exists()) UiSystem::Current().Layout();
    // The game flies won pairs to the same point, in the grid's own space.
    const Vector2 from(_gridLayout->Object().InverseTransformPoint(_pCardMatchPos()));
    // Kept for the whole game, so that won pairs and dealt cards share one point. It is worked out
    // after the layout pass, once the grid's rectangle has settled.
    MiniGameMemoryMatch::_pCardMatchPos() = from;
    // The spacer is not in this list, so it is never dealt.
    for (const Ref<MemoryMatchCard>& card : _cards)
        if (card) card->Deal(from);
    // One sound serves the whole deal. Each card waits between 0.75 and 1.35 seconds and then
    // flies for 0.75, so at one second the first may be in the air and none has landed.
    co_await Seconds(1);
    RoundAudio::PlayOneShot("GAME_DEAL_CARD");
}

void ScreenMiniGameMemoryMatch::OnBtnBack() {
    if (_exiting) return;
    // Set before anything is torn down, so that a second press while the cover is closing does
    // nothing.
    _exiting = true;
    // Leaving ends the mini-game and the round; the flow lands on the map.
    ControllerMiniGame::EndCurrentMiniGame();
    if (ControllerRound* round = ControllerRound::_pInstance()) round->SetState(ControllerRound::eState::IDLE);
    // The landing screen is named before the cover goes up, so that it is in place when the flow
    // changes to the front end.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenMap::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenMiniGameMemoryMatch::OnExitScreen() {
    ScreenBaseProject<ScreenMiniGameMemoryMatch>::OnExitScreen();
    // The star bar goes back to where the rounds have it.
    if (auto* bars = LayerOf<ScreenLayerGameProgressBars>()) bars->SetStarProgressAtLeft(false);
    // Let go only if the round still points here; another screen may have taken it over by now,
    // and must not lose it.
    if (ControllerRound::_pScreen() == this) ControllerRound::_pScreen(nullptr);
}

// The cards are put away only now, so that they stay in view while the screen leaves. The pool is
// walked instead of the cards in play, so that the spacer is switched off as well.
void ScreenMiniGameMemoryMatch::OnScreenExitComplete() {
    ScreenBaseProject<ScreenMiniGameMemoryMatch>::OnScreenExitComplete();
    for (const Ref<MemoryMatchCard>& card : _pool)
        if (card) {
            card->KillTweens();
            // A won card unregisters itself at the end of its flight, but stopping the flight may
            // mean that end is never reached, so it is done here for every card.
            MiniGameMemoryMatch::UnregisterCard(*card);
            card->Object().SetActive(false);
        }
    _cards.clear();
}
