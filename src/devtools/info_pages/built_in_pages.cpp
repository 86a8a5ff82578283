/*
 * Builds the debug menu's built-in pages and registers them with the menu's manager. Pages own
 * their buttons, and each button carries a small function that does its work when pressed. Labels
 * that show a state are functions too, so they read the profiler, the frame-rate readout or the
 * saved snapshots instead of keeping a copy.
 */
#include "devtools/info_pages/built_in_pages.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "core/file_helpers/file_helper.h"
#include "devtools/assets/asset_logger.h"
#include "devtools/drawing/debug_fps_display.h"
#include "devtools/info_pages/info_pages.h"
#include "devtools/profiler/main_profiler.h"
#include "devtools/scene_browser/vorn_debug_menu_scene_hierarchy.h"
#include "platform/base/clock.h"
#include "platform/files/folders.h"
#include "platform/scene/scenes.h"

#include <filesystem>

namespace {

using MenuPtr = std::shared_ptr<VornDebugMenu>;

// Makes one button for each scene registered at this moment; a scene registered after the page is
// built gets no button here.
MenuPtr SceneLoader() {
    auto page = std::make_shared<VornDebugMenu>("SCENE LOADER");
    for (const std::string& name : Scenes::RegisteredNames()) {
        // Only the label is shortened: "levels/Intro.scene" is shown as "Intro". Two scenes that
        // differ only in folder or extension therefore get the same label.
        const std::string shown = std::filesystem::path(name).stem().string();
        // The full name is captured by value, because the loop's reference is gone by the time the
        // button is pressed.
        page->AddButton(std::make_shared<VornDebugMenuButton>(*page, shown, [name] { Scenes::Load(name); }));
    }
    return page;
}

// "asset_report_28-12-26_21.05.09.txt", from the local time now.
std::string ReportFileName() {
    return "asset_report_" + Clock::Current().LocalNow().Format("dd-MM-yy_HH.mm.ss") + ".txt";
}

}  // namespace

MenuPtr BuiltInPages::MakeMainMenu() {
    return std::make_shared<VornDebugMenu_MainMenu>("MAIN DEBUG MENU");
}

void BuiltInPages::RegisterCorePages() {
    VornDebugMenuManager::RegisterCoreDebugMenu(std::make_shared<VornDebugMenu_SystemInfo>("SYSTEM INFO"));
    VornDebugMenuManager::RegisterCoreDebugMenu(std::make_shared<VornDebugMenu_BuildInfo>("BUILD INFO"));
    VornDebugMenuManager::RegisterCoreDebugMenu(std::make_shared<VornDebugMenu_SceneHierarchy>("SCENE HIERARCHY"));
    // The scene list is read during this call, so scenes have to be registered before it to appear
    // on the page.
    VornDebugMenuManager::RegisterCoreDebugMenu(SceneLoader());
    AddAssetLoggerMenu();
}

void BuiltInPages::AddCoreButtons(VornDebugMenu& mainMenu, VornDebugMenu& coreMenu) {
    coreMenu.AddButton(std::make_shared<VornDebugMenuButton>(mainMenu, VornDebugMenu::TextFunction([] {
                                                                 return MainProfiler::_pInstance()->_pIsEnabled()
                                                                            ? "PROFILER [X]"
                                                                            : "PROFILER [ ]";
                                                             }),
                                                             [] {
                                                                 MainProfiler* profiler = MainProfiler::_pInstance();
                                                                 // Called without an argument the function reads the
                                                                 // switch, and with one it sets it, so this line
                                                                 // flips it.
                                                                 profiler->_pIsEnabled(!profiler->_pIsEnabled());
                                                             }));
    coreMenu.AddButton(std::make_shared<VornDebugMenuButton>(
        mainMenu, VornDebugMenu::TextFunction([] {
            // The readout is searched for on each call and no pointer is kept, so it may be
            // created or destroyed while the menu exists. When there is none, the label reads as
            // off.
            DebugFPSDisplay* fps = Scenes::FindComponent<DebugFPSDisplay>(true);
            return fps && fps->_pIsShown() ? "FPS [X]" : "FPS [ ]";
        }),
        [] {
            // Without a readout the press does nothing.
            if (DebugFPSDisplay* fps = Scenes::FindComponent<DebugFPSDisplay>(true)) fps->SetShown(!fps->_pIsShown());
        }));
}

void BuiltInPages::AddAssetLoggerMenu() {
    auto page = std::make_shared<VornDebugMenu>("ASSET REPORT");
    // The actions keep a plain pointer to the page. A shared pointer would form a ring, page to
    // button to action to page, and the page would never be freed. The plain pointer is valid
    // because the actions belong to the page's own buttons.
    VornDebugMenu* self = page.get();
    // This helper captures by reference and must not outlive the function; the actions passed to
    // it capture by value, as they run later.
    auto add = [&](std::string text, std::function<void()> action) {
        page->AddButton(std::make_shared<VornDebugMenuButton>(*page, std::move(text), std::move(action)));
    };
    add("Show asset report", [self] { self->_pInfoText(AssetLogger::CreateSnapshot().ToString(false)); });
    add("Save asset report to file", [self] {
        const std::string text = AssetLogger::CreateSnapshot().ToString(false);
        // The name holds the time to the second, so two saves within one second go to the same
        // path.
        const std::filesystem::path path = Folders::Data() / ReportFileName();
        if (FileHelper::WriteTextFile(path, text))
            self->_pInfoText("File saved to \"" + path.string() + "\"");
        else
            self->_pInfoText("The report could not be saved to \"" + path.string() + "\"");
    });
    add("Unload unused assets", [self] {
        // The count is taken on both sides of the unloading, and the difference is reported: 120
        // before and 90 after gives 30.
        const int before = AssetLogger::CountLoadedObjects();
        AssetLogger::UnloadUnusedAssets();
        const int after = AssetLogger::CountLoadedObjects();
        self->_pInfoText("Assets unloaded: " + std::to_string(before - after));
    });
    // Slots are numbered 0 to 2 in the calls and 1 to 3 on the buttons.
    for (int i = 0; i < 3; ++i) {
        page->AddButton(std::make_shared<VornDebugMenuButton>(*page, VornDebugMenu::TextFunction([i] {
            std::string label = "Save snapshot " + std::to_string(i + 1);
            // A slot that has been filled adds its time on a second line; an empty one shows just
            // its number.
            if (const AssetLogger::Snapshot* saved = AssetLogger::GetSavedSnapshot(i))
                label += "\n" + saved->_timeStamp.Format("dd/MM/yyyy HH:mm:ss");
            return label;
        }),
                                                              [i] { AssetLogger::SaveSnapshot(i); }));
        add("Diff with snapshot " + std::to_string(i + 1), [self, i] {
            auto diff = AssetLogger::GetDiffWithSavedSnapshot(i);
            // Without a diff to show, the info text is set to an empty string, which clears what
            // an earlier button left there.
            self->_pInfoText(diff ? diff->ToString(true) : std::string());
        });
    }
    VornDebugMenuManager::RegisterCoreDebugMenu(page);
}
