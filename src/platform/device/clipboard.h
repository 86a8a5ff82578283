#pragma once
// The system clipboard, through the window system when a window is open. A run without one (the headless driver,
// tests) keeps a clipboard of its own, so copying and pasting still work.
#include <string>
#include <string_view>

namespace Clipboard {

void SetText(std::string_view text);
std::string GetText();

}  // namespace Clipboard
