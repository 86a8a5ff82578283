/*
 * Turns node paths and small type numbers into localised text. The name functions pick a path by
 * index and pass it to Localised, so a number out of range and an unknown node both end as an
 * empty string.
 */
#include "content/config/content_text.h"

#include "services/localisation/project_localisation_facade.h"

namespace ContentText {

std::string Localised(std::string_view node) {
    if (node.empty() || !ProjectLocalisationFacade::HasNode(node)) return {};
    return ProjectLocalisationFacade::GetLocalisedText(node);
}

std::string CollectionName(int collectionType, bool singular) {
    static const char* const prefixes[] = {"Collections.Avatars.", "Collections.Frames.",  "Collections.Banners.",
                                           "Collections.Emojis.",  "Collections.Phrases.", "Collections.ChatStyles.",
                                           "Collections.FX.",      "Collections.Decks.",   "Collections.Medals."};
    // The limit must equal the length of the table above. Type 7 without singular asks for
    // "Collections.Decks.Plural".
    if (collectionType < 0 || collectionType >= 9) return {};
    return Localised(std::string(prefixes[collectionType]) + (singular ? "Single" : "Plural"));
}

std::string MedalTierName(int tier) {
    static const char* const nodes[] = {"MedalTier.Bronze", "MedalTier.Silver", "MedalTier.Gold", "MedalTier.Diamond"};
    return tier >= 0 && tier < 4 ? Localised(nodes[tier]) : std::string();
}

std::string EventSeasonName(int season) {
    static const char* const nodes[] = {"EventSeason.Christmas", "EventSeason.Easter", "EventSeason.Halloween",
                                        "EventSeason.Valentines", "EventSeason.NewYears"};
    return season >= 0 && season < 5 ? Localised(nodes[season]) : std::string();
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, so the loop below would never end.
    if (placeholder.empty()) return text;
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not replaced again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace ContentText
