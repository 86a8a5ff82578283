/*
 * Drives rounds through the game screen and checks states, places, texts and sounds after chosen
 * lengths of game time. The usual course is to set the profile and a level, call Start, and wait
 * for WAIT_CLICK, when both cards lie ready and a tap counts. A tap on the shared symbol moves
 * ControllerRound on at once, while the cards, the panels, the flying pictures and the star bar
 * follow over the next moments, so the driver runs between a tap and the checks on them. Much is
 * reached through static instances, which the tests share with the game. Some tests go past Start
 * and configure a layer or the screen directly.
 */
#include "content/config/chapter.h"
#include "content/config/level.h"
#include "content/profile/controller_player_profile.h"
#include "features/keep_playing/screen_popup_keep_playing.h"
#include "flow/game_flow/controller_game_flow.h"
#include "game_table.h"
#include "gameplay/effects/ai_finger.h"
#include "gameplay/effects/match_projectiles.h"
#include "gameplay/effects/screen_layer_game_projectiles.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/frame/screen_popup_dialogue.h"

namespace {

// The card's own rectangle, whose position is relative to the place that holds it: (0, 0) means at
// rest there.
RectTransform& RectOf(const Card& card) {
    return *card.Object().GetComponent<RectTransform>();
}
// Two levels up from the card stands its place on the table. Its position does not include how far
// the card itself has slid.
Vector2 PlaceOf(const Card& card) {
    return card.Object().Parent()->Parent()->GetComponent<RectTransform>()->AnchoredPosition();
}

class InGame : public GameTable {};

TEST_F(InGame, EachKindOfRoundStandsInItsOwnBackground) {
    // sharp is the picture expected; the blurred one has the same path with "-blurred" added.
    struct Case {
        eGameMode mode;
        eLevelType type;
        eImageSet deck;
        std::string sharp;
    };
    const Case cases[] = {
        {eGameMode::SINGLE_PLAYER_STORY, eLevelType::REGULAR, eImageSet::CLASSIC,
         "art/chapters/quibbysvillage/background"},
        {eGameMode::SINGLE_PLAYER_STORY, eLevelType::TIMED, eImageSet::CLASSIC, "art/rounds/timed/background"},
        {eGameMode::SINGLE_PLAYER_STORY, eLevelType::SURVIVAL, eImageSet::CLASSIC, "art/rounds/survival/background"},
        {eGameMode::MINI_GAME, eLevelType::TIMED, eImageSet::CLASSIC, "art/rounds/timed/background"},
        {eGameMode::SINGLE_PLAYER_STORY, eLevelType::BOSS, eImageSet::CLASSIC,
         "art/chapters/quibbysvillage/boss-background"},
        // Games between players stand in the landscape of the chapter whose deck they play, or else one of them.
        {eGameMode::LOCAL_MULTIPLAYER, eLevelType::REGULAR, eImageSet::FARMYARD, "art/chapters/twintropics/background"},
        {eGameMode::MULTIPLAYER, eLevelType::REGULAR, eImageSet::OCEAN, "art/chapters/darkcloudkingdom/background"},
        {eGameMode::MULTIPLAYER_3PLUS, eLevelType::REGULAR, eImageSet::HALLOWEEN,
         "art/chapters/pairadisepalms/background"},
    };
    ScreenLayerGameBackground* layer = ScreenLayerGameBackground::_pInstance();
    ASSERT_TRUE(layer);
    for (const Case& c : cases) {
        // Set before Configure for every case, because in games between players the deck decides
        // the landscape.
        NetworkSessionProperties::_pImageSetTypeToUse(c.deck);
        const RoundLevel level = Level(c.type, true);
        layer->Configure(c.mode, &level, true);
        EXPECT_EQ(layer->_pLoadedBackground(), c.sharp) << static_cast<int>(c.mode) << " " << static_cast<int>(c.type);
        EXPECT_EQ(layer->_pLoadedBackgroundBlurred(), c.sharp + "-blurred");
        EXPECT_TRUE(layer->_pBlurredShown());
    }
    // With nothing to stand in, the sharp picture stays and the blurred one hides.
    layer->Configure(eGameMode::SINGLE_PLAYER_STORY, nullptr, true);
    // This is the picture of the last case above, still loaded: a null level replaces nothing.
    EXPECT_EQ(layer->_pLoadedBackground(), "art/chapters/pairadisepalms/background");
    EXPECT_FALSE(layer->_pBlurredShown());
    // A timed round in play, its clock face settled and blurred behind the table.
    Start(eGameMode::SINGLE_PLAYER_STORY, Level(eLevelType::TIMED, false));
    driver.RunSeconds(2);
    Shot("timed-countdown");
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
    driver.RunSeconds(1);
    EXPECT_EQ(layer->_pLoadedBackground(), "art/rounds/timed/background");
    Shot("timed-round");
    // The clock's time is drawn by its shadow and its face, which copy it as each frame ends.
    auto* clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance();
    SceneObject* time = clock->_pSceneObjectTimer()->FindChild("Clock")->FindChild("Time");
    // The copies are made at the end of a frame, so they are compared after the driver has run and
    // not straight after a change of the time.
    for (const char* mirror : {"TimeCopy", "TimeFace"})
        EXPECT_EQ(time->FindChild(mirror)->GetComponent<Label>()->Text(), clock->_pTimeText()) << mirror;
    // A second round in the same game: the survival picture has to replace the timed one.
    Start(eGameMode::SINGLE_PLAYER_STORY, Level(eLevelType::SURVIVAL, false, 20));
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
    driver.RunSeconds(1);
    EXPECT_EQ(layer->_pLoadedBackground(), "art/rounds/survival/background");
    Shot("survival-round");
}

// Follows one won pair along its timeline, from the tap through the flying symbol and the stars to
// the next pair, then wins a second for the streak. The waits build on each other, so changing one
// moves all later checks.
TEST_F(InGame, AStoryRoundDealsSlidesAndFliesTheMatchToThePlayer) {
    RoundLevel level = Level(eLevelType::REGULAR, true);
    level._aiPlayer._wrongChancePercentage = 0;
    ControllerPlayerProfile::_pAIBaseReactionSpeed(30);  // the opponent is slow: the player takes the pairs
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    driver.RunSeconds(1.5);
    EXPECT_TRUE(screen->_pCountDownActive());
    Shot("ingame-countdown");
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    EXPECT_FALSE(screen->_pCountDownActive());
    // These refer to the cards, not to the slots: after the match, top still names the card that
    // has by then moved down to the player.
    Card& bottom = *screen->_pCardBottom();
    Card& top = *screen->_pCardTop();
    // Portrait story places: the opponent's card above at scale 1, the player's below at 1.3.
    EXPECT_EQ(PlaceOf(top), Vector2(0, 750));
    EXPECT_EQ(PlaceOf(bottom), Vector2(0, -500));
    // The distance between the two places: 750 - (-500) = 1250.
    EXPECT_FLOAT_EQ(screen->_pCardYSpacing(), 1250);
    EXPECT_NEAR(bottom.Object().LocalScale().x, 1.3f, 1e-4f);
    EXPECT_NEAR(top.Object().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(screen->_pDealtCard());
    EXPECT_TRUE(bottom.Object().Name().ends_with("(Clone)"));
    // One sound for each of the two cards dealt.
    EXPECT_EQ(Count("GAME_DEAL_CARD"), 2);
    Shot("ingame-portrait");

    // Read before the tap, as the next pair will have another shared symbol.
    std::string shared = ControllerRound::_pMatchingSymbolID();
    // Holds on to the opponent's card, so that it can be recognised in the player's slot later.
    Ref<Card> oldTop = &top;
    TapShared();
    // The tap counts at pointer-down: the round is past the pair in that very frame.
    EXPECT_EQ(ControllerRound::_pState(), State::MATCH_FOUND_WAIT);
    auto* banner = ScreenBaseProject<ScreenLayerGameFastMatch>::_pInstance();
    EXPECT_TRUE(banner->_pShowing());
    EXPECT_EQ(banner->_pText(), "Fast match!");
    // The symbol takes 0.7 seconds to fly, so the picture catches it half way.
    driver.RunSeconds(0.35);
    Shot("ingame-match");
    PlayerGamePanel* panel = screen->_pPlayer1Profile();
    ASSERT_TRUE(panel);
    auto* images = screen->Object().FindChild("MatchImages");
    Picture* image = images->FindChild("ImgMatch0")->GetComponent<Picture>();
    EXPECT_TRUE(image->Object().IsActiveSelf());
    // The flying picture has to be the one of the symbol tapped, which is looked up on the
    // opponent's card by its id.
    EXPECT_EQ(image->PictureName(),
              top.GetTransformForSymbol(shared)->GetComponentInChildren<Picture>()->PictureName());
    // 0.35 + 0.5 = 0.85 seconds since the tap, so the symbol has landed and is still showing.
    driver.RunSeconds(0.5);
    // It reaches the player's bubble after 0.7 s and the pop sounds then.
    Vector2 landed = image->Object().GetComponent<RectTransform>()->WorldBounds().Center();
    // Compared with the point the panel itself names, so the check holds when the panel is moved.
    EXPECT_NEAR(landed.x, panel->GetMatchScreenPos().x, 2);
    EXPECT_NEAR(landed.y, panel->GetMatchScreenPos().y, 2);
    EXPECT_EQ(Count("GAME_BUBBLEPOP"), 1);
    // Meanwhile the pair's stars swirl up over the player's bubble and fly to the star bar.
    auto* projectiles = ScreenBaseProject<ScreenLayerGameProjectiles>::_pInstance();
    EXPECT_TRUE(projectiles->_pStarsProjectile()->Object().IsActiveSelf());
    EXPECT_EQ(Count("GAME_STARFIRED"), 1);
    driver.RunSeconds(0.45);
    Shot("ingame-stars");
    // 1.75 seconds after the tap the stars have reached the bar and made their sound.
    driver.RunSeconds(0.45);
    EXPECT_EQ(Count("GAME_STARHIT"), 1);
    // By 2.55 seconds both flying pictures have to be put away again, ready for the next pair.
    driver.RunSeconds(0.8);
    EXPECT_FALSE(image->Object().IsActiveSelf());
    EXPECT_FALSE(projectiles->_pStarsProjectile()->Object().IsActiveSelf());

    // The player's match moves the opponent's card down to the player and deals a new one on top.
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    // The very same card object has moved down; it was not replaced by a new one showing the same
    // symbols.
    EXPECT_EQ(screen->_pCardBottom(), oldTop.Get());
    EXPECT_EQ(RectOf(*screen->_pCardBottom()).AnchoredPosition(), Vector2(0, 0));
    EXPECT_NEAR(screen->_pCardBottom()->Object().LocalScale().x, 1.3f, 1e-4f);
    // One pair of the three that the level asks for, with the size and colour tags that set the
    // second part apart.
    EXPECT_EQ(panel->_pScoreText(), "1<size=66%><#80c0f0>/3");
    EXPECT_FALSE(banner->_pShowing());  // the banner lasts as long as its clip
    // The star bar has taken the pair's points.
    auto* bars = ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance();
    // The score on show has caught up with the one the round keeps.
    EXPECT_FLOAT_EQ(ControllerRound::_pScore(), round->_pPlayer1Score());
    EXPECT_GT(round->_pPlayer1Score(), 0);
    // The fill is the score's share of 1200: 300 points would fill a quarter of the bar.
    EXPECT_NEAR(bars->_pFill(), round->_pPlayer1Score() / 1200, 1e-4f);

    // A second quick pair in a row: both lines, and a burst of five stars for each pair of the run.
    TapShared();
    EXPECT_EQ(banner->_pText(), "Fast match!\n<size=80%>2 in a row!");
    EXPECT_EQ(banner->_pBurstCount(), 10);
    driver.RunSeconds(0.45);
    Shot("ingame-streak");
    // One bonus sound for each of the two quick pairs.
    EXPECT_EQ(Count("GAME_BONUS_SCORE"), 2);
    // An empty error list in the state shows that nothing was reported during the whole run, even
    // where no check above looked.
    EXPECT_EQ(driver.Command("state").find("\"errors\":[]") != std::string::npos, true);
}

// Plays a round of two pairs to its end, without an opponent, and looks at the table while the
// banner is up and after it has gone.
TEST_F(InGame, TheRoundEndsWithTheBannerAndTheCardsSlideOff) {
    RoundLevel level = Level(eLevelType::REGULAR, false, 2);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    for (int pair = 0; pair < 2; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
        TapShared();
        driver.Frame();
    }
    ASSERT_TRUE(RunUntil(State::END_ROUND, 5));
    auto* complete = ScreenBaseProject<ScreenLayerGameComplete>::_pInstance();
    EXPECT_TRUE(screen->_pCompleteActive());
    driver.RunSeconds(0.8);
    Shot("ingame-complete");
    // The last match moved the opponent's card down to the player: that one card slides off to the right.
    EXPECT_FALSE(screen->_pCardTop());
    // Stops the test here if the slot is empty, since the next line reads the card in it.
    ASSERT_TRUE(screen->_pCardBottom());
    // By 0.8 seconds the slide is over, and the card rests 1500 to the right of its place.
    EXPECT_EQ(RectOf(*screen->_pCardBottom()).AnchoredPosition(), Vector2(1500, 0));
    EXPECT_EQ(complete->_pText(), "Round complete!");  // the result, already in the player's language
    // The star bar followed the score and lit the stars it passed.
    auto* bars = ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance();
    EXPECT_FLOAT_EQ(ControllerRound::_pScore(), round->_pPlayer1Score());
    EXPECT_GT(bars->_pFill(), 0.2f);
    // The banner has to be gone by the time the winner is settled.
    ASSERT_TRUE(RunUntil(State::WINNER, 5));
    EXPECT_FALSE(screen->_pCompleteActive());
}

TEST_F(InGame, TheOpponentReactsWhenThePlayerPlaysOn) {
    ControllerPlayerProfile::_pPlayerDoB(Clock::Current().UtcNow().AddYears(-30));
    // The opposite of the slow opponent elsewhere: it wins the single pair, and with it the round,
    // without a tap from the test.
    ControllerPlayerProfile::_pAIBaseReactionSpeed(1);
    RoundLevel level = Level(eLevelType::REGULAR, true, 1);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::KEEP_PLAYING, 20));
    ASSERT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_2);
    // The round's coins come over the offer to the place it keeps for them, clear of its text.
    driver.RunSeconds(1.5);
    // Searches the object itself and then everything under it, depth first, and gives null when
    // the name is not found. A lambda cannot call itself by name, so it is handed in as its own
    // last argument.
    auto find = [](SceneObject& from, std::string_view name, auto& self) -> SceneObject* {
        if (from.Name() == name) return &from;
        for (size_t i = 0; i < from.ChildCount(); ++i)
            if (SceneObject* found = self(from.Child(i), name, self)) return found;
        return nullptr;
    };
    SceneObject* spot = find(ScreenPopupKeepPlaying::_pInstance()->Object(), "CoinBalance", find);
    SceneObject* coins = find(ScreenLayerPlayerGamePanels::_pInstance()->Object(), "Coins", find);
    ASSERT_TRUE(spot && coins);
    // The coins and the place kept for them belong to different screens, so their centres are
    // compared in world coordinates.
    const Vector2 expected = spot->GetComponent<RectTransform>()->WorldBounds().Center();
    const Vector2 shown = coins->GetComponent<RectTransform>()->WorldBounds().Center();
    EXPECT_NEAR(shown.x, expected.x, 2);
    EXPECT_NEAR(shown.y, expected.y, 2);
    Shot("ingame-keep-playing-coins");
    // Answers the offer straight on the round, without a press on the popup. The next frame must
    // already show the restart.
    round->KeepPlayingAnswered({.taken = true, .amount = 1});
    driver.Frame();
    EXPECT_EQ(ControllerRound::_pState(), State::RESTART_ROUND);
    // The opponent's reaction uses the match image, so this has to exist before its picture can be
    // read.
    ASSERT_TRUE(screen->_pMatchImage());
    EXPECT_EQ(screen->_pMatchImage()->PictureName(), "noto/face-with-monocle");
}

