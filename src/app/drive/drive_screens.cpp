/*
 * Drives the app's registered screens by class name: it tells what shows and whether it is still,
 * puts a screen into a staged state, and saves screenshots. The setters fill process-wide tables
 * keyed by class name, and showing a screen reads them in a fixed order: fill, show, after-show
 * step, settle time, wait until still. A variant is a further fill run on its screen once that is
 * up. Time passes only through the driver's frames, counted as 1/60 s each.
 */
#include "app/drive/drive_screens.h"

#include "app/drive/driver.h"
#include "app/drive/gallery_states.h"
#include "platform/base/json.h"
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace DriveScreens {

namespace {

// Gives the key used by the tables below. The search for "::" ends at the first '<', so a
// namespace inside template arguments isn't cut at: "a::Foo<b::Bar>" gives "Foo<b::Bar>", not
// "Bar>".
std::string ClassName(const ScreenBase<>& screen) {
    std::string name = TypeNameOf(screen);
    size_t cut = name.rfind("::", name.find('<'));
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// A popup that can't be pressed yet counts as moving even when no tween runs; other screens are
// judged by their tween alone.
bool Moving(const ScreenBase<>& screen) {
    if (screen._pIsTweening()) return true;
    const auto* game = dynamic_cast<const ScreenBaseProject<>*>(&screen);
    return game && game->_pIsPopup() && !game->IsPopupInteractable();
}

// The table is a static inside the function, so it exists by the first registration, whichever
// file that comes from. The other tables are built the same way.
std::map<std::string, std::function<void()>>& Fills() {
    static std::map<std::string, std::function<void()>> fills;
    return fills;
}

// A vector keeps the variants in the order they were added, which is also the order they are shown
// and listed in.
std::map<std::string, std::vector<std::pair<std::string, std::function<void()>>>>& Variants() {
    static std::map<std::string, std::vector<std::pair<std::string, std::function<void()>>>> variants;
    return variants;
}

std::map<std::string, std::function<void()>>& AfterShows() {
    static std::map<std::string, std::function<void()>> afterShows;
    return afterShows;
}

std::map<std::string, double>& Settles() {
    static std::map<std::string, double> settles;
    return settles;
}

std::map<std::string, std::pair<std::function<void()>, std::function<bool()>>>& Leaves() {
    static std::map<std::string, std::pair<std::function<void()>, std::function<bool()>>> leaves;
    return leaves;
}

// Looks before each frame, so a still screen costs no frames, while 10 seconds allows about 600.
// The callers here don't treat running out of time as an error: they go on with the screen as it
// is.
bool WaitUntilStill(Driver& driver, double seconds) {
    for (double run = 0; run < seconds; run += 1.0 / 60) {
        if (Still()) return true;
        driver.Frame();
    }
    return Still();
}

}  // namespace

std::vector<std::string> ShowingScreens() {
    std::vector<std::string> names;
    if (ScreenFacade* facade = ScreenFacade::Instance())
        for (ScreenBase<>* screen : facade->ActiveScreens()) names.push_back(ClassName(*screen));
    return names;
}

// Takes the last active screen that isn't a layer, so it relies on the facade listing the topmost
// last. Empty when there is none.
std::string TopScreen() {
    std::string top;
    if (ScreenFacade* facade = ScreenFacade::Instance())
        for (ScreenBase<>* screen : facade->ActiveScreens())
            if (!screen->_pIsLayer()) top = ClassName(*screen);
    return top;
}

// Without a facade the answer is false, so a wait begun before the screens exist runs its full
// time instead of ending at once.
bool Still() {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade || facade->_pIsAnyScreenTweening()) return false;
    auto screens = facade->ActiveScreens();
    return std::none_of(screens.begin(), screens.end(), [](const ScreenBase<>* s) { return Moving(*s); });
}

// A button without an id of its own is reported by its object's name, and an empty id finds no
// button.
void Install() {
    Driver::SetScreens(ShowingScreens, TopScreen, Still);
    Driver::SetButtonIds(
        [](std::string_view id) -> Button* { return id.empty() ? nullptr : ProjectButton::GetButtonById(id); },
        [](Button& button) {
            auto* game = dynamic_cast<ProjectButton*>(&button);
            return game && !game->_id.empty() ? game->_id : button.Object().Name();
        });
}

void SetGalleryAfterShow(const std::string& className, std::function<void()> step) {
    AfterShows()[className] = std::move(step);
}

// These seconds are run in full before the first check for stillness, for changes that Still can't
// see: 0.5 runs about 30 frames. They also lengthen the wait after each variant.
void SetGallerySettle(const std::string& className, double seconds) {
    Settles()[className] = seconds;
}

// Adds to the list where the other setters replace, so a suffix added twice is listed twice, and
// ShowGalleryEntry reaches only the first.
void AddGalleryVariant(const std::string& className, const std::string& suffix, std::function<void()> fill) {
    Variants()[className].emplace_back(suffix, std::move(fill));
}

// Both functions must be callable, as Gallery calls them without checking and an empty
// std::function throws.
void SetGalleryLeave(const std::string& className, std::function<void()> leave, std::function<bool()> left) {
    Leaves()[className] = {std::move(leave), std::move(left)};
}

void SetGalleryFill(const std::string& className, std::function<void()> fill) {
    Fills()[className] = std::move(fill);
}

namespace {

// The gallery's states are registered once, however many drivers come and go.
void InstallStates() {
    // A second run would append each variant again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    GalleryStates::Install();
}

bool IsPopup(const ScreenBase<>& screen) {
    const auto* game = dynamic_cast<const ScreenBaseProject<>*>(&screen);
    return game && game->_pIsPopup();
}

// Puts the screen into its gallery state, shows it (a popup over what shows, a screen alone) and waits until it is
// still.
void ShowAsInGallery(Driver& driver, ScreenFacade& facade, ScreenBase<>& screen, const std::string& name) {
    // The fill runs before the screen is shown, so that what it stages is in place when the screen
    // comes up.
    if (auto fill = Fills().find(name); fill != Fills().end()) fill->second();
    if (IsPopup(screen)) {
        facade.ShowPopupOverlay(&screen);
    } else {
        // A screen is drawn alone: a popup that a lesson left open would lie over it.
        ScreenBaseProject<>::KillPopUps();
        facade.ShowScreen(&screen, true, false);
    }
    if (auto after = AfterShows().find(name); after != AfterShows().end()) after->second();
    if (auto settle = Settles().find(name); settle != Settles().end())
        for (double run = 0; run < settle->second; run += 1.0 / 60) driver.Frame();
    WaitUntilStill(driver, 10);
}

// Expects the variant's screen to be showing already. The longer time wins: a settle of 2 runs
// about 120 frames, one of 0.5 still gets the 0.8 seconds.
void ShowVariant(Driver& driver, const std::string& name, const std::function<void()>& fill) {
    fill();
    // Pages change with a short slide of their own; a screen that takes longer to settle takes as long again.
    double settle = 0.8;
    if (auto found = Settles().find(name); found != Settles().end()) settle = std::max(settle, found->second);
    for (double run = 0; run < settle; run += 1.0 / 60) driver.Frame();
    WaitUntilStill(driver, 10);
}

}  // namespace

std::vector<std::string> GalleryEntries() {
    InstallStates();
    std::vector<std::string> entries;
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade) return entries;
    std::set<std::string> seen;
    for (ScreenBase<>* screen : facade->Screens()) {
        const std::string name = ClassName(*screen);
        // Two screen objects of one class share a name, so only the first is listed.
        if (screen->_pIsLayer() || !seen.insert(name).second) continue;
        entries.push_back(name);
        for (const auto& variant : Variants()[name]) entries.push_back(name + "_" + variant.first);
    }
    return entries;
}

