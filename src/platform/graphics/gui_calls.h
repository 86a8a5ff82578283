#pragma once
// The immediate-mode calls that the developer views draw with, inside a frame of `ImmediateGui`: windows and child
// views, the cursor, text, buttons, toggles and fields, styles pushed and popped in pairs, and drawing lists for
// shapes and text laid over or under the windows. Positions and sizes are in pixels, y down, colours the game's.
//
//     gui.BeginFrame(width, height, delta);
//     Gui::SetNextWindowPos({0, 0});
//     Gui::Begin("##Menu", Gui::kNoDecoration | Gui::kNoMove);
//     if (Gui::Button("Close", {120, 60})) Close();
//     Gui::End();
//     Gui::Foreground().AddText({8, 8}, Color::White(), "42 fps");
#include "platform/base/math.h"

#include <string>
#include <string_view>

struct ImDrawList;
struct ImFont;

namespace Gui {

// How a window or a child view behaves; combined with `|`.
using WindowFlags = int;
constexpr WindowFlags kNoDecoration = 1 << 0;
constexpr WindowFlags kNoMove = 1 << 1;
constexpr WindowFlags kNoSavedSettings = 1 << 2;
constexpr WindowFlags kNoBringToFrontOnFocus = 1 << 3;
constexpr WindowFlags kAlwaysAutoResize = 1 << 4;
constexpr WindowFlags kHorizontalScrollbar = 1 << 5;

// The colours of the style that a caller may change for a while.
enum class Colour { Text, Button, ButtonHovered, ButtonActive };

// Shapes and text drawn in the order they are added, in one of the frame's lists.
class DrawList {
public:
    explicit DrawList(ImDrawList* list) : _list(list) {}
    void AddLine(Vector2 start, Vector2 end, Color colour, float thickness);
    void AddRectFilled(Vector2 low, Vector2 high, Color colour, float rounding = 0);
    void AddTriangleFilled(Vector2 a, Vector2 b, Vector2 c, Color colour);
    // In the current face, or in this face at this size.
    void AddText(Vector2 at, Color colour, std::string_view text);
    void AddText(ImFont* font, float pixels, Vector2 at, Color colour, std::string_view text);
    // What is added until the pop is cut to the rectangle, within any outer one.
    void PushClipRect(Vector2 low, Vector2 high);
    void PopClipRect();

private:
    ImDrawList* _list;
};

// Under every window, over every window, and the current window's own.
DrawList Background();
DrawList Foreground();
DrawList Window();

// The screen's size in pixels.
Vector2 DisplaySize();

// --- Windows ---
void SetNextWindowPos(Vector2 at);
// A height of 0 fits the window to its content.
void SetNextWindowSize(Vector2 size);
void SetNextWindowBgAlpha(float alpha);
void Begin(const char* name, WindowFlags flags);
void End();
// A scrolling view in the current window; a size of 0 takes what is left of the window.
void BeginChild(const char* id, Vector2 size, WindowFlags flags = 0);
void EndChild();
Vector2 WindowPos();
Vector2 Scroll();
void SetScroll(Vector2 scroll);
// The width left for items on the current line.
float ContentWidthLeft();

// --- The cursor and layout ---
// Within the current window, from its top left corner.
void SetCursorPos(Vector2 at);
Vector2 CursorScreenPos();
void SetCursorScreenPos(Vector2 at);
// The next item on the same line: `spacing` pixels after the last one, the style's spacing when negative.
void SameLine(float spacing = -1);
void Dummy(Vector2 size);
void Separator();
void BeginGroup();
void EndGroup();
float ItemSpacingX();

// --- Text ---
void PushFont(ImFont* font);
void PopFont();
float TextLineHeight();
// The size of a text in the current face, wrapped at `wrapWidth` when positive.
Vector2 TextSize(std::string_view text, float wrapWidth = -1);
// The size of a text on one line in this face at this size.
Vector2 TextSize(ImFont* font, float pixels, std::string_view text);
void Text(std::string_view text);
// Texts wrap at this x in the window, at the window's edge when 0.
void PushTextWrapPos(float x);
void PopTextWrapPos();
// Items are cut to the rectangle, in screen pixels, within any outer one.
void PushClipRect(Vector2 low, Vector2 high);
void PopClipRect();

// --- Style ---
void PushColour(Colour which, Color colour);
void PopColours(int count = 1);
Color StyleColour(Colour which);
void PushAlpha(float alpha);
void PushWindowPadding(Vector2 padding);
void PushWindowRounding(float rounding);
// Pops what the three above pushed.
void PopStyle(int count = 1);

// --- Items ---
void PushId(int id);
void PopId();
// The id of the item being pressed or typed in, 0 when none.
unsigned ActiveId();
// A size of 0 fits the label; a label's part after "##" is not shown.
bool Button(const char* label, Vector2 size = {0, 0});
void BeginDisabled();
void EndDisabled();
bool Checkbox(const char* label, bool& value);
// The next item's width; a negative width reaches the window's edge.
void SetNextItemWidth(float width);
bool InputText(const char* label, std::string& value);
// A box of several lines whose text may be selected and copied but not changed.
void ReadOnlyText(const char* label, std::string& value, Vector2 size);

}  // namespace Gui