TEST_F(InGame, ALocalRoundPutsItsSettingsButtonAwayWhenItEnds) {
    RoundLevel level = Level(eLevelType::REGULAR, false);
    Start(eGameMode::LOCAL_MULTIPLAYER, level);
    SceneObject& layer = ScreenLayerSettingsButton::_pInstance()->Object();
    EXPECT_TRUE(layer.FindChild("SettingsMR")->IsActiveSelf());
    // Three pairs are what this level asks for, so the third tap ends the round.
    for (int pair = 0; pair < 3; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
        TapShared();
        driver.Frame();
    }
    ASSERT_TRUE(RunUntil(State::END_ROUND, 5));
    // Both buttons are checked, so that neither is left standing over the end of the round.
    EXPECT_FALSE(layer.FindChild("SettingsMR")->IsActiveSelf());
    EXPECT_FALSE(layer.FindChild("SettingsTR")->IsActiveSelf());
}

TEST_F(InGame, TheStarsOnTheBarNeverCoverEachOther) {
    // Every shipped level with a star bar, and thresholds closer than any level has.
    std::vector<RoundLevel> levels;
    for (const Chapter& chapter : *GameData::_pChapters())
        for (const ::Level& level : chapter._pLevels())
            if (level._pLevelType() != eLevelType::SURVIVAL && level._pLevelType() != eLevelType::BOSS) {
                // Only the kind and the star scores are taken from the shipped level; the rest is
                // the table's usual test level.
                levels.push_back(Level(level._pLevelType(), false));
                levels.back()._starScores = level._pStarScores();
            }
    // Guards the loop below, which would pass without a single check if no levels had been loaded.
    ASSERT_GT(levels.size(), 100u);
    RoundLevel crowded = Level(eLevelType::TIMED, false);
    // The first two are 10 points apart on a bar that goes to 3000, so stars placed by their
    // scores alone would lie on top of each other.
    crowded._starScores = {1000, 1010, 3000};
    levels.push_back(crowded);
    // One round is enough: the loop gives the same bar each level's scores in turn.
    Start(eGameMode::SINGLE_PLAYER_STORY, levels.front());
    auto* bars = ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance();
    SceneObject* place = bars->_pSliderStarProgressBar();
    for (const RoundLevel& level : levels) {
        bars->InitialiseStarProgress(&level);
        // The markers have just been moved, so the layout is brought up to date before their
        // bounds are read.
        UiSystem::Current().Layout();
        std::vector<Rect> stars;
        for (int i = 0; i < 3; ++i)
            stars.push_back(place->FindChild("Marker" + std::to_string(i))
                                ->FindChild("Star")
                                ->GetComponent<RectTransform>()
                                ->WorldBounds());
        // Each star is compared with its right-hand neighbour. The least width of 60 keeps the
        // stars from passing by having shrunk.
        for (int i = 0; i < 2; ++i) {
            EXPECT_LE(stars[i].x + stars[i].width, stars[i + 1].x + 0.5f)
                << "stars " << i + 1 << " and " << i + 2 << " overlap at " << testing::PrintToString(level._starScores);
            EXPECT_GE(stars[i].width, 60.0f);
        }
    }
    Shot("ingame-stars-crowded");
}

