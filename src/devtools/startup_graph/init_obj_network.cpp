/*
 * Turns the start-up steps of the loaded scenes into a graph laid out in columns. A rebuild makes
 * one node per step, links nodes through `_left` and `_right`, then splits the graph into
 * connected parts. Each part's constructor fills the columns, threads pass-through nodes into
 * edges that skip a column, and has the sorter set the heights. Parts and links hold raw pointers
 * to nodes the network owns, so nodes and parts are replaced together. Depths come before edges,
 * because they decide both a node's column and which edges are dropped.
 */
#include "devtools/startup_graph/init_obj_network.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr float kWidth = InitObjNetworkNode::BUTTON_SIZE.x;

// Orders by a key, smallest first. Stable with a strict comparison: equal keys keep the order they had.
template <typename Key>
void SortBy(std::vector<InitObjNetworkNode*>& nodes, Key key) {
    std::stable_sort(nodes.begin(), nodes.end(),
                     [&](const InitObjNetworkNode* a, const InitObjNetworkNode* b) { return key(a) < key(b); });
}

// Empty references, and those whose step is gone, are dropped here, so callers need no null check
// on a dependency. `obj` itself must not be null.
std::vector<const InitialisationObject*> Dependencies(const InitialisationObject* obj) {
    std::vector<const InitialisationObject*> deps;
    for (const Ref<InitialisationObject>& dep : obj->_initDepends)
        if (const InitialisationObject* live = dep.Get()) deps.push_back(live);
    return deps;
}

// `path` holds the steps from the start down to `obj`. It is popped on the way out, so a step
// reached by two branches of a diamond is measured on both. If A and B wait for each other, A
// skips itself below B: B counts 0 there and A gets 1; seen from B, B gets 1 too.
int Generation(const InitialisationObject* obj, std::vector<const InitialisationObject*>& path) {
    if (!obj) return 0;
    path.push_back(obj);
    int depth = 0;
    for (const InitialisationObject* dep : Dependencies(obj)) {
        // A dependency already on the path would close a loop: it counts for nothing.
        if (std::find(path.begin(), path.end(), dep) != path.end()) continue;
        depth = std::max(depth, Generation(dep, path) + 1);
    }
    path.pop_back();
    return depth;
}

// Depth-first search with two memories: `path` is the current branch, `done` the steps whose
// dependencies were followed to the end without a loop. Meeting a step of `path` again is a loop;
// meeting one of `done` is only a second way to it. On true the path stays unpopped, as the search
// ends there.
bool Loops(const InitialisationObject* obj, std::vector<const InitialisationObject*>& path,
           std::set<const InitialisationObject*>& done) {
    if (std::find(path.begin(), path.end(), obj) != path.end()) return true;
    if (done.contains(obj)) return false;
    path.push_back(obj);
    for (const InitialisationObject* dep : Dependencies(obj))
        if (Loops(dep, path, done)) return true;
    path.pop_back();
    done.insert(obj);
    return false;
}

}  // namespace

// --- Nodes ---

float InitObjNetworkNode::GetAngleTo(const InitObjNetworkNode& other, float xOffsetUs, float xOffsetOther) const {
    // Takes the size of the horizontal run, so a neighbour on either side gets a negative slope
    // when it stands higher and a positive one when lower. From a node at (250, 60) to a left
    // neighbour at (0, 0), with offsets 0 and 200, the run is 50 and the slope -1.2.
    const float dx = std::abs(other._pos.x + xOffsetOther - (_pos.x + xOffsetUs));
    // Two points one above the other have no finite slope; a tiny run keeps the order by height.
    return (other._pos.y - _pos.y) / std::max(dx, 1e-3f);
}

Color InitObjNetworkNode::GetInitStateColor(InitialisationState state) {
    if (state == InitialisationState::INITIALISING) return {1, 235.0f / 255, 4.0f / 255, 1};
    if (state == InitialisationState::FINISHED) return {0, 1, 0, 1};
    return {1, 1, 1, 1};
}

// Lines leave a node's right edge and arrive at a left edge, hence the button width on one side of
// each call. The order depends on current positions, so it must be redone after nodes move.
void InitObjNetworkNode::SortLeftRightConnections() {
    SortBy(_left, [this](const InitObjNetworkNode* n) { return GetAngleTo(*n, 0, kWidth); });
    SortBy(_right, [this](const InitObjNetworkNode* n) { return GetAngleTo(*n, kWidth, 0); });
}

