/*
 * Makes the profile folders the monkey starts from, by playing the game through a fixed script.
 * `Make` empties the folder and leaves it so for a new player; otherwise it forks a child that
 * opens the game on that folder and plays `MidRoad`, followed by `FinishEverything` for the
 * finished kind. The script goes through `Road`, which sends text commands to the driver and reads
 * its JSON answers. A step that fails throws, and the child sends the message to the parent
 * through a pipe, with its exit status telling success from failure.
 */
#include "profiles.h"

#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "tutorial/controller/controller_ftue.h"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// A scripted player: each step names what it did when it fails.
class Road {
public:
    // Keeps only a reference, so the driver has to outlive the road.
    explicit Road(Driver& driver) : _driver(driver) {}

    // Throws when the answer is not ok, which ends the whole script; the exception is caught in
    // `Make`'s child.
    JsonPtr Do(const std::string& command) {
        JsonPtr answer = Json::Parse(_driver.Command(command));
        if (!answer || !answer->Get("ok")->Bool())
            throw std::runtime_error(command + " answered " + Json::Write(*answer));
        return answer;
    }
    JsonPtr State() { return Do("state"); }
    std::string Top() {
        JsonPtr screens = State()->Get("screens");
        return screens->Count() ? screens->At(0)->String() : std::string();
    }
    // Asks for a fresh state at each call and lets no time run, so callers have to run the game
    // between two tries.
    bool Reachable(const std::string& id) {
        const JsonPtr state = State();
        for (const JsonPtr& button : state->Get("buttons")->Elements())
            if (button->Get("id")->String() == id) return true;
        return false;
    }
    // The seconds are those handed to `run`, not real time: a wait of 30 makes at most 120 tries,
    // 0.25 apart.
    void WaitFor(const std::string& id, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (Reachable(id)) return;
            // A comic strip that tells the story on the way is skipped, as a player in a hurry does.
            if (id != "COMIC_SKIP" && Reachable("COMIC_SKIP")) Do("tap COMIC_SKIP");
            Do("run 0.25");
        }
        throw std::runtime_error(id + " never showed; " + Top() + " shows");
    }
    void Tap(const std::string& id) {
        // A button may show before it takes a press (a popup opening, the map arriving): it is tried again.
        for (int attempt = 0;; ++attempt) {
            WaitFor(id, 30);
            Do("run 0.8");
            // Sent straight to the driver because `Do` would throw on the first refusal, while
            // here a refused tap is tried again, up to 21 times in all.
            JsonPtr answer = Json::Parse(_driver.Command("tap " + id));
            if (answer && answer->Get("ok")->Bool()) break;
            if (attempt == 20) throw std::runtime_error("tap " + id + " answered " + Json::Write(*answer));
            Do("run 0.5");
        }
        // Gives whatever the tap opened time to arrive before the next step looks at the state.
        Do("run 1.5");
    }
    // Plays the round by tapping every shared symbol until it ends.
    void WinRound() {
        // With 0.5 run each turn, 400 turns allow about 200 seconds of play before the round
        // counts as endless.
        for (int turn = 0; turn < 400; ++turn) {
            JsonPtr state = State();
            const std::string round = state->Get("round")->String();
            if (round == "END_ROUND" || round == "WINNER") return;
            if (round == "WAIT_CLICK")
                for (const JsonPtr& symbol : state->Get("symbols")->Elements())
                    if (symbol->Get("shared")->Bool()) {
                        // The position comes from the state read at the start of this turn; the
                        // next turn reads a new one, as the cards may have changed.
                        Do(fmt::format("down {} {}", symbol->Get("x")->Int(), symbol->Get("y")->Int()));
                        Do("up");
                    }
            Do("run 0.5");
        }
        throw std::runtime_error("the round never ended: " + _driver.Command("state"));
    }
    // Answers "later" to the having-fun question when it shows.
    void DismissPrompts() {
        // The question may come a moment late, hence the wait. It may also not come at all, so it
        // is looked for once instead of through `Tap`, which would throw without it.
        Do("run 1");
        if (Reachable("HAVINGFUN_CLOSE")) Tap("HAVINGFUN_CLOSE");
    }

private:
    Driver& _driver;
};

