#pragma once
// The picture of one collection item, of any kind, as the shop, the collections and the item popups show it: an
// avatar on its coloured disc, a frame round the player's avatar, a banner, an emoji or an effect, a phrase in a
// speech bubble, a chat style as a bubble in its colour, a deck's tin, a medal.
#include "ui/theme/node.h"

#include <string>

class CollectionItem;
class PhraseBubble;
class Picture;
struct SocialChatStyle;

namespace CollectionItemVisual {

// Fills `node` (which it sizes `size` square) with the item's picture; any earlier picture goes first.
void Show(const theme::Node& node, const CollectionItem& item, float size);
// The picture name that stands for the item when it has no picture of its own.
std::string PictureOf(const CollectionItem& item);

// A picture filling a square of `size` in `node`, kept to its aspect and letting presses through; hidden while it
// has no picture.
Picture& Layer(const theme::Node& node, std::string_view name, const std::string& picture, float size);
// Gives a layer its picture, or none (""), which hides it.
void Assign(Picture* layer, const std::string& picture);
// A white speech bubble, `size` wide, with a little tail beneath its left side and its words (`words`). A chat
// style's icon stands before the words when `iconBeforeWords` (a style's sample: an icon and "Aa"), or else as a
// badge in the bubble's corner, which the words keep clear of (a phrase).
PhraseBubble& Bubble(const theme::Node& node, float size, const std::string& words, bool iconBeforeWords);
// Dresses the bubble in a chat style: its fill (the tail's too), its icon and the colour of its words.
void StyleBubble(PhraseBubble& bubble, const SocialChatStyle* style);

}  // namespace CollectionItemVisual
