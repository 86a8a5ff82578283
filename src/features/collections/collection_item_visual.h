#pragma once
// The picture of one collection item, of any kind, as the shop, the collections and the item popups show it: an
// avatar on its coloured disc, a frame round the player's avatar, a banner, an emoji or an effect, a phrase in a
// speech bubble, a chat style as a bubble in its colour, a deck's tin, a medal.
#include "ui/theme/node.h"

#include <string>

class CollectionItem;

namespace CollectionItemVisual {

// Fills `node` (which it sizes `size` square) with the item's picture; any earlier picture goes first.
void Show(const theme::Node& node, const CollectionItem& item, float size);
// The picture name that stands for the item when it has no picture of its own.
std::string PictureOf(const CollectionItem& item);

}  // namespace CollectionItemVisual
