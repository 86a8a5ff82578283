/*
 * Builds small sets of startup steps in the scene and checks the graph laid out from them.
 * RebuildNetwork collects the steps that exist, puts each in a column by the depth of its
 * dependencies, splits unconnected groups into subnetworks and assigns positions. The helper
 * functions for depth, loops and the hash work on the live steps and are also tested without a
 * network.
 */
#include "devtools/startup_graph/init_obj_network.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class StartupGraph : public FramesTest {
protected:
    // The step belongs to the scene object created here, so the returned reference is good only
    // until that object is destroyed.
    InitialisationObject& Step(const std::string& name, std::vector<InitialisationObject*> depends = {}) {
        auto& step = SceneObject::Create(name).AddComponent<InitialisationObject>();
        for (InitialisationObject* dep : depends) step._initDepends.emplace_back(dep);
        return step;
    }
    // The nodes of the graph by their label, each with its column and row, real ones only.
    std::map<std::string, const InitObjNetworkNode*> Nodes(const InitObjNetwork& network) {
        std::map<std::string, const InitObjNetworkNode*> nodes;
        // The map points to nodes owned by the network, so it must not outlive it. Looking up a
        // missing label with [] gives a null pointer.
        for (const auto& node : network._pNodes())
            if (!node->_isDummy) nodes[node->GetButtonLabel()] = node.get();
        return nodes;
    }
};

TEST_F(StartupGraph, ColumnsFollowDepthAndASkippedColumnRunsThroughAPassThroughNode) {
    auto& a = Step("A");
    auto& b = Step("B_INIT", {&a});
    Step("D", {&a, &b});
    InitObjNetwork network;
    network.RebuildNetwork();
    ASSERT_EQ(network._pSubnetworks().size(), 1u);
    auto nodes = Nodes(network);
    ASSERT_EQ(nodes.size(), 3u) << "the label stops at _INIT";
    EXPECT_EQ(nodes["A"]->_pos.x, 0);
    EXPECT_EQ(nodes["B"]->_pos.x, 250);
    EXPECT_EQ(nodes["D"]->_pos.x, 500);
    const InitObjSubnetwork& part = *network._pSubnetworks()[0];
    ASSERT_EQ(part._columns.size(), 3u);
    ASSERT_EQ(part._columns[1].size(), 2u) << "B and the line from A to D";
    // The order within a column is left to the layout, so the test looks for the dummy in both
    // places.
    const InitObjNetworkNode* dummy = part._columns[1][0]->_isDummy ? part._columns[1][0] : part._columns[1][1];
    EXPECT_TRUE(dummy->_isDummy);
    EXPECT_EQ(dummy->_initObj.Get(), &a) << "the line keeps A's colour";
    EXPECT_EQ(dummy->GetButtonLabel(), "A (dummy)");
    EXPECT_EQ(dummy->_left, std::vector<InitObjNetworkNode*>{const_cast<InitObjNetworkNode*>(nodes["A"])});
    EXPECT_EQ(nodes["D"]->_left.size(), 2u);
    // The last column starts at 500, so the extent reaches 200 beyond it.
    EXPECT_EQ(part._pMaxX, 700);
}

TEST_F(StartupGraph, PartsAreApartAndTheirColumnsSpreadWithoutOverlap) {
    auto& a = Step("A");
    Step("B", {&a});
    Step("C", {&a});
    Step("Lonely");
    InitObjNetwork network;
    network.RebuildNetwork();
    ASSERT_EQ(network._pSubnetworks().size(), 2u);
    auto nodes = Nodes(network);
    EXPECT_EQ(nodes["Lonely"]->_pos, Vector2(0, 0)) << "a part of one column keeps its y at 0";
    // Either node may be the upper one, so only the distance counts; it must be at least 65.
    const float gap = std::abs(nodes["B"]->_pos.y - nodes["C"]->_pos.y);
    EXPECT_GE(gap, 60 + 5) << "two nodes of one column sit a node's height and the gap apart";
    EXPECT_EQ(nodes["A"]->_right.size(), 2u);
}

TEST_F(StartupGraph, ALoopOrAStepOutsideIsLeftOutAndADiamondIsNoLoop) {
    auto& top = Step("Top");
    auto& left = Step("Left", {&top});
    auto& right = Step("Right", {&top});
    auto& bottom = Step("Bottom", {&left, &right});
    EXPECT_FALSE(InitObjNetworkHelper::ContainsDependencyLoop(&bottom)) << "two paths to one step are no loop";
    // Top is at 0, Left and Right are at 1, and Bottom is one more than the deepest of its
    // dependencies.
    EXPECT_EQ(InitObjNetworkHelper::GetDependencyGeneration(&bottom), 2);

    auto& x = Step("X");
    auto& y = Step("Y", {&x});
    // The loop can only be closed afterwards, because Y has to exist before X can depend on it.
    x._initDepends.emplace_back(&y);
    EXPECT_TRUE(InitObjNetworkHelper::ContainsDependencyLoop(&x));
    // From X the walk reaches Y, whose edge back to X is ignored. Y therefore has depth 0 and X
    // has depth 1.
    EXPECT_EQ(InitObjNetworkHelper::GetDependencyGeneration(&x), 1) << "the edge back counts for nothing";

    auto& outside = Step("Outside");
    auto& waiting = Step("Waiting", {&outside});
    outside.Object().Destroy();
    // A frame passes so that the destruction has taken effect before the dependency is read.
    Frames(1);
    EXPECT_EQ(InitObjNetworkHelper::GetDependencyGeneration(&waiting), 0) << "a destroyed entry is passed over";

    // Capturing starts just before the rebuild, so the two warnings counted below are those of the
    // rebuild, not of the helper calls above.
    LogLines log;
    InitObjNetwork network;
    network.RebuildNetwork();
    auto nodes = Nodes(network);
    EXPECT_EQ(nodes["Bottom"]->_pos.x, 500);
    EXPECT_TRUE(nodes["Y"]->_left.empty() && nodes["X"]->_left.empty()) << "the loop's edges are left out";
    ASSERT_EQ(log.warnings.size(), 2u);
    for (const std::string& warning : log.warnings) EXPECT_NE(warning.find("closes a loop"), std::string::npos);
}

TEST_F(StartupGraph, TheHashFollowsTheStepsAndTheirDependencies) {
    auto& a = Step("A");
    const int before = InitObjNetworkHelper::GetNetworkHash();
    auto& b = Step("B");
    const int withB = InitObjNetworkHelper::GetNetworkHash();
    EXPECT_NE(before, withB);
    // No step is added here, only a dependency between existing ones, and that alone must change
    // the hash.
    b._initDepends.emplace_back(&a);
    EXPECT_NE(InitObjNetworkHelper::GetNetworkHash(), withB);
    EXPECT_EQ(InitObjNetworkNode::GetInitStateColor(InitialisationState::FINISHED), (Color{0, 1, 0, 1}));
}

}  // namespace
