// The snapping scroll view: its padding, position and index arithmetic, the snap to the nearest item, taps that
// bring an item to the centre, and the numeric wheels with the date they make.
#include "platform/graphics/atlas.h"
#include "platform/graphics/pictures.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"
#include "ui/carousels/numeric_scroll_rect.h"

#include <gtest/gtest.h>

namespace {

// Builds views by hand on a canvas of fixed size and moves them on with Step, so that positions
// come out as exact numbers. UiSystem lays out and FramesTest supplies the frames.
class SnappingViews : public FramesTest {
protected:
    SnappingViews() {
        ui.SetFrame(CanvasFrame::Fit(1440, 3040, CanvasOrientation::Portrait));
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }
    // A horizontal view 700 wide over a row of `count` items 200 wide, 20 apart.
    template <typename View = SnappableScrollRect>
    View& Make(int count, bool vertical = false) {
        // The host stays inactive while it is put together, so the view does not start before its
        // content, directions and layout group are set.
        SceneObject& host = canvas.AddChild("View");
        host.SetActive(false);
        host.AddComponent<RectTransform>().Centre(vertical ? Vector2(300, 700) : Vector2(700, 300));
        SceneObject& content = host.AddChild("Content");
        auto& rect = content.AddComponent<RectTransform>();
        // The content stretches across the view and is pinned at its starting edge: the top for a
        // vertical view, the left for a horizontal one. With the pivot on the same edge, it grows
        // away from it as items are added.
        rect.SetAnchors(vertical ? Vector2(0, 1) : Vector2(0, 0), vertical ? Vector2(1, 1) : Vector2(0, 1));
        rect.SetPivot(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        LinearLayoutGroup* layout = nullptr;
        if (vertical)
            layout = &content.AddComponent<VerticalLayoutGroup>();
        else
            layout = &content.AddComponent<HorizontalLayoutGroup>();
        layout->SetSpacing(20);
        // Only the scrolling axis is fitted to the items; the other one keeps the size its anchors
        // give.
        content.AddComponent<ContentSizeFitter>().SetFit(
            vertical ? ContentSizeFitter::Fit::Unconstrained : ContentSizeFitter::Fit::PreferredSize,
            vertical ? ContentSizeFitter::Fit::PreferredSize : ContentSizeFitter::Fit::Unconstrained);
        auto& view = host.AddComponent<View>();
        view.SetContent(&rect);
        view.SetDirections(!vertical, vertical);
        view._layoutGroup = layout;
        // A count of 0 leaves the content empty for the wheels, which make their own items.
        for (int i = 0; i < count; ++i)
            content.AddChild("Item" + std::to_string(i)).AddComponent<RectTransform>().Centre({200, 200});
        host.SetActive(true);
        // One layout is not enough: the items need a size before the view can work out its end
        // padding, and that padding needs a layout of its own.
        Step();
        Step();
        return view;
    }
    // The layout runs first, so that the frame's updates work with current sizes.
    void Step() {
        ui.Layout();
        Frames(1);
    }
    // 60 steps stand for a second, so 0.5 gives 30.
    void Settle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Step();
    }