TEST_F(InGame, TheStarBarStandsClearOfThePlayersPanelAndThePowerUpButtonOnEveryPhone) {
    // With a power-up chosen and three held, the button stands in its corner and has to be kept
    // clear of.
    ControllerPlayerProfile::_pSelectedPowerUp(1);
    ControllerPlayerProfile::SetPowerUpCount("HAMMER", 3);
    // Finds an object by its path and fails the test when it does not show. An ASSERT cannot stand
    // in a function that returns a value, so it goes on with an empty rectangle after the failure
    // is noted.
    auto bounds = [](const SceneObject* under, std::string_view name) {
        const SceneObject* found = under->Find(name);
        EXPECT_TRUE(found && found->IsActiveInHierarchy()) << name << " does not show";
        return found ? found->GetComponent<RectTransform>()->WorldBounds() : Rect{};
    };
    // Touching counts as apart: a star that ends at 100 is clear of a panel that starts at 100.
    auto apart = [](const Rect& a, const Rect& b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    // The narrowest phones, a common one and a tablet, against the computer and alone.
    for (auto [width, height] : {std::pair{400, 900}, std::pair{360, 900}, std::pair{540, 960}, std::pair{768, 1024}})
        for (bool opponent : {true, false}) {
            // The size is set before Start, so the round is laid out for that screen from the
            // beginning.
            driver.GetApp().SetScreenPixels(width, height);
            Start(eGameMode::SINGLE_PLAYER_STORY, Level(eLevelType::REGULAR, opponent));
            ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
            UiSystem::Current().Layout();
            const SceneObject* bars = &ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance()->Object();
            const SceneObject* panel = &ScreenBaseProject<ScreenLayerPlayerGamePanels>::_pInstance()->Object();
            // The button belongs to the game screen, the ribbon and the portrait to the panels'
            // layer, so each is looked up under its own root.
            const Rect others[] = {bounds(&screen->Object(), "PowerUpCorner"), bounds(panel, "Player1/Ribbon"),
                                   bounds(panel, "Player1/Portrait")};
            for (int i = 0; i < 3; ++i) {
                const Rect star = bounds(bars, "StarProgress/Marker" + std::to_string(i) + "/Star");
                for (const Rect& other : others)
                    EXPECT_TRUE(apart(star, other)) << "star " << i + 1 << " at " << width << "x" << height
                                                    << (opponent ? " against the computer" : " alone");
            }
        }
}

TEST_F(InGame, SettingsHideTheCardsAndGiveBackWhatTheyShowed) {
    RoundLevel level = Level(eLevelType::REGULAR, false);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    // The top card is hidden before the settings open. Closing them must bring back the bottom
    // card alone, so the screen has to remember what it hid and may not simply show both.
    screen->_pCardTop()->Object().SetActive(false);
    screen->OnSettingsDisplayed();
    EXPECT_FALSE(screen->_pCardBottom()->Object().IsActiveSelf());
    screen->OnSettingsHidden();
    EXPECT_TRUE(screen->_pCardBottom()->Object().IsActiveSelf());
    EXPECT_FALSE(screen->_pCardTop()->Object().IsActiveSelf());
}

// Sets up by hand the rare case in which the card to be given back is already lying in the
// player's slot, and checks that undo neither doubles nor loses it.
TEST_F(InGame, UndoGivesBackThePairEvenWhenTheRefillDealtTheVeryCard) {
    RoundLevel level = Level(eLevelType::REGULAR, true);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    // Both cards are held from here, as the slots they are read from change with each move.
    Ref<Card> player = screen->_pCardBottom();
    Ref<Card> opponent = screen->_pCardTop();
    // The card is followed by name, because the undo may lay it out as a new object.
    std::string won = opponent->_pCard()->Name();
    round->SetState(State::IDLE);  // the test plays the opponent's match by hand
    screen->MoveBottomCardUp();
    // Lets the slide end: the ASSERT that follows wants the move complete.
    driver.RunSeconds(0.6);
    ASSERT_TRUE(screen->_pMovedBottomCardUp());
    EXPECT_EQ(screen->_pCardToUndo(), won);
    EXPECT_EQ(screen->_pCardTop(), player.Get());
    // The deck ran dry: the refill took the used pile back, and its first card is the one the opponent won.
    decks->_pDeck().MoveDeckFrom(decks->_pUsedDeck());
    decks->ForceToTop(won);
    screen->DealBottomCard(false, -1, nullptr);
    ASSERT_TRUE(screen->_pCardBottom());
    // Confirms that the rare case has really come about; without it the rest would test an
    // ordinary undo.
    ASSERT_EQ(screen->_pCardBottom()->_pCard()->Name(), won);
    driver.RunSeconds(0.6);

    screen->UndoLastAIWin();
    driver.RunSeconds(0.6);
    ASSERT_TRUE(screen->_pCardTop());
    // Undo turns the move round: the won card is back with the opponent, and the player has their
    // own card again at its scale of 1.3.
    EXPECT_EQ(screen->_pCardTop()->_pCard()->Name(), won);
    EXPECT_EQ(screen->_pCardBottom(), player.Get());
    EXPECT_NEAR(screen->_pCardBottom()->Object().LocalScale().x, 1.3f, 1e-4f);
    EXPECT_TRUE(screen->_pMovedTopCardDown());
    // Exactly the two cards are in play: every other template is in the deck or the used pile.
    int elsewhere = static_cast<int>(decks->_pDeck()._pCards().size() + decks->_pUsedDeck()._pCards().size());
    // A card dealt twice would make the sum one too high, and a lost one would make it one too
    // low.
    EXPECT_EQ(elsewhere + 2, CardSetCatalogue::CardCount(8));
    EXPECT_EQ(Count("GAME_UNDO"), 1);
}

// Outside a pair the undo button must do nothing: it neither queues an undo nor changes the
// round's state.
TEST_F(InGame, NoUndoIsChargedOnceTheRoundIsWon) {
    RoundLevel level = Level(eLevelType::REGULAR, true);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    round->SetState(State::IDLE);
    screen->OnBtnUndo();
    EXPECT_FALSE(ControllerRound::_pQueueUndo());
    EXPECT_NE(ControllerRound::_pState(), State::UNDO);
}

TEST_F(InGame, LeavingAsksInAMessageBoxThatGoesOnYesBeforeTheGameLeaves) {
    Start(eGameMode::SINGLE_PLAYER_STORY, Level(eLevelType::REGULAR, true));
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    screen->OnBtnLeaveGame();
    // A second's worth of frames for the message box to open.
    for (int frame = 0; frame < 60; ++frame) driver.Frame();
    ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance();
    ASSERT_TRUE(dialogue && dialogue->_pIsShowing());
    // Compared with the localised text of the key, so the check does not depend on the language.
    EXPECT_EQ(dialogue->_pHeading(), ProjectLocalisationFacade::GetLocalisedText("Quit.Match.Title"));
    EXPECT_EQ(dialogue->_pBody(), ProjectLocalisationFacade::GetLocalisedText("Quit.Match.Body"));
    dialogue->OnBtnYes();
    // The flow is looked at in every frame, for at most 600, and the loop ends once it has seen
    // the front end.
    bool left = false;
    for (int frame = 0; frame < 600 && !left; ++frame, driver.Frame())
        left = ControllerGameFlow::_pGameFlowState() == eGameFlowState::FRONTEND;
    EXPECT_TRUE(left);
    EXPECT_FALSE(dialogue->_pIsShowing());
}

TEST_F(InGame, TheFingerNeverCountsThePairsSymbolAsAWrongOne) {
    RoundLevel level = Level(eLevelType::REGULAR, true);
    // At 99 the finger goes for wrong symbols, which is the case where a shared symbol left on its
    // list would do harm.
    level._aiPlayer._wrongChancePercentage = 99;
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    auto* finger = screen->_pAIFinger();
    Card& top = *screen->_pCardTop();
    std::string shared = ControllerRound::_pMatchingSymbolID();
    // A list made for another pair still holds this pair's symbol: the finger takes it out.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // No symbol is called "none", so nothing is left out and the shared symbol is on the list.
        // Configure is then told the real one and has to remove it. Chance plays a part in the
        // choice, so this is done twenty times.
        finger->InitialiseWrongSymbols(top, "none");
        finger->Configure(top, shared, level._aiPlayer, 1);
        EXPECT_NE(finger->_pSelectedSymbolID(), shared);
        EXPECT_EQ(std::count(finger->_pWrongSymbols().begin(), finger->_pWrongSymbols().end(), shared), 0);
    }
}

