/*
 * Runs the pairs game as a small state machine over state shared by static methods. Starting it
 * draws the symbols, shuffles them as pairs and shows the screen; the countdown, or the round's
 * deal when there is no screen, then opens play. Each tap goes to OnTappedCard, which passes equal
 * cards to TakePair and differing ones to TurnBackPair, two routines that wait a second before
 * they empty the tapped list. Taking the last remaining pair wins, while a round that ends first
 * loses. OnInitialise has to run before OnStart, because the level it stores decides the symbols
 * and the score.
 */
#include "gameplay/minigame/mini_game_memory_match.h"

#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "ui/screens/screen_facade.h"

#include "content/collections/collection_datas.h"
#include "content/config/card_set_catalogue.h"
#include "content/config/game_data.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "features/quests/controller_daily_quests.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/effects/screen_layer_game_projectiles.h"
#include "gameplay/layers/screen_layer_count_down.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/minigame/memory_match_card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/round/round_screen.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "services/sound/sound_facade.h"
#include "ui/frame/screen_layer_settings_button.h"

#include <algorithm>

MiniGameMemoryMatch::Statics& MiniGameMemoryMatch::State() {
    static Statics statics;
    return statics;
}

// Hands out a writable reference to one position that outlives each game: whoever sets it writes
// through the reference, and OnTappedCard reads it when a pair is won.
Vector2& MiniGameMemoryMatch::_pCardMatchPos() {
    static Vector2 position{0, 0};
    return position;
}

