#include "app/drive/button_sweep.h"

#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "app/drive/showing_components.h"
#include "platform/base/log.h"
#include "platform/device/child_process.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
#include "services/sound/sound_facade.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/ui_sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace ButtonSweep {

namespace {

// When what shows is compared after a tap, in game seconds: a shake or a flash that is over by the end counts too.
constexpr double kLooks[] = {0.25, 1, 3};
// The frames a tap takes: the press and the release.
constexpr int kTapFrames = 2;

// What can be seen and heard of the game, part by part, each part a list of lines.
using Look = std::map<std::string, std::vector<std::string>>;

std::string Colour(const Color& c) {
    return fmt::format("{:.3f} {:.3f} {:.3f} {:.3f}", c.r, c.g, c.b, c.a);
}

// The sounds asked for, the links opened and the texts shared while a game is being watched.
struct Ears {
    std::vector<std::string> sounds, links;
    int listener = 0;
    // The sound service's voices in use after the last frame: one newly in use is a sound asked for.
    std::set<const SoundFacadePooledElement*> playing;

    Ears() {
        UiSounds::SetPlayer([this](const std::string& group, float) { sounds.push_back(group); });
        listener = Log::AddListener([this](LogLevel, std::string_view message) {
            if (message.starts_with("[Links]") || message.starts_with("[SystemShareFacade]"))
                links.emplace_back(message);
        });
    }
    ~Ears() {
        Log::RemoveListener(listener);
        UiSounds::SetPlayer({});
    }
    Ears(const Ears&) = delete;
    Ears& operator=(const Ears&) = delete;

