/*
 * Checks that configuring a sticker from an image definition gives the button sprite's name to the
 * outline picture and the plain sprite's name to the symbol picture, and that the symbol is still
 * updated when the outline is null.
 */
#include "flow/map/map_marker_sticker.h"

#include "content/config/card_set_types.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

class MapMarkerStickerTest : public FramesTest {};

TEST_F(MapMarkerStickerTest, TheOutlineTakesTheSymbolsSilhouetteAndTheSymbolItsPicture) {
    auto& sticker = SceneObject::Create("Sticker").AddComponent<MapMarkerSticker>();
    auto& outline = SceneObject::Create("Outline");
    outline.AddComponent<RectTransform>();
    auto& symbol = SceneObject::Create("Symbol");
    symbol.AddComponent<RectTransform>();
    // The pictures are wired by hand, and before Configure, which is what writes the sprite names
    // into them.
    sticker._outline = &outline.AddComponent<Picture>();
    sticker._symbol = &symbol.AddComponent<Picture>();

    ImageDefinition crab;
    crab._id = "crab";
    crab._sprite = "noto/crab";
    crab._spriteButton = "noto/crab_button";
    sticker.Configure(crab);
    EXPECT_EQ(sticker._outline->PictureName(), "noto/crab_button");
    EXPECT_EQ(sticker._symbol->PictureName(), "noto/crab");

    // A sticker missing one of its pictures still shows the other.
    sticker._outline = nullptr;
    // Its sprite differs from the crab's, so the last check passes only if the second Configure
    // really changed the symbol.
    ImageDefinition fox;
    fox._sprite = "noto/fox";
    fox._spriteButton = "noto/fox_button";
    sticker.Configure(fox);
    EXPECT_EQ(sticker._symbol->PictureName(), "noto/fox");
}

}  // namespace
