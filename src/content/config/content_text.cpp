#include "content/config/content_text.h"

#include "services/localisation/project_localisation_facade.h"

namespace ContentText {

std::string Localised(std::string_view node) {
    if (node.empty() || !ProjectLocalisationFacade::HasNode(node)) return {};
    return ProjectLocalisationFacade::GetLocalisedText(node);
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace ContentText
