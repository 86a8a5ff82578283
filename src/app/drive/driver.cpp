/*
 * Turns one line of text into one step of the game and one JSON answer. Command splits the line
 * into words and hands them to Run, whose branches feed Input, the manual clock or the app, and
 * then mostly step Frame so that the game has moved on before the answer is built. What this layer
 * cannot know by itself, such as which screens show, a button's id or extra state members, comes
 * through hooks that are shared by the whole process and set by static methods. Taps and the state
 * answer use the same hit test at a control's centre, so a button that state lists is one that a
 * tap can press.
 */
#include "app/drive/driver.h"

#include "app/drive/drive_screens.h"
#include "app/drive/showing_components.h"
#include "devtools/menu/dev_tools.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/random.h"
#include "platform/device/open_url.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/ui_system.h"

#include <chrono>
#include <ctime>
#include <set>
#include <sstream>

namespace {

// The single time step: Frame advances the clock by it, and RunSeconds and Until count their
// seconds in it, so game time does not depend on how fast the machine draws.
constexpr double kFrame = 1.0 / 60;

// Each hook may be empty, and its users check for that before calling. The state writers add up,
// while setting any other hook replaces the one before.
struct Hooks {
    std::vector<Driver::StateWriter> stateWriters;
    Driver::ScreenLister screens;
    Driver::TopScreen top;
    Driver::StillTest still;
    Driver::ButtonFinder findButton;
    Driver::ButtonIdOf buttonId;
};

// A static inside the function is built on first use, so a hook can be registered during static
// initialisation in whatever order the files start. The hooks outlive each Driver.
Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}

// The object is still open when `members` runs, so a callback must write whole name and value
// pairs and close whatever it opens.
std::string Ok(const std::function<void(JsonStreamWriter&)>& members = {}) {
    JsonStreamWriter writer;
    writer.WriteObjectStart();
    writer.WritePropertyName("ok");
    writer.Write(true);
    if (members) members(writer);
    writer.WriteObjectEnd();
    return writer.Text();
}

std::string Fail(std::string_view error) {
    JsonStreamWriter writer;
    writer.WriteObjectStart();
    writer.WritePropertyName("ok");
    writer.Write(false);
    writer.WritePropertyName("error");
    writer.Write(error);
    writer.WriteObjectEnd();
    return writer.Text();
}

// Splits on runs of white space, so no single argument can hold a space. Verbs that want a phrase
// join the words again.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// Gives nothing for a missing word, for text that is no number and for infinity or NaN. NaN has to
// stop here, since it would pass range checks such as `< 0 || > 3600`, where each comparison with
// it is false.
std::optional<double> Number(const std::vector<std::string>& words, size_t index) {
    if (index >= words.size()) return std::nullopt;
    auto value = NumberText::ParseDouble(words[index]);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The pixel at the centre of a rectangle, as the pointer would press it.
Vector2 CentrePixels(const RectTransform& rect) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre even when the rectangle
    // is rotated.
    Corners corners = rect.WorldCorners();
    Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    return UiSystem::Current().Frame().ToPixels(centre);
}

}  // namespace

void Driver::AddStateWriter(StateWriter writer) {
    // Writers are only ever added: one registered twice writes its members twice into each state
    // answer.
    Installed().stateWriters.push_back(std::move(writer));
}

void Driver::SetScreens(ScreenLister lister, TopScreen top, StillTest still) {
    Installed().screens = std::move(lister);
    Installed().top = std::move(top);
    Installed().still = std::move(still);
}

void Driver::SetButtonIds(ButtonFinder finder, ButtonIdOf idOf) {
    Installed().findButton = std::move(finder);
    Installed().buttonId = std::move(idOf);
}

