// Every kind of round in the middle of play, upright and on a wide screen: every symbol of both cards lies on the
// screen, clear of the other card's symbols and of the clock. QUIBBO_SHOTS keeps a picture of each.
#include "game_table.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "platform/widgets/rect_transform.h"

namespace {

// One kind of round in one orientation. The name serves twice, in the file name of the picture
// and, with its dashes replaced, in the name of the test.
struct FrameCase {
    const char* name;
    eGameMode mode;
    eLevelType type;
    bool opponent;
    eGameRules rules;
    bool landscape;
};

class RoundFrames : public GameTable, public testing::WithParamInterface<FrameCase> {
protected:
    // The orientation is passed on while the table is built. GetParam may be used here because
    // GoogleTest sets the parameter before it constructs the fixture.
    RoundFrames() : GameTable(GetParam().landscape) {}
};

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// The symbols of a card, as they lie on the screen.
std::vector<Rect> Symbols(const Card& card) {
    std::vector<Rect> symbols;
    // Missing and hidden images are skipped, so the result can be shorter than the card's own list
    // and its indexes do not match that list.
    for (const Ref<CardImage>& image : card._pCardImages())
        if (image && image->Object().IsActiveInHierarchy())
            symbols.push_back(image->Object().GetComponent<RectTransform>()->WorldBounds());
    return symbols;
}

// Strict comparisons: a rectangle ending at 10 and one starting at 10 touch but do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(RoundFrames, MidRoundEverySymbolLiesOnTheScreenClearOfTheOtherCardAndTheClock) {
    const FrameCase& at = GetParam();
    RoundLevel level = Level(at.type, at.opponent, 10);
    // Leaves a timed round enough time to be still in play after two pairs.
    level._roundTime = 120;
    ControllerPlayerProfile::_pAIBaseReactionSpeed(30);  // a slow opponent: the player takes the pairs
    level._aiPlayer._wrongChancePercentage = 0;
    Start(at.mode, level, at.rules);
    // Two pairs are won first, so the cards measured have been slid and dealt in play and are not
    // just the opening ones. The level asks for 10, so the round goes on.
    for (int pair = 0; pair < 2; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 10)) << "pair " << pair;
        TapShared();
        driver.Frame();
    }
    ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 10));
    driver.RunSeconds(0.4);
    Shot(std::string("round-") + at.name);
    // Brings the layout up to date before any bounds are read from it.
    UiSystem::Current().Layout();
    const Rect screenArea = UiSystem::Current().Frame().visible;
    ASSERT_TRUE(screen->_pCardTop() && screen->_pCardBottom());
    const std::vector<Rect> top = Symbols(*screen->_pCardTop()), bottom = Symbols(*screen->_pCardBottom());
    std::vector<Rect> covers;
    // Not every kind of round shows a clock. Without one the list of covers stays empty and the
    // clock check has nothing to compare.
    auto* clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance();
    if (SceneObject* timer = clock ? clock->_pSceneObjectTimer() : nullptr; timer && timer->IsActiveInHierarchy())
        covers.push_back(timer->FindChild("Clock")->GetComponent<RectTransform>()->WorldBounds());
    for (const std::vector<Rect>* card : {&top, &bottom})
        for (const Rect& symbol : *card) {
            EXPECT_TRUE(Inside(symbol, screenArea)) << "a symbol reaches off the screen";
            for (const Rect& cover : covers) EXPECT_FALSE(Overlap(symbol, cover)) << "the clock covers a symbol";
        }
    // Compares each symbol of one card with each of the other, as cards whose frames overlap may
    // still keep their symbols apart.
    for (const Rect& a : top)
        for (const Rect& b : bottom) EXPECT_FALSE(Overlap(a, b)) << "the cards' symbols lie over each other";
}

constexpr eGameMode kStory = eGameMode::SINGLE_PLAYER_STORY;
constexpr eGameMode kLocal = eGameMode::LOCAL_MULTIPLAYER;
constexpr eGameRules kClassic = eGameRules::CLASSIC;

// Six kinds of round, each upright and wide, give twelve tests.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoundFrames,
    testing::Values(FrameCase{"regular", kStory, eLevelType::REGULAR, true, kClassic, false},
                    FrameCase{"regular-wide", kStory, eLevelType::REGULAR, true, kClassic, true},
                    FrameCase{"timed", kStory, eLevelType::TIMED, false, kClassic, false},
                    FrameCase{"timed-wide", kStory, eLevelType::TIMED, false, kClassic, true},
                    FrameCase{"survival", kStory, eLevelType::SURVIVAL, false, kClassic, false},
                    FrameCase{"survival-wide", kStory, eLevelType::SURVIVAL, false, kClassic, true},
                    FrameCase{"boss", kStory, eLevelType::BOSS, true, kClassic, false},
                    FrameCase{"boss-wide", kStory, eLevelType::BOSS, true, kClassic, true},
                    FrameCase{"local-classic", kLocal, eLevelType::REGULAR, false, kClassic, false},
                    FrameCase{"local-classic-wide", kLocal, eLevelType::REGULAR, false, kClassic, true},
                    FrameCase{"local-battle", kLocal, eLevelType::REGULAR, false, eGameRules::BATTLE, false},
                    FrameCase{"local-battle-wide", kLocal, eLevelType::REGULAR, false, eGameRules::BATTLE, true}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "regular-wide"
        // becomes "regular_wide".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

}  // namespace
