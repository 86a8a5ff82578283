/*
 * Carries the `Gui` calls over to Dear ImGui, so that callers need none of its headers. Vectors,
 * colours, flags and colour names are translated by the helpers at the top, and nearly everything
 * else passes straight through. The state lives in ImGui's current context, so the calls belong
 * inside a frame, and every begin or push needs its matching end or pop.
 */
#include "platform/graphics/gui_calls.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace {

ImVec2 Im(Vector2 v) {
    return {v.x, v.y};
}

Vector2 Ours(ImVec2 v) {
    return {v.x, v.y};
}

ImVec4 ImColour(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Drawing lists take 8 bits a channel: values are clamped to 0 to 1, and 0.5 becomes 128. The
// style's alpha is not applied, so `PushAlpha` does not fade shapes added through a `DrawList`.
ImU32 Packed(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImColour(c));
}

// The bits of `Gui` are its own and not ImGui's, so each is translated by name. A flag added to
// the header has no effect until it has a line here.
ImGuiWindowFlags ImFlags(Gui::WindowFlags flags) {
    ImGuiWindowFlags im = 0;
    if (flags & Gui::kNoDecoration) im |= ImGuiWindowFlags_NoDecoration;
    if (flags & Gui::kNoMove) im |= ImGuiWindowFlags_NoMove;
    if (flags & Gui::kNoSavedSettings) im |= ImGuiWindowFlags_NoSavedSettings;
    if (flags & Gui::kNoBringToFrontOnFocus) im |= ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (flags & Gui::kAlwaysAutoResize) im |= ImGuiWindowFlags_AlwaysAutoResize;
    if (flags & Gui::kHorizontalScrollbar) im |= ImGuiWindowFlags_HorizontalScrollbar;
    return im;
}

ImGuiCol ImColourId(Gui::Colour which) {
    switch (which) {
        case Gui::Colour::Text: return ImGuiCol_Text;
        case Gui::Colour::Button: return ImGuiCol_Button;
        case Gui::Colour::ButtonHovered: return ImGuiCol_ButtonHovered;
        case Gui::Colour::ButtonActive: return ImGuiCol_ButtonActive;
    }
    return ImGuiCol_Text;
}

// Wrapping as far as a line can go: one line.
constexpr float kNoWrap = 1e9f;

}  // namespace

