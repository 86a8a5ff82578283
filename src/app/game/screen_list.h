#pragma once
// Every screen, popup and layer of the game, by template name (the class's own name), in the order the screen
// loaders build them: first the few that the first picture needs (the splash, marked to show, its background and
// the loading screen it hands over to), then all the others.
#include "ui/screens/screen_loader.h"

#include <vector>

namespace ScreenList {

// Registers a template for each screen; their builders lay the screens out.
void RegisterTemplates();
// What a screen loader builds, in order: the first picture's screens, or all the others.
std::vector<ScreenLoaderInfo> Screens(bool first);

}  // namespace ScreenList
