// The driver's report of where each symbol of the player's card lies: a press there must land on that very
// symbol, however thin or hollow its drawing, or a player steered by the report taps beside it. Regular rounds deal
// cards of one size; survival deals a mix of sizes from another image set.
#include "game_table.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "platform/widgets/graphic.h"

#include <set>

namespace {

struct PressCase {
    const char* name;
    eLevelType type;
    eCardSet cards;
    std::vector<int> symbolCounts;
};

class SymbolPressPoints : public GameTable, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SymbolPressPoints, EveryReportedPointOfTheDealtCardsPressesItsOwnSymbol) {
    const PressCase& at = GetParam();
    RoundLevel level = Level(at.type, false, 40);
    level._cardSet = at.cards;
    level._symbolCounts = at.symbolCounts;
    level._roundTime = 600;
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    std::set<std::string> seen;
    // Forty pairs deal well over a hundred symbols, thin ones among them.
    for (int pair = 0; pair < 40; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 10)) << "pair " << pair;
        UiSystem::Current().Layout();
        JsonPtr state = Json::Parse(driver.Command("state"));
        const JsonPtr symbols = state->Get("symbols");
        ASSERT_GT(symbols->Count(), 0u);
        std::string sharedX, sharedY;
        for (const JsonPtr& symbol : symbols->Elements()) {
            const std::string id = symbol->Get("id")->String();
            const Vector2 point = UiSystem::Current().Frame().ToCanvas(
                {static_cast<float>(symbol->Get("x")->Int()), static_cast<float>(symbol->Get("y")->Int())});
            const Graphic* top = UiSystem::Current().TopGraphic(point);
            const SceneObject* pressed = top ? &top->Object() : nullptr;
            const SceneObject* image = screen->_pCardBottom()->GetTransformForSymbol(id);
            ASSERT_TRUE(image) << id;
            EXPECT_TRUE(pressed && (pressed == image || pressed->IsChildOf(*image)))
                << "the point given for " << id << " presses " << (pressed ? pressed->Name() : "nothing");
            seen.insert(id);
            if (symbol->Get("shared")->Bool())
                sharedX = std::to_string(symbol->Get("x")->Int()), sharedY = std::to_string(symbol->Get("y")->Int());
        }
        // The pair is taken where the report says.
        ASSERT_FALSE(sharedX.empty());
        driver.Command("down " + sharedX + " " + sharedY);
        driver.Command("up");
        ASSERT_NE(ControllerRound::_pState(), State::WAIT_CLICK) << "the press on the shared symbol took nothing";
    }
    EXPECT_GT(seen.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, SymbolPressPoints,
    ::testing::Values(PressCase{"Regular", eLevelType::REGULAR, eCardSet::CLASSIC_8, {}},
                      PressCase{"Survival", eLevelType::SURVIVAL, eCardSet::FARMYARD_34568, {2, 3, 3, 4, 1000}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