bool ShowGalleryEntry(Driver& driver, const std::string& entry) {
    InstallStates();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade) return false;
    for (ScreenBase<>* screen : facade->Screens()) {
        if (screen->_pIsLayer()) continue;
        const std::string name = ClassName(*screen);
        if (entry == name) {
            ShowAsInGallery(driver, *facade, *screen, name);
            return true;
        }
        // A matching prefix isn't proof yet: with classes Foo and Foo_Bar, the entry "Foo_Bar"
        // passes here for Foo, finds no suffix "Bar" there, and the loop goes on to Foo_Bar
        // itself.
        if (!entry.starts_with(name + "_")) continue;
        for (const auto& [suffix, fill] : Variants()[name]) {
            if (entry != name + "_" + suffix) continue;
            ShowAsInGallery(driver, *facade, *screen, name);
            ShowVariant(driver, name, fill);
            return true;
        }
    }
    return false;
}

// Has to be called early enough for the splash to be showing or to come up within the next 5
// seconds.
bool GallerySplash(Driver& driver, const std::filesystem::path& folder, std::string& error) {
    for (double run = 0; run < 5 && TopScreen() != "ScreenSplash"; run += 1.0 / 60) driver.Frame();
    if (TopScreen() != "ScreenSplash") {
        error = "the splash did not show";
        return false;
    }
    // Its logo and Quibby have sprung in and settled by 0.7 s of its second.
    for (double run = 0; run < 0.8; run += 1.0 / 60) driver.Frame();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string answer = driver.Command("shot " + (folder / "ScreenSplash.png").string());
    if (answer.find("\"ok\":true") != std::string::npos) return true;
    error = answer;
    return false;
}

