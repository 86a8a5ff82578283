#include "monkey.h"

#include "app/drive/driver.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

constexpr size_t kRecent = 60;
constexpr int kWidth = 540, kHeight = 960;

// How surely a button's id says it leads away from what shows: 2 for a way back, 1 for a way on, 0 for neither.
int LeadsAway(std::string_view id) {
    for (std::string_view part : {"CLOSE", "BACK", "HOME", "QUIT", "EXIT", "LEAVE", "CANCEL"})
        if (id.find(part) != std::string_view::npos) return 2;
    for (std::string_view part : {"NEXT", "CONTINUE", "COLLECT", "PLAY", "OK", "YES", "NO", "LATER", "SKIP", "DONE"})
        if (id.find(part) != std::string_view::npos) return 1;
    return 0;
}

// Texts a player, or someone trying to break the game, might type.
constexpr std::array<std::string_view, 14> kTexts = {"Sam",
                                                     "a",
                                                     "Quibby the Great",
                                                     "    ",
                                                     "<b>bold</b>",
                                                     "<size=100000>big",
                                                     "<color=#zzzzzz>x",
                                                     "\xc3\xa9\xc3\xa8\xc3\xa0",
                                                     "\xf0\x9f\x98\x80\xf0\x9f\x8e\x89",
                                                     "' OR 1=1 --",
                                                     "../../etc/passwd",
                                                     "%s%n%d",
                                                     "\xe2\x80\xae"
                                                     "abc",
                                                     "12345678901234567890123456789"};

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {
    _listener = Log::AddListener([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && message.starts_with("[Engine]") &&
            message.find(" failed: ") != std::string_view::npos)
            _failures.emplace_back(message);
    });
}

Monkey::~Monkey() {
    if (_trace) std::fclose(_trace);
    Log::RemoveListener(_listener);
}

std::string Monkey::Do(const std::string& command) {
    _recent.push_back(command);
    if (_recent.size() > kRecent) _recent.pop_front();
    const std::string answer = _driver.Command(command);
    if (_trace) std::fprintf(_trace, "%s\n", command.c_str());
    if (answer.find("the command raised an error") != std::string::npos) return "a command raised: " + answer;
    if (!_failures.empty()) {
        std::string failure = "a callback raised: " + _failures.front();
        _failures.clear();
        return failure;
    }
    return {};
}

void Monkey::TraceTo(const std::string& file) {
    if (_trace) std::fclose(_trace);
    _trace = file.empty() ? nullptr : std::fopen(file.c_str(), "w");
    if (_trace) std::setvbuf(_trace, nullptr, _IOLBF, 0);
}

std::string Monkey::RefreshState() {
    const std::string answer = _driver.Command("state");
    _state = Json::Parse(answer);
    if (!_state || !_state->Get("ok") || !_state->Get("ok")->Bool()) return "the state could not be read: " + answer;
    if (JsonPtr screens = _state->Get("screens"))
        for (const JsonPtr& screen : screens->Elements())
            if (!screen->String().starts_with("ScreenLayer")) _seen.insert(screen->String());
    return {};
}

bool Monkey::AtHome() const {
    JsonPtr screens = _state ? _state->Get("screens") : nullptr;
    if (!screens || !screens->Count() || screens->At(0)->String() != "ScreenHome") return false;
    // Nothing but the home screen's own layers above it.
    for (const JsonPtr& screen : screens->Elements())
        if (screen->String() != "ScreenHome" && !screen->String().starts_with("ScreenLayer")) return false;
    return true;
}

std::vector<JsonPtr> Monkey::Buttons() const {
    JsonPtr buttons = _state ? _state->Get("buttons") : nullptr;
    return buttons ? buttons->Elements() : std::vector<JsonPtr>{};
}

std::string Monkey::RandomText() {
    if (Pick(3) > 0) return std::string(kTexts[Pick(static_cast<int>(kTexts.size()))]);
    // Or random printable characters, of any length up to a long line.
    std::string text;
    const int length = 1 + Pick(Pick(4) == 0 ? 300 : 12);
    for (int i = 0; i < length; ++i) text += static_cast<char>(33 + Pick(94));
    return text;
}

// Taps the symbol the player's card shares with the pile, as a player who sees it does.
std::string Monkey::MatchInRound() {
    JsonPtr symbols = _state->Get("symbols");
    if (!symbols) return {};
    for (const JsonPtr& symbol : symbols->Elements()) {
        if (!symbol->Get("shared")->Bool()) continue;
        const std::string at = fmt::format("{} {}", symbol->Get("x")->Int(), symbol->Get("y")->Int());
        if (std::string failure = Do("down " + at); !failure.empty()) return failure;
        return Do("up");
    }
    return Do("run 0.3");
}

