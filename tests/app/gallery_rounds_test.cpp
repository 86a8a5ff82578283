// The gallery's online chaos tables as a player meets them in a match: every one, the first drawn included, names the
// opponent sitting opposite, where a table with no match behind it would show the second player's placeholder.
#include "app/drive/drive_screens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "support/gallery_shape.h"
#include "support/window_shape.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Shape = WindowShape;

class GalleryRounds : public GalleryShapeTest {};

TEST_P(GalleryRounds, EveryChaosTableNamesTheOpponentOppositeThePlayer) {
    Start();
    int tables = 0;
    for (const std::string& entry : DriveScreens::GalleryEntries()) {
        if (entry != "ScreenGame" && !entry.starts_with("ScreenGame_Chaos")) continue;
        Show(entry);
        ScreenBase<>* panels = ScreenFacade::Instance()->FindScreen("ScreenLayerPlayerGamePanels");
        ASSERT_TRUE(panels);
        const SceneObject* name = panels->Object().Find("Player2/Ribbon/Name");
        ASSERT_TRUE(name && name->IsActiveInHierarchy()) << entry << " shows no opponent's name";
        EXPECT_EQ(name->GetComponent<Label>()->Text(), "Ziblie") << entry;
        ++tables;
    }
    EXPECT_GE(tables, 6);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GalleryRounds, testing::Values(Shape{"Phone", 540, 960}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
