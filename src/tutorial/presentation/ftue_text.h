#pragma once
// How the tutorial popup and speech bubbles prepare a text. A text that begins with "Ftue." is a key of the text
// table and is replaced by its text; then the placeholders are filled: {0} the player's name and {1} the coin
// balance, each in its colour, {2} the tickets in the reward "FTUE_TICKETS" and {3} the matches to win of the first
// story level. Values are read when the text is filled.
//
// The player chose their name, so it is never read as markup: it goes in as a rich-text literal, which shows as
// written but starts no tag.
#include <string>

namespace FtueText {

std::string Fill(const std::string& text);

}  // namespace FtueText