std::string InitObjNetworkNode::GetButtonLabel() const {
    const InitialisationObject* obj = _initObj.Get();
    if (!obj) return "(gone)";
    const std::string& name = obj->Object().Name();
    // Without "_INIT" in the name, `find` gives npos and the whole name stays; "AUDIO_INIT"
    // becomes "AUDIO".
    std::string label = name.substr(0, name.find("_INIT"));
    if (_isDummy) label += " (dummy)";
    if (auto message = obj->_pInitialisationDebugMessage(); message && !message->empty()) label += "\n" + *message;
    if (!obj->Object().IsActiveSelf())
        label += "\n(activeSelf = false)";
    else if (!obj->Object().IsActiveInHierarchy())
        label += "\n(activeInHierarchy = false)";
    if (!obj->IsEnabled()) label += "\n(enabled = false)";
    return label;
}

// --- Shared computations ---

std::vector<InitialisationObject*> InitObjNetworkHelper::AllInitObjects() {
    return Scenes::FindComponents<InitialisationObject>(true);
}

int InitObjNetworkHelper::InstanceId(const InitialisationObject* obj) {
    // The id is the address without its three lowest bits, cut to 32 bits, so it has meaning only
    // within this run and while the step lives.
    return static_cast<int>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(obj) >> 3));
}

int InitObjNetworkHelper::GetNetworkHash() {
    // Unsigned, because the sum may wrap round, which a signed int must not do. Being a sum, it
    // does not depend on the order in which the steps are found.
    std::uint32_t hash = 0;
    for (const InitialisationObject* obj : AllInitObjects()) {
        hash += static_cast<std::uint32_t>(InstanceId(obj));
        for (const InitialisationObject* dep : Dependencies(obj)) hash += static_cast<std::uint32_t>(InstanceId(dep));
    }
    return static_cast<int>(hash);
}

int InitObjNetworkHelper::GetDependencyGeneration(const InitialisationObject* obj) {
    std::vector<const InitialisationObject*> path;
    return Generation(obj, path);
}

bool InitObjNetworkHelper::ContainsDependencyLoop(const InitialisationObject* obj) {
    if (!obj) return false;
    std::vector<const InitialisationObject*> path;
    std::set<const InitialisationObject*> done;
    return Loops(obj, path, done);
}

// --- A connected part ---

InitObjSubnetwork::InitObjSubnetwork(const std::vector<InitObjNetworkNode*>& nodes,
                                     std::vector<std::unique_ptr<InitObjNetworkNode>>& dummies)
    : _nodes(nodes) {
    // Appends to the column and starts the node on a plain grid: the third node of column 1 gets
    // (250, 120). Missing columns up to the wanted one are added first.
    auto place = [this](InitObjNetworkNode& node, int column) {
        while (int(_columns.size()) <= column) _columns.emplace_back();
        node._pos = {float(column) * COL_WIDTH, float(_columns[size_t(column)].size()) * ROW_HEIGHT};
        _columns[size_t(column)].push_back(&node);
    };
    for (InitObjNetworkNode* node : nodes) place(*node, node->_dependencyGeneration);
    // The last column adds its button width, not a full column: three columns give 200 - 250 + 750
    // = 700. Pass-through nodes add no column, since they stand between two existing ones.
    _pMaxX = kWidth - COL_WIDTH + float(_columns.size()) * COL_WIDTH;
    // Goes over `nodes`, not `_nodes`, which grows inside the loop. Pass-through nodes carry depth
    // 0 whatever their column, so they must not be tested here.
    for (InitObjNetworkNode* node : nodes) {
        for (size_t i = 0; i < node->_left.size(); ++i) {
            InitObjNetworkNode* left = node->_left[i];
            // An edge to the column directly before needs nothing. Past this test at least one
            // column lies between, so the loop below makes at least one node and `previous` is set
            // when it ends.
            if (left->_dependencyGeneration >= node->_dependencyGeneration - 1) continue;
            auto& leftRight = left->_right;
            const auto at = std::find(leftRight.begin(), leftRight.end(), node);
            const size_t k = size_t(at - leftRight.begin());
            if (at != leftRight.end()) leftRight.erase(at);
            node->_left.erase(node->_left.begin() + long(i));
            InitObjNetworkNode* previous = nullptr;
            // An edge from depth 0 to depth 3 gets nodes in columns 1 and 2, chained left to
            // right. They refer to the step the edge starts from and so share its state colour.
            for (int c = left->_dependencyGeneration + 1; c < node->_dependencyGeneration; ++c) {
                auto& dummy = dummies.emplace_back(std::make_unique<InitObjNetworkNode>(left->_initObj.Get(), 0, true));
                place(*dummy, c);
                _nodes.push_back(dummy.get());
                if (!previous) {
                    // The chain takes the slot the direct edge had in `_right`, and further down
                    // the same slot `i` in `_left`, so the order of the other edges is kept and
                    // the loop index stays valid.
                    leftRight.insert(leftRight.begin() + long(std::min(k, leftRight.size())), dummy.get());
                    dummy->_left.push_back(left);
                } else {
                    dummy->_left.push_back(previous);
                    previous->_right.push_back(dummy.get());
                }
                previous = dummy.get();
            }
            previous->_right.push_back(node);
            node->_left.insert(node->_left.begin() + long(i), previous);
        }
    }
    InitObjNetworkSorter::Sort(*this, 2);
    _pMaxY = 0;
    for (const auto& column : _columns)
        if (!column.empty()) _pMaxY = std::max(_pMaxY, column.back()->_pos.y + column.back()->_collisionHeight);
}