// A failed shot ends the run but still returns the names written so far, so a caller must look at
// `error`, not at whether the list is empty.
std::vector<std::string> Gallery(Driver& driver, const std::filesystem::path& folder, std::string& error,
                                 std::vector<int>* drawCalls) {
    std::vector<std::string> written;
    InstallStates();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade) {
        error = "no screens are registered";
        return written;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::set<std::string> seen;
    for (ScreenBase<>* screen : facade->Screens()) {
        const std::string name = ClassName(*screen);
        if (screen->_pIsLayer() || !seen.insert(name).second) continue;
        const bool popup = IsPopup(*screen);
        ShowAsInGallery(driver, *facade, *screen, name);
        const std::string answer = driver.Command("shot " + (folder / (name + ".png")).string());
        if (answer.find("\"ok\":true") == std::string::npos) {
            error = answer;
            return written;
        }
        written.push_back(name);
        // Pushed in step with `written`, so equal indexes belong together if the caller's vector
        // came in empty.
        if (drawCalls) drawCalls->push_back(driver.GetApp().LastDrawCalls());
        // Variants run one after another on the same showing screen, so each starts from what the
        // one before left; a fill has to set everything it depends on.
        for (const auto& [suffix, fill] : Variants()[name]) {
            ShowVariant(driver, name, fill);
            const std::string variant = name + "_" + suffix;
            const std::string shot = driver.Command("shot " + (folder / (variant + ".png")).string());
            if (shot.find("\"ok\":true") == std::string::npos) {
                error = shot;
                return written;
            }
            written.push_back(variant);
            if (drawCalls) drawCalls->push_back(driver.GetApp().LastDrawCalls());
        }
        // The next popup is laid over whatever shows, so one left open here would be in its
        // picture.
        if (popup) {
            ScreenBaseProject<>::KillPopUps();
            WaitUntilStill(driver, 10);
        }
        // Polls for at most 5 seconds, then moves on to the next screen even if this one hasn't
        // been left.
        if (auto leave = Leaves().find(name); leave != Leaves().end()) {
            leave->second.first();
            for (double run = 0; run < 5 && !leave->second.second(); run += 1.0 / 60) driver.Frame();
        }
    }
    if (written.empty()) error = "no screens are registered";
    return written;
}

}  // namespace DriveScreens
