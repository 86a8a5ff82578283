#pragma once
// The column of feature buttons at the map's side, as the map knows it: the button of the running event season,
// which a collected season collectable flies to, and its jiggle when one lands. The buttons are the features'
// own, built above the flow (`FeatureHooks::buildMapSideButtons`). The map keeps its current level clear of where
// the buttons that show stand.
#include "platform/base/math.h"

#include <optional>

class ProjectButton;

class MapSideColumn {
public:
    virtual ~MapSideColumn() = default;
    virtual ProjectButton* EventSeasonButton() const = 0;
    virtual void JiggleEventButton() = 0;
    // Where the buttons that show stand, their titles and pips too, in world units; none while none shows.
    virtual std::optional<Rect> ShownBounds() const = 0;
};
