// Words drawn in colours the shipped content chooses read clearly on what they stand on: a phrase's words take its
// chat style's stroke colour on its bubble's fill, and a deck's description takes the deck's subtitle colour on the
// sand stage of the popup that sells it; and every chat style shows its own icon.
#include "app/drive/driver.h"
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/shop/screen_popup_soft_purchase_confirm.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "support/temp_folder.h"
#include "ui/frame/ui_data.h"
#include "ui/theme/palette.h"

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

TEST(WordsOnColour, TheContrastMeasureTellsReadableFromUnreadable) {
    EXPECT_NEAR(Contrast(Color::White(), Color(0, 0, 0, 1)), 21, 0.01);
    // Dark gold words on a yellow bubble, as the styles once were.
    EXPECT_LT(Contrast(Color::Bytes(0xFF, 0xC6, 0x3A), Color::Bytes(0xD6, 0x95, 0x0F)), 2);
}

// A game of its own in a folder of its own, for the tests that read how the shipped content looks in it.
class ShippedLook : public testing::Test {
protected:
    ShippedLook() : driver(Options()) {}

    AppOptions Options() const {
        AppOptions options;
        options.data = folder.Path();
        return options;
    }

    TempFolder folder;
    Driver driver;
};
using ChatStyleLook = ShippedLook;
using DeckLook = ShippedLook;

TEST_F(ChatStyleLook, EveryStyleReadsClearlyAndShowsItsOwnIcon) {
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

TEST_F(DeckLook, EveryDecksDescriptionReadsClearlyOnThePurchasePopupsStage) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    ASSERT_EQ(driver.Command("show ScreenPopupSoftPurchaseConfirm_Deck").substr(0, 11), R"({"ok":true})");
    auto* popup = ScreenPopupSoftPurchaseConfirm::_pInstance();
    ASSERT_TRUE(popup);
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(collections);
    int decks = 0;
    for (const CollectableDeck& deck : collections->_pDecks()->_pItems()) {
        popup->Configure(deck, std::nullopt, {}, eSpendCoinsPlacement::SHOP);
        driver.RunSeconds(0.1);
        const SceneObject* subtitle = popup->Object().Find("Popup/Panel/Body/Lines/Item/Deck/Subtitle");
        ASSERT_TRUE(subtitle && subtitle->IsActiveInHierarchy()) << deck._pId();
        const Label* words = subtitle->GetComponent<Label>();
        ASSERT_TRUE(words);
        EXPECT_FALSE(words->Text().empty()) << deck._pId();
        EXPECT_GE(Contrast(words->Style().color, theme::kSand), 4.5)
            << deck._pId() << ": its description is hard to read on the popup's sand";
        ++decks;
    }
    EXPECT_GE(decks, 10);
}

}  // namespace