    TempFolder folder;
    // The order matters: pictures is built from the folder and the atlas, and ui from pictures.
    Atlas atlas;
    Pictures pictures{folder.Path(), atlas};
    UiSystem ui{pictures};
    SceneObject& canvas = SceneObject::Create("Canvas");
};

TEST_F(SnappingViews, PadsItsEndsAndMeasuresItsPlaceInItems) {
    SnappableScrollRect& view = Make(5);
    // (700 - 200) / 2 = 250 on each side, which lets the first and last items reach the centre.
    EXPECT_EQ(view._layoutGroup->GetPadding().left, 250);
    EXPECT_EQ(view._layoutGroup->GetPadding().right, 250);
    view._pIndex(3);
    Step();
    // Items start 200 + 20 = 220 apart, so item 3 is centred at 3 * 220 = 660.
    EXPECT_NEAR(view._pCenteredPos(), 660, 0.5f);
    EXPECT_NEAR(view._pIndexFloatUnclamped(), 3, 0.01f);
    EXPECT_EQ(view._pCenteredItem()->Name(), "Item3");
    // Halves round to even.
    view._pIndexFloatUnclamped(2.5f);
    // Rounding halves up would give 3 here; 3.5 comes to 4 either way.
    EXPECT_EQ(view._pIndex(), 2);
    view._pIndexFloatUnclamped(3.5f);
    EXPECT_EQ(view._pIndex(), 4);
}

TEST_F(SnappingViews, ComesToRestOnTheNearestItemAndReportsIt) {
    SnappableScrollRect& view = Make(5);
    std::vector<int> reported;
    view._OnIndexChanged.Subscribe([&reported](int index) { reported.push_back(index); });
    view._pIndexFloatUnclamped(1.7f);
    // From 1.7 the nearest item is 2. The list ends up holding a single 2, so coming to rest is
    // reported once.
    Settle(0.5);
    EXPECT_NEAR(view._pIndexFloatUnclamped(), 2, 0.01f);
    EXPECT_EQ(reported, std::vector<int>{2});
}

TEST_F(SnappingViews, AShortTapBringsAnItemToTheCentreAndALongerPressIsADrag) {
    SnappableScrollRect& view = Make(5);
    std::vector<int> tapped;
    view._OnItemTapped.Subscribe([&tapped](int index) { tapped.push_back(index); });
    auto* item = view.GetItem(1)->GetComponent<RectTransform>();
    const Vector2 at = item->WorldBounds().Center();
    // Pointer positions are in canvas units while the tap's limit is in screen pixels, so the
    // offsets are converted. This keeps the 19 and 20 below exact whatever the canvas scale.
    const float unitsPerPixel = 1 / ui.Frame().pixelsPerUnit;
    PointerEvent press{.position = at};
    view.OnPointerDown(press);
    PointerEvent drag{.position = at + Vector2(20 * unitsPerPixel, 0)};
    view.OnPointerUp(drag);
    EXPECT_TRUE(tapped.empty()) << "20 pixels is a drag";
    // No frame has run since the first press, so the item is still where it was measured.
    view.OnPointerDown(press);
    PointerEvent tap{.position = at + Vector2(19 * unitsPerPixel, 0)};
    view.OnPointerUp(tap);
    EXPECT_EQ(tapped, std::vector<int>{1});
    Settle(0.5);
    EXPECT_EQ(view._pIndex(), 1);
}

TEST_F(SnappingViews, NumericWheelsAndTheDateTheyMake) {
    // Makes an empty vertical view and gives it a way to create its labels. The content pointer is
    // captured by value, since the wheel keeps the function after this helper has returned.
    auto makeWheel = [this](std::string_view name) -> NumericScrollRect& {
        auto& wheel = Make<NumericScrollRect>(0, true);
        wheel.Object().SetName(std::string(name));
        RectTransform* content = wheel.Content();
        wheel._makeItem = [content]() -> Label& {
            SceneObject& item = content->Object().AddChild("Item");
            item.AddComponent<RectTransform>().Centre({200, 100});
            return item.AddComponent<Label>("");
        };
        return wheel;
    };
    NumericScrollRect& month = makeWheel("Month");
    month.SetOptions(1, 12, false, true, false);
    // Twelve months and one blank entry.
    EXPECT_EQ(month._pItems().size(), 13u);
    Step();
    month.SetBlank();
    Step();
    EXPECT_EQ(month._pValue(), 0);
    EXPECT_FALSE(month._pIsSettledOnValidValue());
    // Starts collecting just before the refused call, so that its error is the only one counted.
    LogLines log;
    month.SetOptions(5, 5, false, false, false);
    EXPECT_EQ(month._pItems().size(), 13u) << "an empty range keeps the old items";
    EXPECT_EQ(log.errors.size(), 1u);

    NumericScrollRect& day = makeWheel("Day");
    NumericScrollRect& year = makeWheel("Year");
    // The clock must be set before OnRegisterScreen, which fills the year wheel from the current
    // date: in 2026 the latest year offered is 2025.
    clock->SetUtc(*DateTime::FromCivil(2026, 6, 1));
    DateOfBirthEntry entry;
    entry._day = &day;
    entry._month = &month;
    entry._year = &year;
    entry.OnRegisterScreen();
    EXPECT_EQ(year._pItems()[1]->Text(), "2025") << "the latest year first";
    EXPECT_EQ(year._pItems().back()->Text(), "1900");
    Step();
    EXPECT_FALSE(entry._pValue().has_value());
    // The new items' padding takes a second layout, and the wheels come to rest.
    Settle(0.5);
    // There is no 31 February, so the date falls back to the month's last day, which is the 29th
    // because 2024 is a leap year.
    day._pValue(31);
    month._pValue(2);
    year._pValue(2024);
    Step();
    // Stops here if there is no date, because the next line reads the optional.
    ASSERT_TRUE(entry._pValue().has_value());
    EXPECT_EQ(*entry._pValue(), *DateTime::FromCivil(2024, 2, 29));
}

}  // namespace