TEST_F(InGame, TheOpponentsFingerHoversThenTapsItsCard) {
    RoundLevel level = Level(eLevelType::REGULAR, true);
    // Quick enough to act within the waits below, as the test itself does not tap.
    ControllerPlayerProfile::_pAIBaseReactionSpeed(2);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    auto* finger = screen->_pAIFinger();
    // Waits for the finger to appear, for 600 frames at most, instead of counting on an exact
    // moment.
    for (int frame = 0; frame < 600 && !finger->_pActive(); ++frame) driver.Frame();
    ASSERT_TRUE(finger->_pActive());
    driver.RunSeconds(0.3);
    EXPECT_GT(finger->_pAlpha(), 0.4f);
    Shot("ingame-finger");
    ASSERT_TRUE(RunUntil(State::MATCH_FOUND_WAIT, 10));
    // The pair has to go to the opponent, which shows that the finger hit the shared symbol.
    EXPECT_EQ(round->_pPlayerMatched(), eLocalPlayer::PLAYER_2);
    // The card clicks as it takes the tap, and the finger's tap clicks too.
    EXPECT_EQ(Count("GAME_CLICK_SYMBOL"), 2);
}

TEST_F(InGame, PanelsShowTheProfilesNameAsPlainTextAndTheOpponentsAvatarName) {
    ControllerPlayerProfile::_pPlayerName("<b>Quibby</b>");
    RoundLevel level = Level(eLevelType::REGULAR, true);
    // Configure alone fills in the panels, so no round needs to be played.
    screen->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, &level);
    PlayerGamePanel* player = screen->_pPlayer1Profile();
    PlayerGamePanel* opponent = screen->_pPlayer2Profile();
    ASSERT_TRUE(player && opponent);
    Label* name = player->Object().FindChild("Ribbon")->FindChild("Name")->GetComponent<Label>();
    // The tags come out as letters: a name typed by a player must not be able to style the label.
    EXPECT_EQ(name->Shown(), "<b>Quibby</b>");
    // Against the computer the opponent's name and pairs stand in a pill of their own, named after its avatar.
    EXPECT_FALSE(opponent->Object().FindChild("Ribbon")->IsActiveSelf());
    Label* alternative = opponent->Object().FindChild("NameAlternative")->FindChild("Name")->GetComponent<Label>();
    // The name is read from the collections, with "UNKNOWN" expected in place of an empty one.
    std::string avatarName = GameData::_pCollections()->GetAvatar("AV_RACCOON", true)->_pName();
    EXPECT_EQ(alternative->Text(), avatarName.empty() ? "UNKNOWN" : avatarName);
    // A level naming an opponent that the configuration lacks keeps player 2's starting name.
    RoundLevel missing = Level(eLevelType::REGULAR, true);
    // A default opponent in place of the usual one, so there is no avatar to take a name from.
    missing._aiPlayer = AIPlayer();
    screen->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, &missing);
    EXPECT_EQ(alternative->Text(), "PLAYER 2");
}

