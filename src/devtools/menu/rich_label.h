#pragma once
// Draws a developer text with ImGui: tabs become spaces, and the colour tags of the asset report
// ("<color=#FF0000>+2 x</color>") colour their part, so that a difference reads at a glance.
#include <string_view>

namespace RichLabel {

void Draw(std::string_view text);

}  // namespace RichLabel
