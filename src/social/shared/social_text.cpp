#include "social/shared/social_text.h"

namespace SocialText {

std::string WithName(std::string text, const std::string& name) {
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

}  // namespace SocialText
