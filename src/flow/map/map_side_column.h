#pragma once
// The column of feature buttons at the map's side, as the map knows it: the button of the running event season,
// which a collected season collectable flies to, and its jiggle when one lands. The buttons are the features'
// own, built above the flow (`FeatureHooks::buildMapSideButtons`).
class ProjectButton;

class MapSideColumn {
public:
    virtual ~MapSideColumn() = default;
    virtual ProjectButton* EventSeasonButton() const = 0;
    virtual void JiggleEventButton() = 0;
};