// Two found cards make one scoring pair: with 50 as the level's value, six found cards give 50 * 3
// = 150. Cards enter the found list in TakePair, so the score rises a second after the winning
// tap. OnFinish drops the level, and from then on this returns 0.
int MiniGameMemoryMatch::_pScore() {
    const Statics& state = State();
    if (!state._level) return 0;
    return state._level->_memoryMatchScorePerCard * (static_cast<int>(state._foundCards.size()) / 2);
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the parameter
// has to hold exactly a `const RoundLevel*`. With no parameter or another type the level stays
// null and SetUp returns without building anything. The level is borrowed, not copied, and must
// live until OnFinish.
void MiniGameMemoryMatch::OnInitialise(const std::vector<std::any>& parameters) {
    Statics& state = State();
    state._remainingCards.clear();
    state._tappedCards.clear();
    state._foundCards.clear();
    state._isLastMatchFound = false;
    state._numFastMatches = 0;
    state._matchStreak = 0;
    state._fastMatchTimer = 0;
    state._level = nullptr;
    if (!parameters.empty())
        if (auto* level = std::any_cast<const RoundLevel*>(&parameters[0])) state._level = *level;
}

void MiniGameMemoryMatch::OnStart() {
    MiniGameBase::OnStart();
    SwitchState(eState::INITIALISE);
}

void MiniGameMemoryMatch::Begin(Routine routine) {
    Statics& state = State();
    // Handles of finished routines are dropped on each new start, so the list does not grow with
    // every pair turned over in a long game.
    std::erase_if(state._routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    if (RoutineHelper* helper = RoutineHelper::_pInstance())
        state._routines.push_back(helper->BeginRoutine(std::move(routine)));
}

void MiniGameMemoryMatch::EndRoutines() {
    Statics& state = State();
    // The helper can be gone by the time the game ends; each handle then stops its routine itself.
    RoutineHelper* helper = RoutineHelper::_pExists() ? RoutineHelper::_pInstance() : nullptr;
    for (RoutineHandle& handle : state._routines)
        if (helper)
            helper->EndRoutine(handle);
        else
            handle.Stop();
    state._routines.clear();
    // Ends the delayed sounds bound to the owner, which could otherwise still play after the game
    // is over.
    Tweens::Kill(state._owner);
}

// Routines end first, so that no waiting TakePair or TurnBackPair wakes up to a game whose level
// is gone. The card lists and the new stickers are left in place and can still be read after the
// end; OnInitialise clears the former and SetUp the latter for the next game.
void MiniGameMemoryMatch::OnFinish() {
    MiniGameBase::OnFinish();
    Statics& state = State();
    EndRoutines();
    state._cardImages.clear();
    state._level = nullptr;
    state._cardSet = nullptr;
    state._collectableDeck = nullptr;
    state._fastMatchTimer = 0;
    state._numFastMatches = 0;
    state._matchStreak = 0;
}

void MiniGameMemoryMatch::SetUp() {
    Statics& state = State();
    if (!state._level) return;
    state._cardSet = CardSets::Get(state._level->_cardSet);
    state._newStickersEarned.clear();
    const CollectionDatas* collections = GameData::_pCollections();
    // The deck stays null when the collections are not there, and OnCorrectMatch then skips
    // stickers, quests and medals.
    state._collectableDeck =
        collections && collections->_pDecks()
            ? collections->_pDecks()->GetDeckForImageSet(CardSetCatalogue::ImageSetOf(state._level->_cardSet))
            : nullptr;
    // Keeps one image per id, however many cards of the set carry it. Pairs are recognised by id,
    // so a symbol kept twice could be drawn twice and lie in the grid as four matching cards.
    std::vector<Ref<CardImage>> kept;
    if (state._cardSet)
        for (const Ref<Card>& card : state._cardSet->GetCardsFromSceneObjects())
            for (const Ref<CardImage>& image : card->_pCardImages())
                if (image && std::none_of(kept.begin(), kept.end(),
                                          [&](const Ref<CardImage>& k) { return k->_pID() == image->_pID(); }))
                    kept.push_back(image);
    // Here n counts cards, not pairs, and is capped by the number of distinct symbols, then made
    // even. With 20 symbols and 12 cards wanted, n is 12 and six symbols are drawn; with 9 symbols
    // it is 9, then 8, and four are drawn. A negative count from the level ends as an empty grid.
    int n = std::min(static_cast<int>(kept.size()), state._level->_memoryMatchNumCards);
    n -= n % 2;
    state._cardImages.assign(static_cast<size_t>(std::max(n, 0)), {});
    // Each pass puts one symbol into two neighbouring slots and removes it from the choice, so no
    // symbol is drawn twice. The n / 2 draws cannot empty the list, as n is at most its size. The
    // pick is used as an index, so Range must leave out its upper bound.
    for (int slot = 0; slot < n; slot += 2) {
        int pick = Random::Range(0, static_cast<int>(kept.size()));
        state._cardImages[slot] = state._cardImages[slot + 1] = kept[pick];
        kept.erase(kept.begin() + pick);
    }
    // A Fisher-Yates shuffle breaks up the neighbouring pairs: slot i swaps with a random slot
    // from 0 to i, itself included. For four cards i runs 3, 2, 1.
    for (int i = n - 1; i > 0; --i) std::swap(state._cardImages[i], state._cardImages[Random::Range(0, i + 1)]);
    // The screen builds the grid from the symbols as it shows, and starts the round then; with no screen (a
    // table of its own) the round starts at once.
    ScreenMiniGameMemoryMatch* screen = ScreenMiniGameMemoryMatch::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (screen && facade) {
        // Played again from its results, the last round still stands at its end: the screen starts a round only
        // from rest, as on the way in from the map.
        if (ControllerRound* round = ControllerRound::_pInstance();
            round && ControllerRound::_pState() != ControllerRound::eState::IDLE)
            round->SetState(ControllerRound::eState::IDLE);
        // A screen still up from the last game is closed first, so that the next call shows it
        // anew and the grid is built from the new symbols.
        if (screen->_pIsShowing()) facade->ShowNoScreen(true, false);
        facade->ShowScreen(screen, true, false);
        if (ScreenLayerSettingsButton* settings = ScreenLayerSettingsButton::_pInstance()) settings->SetToTopRight();
        // The countdown's end starts play.
        if (ScreenLayerCountDown* countDown = ScreenLayerCountDown::_pInstance())
            countDown->InitialiseCountDown(eGameMode::MINI_GAME, [] {
                // Only a game still waiting may begin; a countdown that ends after the state has
                // moved on must not put it back into play.
                if (State()._state == eState::INITIALISE) SwitchState(eState::RUNNING);
            });
    } else if (ControllerRound* round = ControllerRound::_pInstance()) {
        round->SetState(ControllerRound::eState::START_ROUND);
    }
}

// The new state is stored before its entry steps run, so whatever they call already sees it.
// Whether a change is allowed is not checked here; the callers test the current state where it
// matters.
void MiniGameMemoryMatch::SwitchState(eState next) {
    Statics& state = State();
    state._state = next;
    switch (next) {
        case eState::INITIALISE: SetUp(); break;
        case eState::RUNNING:
            SetRemainingInteractable(true);
            if (ScreenLayerGameBackground* background = ScreenLayerGameBackground::_pInstance())
                background->SetBackgroundBlurred(true, true);
            Begin(StartMusic());
            break;
        case eState::GAME_WIN:
            if (ControllerRound* round = ControllerRound::_pInstance()) {
                // The winner is known before the banner asks for its text.
                round->MiniGameWon();
                if (ScreenLayerGameComplete* banner = ScreenLayerGameComplete::_pInstance())
                    banner->RotateComplete(false);
                if (IRoundScreen* screen = ControllerRound::_pScreen())
                    screen->StartComplete(round->GetCompleteString());
                if (ScreenLayerGameBackground* background = ScreenLayerGameBackground::_pInstance())
                    background->_pDoBackgroundFade(false);
                // The state is already GAME_WIN, so OnUpdate returns before its END_ROUND test and
                // the round's own ending cannot turn the win into a loss.
                round->SetState(ControllerRound::eState::END_ROUND_TIME_REMAINING);
            }
            break;
        case eState::GAME_LOSE: SetRemainingInteractable(false); break;
    }
}

void MiniGameMemoryMatch::OnUpdate() {
    Statics& state = State();
    // The score bar moves on while the grid shows; a round after a lost game moves its own.
    ScreenMiniGameMemoryMatch* screen = ScreenMiniGameMemoryMatch::_pInstance();
    if (ScreenLayerGameProgressBars* scoreBar = ScreenLayerGameProgressBars::_pInstance();
        scoreBar && screen && screen->_pIsShowing())
        scoreBar->UpdateStarProgress(false);
    // Without the mini-game screen and its countdown (a table of its own), play starts once the round deals.
    if (state._state == eState::INITIALISE && state._level && !ScreenMiniGameMemoryMatch::_pInstance() &&
        ControllerRound::_pState() == ControllerRound::eState::DEAL)
        SwitchState(eState::RUNNING);
    if (state._state != eState::RUNNING) return;
    // The window for a fast pair opens when play starts and again when TakePair resets the timer;
    // a lost pair leaves it running. A pair turned up at 1.9 seconds is fast, one at 2.1 is not.
    state._fastMatchTimer += Time::Delta();
    state._isFastMatch = state._fastMatchTimer < 2;
    if (ControllerRound::_pState() == ControllerRound::eState::END_ROUND) SwitchState(eState::GAME_LOSE);
}

// A card already listed is not added again. The list has to hold each card once, because its size
// tells OnTappedCard which pair is the last and its emptiness tells TakePair that the game is won.
void MiniGameMemoryMatch::RegisterCard(MemoryMatchCard& card) {
    auto& remaining = State()._remainingCards;
    if (std::find(remaining.begin(), remaining.end(), Ref<MemoryMatchCard>(&card)) == remaining.end())
        remaining.emplace_back(&card);
}

void MiniGameMemoryMatch::UnregisterCard(MemoryMatchCard& card) {
    auto& remaining = State()._remainingCards;
    remaining.erase(std::remove(remaining.begin(), remaining.end(), Ref<MemoryMatchCard>(&card)), remaining.end());
}

// Compares the card objects and not their ids, since both cards of a pair carry the same id.
bool MiniGameMemoryMatch::IsFound(const MemoryMatchCard& card) {
    const auto& found = State()._foundCards;
    return std::any_of(found.begin(), found.end(), [&](const Ref<MemoryMatchCard>& f) { return f.Get() == &card; });
}

// Cards counted as found have left this list, so unlocking the grid does not reach them.
void MiniGameMemoryMatch::SetRemainingInteractable(bool on) {
    for (const Ref<MemoryMatchCard>& card : State()._remainingCards)
        if (card) card->SetInteractable(on);
}

void MiniGameMemoryMatch::OnTappedCard(MemoryMatchCard& card) {
    Statics& state = State();
    state._tappedCards.emplace_back(&card);
    // The search stops short of the last entry, which is the card just added and would match
    // itself. For the first card of a turn the range is empty and the result is false.
    bool pair = std::any_of(state._tappedCards.begin(), state._tappedCards.end() - 1,
                            [&](const Ref<MemoryMatchCard>& other) { return other && other->_pId() == card._pId(); });
    if (pair) {
        // The card tapped first takes the left place where the pair gathers, the other the right.
        for (size_t i = 0; i < state._tappedCards.size(); ++i)
            if (MemoryMatchCard* tapped = state._tappedCards[i].Get()) tapped->OnCorrectMatch(_pCardMatchPos(), i == 0);
        // A star trail flies from where the pair gathers to the score bar.
        auto* projectiles = ScreenLayerGameProjectiles::_pInstance();
        auto* bars = ScreenLayerGameProgressBars::_pInstance();
        if (ScreenMiniGameMemoryMatch* screen = ScreenMiniGameMemoryMatch::_pInstance();
            screen && projectiles && bars) {
            Vector3 from = screen->_pCardMatchPos();
            projectiles->MatchStarsProjectile(
                3, static_cast<float>(state._level ? state._level->_memoryMatchScorePerCard : 0), false,
                {from.x, from.y}, bars->GetStarSliderScreenPosition(false));
        }
        if (state._isFastMatch) {
            ++state._numFastMatches;
            ++state._matchStreak;
            if (ScreenLayerGameFastMatch* banner = ScreenLayerGameFastMatch::_pInstance())
                banner->FastMatch(true, state._matchStreak > 1, state._matchStreak);
        }
        Tweens::DelayedCall(0.5, [] { RoundAudio::PlayOneShot("GAME_MATCH_SYMBOL"); }).SetTarget(state._owner);
        RoundAudio::PlayOneShot("GUI_POPUP_IN");
        // The pair just won stays registered until TakePair runs, so two cards remaining means
        // these are the last two.
        if (state._remainingCards.size() <= 2) state._isLastMatchFound = true;
        // The routine takes the id as its own copy, because it uses it a second later, long after
        // this call has returned.
        Begin(TakePair(card._pId()));
        return;
    }
    // A single card just stays face up and waits for the second.
    if (state._tappedCards.size() < 2) return;
    state._matchStreak = 0;
    OnWrongMatch(card._pId());
    Begin(TurnBackPair());
}

Routine MiniGameMemoryMatch::StartMusic() {
    RoutineHelper::Wait delay = State()._musicDelay;
    co_await delay;
    // The game can be won or lost during the delay, and the music must not start then.
    if (State()._state != eState::RUNNING) co_return;
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_GAME_REGULAR", 0, true);
}

// The won pair stays up a second, then counts: into the found cards and the score.
Routine MiniGameMemoryMatch::TakePair(std::string id) {
    RoutineHelper::Wait wait = State()._waitOneSecond;
    co_await wait;
    Statics& s = State();
    // Has to come before the score is read, because _pScore counts the found cards. An empty
    // reference is still added, which keeps two entries per pair; only unregistering needs the
    // card itself.
    for (const Ref<MemoryMatchCard>& tapped : s._tappedCards) {
        s._foundCards.push_back(tapped);
        if (tapped) UnregisterCard(*tapped);
    }
    s._tappedCards.clear();
    // The score bar counts the shown score up to the new one, lighting each star it passes; with no bar (a table of
    // its own) the score shows at once.
    if (ScreenLayerGameProgressBars* scoreBar = ScreenLayerGameProgressBars::_pInstance())
        scoreBar->SetDesiredScore(static_cast<float>(_pScore()));
    else
        ControllerRound::_pScore() = static_cast<float>(_pScore());
    OnCorrectMatch(id);
    // Opens the next fast-match window now, so the second the pair stayed up is not held against
    // the player.
    s._fastMatchTimer = 0;
    if (s._remainingCards.empty()) {
        OnGameComplete();
        SwitchState(eState::GAME_WIN);
    }
}

// A lost pair: from the next frame the grid is locked while the two wobble; a second later they turn back.
Routine MiniGameMemoryMatch::TurnBackPair() {
    co_await NextFrame();
    SetRemainingInteractable(false);
    for (const Ref<MemoryMatchCard>& tapped : State()._tappedCards)
        if (tapped) tapped->AnimateCard(MemoryMatchCard::eAnimType::WRONG_MATCH);
    // Bound to the owner, so EndRoutines cancels the sound if the game ends before it plays.
    Tweens::DelayedCall(0.35, [] { RoundAudio::PlayOneShot("GAME_WRONG_MATCH"); }).SetTarget(State()._owner);
    RoutineHelper::Wait wait = State()._waitOneSecond;
    co_await wait;
    Statics& later = State();
    for (const Ref<MemoryMatchCard>& tapped : later._tappedCards)
        if (tapped) tapped->OnWrongMatch();
    // The list is emptied before the grid is unlocked, so the next tap starts a new turn and is
    // not compared with the lost pair.
    later._tappedCards.clear();
    SetRemainingInteractable(true);
}

// The first part runs only when the level's image set has a deck and the player's record lacks the
// symbol. The profile is told at the end of every pair, new symbol or not, as long as there is a
// level.
void MiniGameMemoryMatch::OnCorrectMatch(const std::string& id) {
    Statics& state = State();
    // The list of new stickers is searched before adding, so a symbol appears in it once even if
    // it is reported again in the same game.
    if (state._collectableDeck &&
        !CollectionItemSaveData_Deck_Extensions::GetSymbolMatched(*state._collectableDeck, id)) {
        // A symbol new to the player's record of the deck becomes a sticker; quests and medals hear of it.
        if (std::find(state._newStickersEarned.begin(), state._newStickersEarned.end(), id) ==
            state._newStickersEarned.end())
            state._newStickersEarned.push_back(id);
        const eImageSet imageSet =
            state._level ? CardSetCatalogue::ImageSetOf(state._level->_cardSet) : eImageSet::CLASSIC;
        ControllerDailyQuests::NotifyMatchMade(GameData::GetImageDefinition(imageSet, id));
        MedalsProgressManager::OnSymbolMatchMade(false);
        if (state._isFastMatch) {
            MedalsProgressManager::OnSymbolMatchMade(true);
            ControllerDailyQuests::NotifyFastMatchMade();
        }
    }
    if (state._level)
        ControllerPlayerProfile::NotifySymbolMatched(CardSetCatalogue::ImageSetOf(state._level->_cardSet), id);
}
