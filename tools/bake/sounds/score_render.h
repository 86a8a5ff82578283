#pragma once
// Plays a score through the General MIDI sound font into a signal. A looping score is played twice and the second
// pass is kept, so that its start already holds the echoes and release of its own end.
#include <string>

#include "score.h"
#include "signal.h"

namespace bake {

Signal RenderScore(const Score& score, const std::string& soundFont);

}  // namespace bake
