// The chat styles as the game ships them: a phrase's words take the style's stroke colour on its bubble's fill, so
// every style must read clearly, and every style shows its own icon.
#include "app/drive/driver.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "support/temp_folder.h"
#include "ui/frame/ui_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The relative luminance of a colour, and the contrast ratio of two, as the common guidance for legible text
// measures them.
double Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ChatStyleLook, TheContrastMeasureTellsReadableFromUnreadable) {
    EXPECT_NEAR(Contrast(Color::White(), Color(0, 0, 0, 1)), 21, 0.01);
    // Dark gold words on a yellow bubble, as the styles once were.
    EXPECT_LT(Contrast(Color::Bytes(0xFF, 0xC6, 0x3A), Color::Bytes(0xD6, 0x95, 0x0F)), 2);
}

TEST(ChatStyleLook, EveryStyleReadsClearlyAndShowsItsOwnIcon) {
    TempFolder folder;
    AppOptions options;
    options.data = folder.Path();
    Driver driver(options);
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(collections);
    std::set<std::string> icons;
    for (const SocialChatStyle& item : collections->_pChatStyles()->_pItems()) {
        const SocialChatStyle* style = &item;
        const UIData::ChatStyleColors colours = style->_pColors();
        EXPECT_EQ(colours._color, style->_color) << style->_pId() << " has a scheme of its own colour";
        EXPECT_EQ(style->_pColorStroke().a, 1);
        EXPECT_EQ(style->_pColorBubbleFill().a, 1);
        EXPECT_GE(Contrast(style->_pColorStroke(), style->_pColorBubbleFill()), 4.5)
            << style->_pId() << ": its words are hard to read on its bubble";
        EXPECT_FALSE(style->_pIcon().empty()) << style->_pId();
        EXPECT_FALSE(style->_pIconStroke().empty()) << style->_pId();
        EXPECT_TRUE(icons.insert(style->_pIcon()).second) << style->_pId() << " shares its icon";
    }
    EXPECT_GE(icons.size(), 10u);
}

}  // namespace