TEST_F(InGame, TheOnboardingPulseGrowsThePlayersScoreOnItsPanel) {
    RoundLevel level = Level(eLevelType::REGULAR, false);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    RectTransform* score = screen->_pPlayer1Profile()->GetScoreTransform();
    ASSERT_TRUE(score && score->Object().IsActiveInHierarchy());
    screen->PulsePlayer1Score();
    driver.RunSeconds(0.4);
    // The pulse is at its height of 1.4 after 0.4 seconds and back at 1 by 0.9. The wider
    // tolerance at the top allows for the score still moving.
    EXPECT_NEAR(score->Object().LocalScale().x, 1.4f, 0.05f);
    driver.RunSeconds(0.5);
    EXPECT_NEAR(score->Object().LocalScale().x, 1.0f, 0.01f);
}

// The panel pops one of two bubble sets, and the argument of _pMatchSparksPlaying says which:
// false for the first and true for the second player's own.
TEST_F(InGame, TheSecondLocalPlayerWinsAPairWithABubbleSetOfTheirOwn) {
    const RoundLevel level = Level(eLevelType::REGULAR, true);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    PlayerGamePanel* top = screen->_pPlayer2Profile();
    top->DoMatchAnim();
    EXPECT_TRUE(top->_pMatchSparksPlaying(false)) << "the opponent of a story round pops the first set";
    EXPECT_FALSE(top->_pMatchSparksPlaying(true));
    // Configured again for two players on the device, as the local set-up does.
    round->Configure(eGameMode::LOCAL_MULTIPLAYER, eGameRules::CLASSIC, 0, &level, 5, 1);
    screen->Configure(eGameMode::LOCAL_MULTIPLAYER, eGameRules::CLASSIC, &level);
    EXPECT_FALSE(top->_pMatchSparksPlaying(false)) << "a new round puts the bubbles back";
    top->DoMatchAnim();
    EXPECT_TRUE(top->_pMatchSparksPlaying(true));
    EXPECT_FALSE(top->_pMatchSparksPlaying(false));
    // The first player keeps the first set in a local game too, so the two sides stay different.
    screen->_pPlayer1Profile()->DoMatchAnim();
    EXPECT_TRUE(screen->_pPlayer1Profile()->_pMatchSparksPlaying(false));
}

