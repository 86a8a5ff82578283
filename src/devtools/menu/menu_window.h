#pragma once
// The debug menu on screen: one window over the whole game (or only its title bar while collapsed) in which the
// top page of the navigation stack draws itself, with a collapse and a close button in the title bar.
#include "platform/base/math.h"
#include "platform/graphics/text_layout.h"

#include <string_view>

class DebugMenuImGui;
class ImmediateGui;
class JsonStreamWriter;
class VornDebugMenuManager;

namespace MenuWindow {

void Draw(DebugMenuImGui& gui, VornDebugMenuManager& manager);
// The size of a text in a style, as the window draws it.
Vector2 MeasureText(ImmediateGui& gui, std::string_view text, const TextStyle& style);
// "devmenu": {"pages": [...], "buttons": [{"label", "x", "y"}], "collapsed"}; nothing without a manager.
void WriteState(JsonStreamWriter& writer, const VornDebugMenuManager* manager);

}  // namespace MenuWindow