Driver::Driver(const AppOptions& options) {
    // A given time is taken as UTC as it stands. Without one, the current clock is read here,
    // before the manual clock takes its place, and game time runs on from that moment.
    DateTime start = options.clock ? options.clock->WithKind(DateTimeKind::Utc) : Clock::Current().UtcNow();
    _clock = std::make_shared<ManualClock>(start);
    Clock::Install(_clock);
    // Seeded before the app is created, so that whatever its start draws at random also repeats
    // with the same seed.
    Random::InitState(options.seed.value_or(Random::FreshSeed()));
    // The state's errors are this game's own, not those of a game driven before it in the same process.
    Log::ClearErrors();
    // A driven game opens no browser: a link it opens is only logged.
    Links::SetOpener("true");
    // Comes after the clock, seed, log and link opener, so the game starts up under all of them.
    // On failure `_app` stays null, and Command answers each line with `_error`.
    _app = App::Create(options, AppMode::Headless, _error);
    DriveScreens::Install();
    if (_app) _app->SetScreenPixels(options.width, options.height);
}

// The app goes first, so that its teardown still runs with the manual clock installed.
Driver::~Driver() {
    _app.reset();
    Clock::Install(nullptr);
}

void Driver::Frame() {
    // The clock moves before the frame runs, so the frame sees the new time. After a `clock`
    // command the next frame therefore sees the set time plus 1/60 s.
    _clock->Advance(kFrame);
    if (!_frameTimer) {
        _app->RunFrame();
        return;
    }
    // Counts only the time this thread spends on a processor, unlike the steady clock below, which
    // also counts waiting. A reading of 2 s and 500000 ns gives 2000500 microseconds.
    auto threadMicroseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
    };
    const double cpuStart = threadMicroseconds();
    const auto start = std::chrono::steady_clock::now();
    _app->RunFrame();
    const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    _frameTimer(wall, threadMicroseconds() - cpuStart);
}

void Driver::RunSeconds(double seconds) {
    // Sixtieths do not add up exactly in binary; the small margin keeps a sum that falls a hair
    // short of `seconds` from costing one frame more. Part frames round up: 0.05 runs 3 frames,
    // 0.04 also 3, and 0 none.
    for (double run = 0; run < seconds - 1e-9; run += kFrame) Frame();
}

// Each failure becomes an answer rather than an exception, as long as what is thrown derives from
// std::exception. A game that failed to open or has quit is refused before the line is even split.
std::string Driver::Command(std::string_view line) {
    if (!_app) return Fail(_error);
    if (_finished) return Fail("the game has quit");
    auto words = Words(line);
    if (words.empty()) return Fail("empty command");
    try {
        return Run(words);
    } catch (const std::exception& error) {
        return Fail(std::string("the command raised an error: ") + error.what());
    }
}

