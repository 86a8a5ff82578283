// A chapter's map is one landscape stacked once for every ten levels, so that its foot must join the top of the
// landscape below with no seam: the ground, the path and its rim run on across the join.
#include "platform/files/folders.h"
#include "platform/graphics/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// How far apart, channel by channel, the picture's top row and its bottom row are, on average.
double RowsApart(const Image& image) {
    long total = 0;
    for (int x = 0; x < image.width; ++x)
        for (int channel = 0; channel < 3; ++channel)
            total += std::abs(image.Pixel(x, 0)[channel] - image.Pixel(x, image.height - 1)[channel]);
    return static_cast<double>(total) / (3.0 * image.width);
}

TEST(MapLandscape, EachChaptersLandscapeEndsAtItsTopAsItBeginsAtItsFootAtEveryScale) {
    int maps = 0;
    for (const char* scale : {"0.25", "0.5", "1"}) {
        const std::filesystem::path chapters = Folders::BuiltIn() / "pictures" / scale / "art" / "chapters";
        ASSERT_TRUE(std::filesystem::is_directory(chapters)) << chapters;
        for (const auto& chapter : std::filesystem::directory_iterator(chapters)) {
            const std::filesystem::path file = chapter.path() / "map.png";
            if (!std::filesystem::exists(file)) continue;
            std::string error;
            const auto image = ReadPng(file, &error);
            ASSERT_TRUE(image) << file << ": " << error;
            ++maps;
            // Anti-aliasing may put a path's edge a pixel apart, and one of its faint dots may meet one edge only.
            EXPECT_LT(RowsApart(*image), 3.0) << chapter.path().filename().string() << " at " << scale
                                              << " shows a seam where one landscape meets the next";
        }
    }
    EXPECT_GE(maps, 3 * 5) << "the chapters' maps are not all baked";
}

}  // namespace
