/*
 * Plays the game through the driver's text commands. Each step goes through Do, and the JSON state
 * that comes back tells which screens show, which buttons can be tapped and how the round stands.
 * A failed command doesn't stop a road: it is counted, play goes on, and the longer roads judge
 * themselves by the round's end and the screen they arrive at. OpenMap leaves the game where
 * WinFirstLevel starts.
 */
#include "road.h"

// Returns the parsed answer even when the command failed, so it may be null. On failure the state
// is asked of the driver directly: State() comes back through Do, and a failing state command
// would then call itself without end. Each failure replaces the text of the one before.
JsonPtr Road::Do(const std::string& command) {
    std::string answer = _driver.Command(command);
    JsonPtr parsed = Json::Parse(answer);
    if (!parsed || !parsed->Get("ok") || !parsed->Get("ok")->Bool()) {
        ++_failures;
        // What showed, to tell why.
        JsonPtr state = Json::Parse(_driver.Command("state"));
        std::string showing;
        if (state && state->Get("screens"))
            for (const JsonPtr& name : state->Get("screens")->Elements()) showing += " " + name->String();
        std::string buttons;
        if (state && state->Get("buttons"))
            for (const JsonPtr& button : state->Get("buttons")->Elements())
                if (button->Get("id")) buttons += " " + button->Get("id")->String();
        _lastFailure = command + ": " + answer + "; showing" + showing + "; buttons" + buttons;
    }
    return parsed;
}

// The run afterwards gives the game time to react before the caller looks at the state again.
void Road::Tap(const std::string& id) {
    Do("tap " + id);
    Do("run 1.5");
}

bool Road::Shows(const std::string& screen) {
    JsonPtr state = State();
    if (!state || !state->Get("screens")) return false;
    for (const JsonPtr& name : state->Get("screens")->Elements())
        if (name->String() == screen) return true;
    return false;
}

bool Road::ShowsPopup() {
    JsonPtr state = State();
    if (!state || !state->Get("screens")) return false;
    for (const JsonPtr& name : state->Get("screens")->Elements())
        if (name->String().starts_with("ScreenPopup")) return true;
    return false;
}

bool Road::Reachable(const std::string& id) {
    JsonPtr state = State();
    if (!state || !state->Get("buttons")) return false;
    for (const JsonPtr& button : state->Get("buttons")->Elements())
        if (button->Get("id") && button->Get("id")->String() == id) return true;
    return false;
}

// Looks before each step and once more after the last: 5 seconds make at most 20 steps and 21
// looks, and 0 seconds a single look.
bool Road::WaitFor(const std::string& id, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
        if (Reachable(id)) return true;
        Do("run 0.25");
    }
    return Reachable(id);
}

// Gives up after 400 turns of half a second, 200 seconds of play, and returns the state last read,
// so callers must compare the result with the ending they need. It is empty when the state has no
// round.
std::string Road::PlayRound() {
    std::string round;
    for (int turn = 0; turn < 400; ++turn) {
        JsonPtr state = State();
        if (!state || !state->Get("round")) return "";
        round = state->Get("round")->String();
        if (round == "END_ROUND" || round == "WINNER" || round == "KEEP_PLAYING") break;
        // Found afresh each turn, so the tap uses the symbol's present position.
        JsonPtr shared;
        if (JsonPtr symbols = state->Get("symbols"))
            for (const JsonPtr& symbol : symbols->Elements())
                if (symbol->Get("shared")->Bool()) shared = symbol;
        if (round == "WAIT_CLICK" && shared) {
            Do("down " + std::to_string(shared->Get("x")->Int()) + " " + std::to_string(shared->Get("y")->Int()));
            Do("up");
        }
        Do("run 0.5");
    }
    return round;
}

bool Road::SetUpNewPlayer() {
    Do("run 3");
    if (PlayRound() != "END_ROUND") return false;
    Do("until ScreenPopupResults 15");
    Do("run 0.5");
    Tap("RESULTS_NEXT");
    Do("run 2");
    JsonPtr fields = State()->Get("fields");
    if (!fields || fields->Count() == 0) return false;
    JsonPtr field = fields->At(0);
    Do("down " + std::to_string(field->Get("x")->Int()) + " " + std::to_string(field->Get("y")->Int()));
    Do("up");
    Do("type Sam");
    Do("enter");
    Tap("SETUP_PLAY");
    Do("run 2");
    for (int page = 0; page < 3 && Shows("ScreenPopupFtue"); ++page) Tap("FTUE_CLOSE");
    Do("run 1");
    return Shows("ScreenHome") && !Shows("ScreenPopupFtue");
}

// Takes one thing per pass and looks again, since closing one may bring up another. The named
// buttons come before "back" so that a bonus or reward is collected, not just dismissed. It ends
// at the first look that finds nothing to close, or after 20 passes.
void Road::ClearLanding() {
    for (int step = 0; step < 20; ++step) {
        if (Reachable("DAILYBONUS_COLLECT"))
            Tap("DAILYBONUS_COLLECT");
        else if (Reachable("REWARDS_BOX"))
            Tap("REWARDS_BOX");
        else if (Reachable("REWARDS_COLLECT"))
            Tap("REWARDS_COLLECT");
        else if (Reachable("HAVINGFUN_CLOSE"))
            Tap("HAVINGFUN_CLOSE");
        else if (Reachable("FTUE_CLOSE"))
            Tap("FTUE_CLOSE");
        else if (Reachable("COMIC_SKIP"))
            Tap("COMIC_SKIP");
        else if (ShowsPopup())
            // Any other notice (a feature unlocked, say) closes as the device's back button closes it.
            Do("back");
        else
            return;
        Do("run 0.8");
    }
}

bool Road::OpenMap() {
    ClearLanding();
    Tap("HOME_STORY");
    WaitFor("CHAPTER_GO", 5);
    Tap("CHAPTER_GO");
    Do("run 1");
    // The chapter's comic, the first time in.
    for (int step = 0; step < 10 && Shows("ScreenComicStrip"); ++step) {
        if (Reachable("COMIC_SKIP")) Tap("COMIC_SKIP");
        Do("run 1");
    }
    return Shows("ScreenMap");
}

// Needs the map on screen or about to show, as the marker is waited for at most 5 seconds.
bool Road::WinFirstLevel() {
    ClearLanding();
    // The map holds its markers while it moves to the current level.
    for (int step = 0; step < 10 && !Reachable("MAP1QUIBBYSVILLAGE"); ++step) Do("run 0.5");
    Tap("MAP1QUIBBYSVILLAGE");
    if (!WaitFor("LEVEL_PLAY", 5)) return false;
    Tap("LEVEL_PLAY");
    Do("run 4");
    if (PlayRound() != "END_ROUND") return false;
    // Rewards of a first win, then the results.
    for (int step = 0; step < 40 && !Reachable("RESULTS_CLOSE"); ++step) {
        if (Reachable("REWARDS_BOX"))
            Tap("REWARDS_BOX");
        else if (Reachable("REWARDS_COLLECT"))
            Tap("REWARDS_COLLECT");
        else
            Do("run 0.5");
    }
    Tap("RESULTS_CLOSE");
    Do("run 3");
    ClearLanding();
    // Level details may be open over the map again by now; they are closed, in at most three taps,
    // before the map is checked.
    for (int step = 0; step < 3 && Shows("ScreenPopupLevelInfo"); ++step) Tap("LEVEL_CLOSE");
    return Shows("ScreenMap");
}