std::string Driver::Run(const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "run") {
        auto seconds = Number(words, 1);
        // The upper bound keeps one command to 216000 frames.
        if (!seconds || *seconds < 0 || *seconds > 3600) return Fail("run wants SECONDS, from 0 to 3600");
        RunSeconds(*seconds);
        return Ok();
    }
    if (verb == "until") {
        if (words.size() < 2) return Fail("until wants SCREEN [SECONDS]");
        // A missing or unreadable number of seconds falls back to 30 rather than failing.
        return Until(words[1], Number(words, 2).value_or(30));
    }
    if (verb == "tap") {
        if (words.size() < 2) return Fail("tap wants a button's id or path");
        return Tap(words[1]);
    }
    if (verb == "down") return Pointer(0, words);
    if (verb == "move") return Pointer(1, words);
    if (verb == "up") return Pointer(2, words);
    if (verb == "wheel") {
        auto steps = Number(words, 1);
        if (!steps) return Fail("wheel wants N");
        Input::Wheel(static_cast<float>(*steps));
        Frame();
        return Ok();
    }
    if (verb == "type") {
        std::string text;
        // Joins the words with single spaces, so a run of spaces in the command reaches the game
        // as one.
        for (size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
        Input::Text(text);
        Frame();
        return Ok();
    }
    if (verb == "enter" || verb == "back") {
        if (verb == "back")
            Input::Back();
        else {
            // Press and release fall in different frames, so the game runs one frame with the key
            // down.
            Input::Key("Return", true);
            Frame();
            Input::Key("Return", false);
        }
        Frame();
        return Ok();
    }
    if (verb == "key") {
        auto seconds = Number(words, 2);
        // Number has already rejected a missing third word; the limit of 60 keeps a key from being
        // held for long by mistake.
        if (words.size() < 3 || !seconds || *seconds < 0 || *seconds > 60) return Fail("key wants NAME SECONDS");
        Input::Key(words[1], true);
        Frame();
        // The held time comes on top of the frame that follows the press: 0.5 holds the key for 1
        // + 30 frames, and one more runs after the release.
        RunSeconds(*seconds);
        Input::Key(words[1], false);
        Frame();
        return Ok();
    }
    if (verb == "pause" || verb == "resume") {
        _app->Pause(verb == "pause");
        Frame();
        return Ok();
    }
    if (verb == "clock") {
        auto time = words.size() > 1 ? DateTime::ParseIso(words[1]) : std::nullopt;
        if (!time) return Fail("clock wants an ISO time such as 2027-03-01T12:00:00Z");
        // No frame runs here, so the game first meets the new time when a later command steps it.
        _clock->SetUtc(*time);
        return Ok();
    }
    if (verb == "devmenu") {
        // Opens the developer menu as holding F12 does, and then the page named by the rest of the line.
        if (!DevTools::Installed()) return Fail("the developer tools are off: start with --dev");
        std::string page;
        for (size_t i = 1; i < words.size(); ++i) page += (i > 1 ? " " : "") + words[i];
        if (!DevTools::OpenMenu(page)) return Fail("no developer page is called " + page);
        Frame();
        return Ok();
    }
    if (verb == "show") {
        // A screen or popup in the state the gallery draws it in, by the name of its picture.
        if (words.size() < 2) return Fail("show wants a screen's name as the gallery writes it");
        if (!DriveScreens::ShowGalleryEntry(*this, words[1])) return Fail("the gallery has no " + words[1]);
        return Ok();
    }
    if (verb == "state") return StateOf(*_app);
    if (verb == "stored") {
        if (words.size() < 2) return Fail("stored wants KEY");
        // A key that is not stored is no failure: the answer is ok with a null value, which tells
        // it apart from a stored empty string.
        const SettingsStore::Value* value = _app->Store().Find(words[1]);
        return Ok([&](JsonStreamWriter& w) {
            w.WritePropertyName("value");
            if (!value)
                w.WriteNull();
            else if (auto* i = std::get_if<std::int32_t>(value))
                w.Write(NumberText::Format(static_cast<std::int64_t>(*i)));
            else if (auto* f = std::get_if<float>(value))
                w.Write(NumberText::Format(*f));
            else
                w.Write(std::get<std::string>(*value));
        });
    }
    if (verb == "shot") {
        if (words.size() < 2) return Fail("shot wants FILE");
        return Shot(words[1]);
    }
    if (verb == "quit") {
        _app->Quit();
        // From here on Command refuses every line, though the app object itself lives until the
        // Driver is destroyed.
        _finished = true;
        return Ok();
    }
    return Fail("unknown command: " + verb);
}

// `action` is 0 for down, 1 for move and 2 for up. Coordinates are window pixels and go to Input
// without the checks a tap makes, so drags and presses on empty places are possible.
std::string Driver::Pointer(int action, const std::vector<std::string>& words) {
    if (action == 2) {
        // An up takes no position: its first word is the finger, 0 when left out, and it lifts at
        // the last pointer position.
        int finger = static_cast<int>(Number(words, 1).value_or(0));
        Input::Pointer(PointerAction::Up, finger, Input::LastPointerPixels());
        Frame();
        return Ok();
    }
    auto x = Number(words, 1), y = Number(words, 2);
    if (!x || !y) return Fail(words[0] + " wants X Y [FINGER]");
    int finger = static_cast<int>(Number(words, 3).value_or(0));
    Input::Pointer(action == 0 ? PointerAction::Down : PointerAction::Move, finger,
                   {static_cast<float>(*x), static_cast<float>(*y)});
    Frame();
    return Ok();
}