bool InitObjSubnetwork::HasNullInitObjRefs() const {
    return std::any_of(_nodes.begin(), _nodes.end(), [](const InitObjNetworkNode* n) { return !n->_initObj; });
}

// Moves the part so that its top is at 0, stretches it to the height of its fullest column, then
// pushes overlapping neighbours apart. Only neighbours in the column's list are compared, so the
// columns must be sorted by height first.
void InitObjSubnetwork::ResolveCollisions() {
    float lowest = 0, highest = 0, tallest = 0;
    bool any = false;
    for (const auto& column : _columns) {
        float height = 0;
        for (const InitObjNetworkNode* node : column) {
            lowest = any ? std::min(lowest, node->_pos.y) : node->_pos.y;
            any = true;
            height += node->_collisionHeight;
        }
        tallest = std::max(tallest, height);
    }
    for (InitObjNetworkNode* node : _nodes) node->_pos.y -= lowest;
    for (const InitObjNetworkNode* node : _nodes) highest = std::max(highest, node->_pos.y);
    // With three real nodes in the fullest column `tallest` is 180; if the lowest node stands at
    // 120, heights grow by 1.5. When all stand at 0 there is nothing to stretch, and the division
    // would fail.
    if (highest > 0)
        for (InitObjNetworkNode* node : _nodes) node->_pos.y *= tallest / highest;
    constexpr float kGap = 5;
    for (auto& column : _columns) {
        // For an empty column `size() - 1` would wrap round to a huge index.
        if (column.size() < 2) continue;
        bool moved = true;
        int sweeps = 0;
        for (; moved && sweeps < 5; ++sweeps) {
            moved = false;
            // Works from the bottom up and only moves nodes down. A moved node may now touch the
            // one below it, which this sweep has already passed, so another sweep follows, five at
            // most.
            for (size_t i = column.size() - 1; i >= 1; --i) {
                InitObjNetworkNode& node = *column[i];
                const InitObjNetworkNode& before = *column[i - 1];
                // Half of each height plus the gap: two real nodes need 30 + 30 + 5 = 65 between
                // them and are set 66 apart; a real and a pass-through node need 40.
                const float bound = before._pos.y + before._collisionHeight / 2 + node._collisionHeight / 2 + kGap;
                if (node._pos.y < bound) {
                    node._pos.y = bound + 1;
                    moved = true;
                }
            }
        }
        if (moved) Log::Warning("[Initialisation Graph] ResolveCollisions timed out!");
    }
}

// --- Ordering ---

float InitObjNetworkSorter::GetAvgY(const std::vector<InitObjNetworkNode*>& nodes) {
    if (nodes.empty()) return 0;
    float sum = 0;
    for (const InitObjNetworkNode* node : nodes) sum += node->_pos.y;
    return sum / float(nodes.size());
}

