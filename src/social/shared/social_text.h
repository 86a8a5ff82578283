#pragma once
// Names from other players inside the game's own texts. The dialogue shows its body as plain text, so a name
// goes in as it is; it is put in once, so that what a name holds is never read as another placeholder.
#include <string>

namespace SocialText {

// `text` with its first "{0}" replaced by the name.
std::string WithName(std::string text, const std::string& name);

}  // namespace SocialText
