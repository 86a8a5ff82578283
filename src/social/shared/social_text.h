#pragma once
// Names from other players inside the game's own texts. The game highlights a name in its messages; the name itself
// is outside text, so it goes in as a rich-text literal and is never read as markup, and it is put in once, so that
// what a name holds is never read as another placeholder.
#include <string>

namespace SocialText {

// The name, highlighted, ready to stand inside a rich text.
std::string HighlightedName(const std::string& name);
// `text` with its first "{0}" replaced by the highlighted name.
std::string WithName(std::string text, const std::string& name);

}  // namespace SocialText