namespace Gui {

void DrawList::AddLine(Vector2 start, Vector2 end, Color colour, float thickness) {
    _list->AddLine(Im(start), Im(end), Packed(colour), thickness);
}

void DrawList::AddRectFilled(Vector2 low, Vector2 high, Color colour, float rounding) {
    _list->AddRectFilled(Im(low), Im(high), Packed(colour), rounding);
}

void DrawList::AddTriangleFilled(Vector2 a, Vector2 b, Vector2 c, Color colour) {
    _list->AddTriangleFilled(Im(a), Im(b), Im(c), Packed(colour));
}

// The end is passed too, since a string_view need not end in a zero byte.
void DrawList::AddText(Vector2 at, Color colour, std::string_view text) {
    _list->AddText(Im(at), Packed(colour), text.data(), text.data() + text.size());
}

void DrawList::AddText(ImFont* font, float pixels, Vector2 at, Color colour, std::string_view text) {
    _list->AddText(font, pixels, Im(at), Packed(colour), text.data(), text.data() + text.size());
}

// `true` intersects with the rectangle in force: 0 to 100 inside 50 to 200 leaves 50 to 100.
void DrawList::PushClipRect(Vector2 low, Vector2 high) {
    _list->PushClipRect(Im(low), Im(high), true);
}

void DrawList::PopClipRect() {
    _list->PopClipRect();
}

// The list belongs to the current frame, so it is fetched anew in each one rather than kept.
DrawList Background() {
    return DrawList(ImGui::GetBackgroundDrawList());
}

DrawList Foreground() {
    return DrawList(ImGui::GetForegroundDrawList());
}

DrawList Window() {
    return DrawList(ImGui::GetWindowDrawList());
}

Vector2 DisplaySize() {
    return Ours(ImGui::GetIO().DisplaySize);
}

// This and the next two calls act on the next `Begin` only, so they come before it.
void SetNextWindowPos(Vector2 at) {
    ImGui::SetNextWindowPos(Im(at));
}

void SetNextWindowSize(Vector2 size) {
    ImGui::SetNextWindowSize(Im(size));
}

void SetNextWindowBgAlpha(float alpha) {
    ImGui::SetNextWindowBgAlpha(alpha);
}

// The null means no close button. ImGui's result is dropped because `End` is due whether or not
// the window shows.
void Begin(const char* name, WindowFlags flags) {
    ImGui::Begin(name, nullptr, ImFlags(flags));
}

void End() {
    ImGui::End();
}

// `false` leaves out the border. `EndChild` is due even when the view is clipped away.
void BeginChild(const char* id, Vector2 size, WindowFlags flags) {
    ImGui::BeginChild(id, Im(size), false, ImFlags(flags));
}

void EndChild() {
    ImGui::EndChild();
}

Vector2 WindowPos() {
    return Ours(ImGui::GetWindowPos());
}

Vector2 Scroll() {
    return {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

// ImGui applies the new scroll when the window next begins, so `Scroll` may still give the old one
// in this frame.
void SetScroll(Vector2 scroll) {
    ImGui::SetScrollX(scroll.x);
    ImGui::SetScrollY(scroll.y);
}

float ContentWidthLeft() {
    return ImGui::GetContentRegionAvail().x;
}

void SetCursorPos(Vector2 at) {
    ImGui::SetCursorPos(Im(at));
}

Vector2 CursorScreenPos() {
    return Ours(ImGui::GetCursorScreenPos());
}

void SetCursorScreenPos(Vector2 at) {
    ImGui::SetCursorScreenPos(Im(at));
}

// The 0 places the item after the previous one instead of at a fixed x in the window.
void SameLine(float spacing) {
    ImGui::SameLine(0, spacing);
}

void Dummy(Vector2 size) {
    ImGui::Dummy(Im(size));
}

void Separator() {
    ImGui::Separator();
}

void BeginGroup() {
    ImGui::BeginGroup();
}

void EndGroup() {
    ImGui::EndGroup();
}

float ItemSpacingX() {
    return ImGui::GetStyle().ItemSpacing.x;
}

void PushFont(ImFont* font) {
    ImGui::PushFont(font);
}

void PopFont() {
    ImGui::PopFont();
}

float TextLineHeight() {
    return ImGui::GetTextLineHeight();
}

// `false` measures the whole text, including any part after "##" that a label would hide.
Vector2 TextSize(std::string_view text, float wrapWidth) {
    return Ours(ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth));
}

// The 0 turns wrapping off and `kNoWrap` keeps the width limit out of reach; a newline in the text
// still starts a line.
Vector2 TextSize(ImFont* font, float pixels, std::string_view text) {
    return Ours(font->CalcTextSizeA(pixels, kNoWrap, 0, text.data(), text.data() + text.size()));
}

// Unformatted, so a percent sign in the text is drawn as it stands.
void Text(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void PushTextWrapPos(float x) {
    ImGui::PushTextWrapPos(x);
}

void PopTextWrapPos() {
    ImGui::PopTextWrapPos();
}

void PushClipRect(Vector2 low, Vector2 high) {
    ImGui::PushClipRect(Im(low), Im(high), true);
}

void PopClipRect() {
    ImGui::PopClipRect();
}

// Colours have a stack of their own, undone by `PopColours` and not by `PopStyle`.
void PushColour(Colour which, Color colour) {
    ImGui::PushStyleColor(ImColourId(which), ImColour(colour));
}

void PopColours(int count) {
    ImGui::PopStyleColor(count);
}

// The colour in force now, including pushed ones, copied out so that later pushes do not alter it.
Color StyleColour(Colour which) {
    const ImVec4& c = ImGui::GetStyleColorVec4(ImColourId(which));
    return Color(c.x, c.y, c.z, c.w);
}

void PushAlpha(float alpha) {
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
}

// A window takes its padding and rounding as it begins, so push them before `Begin`.
void PushWindowPadding(Vector2 padding) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, Im(padding));
}

void PushWindowRounding(float rounding) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, rounding);
}

void PopStyle(int count) {
    ImGui::PopStyleVar(count);
}

// Tells apart items with equal labels, such as the same button in each row of a list.
void PushId(int id) {
    ImGui::PushID(id);
}

void PopId() {
    ImGui::PopID();
}

// ImGui's public calls do not give this id, hence the internal header. Without a context the
// answer is 0.
unsigned ActiveId() {
    const ImGuiContext* context = ImGui::GetCurrentContext();
    return context ? static_cast<unsigned>(context->ActiveId) : 0;
}

bool Button(const char* label, Vector2 size) {
    return ImGui::Button(label, Im(size));
}

void BeginDisabled() {
    ImGui::BeginDisabled();
}

void EndDisabled() {
    ImGui::EndDisabled();
}

// ImGui flips `value` itself; the result is true only in the frame when that happens.
bool Checkbox(const char* label, bool& value) {
    return ImGui::Checkbox(label, &value);
}

void SetNextItemWidth(float width) {
    ImGui::SetNextItemWidth(width);
}

// The overload for std::string grows the text as it is typed into. True when the text was edited
// in this frame.
bool InputText(const char* label, std::string& value) {
    return ImGui::InputText(label, &value);
}

// ImGui's call takes a string it could edit, hence the non-const reference; the flag is what stops
// changes.
void ReadOnlyText(const char* label, std::string& value, Vector2 size) {
    ImGui::InputTextMultiline(label, &value, Im(size), ImGuiInputTextFlags_ReadOnly);
}

}  // namespace Gui
