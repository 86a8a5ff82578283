#pragma once
// Pieces of the shop's and the collections' layouts that the theme does not hold: a price (a coin and its amount,
// coloured by whether the player can afford it) and a scrolling grid of equal cells.
#include "ui/theme/node.h"

class CoinCost;

namespace ShopLayout {

// A coin and an amount in a row; the amount turns coral while the player cannot afford it.
CoinCost& Price(const theme::Node& parent, std::string_view name, float textSize, Vector2 size);
// A vertical scroll view filling `parent` whose content lays its children out in a grid of `columns` cells; the
// content node is answered, and the grid grows to hold what it is given.
theme::Node ScrollGrid(const theme::Node& parent, std::string_view name, Vector2 cell, int columns, float spacing);

}  // namespace ShopLayout
