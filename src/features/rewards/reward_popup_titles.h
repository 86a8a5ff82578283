#pragma once
// The rewards popup's title for each source of rewards, beside the localisation facade's own look-ups.
#include "content/collections/collection_enums.h"

#include <string>

namespace ProjectLocalisationFacade {

// The title in the player's language; empty for the sources whose popup has none, and, with a warning when
// `logIfNotFound`, for a source that has no title.
std::string GetRewardPopupTitle(eRewardSource source, bool logIfNotFound = true);

}  // namespace ProjectLocalisationFacade
