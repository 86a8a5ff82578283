#pragma once
// Steers the whole game by text commands, as `quibbo-drive` reads them from standard input and as the journey tests
// call them directly. Every command is answered with one line of JSON: {"ok":true,...} or {"ok":false,"error":"..."}.
// Frames last 1/60 s of a virtual clock. Input goes through the real hit test: a tap presses where the button is
// drawn, and fails, naming what it hit, when something covers the button.
//
//     Driver driver(options);
//     driver.Command("run 2");
//     driver.Command("tap Story");
//     std::string state = driver.Command("state");
#include "app/app.h"
#include "platform/base/clock.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Button;
class SceneObject;
class JsonStreamWriter;

class Driver {
public:
    // Opens the game; `Ready()` tells whether it worked and `Error()` why not.
    explicit Driver(const AppOptions& options);
    ~Driver();

    bool Ready() const { return _app != nullptr; }
    const std::string& Error() const { return _error; }
    bool Finished() const { return _finished; }
    App& GetApp() { return *_app; }

    // Runs one command line and gives its answer.
    std::string Command(std::string_view line);

    // Steps one frame of 1/60 s.
    void Frame();
    // Called after every frame with the real time the frame took and the CPU time this thread spent in it, in
    // microseconds (for measuring the game's logic).
    using FrameTimer = std::function<void(double wallMicroseconds, double cpuMicroseconds)>;
    void SetFrameTimer(FrameTimer timer) { _frameTimer = std::move(timer); }
    void RunSeconds(double seconds);

    // What higher layers add to the `state` answer, each writing its own members.
    using StateWriter = std::function<void(JsonStreamWriter&)>;
    static void AddStateWriter(StateWriter writer);
    // How `until` and `state` learn which screens show, bottom to top, which one is on top (the layers shown with
    // a screen do not count), and whether it is still.
    using ScreenLister = std::function<std::vector<std::string>()>;
    using TopScreen = std::function<std::string()>;
    using StillTest = std::function<bool()>;
    static void SetScreens(ScreenLister lister, TopScreen top, StillTest still);
    // How `tap` finds a button by its id, before trying object paths and names.
    using ButtonFinder = std::function<Button*(std::string_view id)>;
    using ButtonIdOf = std::function<std::string(Button&)>;
    static void SetButtonIds(ButtonFinder finder, ButtonIdOf idOf);

    // The buttons a press can reach now: showing, interactable and uncovered at their middle.
    std::vector<Button*> ReachableButtons() const;
    static std::vector<Button*> ReachableButtonsOf(App& app);
    // The `state` answer for any running game, a windowed one too: the showing screens, the buttons and fields a
    // press can reach with their pixels, the texts shown and what the game's layers add.
    static std::string StateOf(App& app);
    // Taps the button where it is drawn, as `tap` does; `name` says which in a failure.
    std::string TapButton(Button& button, std::string_view name);
    // The id that `state` gives a button.
    static std::string ButtonId(Button& button);

private:
    std::string Run(const std::vector<std::string>& words);
    std::string Tap(std::string_view name);
    std::string Pointer(int action, const std::vector<std::string>& words);
    std::string Until(std::string_view screen, double seconds);
    std::string Shot(const std::string& file);
    Button* FindButton(std::string_view name) const;

    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<App> _app;
    FrameTimer _frameTimer;
    std::string _error;
    bool _finished = false;
};
