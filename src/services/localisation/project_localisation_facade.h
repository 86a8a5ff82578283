#pragma once
// The game's way to its texts. `GetLocalisedText` reads one entry of the text table in the language in use (or in
// the language with the code given); the markers "MISSING_NODE" and "MISSING_LANG" come back as they are, so a
// missing text shows plainly on screen.
//
//     label.SetText(ProjectLocalisationFacade::GetLocalisedText("ScreenHome.PlayOnline.Title"));
//
// A namespace, so that the game can add its own look-ups of its enumerations beside these. Screens and layouts read
// their texts through the short `Text`:
//
//     _txtStatus = &status.Label("Text", Text("ScreenMp.FindingPlayers"), theme::Title(70), {1200, 120});
#include <string>
#include <string_view>

namespace ProjectLocalisationFacade {

std::string GetLocalisedText(std::string_view node, std::string_view language = {});
// Whether the table holds a usable text at the node.
bool HasNode(std::string_view node);
// The discount label: "ScreenPopupDeckUpsale.Discount" with its "{0}" as "30%".
std::string GetPercentOffString(int percent);
// "JAN" to "DEC" in the process's culture; an empty text for a number outside 1 to 12.
std::string GetMonthNameShort(int monthNumber);

}  // namespace ProjectLocalisationFacade

// The text at `key` in the language in use.
inline std::string Text(std::string_view key) {
    return ProjectLocalisationFacade::GetLocalisedText(key);
}

// Marks a data field whose text is a node path of the text table. It carries nothing and does nothing at run time.
struct LocalisationNodeAttribute {};
