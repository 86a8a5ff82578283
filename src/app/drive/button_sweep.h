#pragma once
// The dead-button sweep: every screen and popup of the gallery, shown in its gallery state from a fresh game each
// time, has each button that a press can reach tapped once, again from a fresh game, and what followed within a few
// seconds of game time is compared with the same screen left alone for as long. A button is dead when nothing
// differed: the screen stack, the popups, the `state` answer, the objects showing, their colours, pictures, toggles
// and sliders, the sounds asked for (besides the button's own click) and the links opened.
//
//     ButtonSweep::Report report = ButtonSweep::Run(options, scratch, {}, 3, {});
//     for (const ButtonSweep::Tap& tap : report.taps) if (tap.outcome == ButtonSweep::eOutcome::DEAD) ...
#include "app/app_options.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ButtonSweep {

enum class eOutcome { ALIVE, DEAD, NOT_TAPPED };

struct Tap {
    std::string entry;  // the gallery entry, a screen's class name
    std::string id;     // the button's id as `state` gives it
    std::string path;   // the button's object path
    eOutcome outcome = eOutcome::DEAD;
    std::string why;  // for a live button, the first difference seen; for one not tapped, why not
};

struct Report {
    std::vector<std::string> entries;      // the entries swept
    std::vector<std::string> unreachable;  // entries that could not be shown
    std::vector<Tap> taps;
    int Count(eOutcome outcome) const;
};

// Sweeps the gallery entries named in `only`, or all of them when it is empty. Each fresh game runs in a child
// process of its own, `parallel` at a time, and keeps its profile below `scratch`, which is removed at the end.
// `heard` is told of each tap once all are judged, in order. The calling process must not have opened a game.
Report Run(const AppOptions& options, const std::filesystem::path& scratch, const std::vector<std::string>& only,
           int parallel, const std::function<void(const Tap&)>& heard);

}  // namespace ButtonSweep
