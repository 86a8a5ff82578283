#pragma once
// Every screen, popup and layer of the game, by template name (the class's own name), in the order the screen
// loaders build them: first the few that the first picture needs (the splash, marked to show, and its background),
// then, on the next frame, the loading screen the splash hands over to a second later and the forced-update popup,
// which the remote configuration needs before it reads what it fetched, then all the others.
#include "ui/screens/screen_loader.h"

#include <vector>

namespace ScreenList {

// Registers a template for each screen; their builders lay the screens out.
void RegisterTemplates();
// When a screen is built, one screen loader for each.
enum class Stage { FirstPicture, BeforeConfiguration, Rest };

// What a screen loader builds, in order.
std::vector<ScreenLoaderInfo> Screens(Stage stage);

}  // namespace ScreenList
