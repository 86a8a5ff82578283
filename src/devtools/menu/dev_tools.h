#pragma once
// The developer tools of one run, on only with `--dev`. `app/` installs them before the first scene and hands them
// the drawing: they place the debug menu's manager on a kept object, give it the built-in pages, catch the log for
// the log popup, and each frame, when a developer view shows, draw it with ImGui over the game.
//
//     DevTools::Install(engine, fontFolder);                       // only with --dev
//     renderer.Overlay.Subscribe([] { DevTools::DrawOverlay(); });
//     DevTools::SetRedraw([&] { renderer.Redraw(); });
//
// Holding F12 for the manager's hold time opens the menu on its main page; its last back button closes it. While
// the menu shows it takes every press; otherwise only presses on a developer window (the log popup) are kept from
// the game. Without `--dev` nothing of this exists, and a frame costs nothing more.
#include <filesystem>
#include <functional>
#include <string>

class Engine;
class JsonStreamWriter;
class ImmediateGui;
class VornDebugMenuManager;

class DevTools {
public:
    static void Install(Engine& engine, const std::filesystem::path& fontFolder);
    static bool Installed();
    // Draws the last developer frame into the bound framebuffer (the window's, or a shot's).
    static void DrawOverlay();
    // How the tools ask for the next frame to be drawn although the game's picture did not change.
    static void SetRedraw(std::function<void()> redraw);
    // Removes what Install made; tests call it between games in one process.
    static void Uninstall();

    // The menu's opening input: F12 held; or three fingers down, or F12.
    static bool IsMenuLaunchInputHeld_Keyboard();
    static bool IsMenuLaunchInputHeld_TouchScreenOrKeyboard();

    // Opens the menu now, as holding F12 does, and then the registered page of that name (root or core) when one
    // is given; false when there is no such page. For the driver.
    static bool OpenMenu(const std::string& pageName = {});
    // For the driver's state: "devmenu", the pages on the menu's stack (bottom first) and the top page's buttons
    // with their labels and where a click reaches each, in window pixels; "logpopup", the message it shows.
    static void WriteState(JsonStreamWriter& writer);

private:
    static void Frame();
};
