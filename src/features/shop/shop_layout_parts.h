#pragma once
// Pieces of the shop's and the collections' layouts that the theme does not hold: the screen's title ribbon, a
// page's header with its way back, a grid of big buttons, a price (a coin and its amount, coloured by whether the
// player can afford it) and a scrolling grid of equal cells.
#include "ui/theme/node.h"

#include <string>

class CoinCost;

namespace ShopLayout {

// The screen's title on a teal ribbon under the info strip; the ribbon is answered.
theme::Node TitleRibbon(const theme::Node& root, const std::string& title);
// A page's header `top` units below the page's top: its title on a teal slab, and a back button with the id
// `backId` to the page before it.
void PageHeader(const theme::Node& page, const std::string& title, std::string backId, float top, float height);
// A grid of two columns of `cell`-sized buttons, filling the page below `top`. The background's flowers keep clear of
// its buttons, as of the scrolling grid's cells.
theme::Node ButtonGrid(const theme::Node& page, float top, Vector2 cell);

// A coin and an amount in a row; the amount turns coral while the player cannot afford it.
CoinCost& Price(const theme::Node& parent, std::string_view name, float textSize, Vector2 size);
// A vertical scroll view filling `parent`; its content node is answered, and grows to hold what its layout gives it.
theme::Node ScrollContent(const theme::Node& parent, std::string_view name);
// A scroll view whose content lays its children out in a grid of `columns` cells; one that `widens` takes as many
// more columns as a wide window holds.
theme::Node ScrollGrid(const theme::Node& parent, std::string_view name, Vector2 cell, int columns, float spacing,
                       bool widens);

}  // namespace ShopLayout
