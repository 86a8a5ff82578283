#pragma once
// The pictures of the avatar, frame and banner the player wears stay loaded while they are worn, so that every
// portrait shows them at once.
#include "content/collections/collection_enums.h"

#include <string>

namespace EquippedItemImages {

// Loads the item's picture and holds it until `Release` of the same item; an unknown item or one without a
// picture holds nothing.
void Hold(eCollectionType type, const std::string& id);
void Release(eCollectionType type, const std::string& id);

}  // namespace EquippedItemImages
