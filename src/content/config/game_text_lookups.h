#pragma once
// The game's enumerations turned into their texts: call-to-action areas, collection kinds, game rules, medal tiers,
// event seasons, bosses and the rewards popup's titles. Each looks up a fixed node path of the text table; a value
// without one is logged and answered with its member name.
//
//     label.SetText(ProjectLocalisationFacade::GetBossName(eBoss::VARROW));       // "Varrow"
//     label.SetText(ProjectLocalisationFacade::LocalisedName(eGameRules::CHAOS));  // "Chaos"
#include "services/localisation/project_localisation_facade.h"

#include <string>

enum class eBoss : int;
enum class eCallToActionArea : int;
enum class eCollectionType : int;
enum class eEventSeason : int;
enum class eGameRules : int;
enum class eMedalTier : int;
enum class eRewardSource : int;

namespace ProjectLocalisationFacade {

std::string GetCallToActionAreaName(eCallToActionArea area);
std::string GetCollectionName(eCollectionType collection, bool singular = false);
std::string GetGameRulesName(eGameRules rules);
std::string GetGameRulesDescription(eGameRules rules, bool isShort);
std::string GetMedalTier(eMedalTier tier);
std::string GetEventSeason(eEventSeason season);
std::string GetBossName(eBoss boss);
// Empty for the sources whose popup carries no title.
std::string GetRewardPopupTitle(eRewardSource source, bool logIfNotFound = true);

inline std::string Localised(eCallToActionArea area) {
    return GetCallToActionAreaName(area);
}
inline std::string Localised(eCollectionType collection, bool singular = false) {
    return GetCollectionName(collection, singular);
}
inline std::string Localised(eMedalTier tier) {
    return GetMedalTier(tier);
}
inline std::string Localised(eEventSeason season) {
    return GetEventSeason(season);
}
inline std::string Localised(eBoss boss) {
    return GetBossName(boss);
}
inline std::string LocalisedName(eGameRules rules) {
    return GetGameRulesName(rules);
}
inline std::string LocalisedDescription(eGameRules rules, bool isShort) {
    return GetGameRulesDescription(rules, isShort);
}

}  // namespace ProjectLocalisationFacade