// Only finds the button; whether it shows, is enabled or is covered is left to TapButton, which
// can then say why a tap fails.
Button* Driver::FindButton(std::string_view name) const {
    if (Installed().findButton)
        if (Button* button = Installed().findButton(name)) return button;
    Button* byName = nullptr;
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) {
        if (!canvas) continue;
        for (Button* button : canvas->Object().GetComponentsInChildren<Button>()) {
            if (button->Object().Path() == name) return button;
            // A name match is only remembered while the search goes on, because a full path on a
            // later canvas must win over it. Among equal names the first found is kept.
            if (!byName && button->Object().Name() == name) byName = button;
        }
    }
    return byName;
}

namespace {

// Whether the middle of the object is inside the window.
bool InsideWindow(App& app, const SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    // An object without a rectangle counts as outside, which lets Reachable use the rectangle
    // without checking it again.
    if (!rect || !object.IsActiveInHierarchy()) return false;
    Corners corners = rect->WorldCorners();
    Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    const Rect& visible = app.Ui().Frame().visible;
    return centre.x >= visible.x && centre.x <= visible.x + visible.width && centre.y >= visible.y &&
           centre.y <= visible.y + visible.height;
}

// Whether a press at the middle of the object, inside the window, reaches the object itself.
bool Reachable(App& app, const SceneObject& object) {
    // Off the window's edges nothing can be pressed.
    if (!InsideWindow(app, object)) return false;
    Corners corners = object.GetComponent<RectTransform>()->WorldCorners();
    // The target must be this very object: a press that would land on something else, even a child
    // of it, does not count.
    return app.Events().PressTargetAt((corners[0] + corners[2]) * 0.5f) == &object;
}

}  // namespace

std::vector<Button*> Driver::ReachableButtonsOf(App& app) {
    // Where each button is drawn is known once the layout has run.
    app.Ui().Layout();
    std::vector<Button*> reachable;
    for (Button* button : DriveScreens::ShowingComponents<Button>())
        if (button->IsInteractable() && Reachable(app, button->Object())) reachable.push_back(button);
    return reachable;
}

std::vector<Button*> Driver::ReachableButtons() const {
    return ReachableButtonsOf(*_app);
}

// Static and given its app, so it works without a Driver. The layout runs first because the fields
// and texts below are placed by it too.
std::string Driver::StateOf(App& app) {
    app.Ui().Layout();
    return Ok([&](JsonStreamWriter& w) {
        Hooks& hooks = Installed();
        w.WritePropertyName("screens");
        w.WriteArrayStart();
        if (hooks.screens)
            for (const std::string& screen : hooks.screens()) w.Write(screen);
        w.WriteArrayEnd();
        w.WritePropertyName("buttons");
        w.WriteArrayStart();
        for (Button* button : ReachableButtonsOf(app)) {
            // The rectangle is sure to exist, since Reachable has turned away objects without one.
            Vector2 pixels = CentrePixels(*button->GetComponent<RectTransform>());
            w.WriteObjectStart();
            w.WritePropertyName("id");
            w.Write(ButtonId(*button));
            w.WritePropertyName("path");
            w.Write(button->Object().Path());
            w.WritePropertyName("x");
            // Whole pixels, halves rounded away from zero (199.5 gives 200), in the same units
            // that `down` and `move` take.
            w.Write(static_cast<int>(std::lround(pixels.x)));
            w.WritePropertyName("y");
            w.Write(static_cast<int>(std::lround(pixels.y)));
            w.WriteObjectEnd();
        }
        w.WriteArrayEnd();
        w.WritePropertyName("fields");
        w.WriteArrayStart();
        // Fields carry their object's name as id, having no registry like that of the buttons.
        for (TextField* field : DriveScreens::ShowingComponents<TextField>()) {
            if (!Reachable(app, field->Object())) continue;
            Vector2 pixels = CentrePixels(*field->GetComponent<RectTransform>());
            w.WriteObjectStart();
            w.WritePropertyName("id");
            w.Write(field->Object().Name());
            w.WritePropertyName("path");
            w.Write(field->Object().Path());
            w.WritePropertyName("x");
            w.Write(static_cast<int>(std::lround(pixels.x)));
            w.WritePropertyName("y");
            w.Write(static_cast<int>(std::lround(pixels.y)));
            w.WriteObjectEnd();
        }
        w.WriteArrayEnd();
        w.WritePropertyName("texts");
        w.WriteArrayStart();
        // A text only needs its centre inside the window. There is no hit test here, as labels are
        // not there to be pressed.
        for (Label* label : DriveScreens::ShowingComponents<Label>())
            if (label->IsEnabled() && !label->Shown().empty() && InsideWindow(app, label->Object()))
                w.Write(label->Shown());
        w.WriteArrayEnd();
        // The writers add to the same open object, so their member names must differ from those
        // written here and from each other's.
        for (const StateWriter& writer : hooks.stateWriters) writer(w);
        DevTools::WriteState(w);
        w.WritePropertyName("errors");
        w.WriteArrayStart();
        for (const std::string& error : Log::Errors()) w.Write(error);
        w.WriteArrayEnd();
    });
}

