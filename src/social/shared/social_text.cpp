/*
 * Puts player names into texts as highlighted literals.
 */
#include "social/shared/social_text.h"

#include "platform/graphics/rich_text.h"
#include "ui/frame/ui_data.h"

namespace SocialText {

std::string HighlightedName(const std::string& name) {
    // The name is made literal first, so its own markup stays inert while the highlight's still
    // applies.
    return UIData::HighlightText(RichTextLiteral(name));
}

std::string WithName(std::string text, const std::string& name) {
    // Replaces the first {0} only; a text without one comes back unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, HighlightedName(name));
    return text;
}

}  // namespace SocialText
