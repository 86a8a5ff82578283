/*
 * Reads game texts through the one `LocalisationFacade` instance, and builds on that the discount
 * label, the month names and the test for a usable text.
 */
#include "services/localisation/project_localisation_facade.h"

#include "core/text/placeholders.h"
#include "services/localisation/localisation_facade.h"

#include <cctype>

namespace ProjectLocalisationFacade {

std::string GetLocalisedText(std::string_view node, std::string_view language) {
    if (node.empty()) return "";
    LocalisationFacade& facade = LocalisationFacade::Instance();
    if (language.empty()) return facade.GetString(node);
    return facade.GetString(node, language);
}

bool HasNode(std::string_view node) {
    if (node.empty()) return false;
    const std::string text = GetLocalisedText(node);
    // Presence is judged by the text that comes back, so an entry that leads nowhere and one
    // without the language both count as absent.
    return text != LocalisationNode::MISSING_NODE && text != LocalisationNode::MISSING_LANG;
}

std::string GetPercentOffString(int percent) {
    return Replace(GetLocalisedText("ScreenPopupDeckUpsale.Discount"), "{0}", std::to_string(percent) + "%");
}

std::string GetMonthNameShort(int monthNumber) {
    if (monthNumber < 1 || monthNumber > 12) return "";
    std::string name = CultureInfo::CurrentCulture().abbreviatedMonthNames[monthNumber - 1];
    // The cast matters: `toupper` is undefined for a negative `char`, which bytes above 127 can
    // be.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace ProjectLocalisationFacade
