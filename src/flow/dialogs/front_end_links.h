#pragma once
// The addresses of the pages outside the game that the front end links to. They are settings: the app may set
// them from its configuration before the first screen shows.
#include <string>

namespace FrontEndLinks {

std::string& StorePage();
std::string& PrivacyPage();

}  // namespace FrontEndLinks
