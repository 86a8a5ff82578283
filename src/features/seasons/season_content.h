#pragma once
// Each season's own content: the look of its home, of its new-season popup and of its season-ended popup, each a
// template loaded when the screen that holds it shows. The templates are registered once when the app loads; the
// screens hold references to them by season.
#include "content/config/game_enums.h"
#include "ui/loading/addressed_assets.h"

namespace SeasonContent {

// The band of each season's home picture where its ground and the props on it stand, as shares of the picture's
// height from its top.
inline constexpr float kGroundTop = 0.47f;
inline constexpr float kGroundFoot = 0.75f;

void RegisterTemplates();
AssetReference HomeReference(eEventSeason season);
AssetReference NewSeasonReference(eEventSeason season);
AssetReference EndedReference(eEventSeason season);

}  // namespace SeasonContent
