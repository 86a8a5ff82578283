#pragma once
// The pieces that both set-up screens, the player's and the second local player's, are made of: a cream panel with
// a heading, and the white field in which a name is typed, with its placeholder and caret, taking letters and
// digits only (anything else opens the invalid-character popup), checked as a name when editing ends.
//
//     theme::Node panel = SetupParts::Panel(root, "Name", 520, 420, Text("PlayerSetup.NameHeading"));
//     SetupParts::NameField name = SetupParts::BuildNameField(panel, Text("PlayerSetup.NamePlaceholder"),
//                                                                     SetupParts::kNameCharacterLimit);
#include "ui/theme/node.h"

#include <string_view>

class NameEntryValidator;
class TextField;

namespace SetupParts {

// The longest name a player may have.
inline constexpr int kNameCharacterLimit = 12;

// Rests centred at `y`: its holder ("<name>Place") stays there while the panel slides in and out from its own
// origin.
theme::Node Panel(const theme::Node& root, std::string_view name, float y, float height, std::string_view heading);

struct NameField {
    TextField* field = nullptr;
    NameEntryValidator* validator = nullptr;
};
// Under `parent`, 1000 by 170 units, 50 below its middle.
NameField BuildNameField(const theme::Node& parent, std::string_view placeholder, int characterLimit);

}  // namespace SetupParts