std::string Driver::ButtonId(Button& button) {
    return Installed().buttonId ? Installed().buttonId(button) : button.Object().Name();
}

std::string Driver::Tap(std::string_view name) {
    Button* button = FindButton(name);
    if (!button) return Fail("no button is called " + std::string(name));
    return TapButton(*button, name);
}

// The checks run from showing to enabled to uncovered, and the first that fails gives the answer.
// No input is sent until all have passed.
std::string Driver::TapButton(Button& tapped, std::string_view name) {
    Button* button = &tapped;
    auto* rect = button->GetComponent<RectTransform>();
    if (!rect || !button->Object().IsActiveInHierarchy()) return Fail(std::string(name) + " is not showing");
    if (!button->IsInteractable()) return Fail(std::string(name) + " is disabled");
    _app->Ui().Layout();
    Vector2 pixels = CentrePixels(*rect);
    // Tests the point that the press will really have, by turning the pixel back into canvas
    // units, rather than the rectangle's own centre.
    Vector2 world = _app->Ui().Frame().ToCanvas(pixels);
    SceneObject* target = _app->Events().PressTargetAt(world);
    if (target != &button->Object()) {
        std::string what = target ? target->Path() : std::string("nothing that takes a press");
        return Fail(std::string(name) + " is covered: a tap there reaches " + what);
    }
    // The pixel is fixed before the press. If the button moves during the first frame, the release
    // still falls where the press did.
    Input::Pointer(PointerAction::Down, 0, pixels);
    Frame();
    Input::Pointer(PointerAction::Up, 0, pixels);
    Frame();
    return Ok();
}

std::string Driver::Until(std::string_view screen, double seconds) {
    Hooks& hooks = Installed();
    auto showing = [&] {
        // Without a top-screen hook nothing can be confirmed, so the wait runs out; without a
        // still hook a showing screen counts as still.
        if (!hooks.top) return false;
        return hooks.top() == screen && (!hooks.still || hooks.still());
    };
    // Tests before stepping, so a screen that is already up and still is answered without running
    // a frame. A negative limit fails at once.
    for (double run = 0; run <= seconds; run += kFrame) {
        if (showing()) return Ok();
        Frame();
    }
    return Fail(fmt::format("{} was not showing and still after {} s", screen, NumberText::Format(seconds)));
}

std::string Driver::Shot(const std::string& file) {
    std::string error;
    Image image = _app->Shot(error);
    // A width of 0 marks a picture that could not be drawn, with or without an error text.
    if (image.width == 0) return Fail(error.empty() ? "nothing could be drawn" : error);
    if (!WritePng(file, image, &error)) return Fail(error);
    return Ok([&](JsonStreamWriter& w) {
        w.WritePropertyName("width");
        w.Write(image.width);
        w.WritePropertyName("height");
        w.Write(image.height);
        w.WritePropertyName("drawCalls");
        w.Write(_app->LastDrawCalls());
    });
}
