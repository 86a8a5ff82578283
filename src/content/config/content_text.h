#pragma once
// The one way content reaches its player-facing texts: the localised text of a node path, or the empty text when
// there is none.
#include <string>
#include <string_view>

namespace ContentText {

std::string Localised(std::string_view node);
// The names of the collection kinds (plural unless asked for one), the medal tiers and the event seasons.
std::string CollectionName(int collectionType, bool singular);
std::string MedalTierName(int tier);
std::string EventSeasonName(int season);

// Every occurrence of `placeholder` in `text` replaced.
std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace ContentText
