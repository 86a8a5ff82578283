/*
 * Checks the helpers that put pictures on screen: purchase buttons that show a cost, textures
 * given directly or by name, and solid colours made on request. The fixture builds a user
 * interface without a window and adds two small pictures under known names, so lookups by name
 * have something to find. Widgets are then read back to see which picture, text and enabled state
 * the helper left on them.
 */
#include "core/device_helpers/purchase_cost.h"
#include "core/device_helpers/resource_loaded_texture.h"
#include "core/utilities/utils.h"

#include "platform/base/log.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/ui_system.h"
#include "support/frames.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// A user interface with no window and two pictures made at run time.
class PicturesTest : public FramesTest {
protected:
    // Runs after the members below are built, so the picture store is ready when the two ids are
    // filled in.
    PicturesTest() {
        coin = pictures.Add("icons/coin", Image(4, 4));
        gem = pictures.Add("icons/gem", Image(4, 4));
    }
    TempFolder folder;
    // The order of these members matters: the pictures use the folder and the atlas, and the
    // interface uses the pictures. They are destroyed in reverse, so users go before what they
    // use.
    Atlas atlas;
    Pictures pictures{folder.Path(), atlas};
    UiSystem ui{pictures};
    PictureId coin, gem;
};

TEST_F(PicturesTest, PurchaseButtonsShowTheirCost) {
    using EType = PurchaseCost::EType;
    SceneObject& button = SceneObject::Create("Buy");
    auto& icon = button.AddChild("Icon").AddComponent<Picture>();
    auto& badge = button.AddChild("Badge").AddComponent<Picture>();
    auto& text = button.AddChild("Cost").AddComponent<Label>();
    // Names are matched to icons by position. The soft currency has one name for two icons, so the
    // second icon is switched off.
    const PurchaseCost::ButtonSprites sprites = {{EType::SOFT_CURRENCY, {"icons/coin"}},
                                                 {EType::HARD_CURRENCY, {"icons/gem", "icons/coin"}}};

    PurchaseCost::SetupPurchaseButtonHelper({&icon, &badge}, sprites, &text, {EType::SOFT_CURRENCY, 50});
    EXPECT_EQ(icon.PictureName(), "icons/coin");
    EXPECT_TRUE(icon.IsEnabled());
    EXPECT_FALSE(badge.IsEnabled());  // no picture for it
    EXPECT_EQ(text.Text(), "50");

    // The same widgets are used again, so this also shows that an icon switched off by an earlier
    // call is switched on again.
    PurchaseCost::SetupPurchaseButtonHelper({&icon, &badge}, sprites, &text, {EType::HARD_CURRENCY, 5});
    EXPECT_EQ(icon.PictureName(), "icons/gem");
    EXPECT_TRUE(badge.IsEnabled());
    EXPECT_EQ(text.Text(), "5");

    // A null icon is skipped, and the given text takes the place of the amount, which is 0 for an
    // ad.
    PurchaseCost::SetupPurchaseButtonHelper({&icon, nullptr}, sprites, &text, {EType::REWARD_VIDEO_AD, 0, "rv"},
                                            "Watch");
    EXPECT_FALSE(icon.IsEnabled());  // no pictures at all for ads
    EXPECT_EQ(text.Text(), "Watch");

    std::vector<std::string> errors;
    const int id = Log::AddListener([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
    // A cost of no kind clears the label left over from the call before and logs one error instead
    // of throwing.
    PurchaseCost::SetupPurchaseButtonHelper({}, sprites, &text, PurchaseCost::NULL_());
    Log::RemoveListener(id);
    EXPECT_EQ(text.Text(), "");
    EXPECT_EQ(errors,
              (std::vector<std::string>{"[PurchaseCost] SetupPurchaseButtonHelper: Unexpected cost type: NULL"}));
}

TEST_F(PicturesTest, TexturesByPictureOrByName) {
    ResourceLoadedTexture given{._preLoadedTexture = gem};
    EXPECT_EQ(given._pTexture(), gem);
    EXPECT_EQ(given.ToString(), "icons/gem");
    ResourceLoadedTexture named{._resourcePath = "icons/coin"};
    // The name leads to the same id that was returned when the picture was added, not to a second
    // copy.
    EXPECT_EQ(named._pTexture(), coin);
    EXPECT_TRUE(named._pIsValid());
    EXPECT_EQ(named.ToString(), "icons/coin");
    // An unknown name gives an empty id, so callers have to test for None.
    ResourceLoadedTexture missing{._resourcePath = "icons/none"};
    EXPECT_TRUE(missing._pTexture().None());
    EXPECT_FALSE(ResourceLoadedTexture{}._pIsValid());
}

TEST_F(PicturesTest, SolidColourPictures) {
    const PictureId red = Utils::GetSolidTexture(Color(1, 0, 0, 1), 2, 3);
    ASSERT_FALSE(red.None());
    EXPECT_EQ(pictures.Size(red), Vector2(2, 3));
    // A side of 0 has no pixels to fill, so an empty id comes back.
    EXPECT_TRUE(Utils::GetSolidTexture(Color(1, 0, 0, 1), 0, 3).None());
}

}  // namespace
