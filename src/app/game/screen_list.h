#pragma once
// Every screen, popup and layer of the game, by template name (the class's own name), in the order the screen
// loader builds them. The first marked to show is the splash.
#include "ui/screens/screen_loader.h"

#include <vector>

namespace ScreenList {

// Registers a template for each screen; their builders lay the screens out.
void RegisterTemplates();
// What the screen loader builds, in order.
std::vector<ScreenLoaderInfo> Screens();

}  // namespace ScreenList
