#pragma once
// Two layout groups with the game's own changes.
//
// `ProjectGridLayoutGroup` is a grid whose width may be capped (`_limitWidth`, `_maxWidth`) and whose last,
// incomplete line is aligned on its own: seven cells in rows of three under centre alignment put the seventh
// under the middle column, not under the first. With `_middleWhenWide` its rows stand in the middle of its height
// wherever the screens lay out wider than an upright column (a landscape game, in a nearly square window too),
// whatever its alignment says upright. With `_evenRows` a flexible grid that wraps shares its cells out evenly
// between the rows it needs, each row aligned on its own: seven cells where six fit across stand four over three,
// not six over one.
//
// `ProjectHorizontalOrVerticalLayoutGroup` is a row or a column (`_isVertical`) that may turn the other way on
// a landscape screen (`_flipOrientationIfLandscape`), decided anew at every layout; a column may also stand its
// children in a row wherever the screens lay out wider than an upright column (`_sideBySideIfWide`): a landscape
// game's, in a nearly square window too, where the column could run down under the navigation bar.
//
// `WideningGridLayoutGroup` is a grid of at least `_leastColumns` columns that takes as many more as its width
// holds, so that a page of cards laid out for a phone fills a wide window instead of standing in a narrow column;
// with `_onlyWhenWide` it widens only where the screens lay out wider than an upright column (a landscape game).
#include "platform/widgets/layout_group.h"

// How many cells `cell` wide, `spacing` apart, a width holds; never fewer than `least`.
int ColumnsThatFit(float width, float cell, float spacing, int least);

class ProjectGridLayoutGroup : public GridLayoutGroup {
public:
    bool _limitWidth = false;
    float _maxWidth = 0;
    bool _middleWhenWide = false;
    bool _evenRows = false;

    void Arrange() override;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override { return PreferredSize(axis); }

private:
    float Width() const;
};

class ProjectHorizontalOrVerticalLayoutGroup : public LinearLayoutGroup {
public:
    ProjectHorizontalOrVerticalLayoutGroup() : LinearLayoutGroup(false) {}

    bool _isVertical = false;
    bool _flipOrientationIfLandscape = false;
    bool _sideBySideIfWide = false;

protected:
    bool IsVertical() const override;
};

class WideningGridLayoutGroup : public GridLayoutGroup {
public:
    int _leastColumns = 1;
    bool _onlyWhenWide = false;

    void Arrange() override;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override { return PreferredSize(axis); }

    // The columns that the grid's present width holds.
    int Columns() const;
};
