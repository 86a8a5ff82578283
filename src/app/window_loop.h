#pragma once
// The windowed game's main loop, as `quibbo` runs it: a frame, then sleep out the rest of its 1/60 s, 1/30 s while
// nobody interacts (what moves then is ambient: a breathing mascot, drifting clouds) and 1/10 s while minimised.
// Presenting waits for the display where it can, so the sleep is then short or none.
#include <functional>

class App;

// Runs frames until the app asks to quit or `stop` answers true (asked before each frame).
void RunWindowLoop(App& app, const std::function<bool()>& stop);
