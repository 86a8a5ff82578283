// A round's busiest frames: the whole game with its in-game screen up, a story round against the computer, the
// player taking pairs through the pointer. While a pair is won the cards move, the matched symbols fly and the
// bars fill; the figure is the logic of those frames (input, updates, tweens, layout) and the draw calls of the
// frame with the most.
#include "app/drive/driver.h"
#include "bench.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/screens/screen_facade.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using State = ControllerRound::eState;

bool RunUntil(Driver& driver, State state, int frames) {
    for (int i = 0; i < frames && ControllerRound::_pState() != state; ++i) driver.Frame();
    return ControllerRound::_pState() == state;
}

}  // namespace

void BenchRound() {
    const auto folder = std::filesystem::temp_directory_path() / "quibbo-bench-round";
    std::filesystem::remove_all(folder);
    AppOptions options;
    options.data = folder;
    options.width = 1080;
    options.height = 2280;
    options.seed = 3;
    Driver driver(options);
    if (!driver.Ready()) {
        fmt::print("round: skipped, {}\n", driver.Error());
        return;
    }
    for (int i = 0; i < 600 && !ScreenGame::_pInstance(); ++i) driver.Frame();
    // A first launch lands on the player's set-up; the round is shown once it is still.
    driver.Command("until ScreenPlayerSetup 20");
    ScreenGame* screen = ScreenGame::_pInstance();
    ControllerRound* round = ControllerRound::_pInstance();
    if (!screen || !round || !ScreenFacade::Instance()) {
        fmt::print("round: skipped, the game has no in-game screen\n");
        return;
    }
    RoundLevel level;
    level._levelType = eLevelType::REGULAR;
    level._isAI = true;
    level._aiPlayer._id = "Bandit";
    level._aiPlayer._avatarID = "noto/raccoon";
    level._aiPlayer._health = 1000;
    level._matchesToWin = 6;
    level._starScores = {300, 800, 1200};
    ControllerPlayerProfile::_pAIBaseReactionSpeed(30);
    screen->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, &level);
    ScreenFacade::Instance()->ShowScreen(screen, true, true);
    driver.Command("until ScreenGame 10");
    round->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, 1, &level, 6, 1);
    round->SetState(State::START_ROUND);

    std::vector<double> frames;
    int drawCalls = 0;
    for (int pair = 0; pair < 5; ++pair) {
        if (!RunUntil(driver, State::WAIT_CLICK, 900) || !screen->_pCardBottom()) break;
        UiSystem::Current().Layout();
        SceneObject* symbol = screen->_pCardBottom()->GetTransformForSymbol(ControllerRound::_pMatchingSymbolID());
        if (!symbol) break;
        Vector2 pixel =
            UiSystem::Current().Frame().ToPixels(symbol->GetComponent<RectTransform>()->WorldBounds().Center());
        driver.Command(fmt::format("down {} {}", static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        driver.Command("up");
        // The pair's feedback and the move that follows it.
        for (int i = 0; i < 150; ++i) {
            const auto start = std::chrono::steady_clock::now();
            driver.Frame();
            frames.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            if (i == 20) {
                std::string error;
                driver.GetApp().Shot(error);
                drawCalls = std::max(drawCalls, driver.GetApp().LastDrawCalls());
            }
        }
    }
    if (frames.empty()) {
        fmt::print("round: skipped, no pair was played\n");
        return;
    }
    std::sort(frames.begin(), frames.end());
    double p95 = frames[frames.size() * 95 / 100];
    Bench::Print("round: a frame while a pair is won (95th pct.)", {p95, 0}, 1000);
    fmt::print("{:<52} {:>9d}     (at most {:>5d})     {}\n", "round: draw calls while a pair is won", drawCalls, 30,
               drawCalls <= 30 ? "ok" : "OVER");
    std::filesystem::remove_all(folder);
}
