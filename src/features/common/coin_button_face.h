#pragma once
// The face of a button that costs coins: its word along the top and, beneath it, a coin with the amount. The
// results' play-again buttons and the keep-playing offer wear it.
//
//     CoinButtonFace(button, Text("ScreenPopupResults.PlayAgain"), 400);
//     button._coinsPlacement = "RESULTS_PLAY_AGAIN";
#include <string>

class CoinsOnButton;
class ProjectButton;

// Lays the face onto `button`, the word `wordWidth` units wide, and makes `button` a coin button whose cost label
// is the row of the coin and the amount, `costHeight` units tall: where the cost is waived that row hides, and the
// button stays. A button drawn smaller than its units, as on a popup that shrinks to fit a low window, gives the
// amount a taller row so that it still reads.
CoinsOnButton& CoinButtonFace(ProjectButton& button, const std::string& word, float wordWidth, float costHeight = 66);
