// The survival tree's look: far hills, a band of trees at the horizon and nearer bushes behind a trunk that rises
// through the whole level; branches with leaves, a bird or apples and a beehive; and the chest at the top.
#include "gameplay/survival/survival_tree.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"

namespace {

// Each key serves twice: the builder is registered under it, and the tree is handed the same name
// to ask for by. Using one constant for both keeps the two from drifting apart.
constexpr const char* kBranch = "SurvivalTreeBranch";
constexpr const char* kChest = "SurvivalChest";

// Scenery, foliage, decorations and chest pictures go through here, so they keep their proportions
// inside the node's box and let touches through to whatever lies behind them.
Picture& Image(const theme::Node& node, const char* picture) {
    auto& image = node.Object().AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A layer of scenery: pictures along a wide strip, the layer's rectangle being what the tree scrolls.
RectTransform& Scenery(const theme::Node& root, const char* name, const char* picture, float y, float size, int count,
                       float spacing) {
    theme::Node layer = root.Child(name).Size(3600, 3000);
    for (int i = 0; i < count; ++i) {
        // Centres the row on the layer: nine pictures 420 apart run from x = -1680 to 1680, and
        // seven 560 apart cover the same span. Any change to count or spacing has to be weighed
        // against the strip's width of 3600.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
        // Odd pictures stand 12% of their size higher, 60 units for a size of 500, which breaks up
        // the straight row.
        const float lift = (i % 2) * size * 0.12f;
        Image(layer.Child(std::string(name) + std::to_string(i)).At(x, y + lift).Size(size, size), picture);
    }
    return layer.Rect();
}

// The pivot sits at the middle of the left edge, so a branch is placed by that end and reaches 760
// units to the right of it.
void BuildBranch(SceneObject& root) {
    root.AddComponent<RectTransform>().SetPivot({0, 0.5f});
    theme::Node node(root);
    node.Size(760, 260);
    auto& branch = root.AddComponent<SurvivalTreeBranch>();
    Image(node.Child("Wood").Size(760, 260), "art/survival/branch");
    for (int i = 0; i < 2; ++i) {
        // The second cluster sits 160 units left of the first, at x = 400 instead of 560. Both go
        // into the branch's foliage list in that order.
        theme::Node leaves = node.Child("Foliage" + std::to_string(i)).At(560.0f - 160.0f * i, 90).Size(420, 320);
        Image(leaves, i == 0 ? "art/survival/foliage" : "noto/leaf-fluttering-in-wind");
        branch._foliage.push_back(&leaves.Object());
    }
    const std::pair<const char*, Vector2> decorations[] = {{"noto/bird", {420, 200}}, {"noto/red-apple", {600, -40}}};
    int index = 0;
    for (const auto& [picture, at] : decorations) {
        theme::Node decoration = node.Child("Decoration" + std::to_string(index++)).At(at.x, at.y).Size(180, 180);
        Image(decoration, picture);
        branch._decorations.push_back(&decoration.Object());
    }
    // The hive's node is a tiny mount. The picture hangs under it as a child, so the branch can
    // hold the mount's rectangle while the clip turns the picture alone.
    theme::Node hive = node.Child("Beehive").At(300, -60).Size(10, 10);
    theme::Node hivePicture = hive.Child("Picture").At(0, -80).Size(120, 160);
    Image(hivePicture, "art/survival/hive");
    branch._rectTransBeehive = &hive.Rect();
    auto& sway = hive.Object().AddComponent<ClipPlayer>();
    Clip clip{.name = SurvivalTreeBranch::ANIM_BEEHIVE, .length = 2.4f, .loop = true};
    // The track finds its target by the child name "Picture", so renaming that child would leave
    // the sway with nothing to turn. The curve ends on the -6 degrees it began with, which keeps
    // the loop free of a jump.
    clip.tracks.push_back({"Picture", ClipProperty::RotationZ, Curve({{0, -6}, {1.2f, 6}, {2.4f, -6}})});
    sway.AddClip(clip);
    branch._animBeehive = &sway;
}

// Both pictures are the same size and in the same place, and neither is hidden here; the chest
// component holds both in order to choose between them.
void BuildChest(SceneObject& root) {
    root.AddComponent<RectTransform>();
    theme::Node node(root);
    node.Size(560, 560);
    auto& chest = root.AddComponent<SurvivalChest>();
    chest._imgChestClosed = &Image(node.Child("Closed").Size(560, 560), "art/chests/wooden-closed");
    chest._imgChestOpen = &Image(node.Child("Open").Size(560, 560), "art/chests/wooden-open");
}

void BuildTree(SceneObject& root) {
    root.AddComponent<RectTransform>();
    theme::Node node(root);
    node.Fill();
    auto& tree = root.AddComponent<SurvivalTree>();
    // The three strips go from far to near, and nearer ones have fewer, larger trees with wider
    // gaps: 9 of 500, 7 of 700, then 5 of 1000.
    tree._rectTransSurvivalFar = &Scenery(node, "Far", "noto/evergreen-tree", -1500, 500, 9, 420);
    tree._rectTransSurvivalHorizon = &Scenery(node, "Horizon", "noto/deciduous-tree", -1450, 700, 7, 560);
    tree._rectTransSurvivalMid = &Scenery(node, "Mid", "noto/evergreen-tree", -1350, 1000, 5, 820);
    // The layer behind the trunk carries the branches; both start at the bottom of the window and rise.
    theme::Node behind = node.Child("TreeBehind").Size(700, 4000);
    behind.Rect().SetPivot({0.5f, 0});
    behind.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    tree._rectTransSurvivalTreeBehind = &behind.Rect();
    // The holder is only 10 units high and anchored to the bottom of the layer behind the trunk,
    // so branches put in it move along with that layer.
    theme::Node branches = behind.Child("Branches").Size(700, 10);
    branches.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    tree._transSurvivalTreeBranches = &branches.Object();
    theme::Node trunk = node.Child("Tree").Size(700, 4000);
    trunk.Rect().SetPivot({0.5f, 0});
    trunk.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    // The trunk's picture is added directly, not through the helper above, because that would ask
    // it to keep its proportions within the tall 700 by 4000 box.
    auto& bark = trunk.Object().AddComponent<Picture>("art/survival/trunk");
    bark.SetRaycastTarget(false);
    tree._imgSurvivalTree = &bark;
    tree._rectTransSurvivalTree = &trunk.Rect();
    tree._templateBranches = {kBranch};
    tree._sceneObjectSurvivalChest = kChest;
    theme::Node templates = node.Child("Templates");
    tree._templates = &templates.Object();
    // The tree is built hidden, so whoever creates one has to activate it.
    root.SetActive(false);
}

}  // namespace

// Each name is checked first, so a repeated call registers nothing twice and an entry already
// under that name stays in place.
void SurvivalTree::RegisterTemplates() {
    if (!Templates::Exists(kBranch)) Templates::Register(kBranch, BuildBranch);
    if (!Templates::Exists(kChest)) Templates::Register(kChest, BuildChest);
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, BuildTree);
}
