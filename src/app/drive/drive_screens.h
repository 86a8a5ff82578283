#pragma once
// What the driver learns from the screen framework: which screens show and whether they are still, and the game
// buttons by id. It also draws the gallery: every registered screen and popup, one picture each.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Driver;

namespace DriveScreens {

// Points the driver's `until`, `state` and `tap` at the screen facade and the game buttons' registry.
void Install();
// The class names of the showing screens, bottom to top.
std::vector<std::string> ShowingScreens();
// The class name of the topmost showing screen or popup that is not a layer; empty when none shows.
std::string TopScreen();
// No flow is changing screens and no showing screen or popup is animating.
bool Still();
// Puts the screen of that class name into a filled, typical state before the gallery draws it (a message in the
// dialogue, say), for screens that show nothing worth looking at until something configures them.
void SetGalleryFill(const std::string& className, std::function<void()> fill);
// What the gallery does to a screen once it shows, for a state that its showing would undo (cards dealt on a table
// that clears itself as it opens, say); its variants start from there too.
void SetGalleryAfterShow(const std::string& className, std::function<void()> step);
// A screen whose typical state comes over the network settles for this long after it shows, before its shot.
void SetGallerySettle(const std::string& className, double seconds);
// Further pictures of a screen, drawn after its own: each puts it into another state (a page of the shop, say) and
// is written as DIR/<ClassName>_<suffix>.png.
void AddGalleryVariant(const std::string& className, const std::string& suffix, std::function<void()> fill);
// After a screen's pictures, `leave` starts to undo what its state left behind (a network session, say), and the
// gallery goes on once `left` holds or after five seconds.
void SetGalleryLeave(const std::string& className, std::function<void()> leave, std::function<bool()> left);
// The gallery's pictures in order: each screen's and popup's class name, each followed by its variants as
// <ClassName>_<suffix>.
std::vector<std::string> GalleryEntries();
// Shows one of those entries in its gallery state, as the gallery draws it, and waits until it is still; false when
// there is no such entry.
bool ShowGalleryEntry(Driver& driver, const std::string& entry);
// The splash shows once, as the game starts, and is gone by the time the other entries are drawn: steps a game that
// has just started until its splash stands whole, and writes DIR/ScreenSplash.png. False, with `error` set, when no
// splash shows.
bool GallerySplash(Driver& driver, const std::filesystem::path& folder, std::string& error);
// Shows each registered screen, and opens each popup, in turn, waits until it is still and writes
// DIR/<ClassName>.png. The names written, in order; `error` is set when nothing could be drawn. `drawCalls`, when
// given, gets each picture's draw calls in the same order.
std::vector<std::string> Gallery(Driver& driver, const std::filesystem::path& folder, std::string& error,
                                 std::vector<int>* drawCalls = nullptr);

}  // namespace DriveScreens
