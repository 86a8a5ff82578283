#pragma once
// The memory grid: cards in rows of a number of columns, as large as the grid's rectangle holds them. The screen's
// layout gives the shape of a cell and the gaps between cells; the grid scales both alike until the block of cards
// reaches its rectangle's width or height. A grid that keeps an empty centre keeps its columns; any other may stand
// its cards in another number of whole rows where that makes them larger (two long rows in a low, wide window).
//
//     grid.Configure({400, 400}, {60, 60}, 3, true);   // eight cards and the empty centre of a 3 x 3 grid
//
// A card that leaves its cell for a while (with a `LayoutElement` that ignores layout, as a won pair on its way
// off) keeps its place among the others: the grid counts it, so no other card moves into its cell, but leaves it
// where it is.
#include "platform/base/math.h"
#include "platform/widgets/layout_group.h"

class MemoryGridLayout : public LayoutGroup {
public:
    // The columns, and a cell's size for that many cards, in a rectangle of that size.
    struct Fit {
        int columns = 1;
        Vector2 cell{0, 0};
        Vector2 spacing{0, 0};
    };

    void Configure(Vector2 cell, Vector2 spacing, int columns, bool keepColumns);
    // How `count` cells stand in `size`: the configured columns, or, unless they are kept, whichever number of
    // whole rows gives the largest cells.
    Fit FitFor(int count, Vector2 size) const;
    // The fit of the last arrangement.
    const Fit& _pFit() const { return _fit; }

    void Arrange() override;

private:
    // The children that hold a cell, those in flight included.
    int CountCells() const;

    Vector2 _cell{100, 100};
    Vector2 _spacing{0, 0};
    int _columns = 1;
    bool _keepColumns = true;
    Fit _fit;
};
