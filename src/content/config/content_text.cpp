#include "content/config/content_text.h"

namespace ContentText {

std::string Localised(std::string_view node) {
    // PENDING: ProjectLocalisationFacade
    (void)node;
    return {};
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace ContentText