TEST_F(InGame, TheTimeBonusScorePopsInUnderTheClockInTheMiddleAndTheClockGoesBeforeTheResults) {
    // One pair is enough to win, so most of the time is left over to be turned into a bonus.
    const RoundLevel level = Level(eLevelType::TIMED, false, 1);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
    TapShared();
    ASSERT_TRUE(RunUntil(State::END_ROUND_TIME_REMAINING, 5));
    auto* clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance();
    ASSERT_TRUE(clock);
    SceneObject* face = clock->_pSceneObjectTimer()->FindChild("Clock");
    SceneObject* score = face->FindChild("Score");
    ASSERT_TRUE(score) << "the score goes with the clock";
    // The score stays empty until the bonus is counted, so its text is the sign to wait for, for
    // 600 frames at most.
    for (int frame = 0; frame < 600 && score->GetComponent<Label>()->Text().empty(); ++frame) driver.Frame();
    driver.RunSeconds(1);
    const Rect faceBounds = face->GetComponent<RectTransform>()->WorldBounds();
    const Rect middle = clock->Object().FindChild("ScreenCentre")->GetComponent<RectTransform>()->WorldBounds();
    const Rect screenBounds = clock->Object().GetComponent<RectTransform>()->WorldBounds();
    // The clock counts as in the middle when its centre is less than a quarter of the screen's
    // height away from it.
    EXPECT_LT(std::abs(faceBounds.Center().y - middle.Center().y), screenBounds.height / 4) << "the clock flew";
    const Rect scoreBounds = score->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_FALSE(score->GetComponent<Label>()->Text().empty());
    // y grows upwards here, so Min is the lower edge. The score may reach a tenth of the clock's
    // height into it: for a clock 200 high with its lower edge at 300, up to 320.
    EXPECT_LE(scoreBounds.Max().y, faceBounds.Min().y + faceBounds.height * 0.1f) << "under the clock";
    EXPECT_NEAR(scoreBounds.Center().x, faceBounds.Center().x, 1);
    EXPECT_GE(scoreBounds.Min().y, screenBounds.Min().y) << "and on the screen";
    // Counted, the clock goes before the reward and results popups come over the middle of the screen.
    ASSERT_TRUE(RunUntil(State::WINNER, 10));
    driver.RunSeconds(0.5);
    // Put away means shrunk to almost nothing, so the scale is read and not whether the object is
    // active.
    EXPECT_LT(face->LocalScale().x, 0.01f) << "the clock is put away";
}