std::string Monkey::Step() {
    if (std::string failure = RefreshState(); !failure.empty()) return failure;
    ++_inputs;
    const std::vector<JsonPtr> buttons = Buttons();
    const bool inRound = _state->Get("round") && _state->Get("round")->String() == "WAIT_CLICK";
    const int roll = Pick(100);
    if (roll < 30 && !buttons.empty())
        return Do("tap " + buttons[Pick(static_cast<int>(buttons.size()))]->Get("id")->String());
    if (roll < 45 && inRound) return MatchInRound();
    if (roll < 58) {
        // A tap anywhere, or on a symbol of the round.
        const std::string at = fmt::format("{} {}", Pick(kWidth), Pick(kHeight));
        if (std::string failure = Do("down " + at); !failure.empty()) return failure;
        return Do("up");
    }
    if (roll < 64) {
        // A drag: down, a few moves, up.
        if (std::string failure = Do(fmt::format("down {} {}", Pick(kWidth), Pick(kHeight))); !failure.empty())
            return failure;
        for (int move = Pick(8); move >= 0; --move)
            if (std::string failure = Do(fmt::format("move {} {}", Pick(kWidth), Pick(kHeight))); !failure.empty())
                return failure;
        return Do("up");
    }
    if (roll < 71) return Do("back");
    if (roll < 75) {
        // A text field pressed first, when one shows.
        JsonPtr fields = _state->Get("fields");
        if (fields && fields->Count()) {
            JsonPtr field = fields->At(Pick(static_cast<int>(fields->Count())));
            const std::string at = fmt::format("{} {}", field->Get("x")->Int(), field->Get("y")->Int());
            if (std::string failure = Do("down " + at); !failure.empty()) return failure;
            if (std::string failure = Do("up"); !failure.empty()) return failure;
        }
        return Do("type " + RandomText());
    }
    if (roll < 78) return Do("enter");
    if (roll < 90) return Do(fmt::format("run {:.2f}", Pick(6) == 0 ? Between(2, 12) : Between(0.1, 1.5)));
    if (roll < 93 && _clockTurns) {
        // The device's clock turned: minutes to days on, now and then back.
        const double seconds = Pick(10) == 0 ? -Between(60, 2 * 86400) : Between(60, 3 * 86400);
        return Do("clock " + Clock::Current().UtcNow().AddSeconds(seconds).ToIso());
    }
    if (roll < 95) {
        if (std::string failure = Do("pause"); !failure.empty()) return failure;
        if (Pick(2)) Do(fmt::format("run {:.2f}", Between(0, 2)));
        return Do("resume");
    }
    if (roll < 97) return Do(fmt::format("wheel {}", Pick(11) - 5));
    if (roll < 99) return Do(std::string("key ") + (Pick(2) ? "Escape" : "Tab") + " 0.05");
    // Fingers: a second finger down while the first is, then both up.
    if (std::string failure = Do(fmt::format("down {} {} 0", Pick(kWidth), Pick(kHeight))); !failure.empty())
        return failure;
    if (std::string failure = Do(fmt::format("down {} {} 1", Pick(kWidth), Pick(kHeight))); !failure.empty())
        return failure;
    if (std::string failure = Do("up 1"); !failure.empty()) return failure;
    return Do("up 0");
}

std::string Monkey::Escape(int steps) {
    int filled = 0;
    for (int step = 0; step < steps; ++step) {
        if (std::string failure = RefreshState(); !failure.empty()) return failure;
        if (AtHome()) return {};
        // Back first; when back changes nothing, a button that leads away, or any button.
        std::string failure;
        const int choice = step % 3;
        // Mostly a way back when one shows, else a way on.
        std::vector<JsonPtr> away;
        for (int sureness = Pick(4) == 0 ? 1 : 2; sureness >= 1 && away.empty(); --sureness)
            for (const JsonPtr& button : Buttons())
                if (LeadsAway(button->Get("id")->String()) >= sureness) away.push_back(button);
        const bool inRound = _state->Get("round") && _state->Get("round")->String() == "WAIT_CLICK";
        const std::string flow = _state->Get("flow") ? _state->Get("flow")->String() : std::string();
        const bool inGame = inRound || flow == "GAME_ROUND" || flow == "GAME_ROUND_MP";
        // A round with nothing over it is played on for most of the moves allowed (between two pairs it is let
        // run), and only then left, by its leave button or the yes to back's question. Back in a round asks whether
        // to leave, and a way home that pressed back and buttons there at random closed the question again, opened
        // and closed the settings, and never let a round without a clock of its own end.
        bool covered = false;
        if (JsonPtr screens = _state->Get("screens"))
            for (const JsonPtr& screen : screens->Elements())
                covered = covered || screen->String().starts_with("ScreenPopup");
        const bool late = step >= steps * 2 / 3;
        std::string leave;
        for (const JsonPtr& button : Buttons()) {
            const std::string& id = button->Get("id")->String();
            if (id.find("LEAVE") != std::string::npos || id.find("YES") != std::string::npos) leave = id;
        }
        JsonPtr fields = _state->Get("fields");
        if (inGame && !covered && !late)
            failure = inRound ? MatchInRound() : Do("run 0.5");
        else if (inGame && late && !leave.empty())
            failure = Do("tap " + leave);
        else if (choice != 0 && fields && fields->Count() && filled++ < 2) {
            // A form that wants a name before it lets the player on: a plain one.
            JsonPtr field = fields->At(0);
            failure = Do(fmt::format("down {} {}", field->Get("x")->Int(), field->Get("y")->Int()));
            if (failure.empty()) failure = Do("up");
            for (int letter = 0; letter < 40 && failure.empty(); ++letter) failure = Do("key Backspace 0");
            if (failure.empty()) failure = Do("type Sam");
            if (failure.empty()) failure = Do("enter");
        } else if (choice == 0)
            failure = Do("back");
        else if (!away.empty())
            failure = Do("tap " + away[Pick(static_cast<int>(away.size()))]->Get("id")->String());
        else if (!Buttons().empty())
            failure = Do("tap " + Buttons()[Pick(static_cast<int>(Buttons().size()))]->Get("id")->String());
        if (failure.empty()) failure = Do("run 1");
        if (!failure.empty()) return failure;
    }
    if (std::string failure = RefreshState(); !failure.empty()) return failure;
    if (AtHome()) return {};
    std::string buttons;
    for (const JsonPtr& button : Buttons()) buttons += " " + button->Get("id")->String();
    return fmt::format(
        "stuck: no way back to the home screen in {} back presses and taps; {} shows, with the buttons{}", steps,
        Json::Write(*_state->Get("screens")), buttons.empty() ? " (none)" : buttons);
}
