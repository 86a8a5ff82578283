#pragma once
// The in-game screen's online chaos controls: the bubble that floats across the screen and the button that holds
// the ability taken from it. The in-game screen builds them into its tree and keeps them hidden outside online
// chaos matches.
#include "platform/base/ref.h"

class ChaosBubble;
class ChaosButton;
namespace theme {
class Node;
}

namespace ChaosControls {

// The bubble over the cards and the button at the bottom left, both inactive.
void Build(const theme::Node& root, Ref<ChaosBubble>& bubble, Ref<ChaosButton>& button);

}  // namespace ChaosControls
