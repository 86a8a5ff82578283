#include "devtools/menu/debug_menu_imgui.h"

#include "devtools/menu/rich_label.h"
#include "platform/graphics/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace {

ImVec2 At(const Rect& rect) {
    return {rect.x, rect.y};
}
ImVec2 SizeOf(const Rect& rect) {
    return {rect.width, rect.height};
}

}  // namespace

ImmediateGui::Face DebugMenuImGui::FaceOf(const TextStyle& style) {
    return style.weight == FontWeight::ExtraBold ? ImmediateGui::Face::Button : ImmediateGui::Face::Info;
}

void DebugMenuImGui::Label(const Rect& rect, std::string_view text, const TextStyle& style) {
    ImGui::PushFont(_host.Font(FaceOf(style), style.size));
    // A one-line label in a low box (a title) sits in the middle of its height, clear of the edge.
    const float line = ImGui::GetTextLineHeight();
    const bool oneLine = text.find('\n') == std::string_view::npos && rect.height < 3 * line;
    ImGui::SetCursorPos(oneLine ? ImVec2{rect.x + 10, rect.y + std::max(0.0f, (rect.height - line) / 2)} : At(rect));
    // A title longer than its box is cut at the box's end.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    if (oneLine) ImGui::PushClipRect(origin, {origin.x + rect.width - 10, origin.y + rect.height}, true);
    ImGui::BeginGroup();
    RichLabel::Draw(text);
    ImGui::EndGroup();
    if (oneLine) ImGui::PopClipRect();
    ImGui::PopFont();
}

bool DebugMenuImGui::Button(const Rect& rect, bool enabled) {
    ImGui::SetCursorPos(At(rect));
    ImGui::PushID(_nextId++);
    bool pressed = false;
    if (enabled) {
        pressed = ImGui::Button("##cell", SizeOf(rect));
    } else {
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.5f);
        ImGui::BeginDisabled();
        ImGui::Button("##cell", SizeOf(rect));
        ImGui::EndDisabled();
        ImGui::PopStyleVar();
    }
    ImGui::PopID();
    return pressed;
}

void DebugMenuImGui::ButtonText(const Rect& rect, std::string_view text, const TextStyle& style) {
    ImFont* font = _host.Font(FaceOf(style), style.size);
    ImGui::PushFont(font);
    const std::string shown(text);
    const ImVec2 size = ImGui::CalcTextSize(shown.c_str(), nullptr, false, rect.width - 8);
    // Centred in the cell, wrapped to it, clipped to it.
    ImGui::SetCursorPos(
        {rect.x + std::max(4.0f, (rect.width - size.x) / 2), rect.y + std::max(0.0f, (rect.height - size.y) / 2)});
    ImGui::PushTextWrapPos(rect.x + rect.width - 4);
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 scroll{ImGui::GetScrollX(), ImGui::GetScrollY()};
    const ImVec2 low{origin.x + rect.x - scroll.x, origin.y + rect.y - scroll.y};
    list->PushClipRect(low, {low.x + rect.width, low.y + rect.height}, true);
    ImGui::TextUnformatted(shown.c_str());
    list->PopClipRect();
    ImGui::PopTextWrapPos();
    ImGui::PopFont();
}

void DebugMenuImGui::BeginScrollView(const Rect& area, const Rect& content, Vector2& scroll) {
    ImGui::SetCursorPos(At(area));
    ImGui::PushID(_nextId++);
    ImGui::BeginChild("##view", SizeOf(area), false, ImGuiWindowFlags_HorizontalScrollbar);
    // The page moves its scroll offset back to the start when it is laid out again.
    auto written = _written.find(&scroll);
    if (written == _written.end() || written->second.x != scroll.x || written->second.y != scroll.y) {
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
    }
    // The content's size gives the scroll range; what is drawn inside places itself.
    ImGui::Dummy({std::max(1.0f, content.width), std::max(1.0f, content.height)});
    ImGui::SetCursorPos({0, 0});
    _scrolls.push_back(&scroll);
}

void DebugMenuImGui::EndScrollView() {
    if (!_scrolls.empty()) {
        *_scrolls.back() = {ImGui::GetScrollX(), ImGui::GetScrollY()};
        _written[_scrolls.back()] = *_scrolls.back();
        _scrolls.pop_back();
    }
    ImGui::EndChild();
    ImGui::PopID();
}

bool DebugMenuImGui::Toggle(bool state, std::string_view label) {
    ImGui::PushID(_nextId++);
    bool value = state;
    ImGui::Checkbox(std::string(label).c_str(), &value);
    ImGui::PopID();
    return value;
}

void DebugMenuImGui::Label(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

std::string DebugMenuImGui::TextField(std::string_view text) {
    ImGui::PushID(_nextId++);
    std::string value(text);
    ImGui::SetNextItemWidth(-1);
    ImGui::InputText("##field", &value);
    ImGui::PopID();
    return value;
}

int DebugMenuImGui::KeyboardControlId() const {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    return context ? static_cast<int>(context->ActiveId) : 0;
}
