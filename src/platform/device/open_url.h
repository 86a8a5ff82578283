#pragma once
// Opening web pages in the player's browser. Only http and https links open: the link is checked, then handed
// as one argument to the desktop's opener (xdg-open), started directly and never through a shell. Anything else
// is refused and logged.
#include <string>
#include <string_view>

namespace Links {

// True when the opener was started.
bool OpenUrl(std::string_view url);
// Empty when the link may be opened, else why not.
std::string CheckUrl(std::string_view url);
// The program that opens links, given the link as its one argument. A headless run sets one that opens nothing.
void SetOpener(std::string program);

}  // namespace Links
