#include "devtools/menu/menu_window.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "devtools/menu/debug_menu_imgui.h"
#include "platform/base/json.h"
#include "platform/graphics/gui_calls.h"
#include "platform/graphics/immediate_gui.h"

#include <cmath>

namespace {

constexpr Gui::WindowFlags kWindowFlags =
    Gui::kNoDecoration | Gui::kNoMove | Gui::kNoSavedSettings | Gui::kNoBringToFrontOnFocus;

// A small square button at the title bar's right end, `slot` places from the screen's edge, beside the title.
bool TitleButton(VornDebugMenuManager& manager, DebugMenuImGui& gui, int slot, const char* label) {
    const Rect& title = manager._menuTitleArea;
    const float side = std::max(20.0f, title.height - 8);
    Gui::SetCursorPos({manager._screenSize.x - (side + 6) * float(slot + 1), title.y + (title.height - side) / 2});
    Gui::PushFont(gui.Host().Font(ImmediateGui::Face::Button, manager._buttonTextStyle.size));
    const bool pressed = Gui::Button(label, {side, side});
    Gui::PopFont();
    return pressed;
}

}  // namespace

void MenuWindow::Draw(DebugMenuImGui& gui, VornDebugMenuManager& manager) {
    if (manager._pNavigationStack().empty()) return;
    const auto page = manager._pNavigationStack().back();
    const Vector2 screen = manager._screenSize;
    const float height = manager._isCollapsed ? manager._menuTitleArea.height : screen.y;
    Gui::SetNextWindowPos({0, 0});
    Gui::SetNextWindowSize({screen.x, height});
    Gui::SetNextWindowBgAlpha(0.96f);
    Gui::PushWindowPadding({0, 0});
    Gui::PushWindowRounding(0);
    Gui::Begin("##VornDebugMenu", kWindowFlags);
    // What a page draws of its own (exposed rows, the start-up graph) is in the info face.
    Gui::PushFont(gui.Host().Font(ImmediateGui::Face::Info, manager._infoTextStyle.size));
    page->OnImmediateGui(gui);
    Gui::PopFont();
    // The page's press may have closed the menu or changed the page; the bar acts on what is there now.
    if (TitleButton(manager, gui, 0, "X"))
        manager.ExitAllMenus();
    else if (TitleButton(manager, gui, 1, manager._isCollapsed ? "+" : "-"))
        manager._isCollapsed = !manager._isCollapsed;
    Gui::End();
    Gui::PopStyle(2);
}

Vector2 MenuWindow::MeasureText(ImmediateGui& gui, std::string_view text, const TextStyle& style) {
    auto* font = gui.Font(DebugMenuImGui::FaceOf(style), style.size);
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            shown += "    ";
        else if (c != '\r')
            shown += c;
    }
    // Colour tags take no room on screen.
    for (size_t open; (open = shown.find("<color=#")) != std::string::npos;) shown.erase(open, 15);
    for (size_t close; (close = shown.find("</color>")) != std::string::npos;) shown.erase(close, 8);
    const Vector2 size = Gui::TextSize(font, std::round(style.size), shown);
    return {size.x, size.y};
}

void MenuWindow::WriteState(JsonStreamWriter& w, const VornDebugMenuManager* manager) {
    if (!manager) return;
    w.WritePropertyName("devmenu");
    w.WriteObjectStart();
    w.WritePropertyName("pages");
    w.WriteArrayStart();
    for (const auto& page : manager->_pNavigationStack()) w.Write(page->_pName());
    w.WriteArrayEnd();
    w.WritePropertyName("collapsed");
    w.Write(manager->_isCollapsed);
    w.WritePropertyName("buttons");
    w.WriteArrayStart();
    if (!manager->_pNavigationStack().empty() && !manager->_isCollapsed) {
        const auto& page = *manager->_pNavigationStack().back();
        const Rect& area = manager->_menuButtonArea;
        for (size_t i = 0; i < page._pButtons().size(); ++i) {
            const Rect cell = manager->GetButtonPosition(int(i), &page);
            const float x = area.x + cell.x + cell.width / 2 - page._buttonScrollPosition.x;
            const float y = area.y + cell.y + cell.height / 2 - page._buttonScrollPosition.y;
            // Only what a click can reach: cells scrolled out of the grid's view are left out.
            if (y < area.y || y > area.y + area.height) continue;
            w.WriteObjectStart();
            w.WritePropertyName("label");
            w.Write(page._pButtons()[i]->_pButtonText().value_or(""));
            w.WritePropertyName("x");
            w.Write(int(std::lround(x)));
            w.WritePropertyName("y");
            w.Write(int(std::lround(y)));
            w.WriteObjectEnd();
        }
    }
    w.WriteArrayEnd();
    w.WriteObjectEnd();
}
