#pragma once
// The chest beside a level's marker on the map: the first of the level's completion rewards that comes in a
// chest, shown while the level is locked or current. On the chapter's last level it also carries the chapter's
// deck, or the coins given in its place once the deck is owned. A tap previews what it holds.
//
//     MapMarkerRewards& rewards = MapMarkerRewards::Build(markerNode);
//     rewards.SetLevel(&chapter._pLevels()[4]);
#include "platform/scene/component.h"

class ClickableChest;
class ClipPlayer;
class Level;
namespace theme {
class Node;
}

class MapMarkerRewards : public Component {
public:
    // The chest and its idle bob, at the marker's upper right.
    static MapMarkerRewards& Build(const theme::Node& marker);

    void SetLevel(const Level* level);
    bool _pShowsChest() const;

    ClipPlayer* _animation = nullptr;
    ClickableChest* _clickableChest = nullptr;
};
