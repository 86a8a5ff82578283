/*
 * Places ImGui widgets at the rectangles a page has worked out, and hands presses and edited
 * values back as return values. Buttons, views, toggles and fields take their ImGui ids from one
 * counter that starts at 0 with each pass, so a widget keeps its id between frames only while the
 * same calls come in the same order. A button's cell and its text are separate calls. Scroll
 * offsets stay with the caller: they go in when a view begins and are read back when it ends, so
 * the two calls must pair and nest.
 */
#include "devtools/menu/debug_menu_imgui.h"

#include "devtools/menu/rich_label.h"
#include "platform/graphics/gui_calls.h"
#include "platform/graphics/immediate_gui.h"

namespace {

Vector2 At(const Rect& rect) {
    return {rect.x, rect.y};
}
Vector2 SizeOf(const Rect& rect) {
    return {rect.width, rect.height};
}

}  // namespace

ImmediateGui::Face DebugMenuImGui::FaceOf(const TextStyle& style) {
    return style.weight == FontWeight::ExtraBold ? ImmediateGui::Face::Button : ImmediateGui::Face::Info;
}

void DebugMenuImGui::Label(const Rect& rect, std::string_view text, const TextStyle& style) {
    Gui::PushFont(_host.Font(FaceOf(style), style.size));
    // A one-line label in a low box (a title) sits in the middle of its height, clear of the edge.
    const float line = Gui::TextLineHeight();
    const bool oneLine = text.find('\n') == std::string_view::npos && rect.height < 3 * line;
    Gui::SetCursorPos(oneLine ? Vector2{rect.x + 10, rect.y + std::max(0.0f, (rect.height - line) / 2)} : At(rect));
    // A title longer than its box is cut at the box's end.
    const Vector2 origin = Gui::CursorScreenPos();
    if (oneLine) Gui::PushClipRect(origin, {origin.x + rect.width - 10, origin.y + rect.height});
    Gui::BeginGroup();
    RichLabel::Draw(text);
    Gui::EndGroup();
    if (oneLine) Gui::PopClipRect();
    Gui::PopFont();
}

bool DebugMenuImGui::Button(const Rect& rect, bool enabled) {
    Gui::SetCursorPos(At(rect));
    // The cells share one label, so only this number tells them apart.
    Gui::PushId(_nextId++);
    bool pressed = false;
    if (enabled) {
        pressed = Gui::Button("##cell", SizeOf(rect));
    } else {
        Gui::PushAlpha(0.5f);
        Gui::BeginDisabled();
        Gui::Button("##cell", SizeOf(rect));
        Gui::EndDisabled();
        Gui::PopStyle();
    }
    Gui::PopId();
    return pressed;
}

void DebugMenuImGui::ButtonText(const Rect& rect, std::string_view text, const TextStyle& style) {
    auto* font = _host.Font(FaceOf(style), style.size);
    Gui::PushFont(font);
    const std::string shown(text);
    const Vector2 size = Gui::TextSize(shown, rect.width - 8);
    // Centred in the cell, wrapped to it, clipped to it.
    Gui::SetCursorPos(
        {rect.x + std::max(4.0f, (rect.width - size.x) / 2), rect.y + std::max(0.0f, (rect.height - size.y) / 2)});
    // The wrap position is local to the window, but the clip rectangle is in screen pixels: a cell
    // at x 40 in a window at 100, scrolled by 15, clips from 125.
    Gui::PushTextWrapPos(rect.x + rect.width - 4);
    Gui::DrawList list = Gui::Window();
    const Vector2 origin = Gui::WindowPos();
    const Vector2 scroll = Gui::Scroll();
    const Vector2 low{origin.x + rect.x - scroll.x, origin.y + rect.y - scroll.y};
    list.PushClipRect(low, {low.x + rect.width, low.y + rect.height});
    Gui::Text(shown);
    list.PopClipRect();
    Gui::PopTextWrapPos();
    Gui::PopFont();
}

void DebugMenuImGui::BeginScrollView(const Rect& area, const Rect& content, Vector2& scroll) {
    Gui::SetCursorPos(At(area));
    Gui::PushId(_nextId++);
    Gui::BeginChild("##view", SizeOf(area), Gui::kHorizontalScrollbar);
    // The page moves its scroll offset back to the start when it is laid out again.
    auto written = _written.find(&scroll);
    // An offset that is unchanged since EndScrollView is not pushed again, as that would fight the
    // user's own scrolling.
    if (written == _written.end() || written->second.x != scroll.x || written->second.y != scroll.y) {
        Gui::SetScroll(scroll);
    }
    // The content's size gives the scroll range; what is drawn inside places itself.
    Gui::Dummy({std::max(1.0f, content.width), std::max(1.0f, content.height)});
    Gui::SetCursorPos({0, 0});
    // The pointer is written through in EndScrollView, so the caller's offset must live until
    // then.
    _scrolls.push_back(&scroll);
}

void DebugMenuImGui::EndScrollView() {
    if (!_scrolls.empty()) {
        *_scrolls.back() = Gui::Scroll();
        _written[_scrolls.back()] = *_scrolls.back();
        _scrolls.pop_back();
    }
    Gui::EndChild();
    Gui::PopId();
}

bool DebugMenuImGui::Toggle(bool state, std::string_view label) {
    Gui::PushId(_nextId++);
    bool value = state;
    Gui::Checkbox(std::string(label).c_str(), value);
    Gui::PopId();
    return value;
}

void DebugMenuImGui::Label(std::string_view text) {
    Gui::Text(text);
}

std::string DebugMenuImGui::TextField(std::string_view text) {
    Gui::PushId(_nextId++);
    std::string value(text);
    Gui::SetNextItemWidth(-1);
    Gui::InputText("##field", value);
    Gui::PopId();
    return value;
}

int DebugMenuImGui::KeyboardControlId() const {
    return static_cast<int>(Gui::ActiveId());
}