// Each pass sets a node to the mean height of its neighbours on one side and sorts the column
// again; neighbours at 0 and 120 put it at 60. Columns are taken in the direction of the pass, so
// the neighbours averaged have already been placed by it.
void InitObjNetworkSorter::Sort(InitObjSubnetwork& network, int numPasses) {
    auto byY = [](const InitObjNetworkNode* n) { return n->_pos.y; };
    auto leftPass = [&] {
        for (size_t c = 1; c < network._columns.size(); ++c) {
            for (InitObjNetworkNode* node : network._columns[c])
                if (!node->_left.empty()) node->_pos.y = GetAvgY(node->_left);
            SortBy(network._columns[c], byY);
        }
    };
    auto rightPass = [&] {
        // Starts at the last column but one: of four columns it visits 2, 1, 0. With fewer than
        // two it visits none.
        for (size_t c = network._columns.size() >= 2 ? network._columns.size() - 1 : 0; c-- > 0;) {
            for (InitObjNetworkNode* node : network._columns[c])
                if (!node->_right.empty()) node->_pos.y = GetAvgY(node->_right);
            SortBy(network._columns[c], byY);
        }
    };
    for (InitObjNetworkNode* node : network._nodes) node->SortLeftRightConnections();
    leftPass();
    network.ResolveCollisions();
    for (int pass = 0; pass < numPasses; ++pass) {
        rightPass();
        network.ResolveCollisions();
        leftPass();
        network.ResolveCollisions();
    }
    // The nodes have moved since the first sort, and drawing takes each line's place at a button
    // from these lists.
    for (InitObjNetworkNode* node : network._nodes) node->SortLeftRightConnections();
}

// --- The whole graph ---

void InitObjNetwork::RebuildNetwork() {
    // The parts point into `_owned`, so they go first.
    _subnetworks.clear();
    _owned.clear();
    _remaining.clear();
    _lookup.clear();
    // All nodes are made before any edge, so that `_lookup` can find a dependency listed after the
    // step that waits for it.
    for (InitialisationObject* obj : InitObjNetworkHelper::AllInitObjects()) {
        auto& node = _owned.emplace_back(
            std::make_unique<InitObjNetworkNode>(obj, InitObjNetworkHelper::GetDependencyGeneration(obj), false));
        _remaining.push_back(node.get());
        _lookup[obj] = node.get();
    }
    if (_remaining.empty()) return;
    const std::vector<InitObjNetworkNode*> real = _remaining;
    for (InitObjNetworkNode* node : real) {
        const InitialisationObject* obj = node->_initObj.Get();
        for (const InitialisationObject* dep : Dependencies(obj)) {
            auto found = _lookup.find(dep);
            if (found == _lookup.end()) {
                Log::Warning("[Initialisation Graph] {} waits for {}, which is not in the loaded scenes: left out",
                             obj->Object().Name(), dep->Object().Name());
                continue;
            }
            InitObjNetworkNode* depNode = found->second;
            // In a graph without loops every dependency stands in an earlier column; one that does not closes a
            // loop.
            if (depNode->_dependencyGeneration >= node->_dependencyGeneration) {
                Log::Warning("[Initialisation Graph] {} waits for {}, which closes a loop: left out",
                             obj->Object().Name(), dep->Object().Name());
                continue;
            }
            node->_left.push_back(depNode);
            depNode->_right.push_back(node);
            SortBy(depNode->_right,
                   [depNode](const InitObjNetworkNode* n) { return depNode->GetAngleTo(*n, kWidth, 0); });
        }
        SortBy(node->_left, [node](const InitObjNetworkNode* n) { return node->GetAngleTo(*n, 0, kWidth); });
    }
    std::vector<std::unique_ptr<InitObjNetworkNode>> dummies;
    // Each round takes out one whole part, at least the front node. The count lets 999 parts
    // through; nodes left after that stay in no part.
    for (int budget = 1000; !_remaining.empty();) {
        if (--budget <= 0) {
            Log::Warning("[Initialisation Graph] RebuildNetwork timed out!");
            break;
        }
        _collected.clear();
        std::set<InitObjNetworkNode*> seen;
        // Follows edges both ways, so two steps that share only a dependency land in one part. The
        // visiting order also sets the starting rows.
        std::function<void(InitObjNetworkNode*)> collect = [&](InitObjNetworkNode* node) {
            if (!seen.insert(node).second) return;
            _collected.push_back(node);
            for (InitObjNetworkNode* left : node->_left) collect(left);
            for (InitObjNetworkNode* right : node->_right) collect(right);
        };
        collect(_remaining.front());
        std::erase_if(_remaining, [&](InitObjNetworkNode* node) { return seen.contains(node); });
        _subnetworks.push_back(std::make_unique<InitObjSubnetwork>(_collected, dummies));
    }
    // Only the owning pointers move, so the parts' raw pointers to these nodes stay valid.
    for (auto& dummy : dummies) _owned.push_back(std::move(dummy));
}
