#pragma once
// The face of a button that costs coins: its word along the top and, beneath it, a coin with the amount. The
// results' play-again buttons and the keep-playing offer wear it.
//
//     Label& amount = CoinButtonFace(button, Text("ScreenPopupResults.PlayAgain"), 400);
#include <string>

class Label;
class ProjectButton;

// Lays the face onto `button`, the word `wordWidth` units wide, and answers the amount's label.
Label& CoinButtonFace(ProjectButton& button, const std::string& word, float wordWidth);
