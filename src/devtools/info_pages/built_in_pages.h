#pragma once
// The pages that the debug menu's manager builds when it initialises, and the buttons that opening the menu puts
// on "CORE TECH": the developer tools hand them to the manager (`VornDebugMenuManager::SetBuiltIns`).
#include <memory>

class VornDebugMenu;

namespace BuiltInPages {

std::shared_ptr<VornDebugMenu> MakeMainMenu();
// "SYSTEM INFO", "BUILD INFO", "SCENE HIERARCHY", "SCENE LOADER" and "ASSET REPORT", registered as core pages.
void RegisterCorePages();
// The main profiler's toggle, "PROFILER [X]" or "PROFILER [ ]", and the frame-rate readout's, "FPS [X]" or
// "FPS [ ]".
void AddCoreButtons(VornDebugMenu& mainMenu, VornDebugMenu& coreMenu);
// Builds "ASSET REPORT" and registers it.
void AddAssetLoggerMenu();

}  // namespace BuiltInPages