// Expects the empty folder `Make` prepares, since it begins inside a round. The steps depend on
// their order: a first round, the player's name, three pages to close, then two story levels, with
// the reward box opened after the second.
void MidRoad(Road& road) {
    road.Do("run 3");
    road.WinRound();
    road.Tap("RESULTS_NEXT");
    road.Do("run 2");
    JsonPtr field = road.State()->Get("fields")->At(0);
    // The field is pressed first so that the typed name goes into it.
    road.Do(fmt::format("down {} {}", field->Get("x")->Int(), field->Get("y")->Int()));
    road.Do("up");
    road.Do("type Sam");
    road.Do("enter");
    road.Tap("SETUP_PLAY");
    road.Do("run 2");
    for (int page = 0; page < 3; ++page) road.Tap("FTUE_CLOSE");
    road.Tap("HOME_STORY");
    road.Tap("CHAPTER_GO");
    road.Tap("MAP1QUIBBYSVILLAGE");
    road.Tap("LEVEL_PLAY");
    road.Do("run 4");
    road.WinRound();
    road.Tap("RESULTS_NEXT");
    road.Tap("LEVEL_PLAY");
    road.Do("run 4");
    road.WinRound();
    road.Tap("REWARDS_BOX");
    road.Tap("REWARDS_COLLECT");
    road.Tap("RESULTS_CLOSE");
    road.Do("run 3");
    road.DismissPrompts();
}

// Every lesson recorded done, every level won with three stars.
void FinishEverything() {
    // The types are gathered first, so that no module is completed while the list of modules is
    // being walked.
    std::vector<ControllerFtue::eModuleType> waiting;
    for (const ControllerFtue::ModulePtr& module : ControllerFtue::_pModules())
        waiting.push_back(module->_pModuleType());
    for (ControllerFtue::eModuleType type : waiting) ControllerFtue::CompleteModuleByType(type);
    if (const std::vector<Chapter>* chapters = GameData::_pChapters())
        for (const Chapter& chapter : *chapters)
            for (const Level& level : chapter._pLevels()) level.SetStars(3, true, false, 1);
}

}  // namespace

namespace MonkeyProfiles {

AppOptions Options(const std::filesystem::path& folder, std::uint32_t seed, const DateTime& clock) {
    AppOptions options;
    options.data = folder;
    options.seed = seed;
    options.clock = clock;
    return options;
}

// Returns false with the reason in `error`. The folder's earlier contents are deleted in every
// case, so a profile never builds on an older one.
bool Make(const std::string& kind, const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    if (kind == "new") return true;
    if (kind != "mid" && kind != "finished") {
        error = "no profile is called " + kind;
        return false;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error = "no pipe";
        return false;
    }
    // The game runs in a child so that a crash while the profile is made ends only the child, and
    // the parent can report it.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Log::SetPrinting(false);
        std::string failure;
        {
            // The fixed seed and clock start every making of a profile from the same conditions.
            // The inner block destroys the driver before `_exit`, which would run no destructors.
            Driver driver(Options(folder, 5, *DateTime::ParseIso("2027-03-01T12:00:00Z")));
            try {
                if (!driver.Ready()) throw std::runtime_error(driver.Error());
                Road road(driver);
                MidRoad(road);
                if (kind == "finished") {
                    FinishEverything();
                    road.Do("run 2");
                }
                road.Do("quit");
            } catch (const std::exception& what) {
                failure = what.what();
            }
        }
        if (!failure.empty() && write(pipeEnds[1], failure.data(), failure.size()) < 0) failure.clear();
        // `_exit` skips the exit handlers and the stdio buffers copied from the parent, which
        // would otherwise be run and flushed twice.
        _exit(failure.empty() ? 0 : 1);
    }
    // The parent's copy of the write end has to be closed, or the read loop below would never see
    // the end of the pipe.
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) error.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    // Waits only after the pipe is drained, so a child writing a long message cannot block against
    // a waiting parent.
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    // A crash leaves no message, so the signal's number is given instead, as in "making the mid
    // profile failed: signal 11".
    error = fmt::format("making the {} profile failed: {}", kind,
                        WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status)) : error);
    return false;
}

}  // namespace MonkeyProfiles
