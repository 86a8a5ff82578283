/*
 * Checks the asset report: a snapshot groups loaded assets into entries, sorts them by weight and
 * prints them as a table. Snapshots can be saved in numbered slots, and a later one is compared
 * with a slot to show what grew or shrank. The slots outlive a call, so the difference test
 * depends on the order of its steps.
 */
#include "devtools/assets/asset_logger.h"

#include <gtest/gtest.h>

namespace {

LoadedAsset Texture(std::string name, int width, int height, std::string className = "Picture",
                    std::string format = "RGBA32") {
    // Four bytes a pixel, so 64 * 64 weighs 16384 bytes, or 16.0 KB. The cast makes the whole
    // product 64-bit.
    return {.kind = LoadedAssetKind::Texture,
            .name = std::move(name),
            .memorySize = std::int64_t(width) * height * 4,
            .className = std::move(className),
            .width = width,
            .height = height,
            .format = std::move(format)};
}

LoadedAsset Clip(std::string name, float seconds) {
    return {.kind = LoadedAssetKind::AudioClip,
            .name = std::move(name),
            .memorySize = std::int64_t(seconds * 44100 * 8),
            .length = seconds,
            .channels = 2,
            .loadType = "DecompressOnLoad"};
}

// Keeps only lines that end in a line feed; any text after the last one is dropped.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(AssetReport, GroupsIdenticalAssetsAndSortsByTheirWeight) {
    const auto snapshot = AssetLogger::CreateSnapshot(
        {Texture("card", 64, 64), Texture("card", 64, 64), Texture("", 32, 32), Texture("card", 64, 64, "AtlasPage"),
         Texture("glyphs", 256, 256), Clip("click", 0.25f), Clip("music", 30)},
        40, 120);
    // Five textures give four entries, since only the two "card" pictures of the same class merge.
    ASSERT_EQ(snapshot._textureInfos.size(), 4u) << "the same name and size of another class is an entry of its own";
    // The weights are 256 KB for glyphs, 32 for the two cards, 16 for the atlas page and 4 for the
    // unnamed one: 308 KB, the total printed below.
    EXPECT_EQ(snapshot._textureInfos[0]->_name, "glyphs");
    EXPECT_EQ(snapshot._textureInfos[1]->_count, 2) << "two equal textures make one entry, the heavier for two";
    // Clips weigh by their length.
    EXPECT_EQ(snapshot._audioInfos[0]->_name, "music");

    const std::vector<std::string> lines = Lines(snapshot.ToString());
    // The count is of textures, 5, not of entries.
    EXPECT_EQ(lines[0], "Texture:         5 ( 308.0 KB)");
    EXPECT_EQ(lines[5], "SceneObject:    40");
    EXPECT_EQ(lines[6], "All:           120");
    EXPECT_EQ(lines[8], "---------------------------- Texture ----------------------------");
    // The size shown is that of one texture, although the entry is sorted by the weight of both.
    EXPECT_EQ(lines[11], "  2 x   16.0 KB Picture          64*64   format: RGBA32         name: card");
    EXPECT_NE(snapshot.ToString().find("name: [no name]"), std::string::npos);
    EXPECT_NE(snapshot.ToString().find(" length: 30     channels: 2 loadType: DecompressOnLoad   name: music"),
              std::string::npos);
}

TEST(AssetReport, ADifferenceShowsGrowthAndShrinkInTheirColours) {
    // This must come before the save below, while slot 1 is still unused.
    EXPECT_FALSE(AssetLogger::GetDiffWithSavedSnapshot(1)) << "a slot never used holds nothing";
    AssetLogger::SaveSnapshot(1, AssetLogger::CreateSnapshot({Texture("a", 8, 8), Texture("gone", 8, 8)}, 10, 20));
    ASSERT_TRUE(AssetLogger::GetSavedSnapshot(1));
    EXPECT_FALSE(AssetLogger::GetSavedSnapshot(0)) << "the slots before the one saved stay empty";

    const auto same = AssetLogger::GetDiffWithSavedSnapshot(
        1, AssetLogger::CreateSnapshot({Texture("a", 8, 8), Texture("gone", 8, 8)}, 10, 20));
    ASSERT_TRUE(same);
    // Unchanged entries drop out, but the totals are still printed, as a grey plus-minus zero.
    EXPECT_TRUE(same->_textureInfos.empty());
    EXPECT_NE(same->ToString(true).find("<color=#7F7F7F>    \u00b10</color>"), std::string::npos);

    // Compared with the same saved snapshot: "new" adds 16 * 16 * 4 = 1024 bytes, the second "a"
    // adds 256, and "gone" takes 256 away.
    const auto diff = AssetLogger::GetDiffWithSavedSnapshot(
        1, AssetLogger::CreateSnapshot({Texture("a", 8, 8), Texture("a", 8, 8), Texture("new", 16, 16)}, 12, 25));
    ASSERT_TRUE(diff);
    ASSERT_EQ(diff->_textureInfos.size(), 3u);
    EXPECT_EQ(diff->_textureInfos[0]->_name, "new") << "the largest growth first";
    EXPECT_EQ(diff->_textureInfos[2]->_name, "gone") << "the largest shrink last";
    // The first 30 characters are exactly the coloured count and the space after it: white for a
    // shrink, red for growth.
    EXPECT_EQ(diff->_textureInfos[2]->ToString(true).substr(0, 30), "<color=#FFFFFF>  -1 x</color> ");
    EXPECT_EQ(diff->_textureInfos[1]->ToString(true).substr(0, 30), "<color=#FF0000>  +1 x</color> ");
    // Totals are differences too: 12 - 10 and 25 - 20.
    EXPECT_EQ(diff->_pTotalSceneObjects, 2);
    EXPECT_EQ(diff->_pTotalAssets, 5);
}

TEST(AssetReport, EqualWeightsKeepTheOrderTheyWereFoundIn) {
    // All three weigh 256 bytes, so the sort must be stable; ordering by name would put "a" first.
    const auto snapshot =
        AssetLogger::CreateSnapshot({Texture("b", 8, 8), Texture("a", 8, 8), Texture("c", 8, 8)}, 0, 0);
    ASSERT_EQ(snapshot._textureInfos.size(), 3u);
    EXPECT_EQ(snapshot._textureInfos[0]->_name, "b");
    EXPECT_EQ(snapshot._textureInfos[1]->_name, "a");
    EXPECT_EQ(snapshot._textureInfos[2]->_name, "c");
    // A null texture gives an empty format.
    EXPECT_EQ(AssetLogger::GetTextureFormat(nullptr), "");
}

}  // namespace
