/*
 * Checks how Damage turns the items painted in two frames into the boxes that need redrawing. The
 * first test runs a table of small before and after lists in a frame of 100 x 200 and compares the
 * boxes exactly. The second changes twenty scattered items at once and checks limits instead of
 * exact boxes: how many there are, their total area and that no changed item is left out.
 */
#include "platform/graphics/damage.h"

#include <gtest/gtest.h>

namespace {

// The box is given by two corners, not by a corner and a size: 10, 10, 30, 30 is 20 pixels wide.
ItemPrint Item(std::uint64_t hash, int x0, int y0, int x1, int y1) {
    return ItemPrint{hash, PixelBox{x0, y0, x1, y1}};
}

struct DamageCase {
    const char* what;
    std::vector<ItemPrint> before, after;
    std::vector<PixelBox> boxes;
};

TEST(DamageTest, RedrawsOnlyWhereTheItemsDiffer) {
    const ItemPrint background = Item(1, 0, 0, 100, 200);
    const ItemPrint mascot = Item(2, 10, 10, 30, 30);
    const ItemPrint breathed = Item(3, 9, 9, 31, 31);
    const ItemPrint cloud = Item(4, 60, 150, 90, 170);
    // Keeps the cloud's hash and shifts only its box, so the move alone must count as a change;
    // 60..90 joined with 62..92 gives 60..92.
    const ItemPrint drifted = Item(4, 62, 150, 92, 170);
    const std::vector<DamageCase> cases = {
        {"nothing changed", {background, mascot}, {background, mascot}, {}},
        {"one item changed: where it was and where it is",
         {background, mascot},
         {background, breathed},
         {PixelBox{9, 9, 31, 31}}},
        {"the same pixels moved: both places",
         {background, cloud},
         {background, drifted},
         {PixelBox{60, 150, 92, 170}}},
        {"two changes far apart stay apart",
         {background, mascot, cloud},
         {background, breathed, drifted},
         {PixelBox{9, 9, 31, 31}, PixelBox{60, 150, 92, 170}}},
        {"an item added between: it alone",
         {background, cloud},
         {background, mascot, cloud},
         {PixelBox{10, 10, 30, 30}}},
        {"an item gone from the end", {background, mascot, cloud}, {background, mascot}, {PixelBox{60, 150, 90, 170}}},
        // Painted in another order, the same items may show other pixels where they overlap.
        {"two items swapped", {background, mascot, breathed}, {background, breathed, mascot}, {PixelBox{9, 9, 31, 31}}},
        {"boxes beyond the frame are cut to it",
         {background},
         {background, Item(9, 90, 190, 130, 230)},
         {PixelBox{90, 190, 100, 200}}},
    };
    // Whole vectors are compared, so the order of the boxes counts too.
    for (const DamageCase& c : cases) EXPECT_EQ(Damage(c.before, c.after, 100, 200), c.boxes) << c.what;
}

TEST(DamageTest, ManyChangesAreMergedIntoAFewBoxesThatCoverThemAll) {
    std::vector<ItemPrint> before, after;
    for (int i = 0; i < 20; ++i) {
        before.push_back(Item(static_cast<std::uint64_t>(i), i * 50, (i % 3) * 300, i * 50 + 10, (i % 3) * 300 + 10));
        after.push_back(
            Item(static_cast<std::uint64_t>(i + 100), i * 50, (i % 3) * 300, i * 50 + 10, (i % 3) * 300 + 10));
    }
    const std::vector<PixelBox> boxes = Damage(before, after, 1000, 1000);
    ASSERT_LE(static_cast<int>(boxes.size()), kMostDamageBoxes);
    long long area = 0;
    for (const PixelBox& box : boxes) area += box.Area();
    // One box round all twenty would be 960 x 610 = 585600 pixels, over the limit of 500000.
    EXPECT_LT(area, 1000 * 1000 / 2) << "merged with some care, not into one box round the frame";
    for (const ItemPrint& item : after) {
        // An item must lie whole inside a single box; two boxes that cover it between them do not
        // count.
        const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& box) {
            return box.x0 <= item.box.x0 && box.y0 <= item.box.y0 && box.x1 >= item.box.x1 && box.y1 >= item.box.y1;
        });
        EXPECT_TRUE(covered) << item.box.x0 << "," << item.box.y0;
    }
}

}  // namespace
