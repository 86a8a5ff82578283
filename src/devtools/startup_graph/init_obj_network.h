#pragma once
// The start-up graph as the developer page draws it. Every start-up step is a node in the column of its depth
// (how many steps stand before it), with lines to the steps that wait for it; a dependency that skips columns runs
// through a pass-through node in each column it skips. Each connected part is laid out by itself: barycentre
// passes to the left and to the right order its columns, and collision resolution spaces them.
//
// A dependency that would close a loop, or that names a step outside the loaded scenes, is logged once a rebuild
// and left out, so the graph always lays out; two paths to one step (a diamond) are no loop.
#include "core/startup/initialisation.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class InitObjNetworkNode {
public:
    static constexpr Vector2 BUTTON_SIZE{200, 50};
    static constexpr float LINE_SPACING = 5;

    InitObjNetworkNode(InitialisationObject* initObj, int dependencyGeneration, bool isDummy)
        : _initObj(initObj),
          _dependencyGeneration(dependencyGeneration),
          _isDummy(isDummy),
          _collisionHeight(isDummy ? 10.0f : 60.0f) {}

    Ref<InitialisationObject> _initObj;
    std::vector<InitObjNetworkNode*> _left;   // the nodes this one waits for
    std::vector<InitObjNetworkNode*> _right;  // the nodes that wait for this one
    int _dependencyGeneration = 0;
    Vector2 _pos{0, 0};
    bool _isDummy = false;
    float _collisionHeight = 60;

    // The slope from this node's point at `xOffsetUs` to the other's at `xOffsetOther`.
    float GetAngleTo(const InitObjNetworkNode& other, float xOffsetUs, float xOffsetOther) const;
    static Color GetInitStateColor(InitialisationState state);
    void SortLeftRightConnections();
    std::string GetButtonLabel() const;
    void OnClicked() {}
};

class InitObjSubnetwork {
public:
    static constexpr float COL_WIDTH = 250;
    static constexpr float ROW_HEIGHT = 60;

    // Takes the part's real nodes in collection order; pass-through nodes are made here and owned by the network.
    InitObjSubnetwork(const std::vector<InitObjNetworkNode*>& nodes,
                      std::vector<std::unique_ptr<InitObjNetworkNode>>& dummies);

    std::vector<InitObjNetworkNode*> _nodes;
    std::vector<std::vector<InitObjNetworkNode*>> _columns;
    float _pMaxX = 0;
    float _pMaxY = 0;

    bool HasNullInitObjRefs() const;
    void ResolveCollisions();
};

class InitObjNetworkSorter {
public:
    static void Sort(InitObjSubnetwork& network, int numPasses);
    static float GetAvgY(const std::vector<InitObjNetworkNode*>& nodes);
};

class InitObjNetworkHelper {
public:
    // Every start-up step of the loaded scenes, inactive ones included.
    static std::vector<InitialisationObject*> AllInitObjects();
    // The sum of the steps' ids and of the ids of their dependencies.
    static int GetNetworkHash();
    static int InstanceId(const InitialisationObject* obj);
    // The step's depth: 0 without dependencies, else one more than its deepest dependency. A dependency that would
    // close a loop counts for nothing.
    static int GetDependencyGeneration(const InitialisationObject* obj);
    // True when following the dependencies from `obj` comes back to a step already on the path.
    static bool ContainsDependencyLoop(const InitialisationObject* obj);
};

class InitObjNetwork {
public:
    void RebuildNetwork();
    // Each part in a rectangle of its size inside the current scroll view, one below the other.
    void Draw();
    const std::vector<std::unique_ptr<InitObjSubnetwork>>& _pSubnetworks() const { return _subnetworks; }
    const std::vector<std::unique_ptr<InitObjNetworkNode>>& _pNodes() const { return _owned; }

private:
    std::vector<std::unique_ptr<InitObjSubnetwork>> _subnetworks;
    std::vector<std::unique_ptr<InitObjNetworkNode>> _owned;
    std::vector<InitObjNetworkNode*> _remaining;
    std::vector<InitObjNetworkNode*> _collected;
    std::map<const InitialisationObject*, InitObjNetworkNode*> _lookup;
};