// Needs no round, so it does without the fixture and builds a game of its own just to set the
// clock's time directly.
TEST(RoundTimer, ShowsWholeSecondsAndTwoDigitHundredths) {
    struct Case {
        float time;
        const char* whole;
        const char* hundredths;
    };
    // Declared before the driver, so that the folder is still there while the driver is destroyed.
    TempFolder folder;
    Driver driver(GameTable::Options(folder, false));
    std::vector<ScreenBase<>*> screens;
    ScreenGame::Create(nullptr, screens);
    auto* clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance();
    // The screens are created and registered by hand here, as no round is started.
    for (ScreenBase<>* each : screens) each->RegisterScreen();
    clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance();
    ASSERT_TRUE(clock);
    // 12.05 must keep the zero of "05", and 3.5 must be filled up to "50". A time below zero shows
    // as nothing left: -4 gives "0" and "00".
    for (Case c : {Case{12.05f, "12", "05"}, Case{3.5f, "3", "50"}, Case{0, "0", "00"}, Case{-4, "0", "00"}}) {
        clock->SetTime(c.time, false);
        // The whole text is compared, tags included: the fixed letter width keeps the digits from
        // jumping as the time runs.
        EXPECT_EQ(clock->_pTimeText(),
                  std::string("<mspace=0.6em>") + c.whole + "<size=70%><mspace=0.25em>.<mspace=0.6em>" + c.hundredths)
            << c.time;
    }
}

