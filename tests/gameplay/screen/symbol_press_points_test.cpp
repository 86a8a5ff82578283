// The driver's report of where each symbol of the player's card lies: a press there must land on that very
// symbol, however thin or hollow its drawing, or a player steered by the report taps beside it.
#include "game_table.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "platform/widgets/graphic.h"

#include <set>

namespace {

class SymbolPressPoints : public GameTable {};

TEST_F(SymbolPressPoints, EveryReportedPointOfTheDealtCardsPressesItsOwnSymbol) {
    RoundLevel level = Level(eLevelType::REGULAR, false, 40);
    level._roundTime = 600;
    Start(eGameMode::SINGLE_PLAYER_STORY, level);
    std::set<std::string> seen;
    // Forty pairs deal well over a hundred symbols, thin ones among them.
    for (int pair = 0; pair < 40; ++pair) {
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 10)) << "pair " << pair;
        UiSystem::Current().Layout();
        JsonPtr symbols = Json::Parse(driver.Command("state"))->Get("symbols");
        ASSERT_GT(symbols->Count(), 0u);
        for (const JsonPtr& symbol : symbols->Elements()) {
            const std::string id = symbol->Get("id")->String();
            const Vector2 at = UiSystem::Current().Frame().ToCanvas(
                {static_cast<float>(symbol->Get("x")->Int()), static_cast<float>(symbol->Get("y")->Int())});
            const Graphic* top = UiSystem::Current().TopGraphic(at);
            const SceneObject* pressed = top ? &top->Object() : nullptr;
            const SceneObject* image = screen->BottomCard()->GetTransformForSymbol(id);
            ASSERT_TRUE(image) << id;
            EXPECT_TRUE(pressed && (pressed == image || pressed->IsChildOf(*image)))
                << "the point given for " << id << " presses " << (pressed ? pressed->Name() : "nothing");
            seen.insert(id);
        }
        TapShared();
    }
    EXPECT_GT(seen.size(), 20u);
}

}  // namespace