    void Attach(Driver& driver) {
        driver.SetFrameTimer([this](double, double) { Listen(); });
        Listen();
    }
    void Listen() {
        SoundFacade* service = SoundFacade::_pInstance();
        if (!service) return;
        std::set<const SoundFacadePooledElement*> now;
        auto each = [&](SoundFacadePooledElement& element) {
            now.insert(&element);
            if (!playing.contains(&element) && element._pSoundEffectInfo())
                sounds.push_back(element._pSoundEffectInfo()->soundGroupName);
        };
        service->_pOneShotPool().ForEachInUse(each);
        service->_pLoopingPool().ForEachInUse(each);
        playing = std::move(now);
    }
    void Clear() {
        sounds.clear();
        links.clear();
    }
};

Look LookAt(Driver& driver) {
    Look look;
    look["screens"] = DriveScreens::ShowingScreens();
    look["state"] = {driver.Command("state")};
    for (RectTransform* rect : DriveScreens::ShowingComponents<RectTransform>())
        look["objects"].push_back(rect->Object().Path());
    for (Graphic* graphic : DriveScreens::ShowingComponents<Graphic>())
        if (graphic->IsEnabled())
            look["colours"].push_back(graphic->Object().Path() + " " + Colour(graphic->GetColor()) + " " +
                                      Colour(graphic->StateTint()));
    for (Picture* picture : DriveScreens::ShowingComponents<Picture>())
        look["pictures"].push_back(picture->Object().Path() + " " + picture->PictureName());
    for (Toggle* toggle : DriveScreens::ShowingComponents<Toggle>())
        look["toggles"].push_back(toggle->Object().Path() + (toggle->IsOn() ? " on" : " off"));
    for (Slider* slider : DriveScreens::ShowingComponents<Slider>())
        look["sliders"].push_back(slider->Object().Path() + " " + fmt::format("{:.3f}", slider->Value()));
    for (Button* button : DriveScreens::ShowingComponents<Button>())
        look["buttons"].push_back(button->Object().Path() + (button->IsInteractable() ? " on" : " off"));
    return look;
}

// The first difference between two looks, or empty when they are alike.
std::string Difference(const Look& before, const Look& after) {
    for (const auto& [part, lines] : after) {
        auto other = before.find(part);
        const std::vector<std::string> none;
        const std::vector<std::string>& was = other == before.end() ? none : other->second;
        if (was == lines) continue;
        size_t i = 0;
        while (i < was.size() && i < lines.size() && was[i] == lines[i]) ++i;
        std::string line = i < lines.size() ? lines[i] : "(" + was[i] + " is gone)";
        if (line.size() > 160) line = line.substr(0, 160) + "...";
        return part + ": " + line;
    }
    return {};
}

// Runs the game on for the watch, looking at it at each of `kLooks`; each look's parts are named by its time.
Look Watch(Driver& driver, Ears& ears, const std::string& ownClick = {}) {
    Look seen;
    double ran = 0;
    for (double at : kLooks) {
        driver.RunSeconds(at - ran);
        ran = at;
        for (auto& [part, lines] : LookAt(driver)) {
            if (part == "sounds" || part == "links") continue;
            seen[fmt::format("{} s: {}", at, part)] = std::move(lines);
        }
    }
    if (auto own = std::find(ears.sounds.begin(), ears.sounds.end(), ownClick);
        !ownClick.empty() && own != ears.sounds.end())
        ears.sounds.erase(own);
    seen["sounds"] = ears.sounds;
    seen["links"] = ears.links;
    return seen;
}

// A fresh game with the entry showing in its gallery state; none when the game would not open or the entry would
// not show. Each game has a process of its own: the game's services are made once a process.
std::unique_ptr<Driver> FreshGame(const AppOptions& base, const std::filesystem::path& data, const std::string& entry) {
    AppOptions options = base;
    options.data = data;
    auto driver = std::make_unique<Driver>(options);
    if (!driver->Ready()) return nullptr;
    // The start-up shows its first screens, and registers the screens, before the entry is shown.
    driver->RunSeconds(3);
    // The lessons are met on their own entry; elsewhere one would cover the screen's buttons with its own.
    std::vector<FtueModuleBase::eModuleType> lessons;
    for (const auto& lesson : ControllerFtue::_pModules()) lessons.push_back(lesson->_pModuleType());
    for (FtueModuleBase::eModuleType lesson : lessons) ControllerFtue::CompleteModuleByType(lesson);
    if (!entry.empty() && !DriveScreens::ShowGalleryEntry(*driver, entry)) return nullptr;
    return driver;
}

void Close(std::unique_ptr<Driver>& driver) {
    if (!driver) return;
    driver->Command("quit");
    driver.reset();
}

// The click sound a button plays itself, which says nothing of what the press did.
std::string OwnClick(Button& button) {
    auto* game = dynamic_cast<ProjectButton*>(&button);
    if (!game || game->_sound == ProjectButton::eSound::NONE) return {};
    return !game->_soundOverride.empty() ? game->_soundOverride : ProjectButton::SoundGroupOf(game->_sound);
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << '\n';
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A look as lines of "part<TAB>line", and back.
void WriteLook(const std::filesystem::path& file, const Look& look) {
    std::vector<std::string> lines;
    for (const auto& [part, partLines] : look) {
        lines.push_back(part);
        for (const std::string& line : partLines) lines.push_back(part + "\t" + line);
    }
    WriteLines(file, lines);
}

Look ReadLook(const std::filesystem::path& file) {
    Look look;
    for (const std::string& line : ReadLines(file)) {
        size_t tab = line.find('\t');
        if (tab == std::string::npos)
            look[line];
        else
            look[line.substr(0, tab)].push_back(line.substr(tab + 1));
    }
    return look;
}

// A job runs in a child process, in a folder of its own, and leaves its answer in that folder's "answer" file.
struct Job {
    std::function<std::vector<std::string>(const std::filesystem::path& folder)> work;
    std::vector<std::string> answer;
    std::string failure;  // set when the child did not end well
};

void RunJobs(std::vector<Job>& jobs, const std::filesystem::path& scratch, int parallel) {
    std::map<int, size_t> running;
    size_t next = 0;
    auto folderOf = [&](size_t index) { return scratch / fmt::format("job{}", index); };
    auto reap = [&] {
        const ChildProcess::Ending ended = ChildProcess::WaitForAny();
        auto found = running.find(ended.id);
        if (found == running.end()) return;
        Job& job = jobs[found->second];
        const std::filesystem::path folder = folderOf(found->second);
        running.erase(found);
        job.failure = ended.Failure();
        if (job.failure.empty()) job.answer = ReadLines(folder / "answer");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    };
    while (next < jobs.size() || !running.empty()) {
        if (next < jobs.size() && static_cast<int>(running.size()) < std::max(parallel, 1)) {
            const std::filesystem::path folder = folderOf(next);
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
            std::filesystem::create_directories(folder, ignored);
            // A game that hangs is ended.
            const int child = ChildProcess::Start(
                [&] {
                    WriteLines(folder / "answer.part", jobs[next].work(folder));
                    std::filesystem::rename(folder / "answer.part", folder / "answer", ignored);
                    return ignored ? 1 : 0;
                },
                120);
            if (child < 0) {
                jobs[next].failure = "no process could be started";
            } else {
                running[child] = next;
            }
            ++next;
            continue;
        }
        reap();
    }
}

}  // namespace

int Report::Count(eOutcome outcome) const {
    return static_cast<int>(
        std::count_if(taps.begin(), taps.end(), [&](const Tap& t) { return t.outcome == outcome; }));
}

Report Run(const AppOptions& options, const std::filesystem::path& scratch, const std::vector<std::string>& only,
           int parallel, const std::function<void(const Tap&)>& heard) {
    Report report;
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    std::filesystem::create_directories(scratch, ignored);

    // The gallery's entries, as a started game lists them.
    std::vector<Job> listing(1);
    listing[0].work = [&](const std::filesystem::path& folder) {
        std::unique_ptr<Driver> game = FreshGame(options, folder / "data", "");
        std::vector<std::string> entries = game ? DriveScreens::GalleryEntries() : std::vector<std::string>{};
        Close(game);
        return entries;
    };
    RunJobs(listing, scratch, 1);
    for (const std::string& entry : listing[0].answer)
        if (only.empty() || std::find(only.begin(), only.end(), entry) != only.end()) report.entries.push_back(entry);

    // Each entry left alone: its buttons, and what shows once as long as a tap and its watch have gone by.
    std::vector<Job> alone(report.entries.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        alone[i].work = [&, i](const std::filesystem::path& folder) {
            const std::string& entry = report.entries[i];
            Ears ears;
            std::unique_ptr<Driver> game = FreshGame(options, folder / "data", entry);
            if (!game) return std::vector<std::string>{};
            std::vector<std::string> buttons = {"shown"};
            for (Button* button : game->ReachableButtons())
                buttons.push_back(Driver::ButtonId(*button) + "\t" + button->Object().Path());
            ears.Attach(*game);
            ears.Clear();
            for (int frame = 0; frame < kTapFrames; ++frame) game->Frame();
            WriteLook(scratch / fmt::format("alone{}", i), Watch(*game, ears));
            Close(game);
            return buttons;
        };
    }
    RunJobs(alone, scratch, parallel);

    // Each button tapped in a fresh game of its own.
    std::vector<Job> taps;
    std::vector<Tap> tapped;
    for (size_t i = 0; i < alone.size(); ++i) {
        const std::vector<std::string>& answer = alone[i].answer;
        if (answer.empty() || answer[0] != "shown") {
            report.unreachable.push_back(report.entries[i] +
                                         (alone[i].failure.empty() ? "" : " (" + alone[i].failure + ")"));
            continue;
        }
        for (size_t b = 1; b < answer.size(); ++b) {
            size_t tab = answer[b].find('\t');
            tapped.push_back({report.entries[i], answer[b].substr(0, tab), answer[b].substr(tab + 1)});
            const size_t index = b - 1;
            taps.push_back({[&, i, index, path = tapped.back().path](const std::filesystem::path& folder) {
                Ears ears;
                std::unique_ptr<Driver> game = FreshGame(options, folder / "data", report.entries[i]);
                // The same button of the fresh game: list items may share a path, but not their place in the list.
                Button* button = nullptr;
                if (game) {
                    std::vector<Button*> showing = game->ReachableButtons();
                    if (index < showing.size() && showing[index]->Object().Path() == path) button = showing[index];
                }
                if (!button) return std::vector<std::string>{"not tapped", "not showing in a fresh game"};
                const std::string click = OwnClick(*button);
                ears.Attach(*game);
                ears.Clear();
                const std::string answer = game->TapButton(*button, path);
                if (answer.find("\"ok\":true") == std::string::npos)
                    return std::vector<std::string>{"not tapped", answer};
                const std::string why =
                    Difference(ReadLook(scratch / fmt::format("alone{}", i)), Watch(*game, ears, click));
                Close(game);
                return std::vector<std::string>{why.empty() ? "dead" : "alive", why};
            }});
        }
    }
    RunJobs(taps, scratch, parallel);
    for (size_t t = 0; t < taps.size(); ++t) {
        Tap& tap = tapped[t];
        const std::vector<std::string>& answer = taps[t].answer;
        if (answer.empty()) {
            tap.outcome = eOutcome::NOT_TAPPED;
            tap.why = taps[t].failure.empty() ? "no answer" : taps[t].failure;
        } else {
            tap.outcome = answer[0] == "dead"    ? eOutcome::DEAD
                          : answer[0] == "alive" ? eOutcome::ALIVE
                                                 : eOutcome::NOT_TAPPED;
            tap.why = answer.size() > 1 ? answer[1] : "";
        }
        if (heard) heard(tap);
        report.taps.push_back(tap);
    }
    std::filesystem::remove_all(scratch, ignored);
    return report;
}

}  // namespace ButtonSweep