// The same table on a wide screen, chosen while it is built.
class InGameLandscape : public GameTable {
protected:
    InGameLandscape() : GameTable(true) {}
};

TEST_F(InGameLandscape, TheCardsStandSideBySide) {
    RoundLevel level = Level(eLevelType::REGULAR, true);
    ControllerPlayerProfile::_pAIBaseReactionSpeed(30);
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 5));
    // The places mirror each other at 900 to either side, both at height 0, which is why the
    // vertical spacing is 0.
    EXPECT_EQ(PlaceOf(*screen->_pCardTop()), Vector2(900, 0));
    EXPECT_EQ(PlaceOf(*screen->_pCardBottom()), Vector2(-900, 0));
    EXPECT_FLOAT_EQ(screen->_pCardYSpacing(), 0);
    // Larger than the player's 1.3 on an upright screen.
    EXPECT_NEAR(screen->_pCardBottom()->Object().LocalScale().x, 1.5f, 1e-4f);
    Shot("ingame-landscape");
    TapShared();
    // The tap has to count at once in this layout too, with the cards in other places and at
    // another scale.
    EXPECT_EQ(ControllerRound::_pState(), State::MATCH_FOUND_WAIT);
    driver.RunSeconds(0.35);
    Shot("ingame-landscape-match");
}

}  // namespace
