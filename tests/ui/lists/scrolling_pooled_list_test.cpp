// Pooled scrolling lists: which elements hold a view as the content scrolls and the data changes, where the views
// sit, and the structure a list builds for itself.
#include "ui/lists/scrolling_pooled_list_base.h"

#include "platform/graphics/atlas.h"
#include "platform/graphics/pictures.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_system.h"
#include "support/frames.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Counts its elements and writes down every fill ("+3") and release ("-3").
struct Rows : Component, ScrollingPooledListBase::IOwner {
    // Tests change this directly. The list does not hear of it until they call
    // OnElementCountChanged.
    int count = 100;
    std::vector<std::string> log;
    int _pElementCount() const override { return count; }
    void InitialiseElementUI(SceneObject& view, int index) override {
        log.push_back("+" + std::to_string(index));
        // The name records which element the view was last filled for; Live checks it, and other
        // tests find views by it.
        view.SetName("Row" + std::to_string(index));
    }
    // The view keeps its old name after release, so a name alone does not prove that a view is in
    // use.
    void UninitialiseElementUI(SceneObject&, int index) override { log.push_back("-" + std::to_string(index)); }
};

// Defaults shared by the tests, which name just the fields they change. Designated initialisers
// must follow the order of declaration, so moving a field can break the calls.
struct Settings {
    int rows = 100;
    int poolSize = 12;
    float viewport = 500;
    int allocPadding = 1;
    ScrollingPooledListBase::Padding padding{};
    const char* rowTemplate = "ListRow";
    bool owned = true;
};

class PooledList : public FramesTest {
protected:
    PooledList() {
        ui.SetFrame(CanvasFrame::Fit(1440, 3040, CanvasOrientation::Portrait));
        // The lists take their element size from the template: this row is 100 high, and 600 wide
        // when a list runs sideways.
        Templates::Register("ListRow",
                            [](SceneObject& root) { root.AddComponent<RectTransform>().Centre({600, 100}); });
        // The same size as the plain row but with a canvas of its own, which the list switches on
        // and off in place of the object.
        Templates::Register("CanvasRow", [](SceneObject& root) {
            root.AddComponent<RectTransform>().Centre({600, 100});
            root.AddComponent<Canvas>();
            root.AddComponent<Picture>();
        });
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }

    // Builds a host holding the owner and the list, applies the settings and runs one step, so the
    // first window is already filled when it returns.
    template <typename List = VerticalScrollingPooledList>
    List& Make(const Settings& s) {
        SceneObject& host = canvas.AddChild("List");
        // The list builds its viewport, content and views from the fields below when it is
        // enabled, so the host stays inactive until they are set.
        host.SetActive(false);
        host.AddComponent<RectTransform>().Centre({600, s.viewport});
        rows = &host.AddComponent<Rows>();
        rows->count = s.rows;
        auto& list = host.AddComponent<List>();
        // The reference names the host object, not the Rows component on it; without it the list
        // has no owner even though Rows is there.
        if (s.owned) list._owner = Ref<Tracked>(&host);
        list._listElementUITemplate = s.rowTemplate;
        list._listElementUIPoolSize = s.poolSize;
        // With 100-high rows this makes the pitch, the distance from one row's start to the next,
        // 110.
        list._listElementSpacing = 10;
        list._listElementAllocPadding = s.allocPadding;
        list._listPadding = s.padding;
        list._maskSoftness = 24;
        host.SetActive(true);
        Step();
        return list;
    }
    // A layout, then a frame, as the app runs them.
    void Step() {
        ui.Layout();
        Frames(1);
    }
    // Collects the indices that hold a view and checks on the way that each view is active and was
    // filled for the index reported.
    static std::set<int> Live(const ScrollingPooledListBase& list) {
        std::set<int> live;
        list.ForEachActiveElement([&live](SceneObject& view, int index) {
            EXPECT_TRUE(view.IsActiveInHierarchy());
            EXPECT_EQ(view.Name(), "Row" + std::to_string(index));
            live.insert(index);
        });
        return live;
    }
    static std::set<int> Range(int first, int last) {
        std::set<int> range;
        for (int i = first; i <= last; ++i) range.insert(i);
        return range;
    }
    RectTransform& Content(ScrollingPooledListBase& list) { return *list._pScrollRect()->Content(); }
    // Moves the content directly instead of sending a drag. A positive offset lifts it, bringing
    // later rows into view, and the step lets the list follow.
    void ScrollTo(ScrollingPooledListBase& list, float offset) {
        Content(list).SetAnchoredPosition({0, offset});
        Step();
    }

    // Order matters: pictures needs the folder and the atlas, and ui needs pictures, so they are
    // declared in that sequence.
    TempFolder folder;
    Atlas atlas;
    Pictures pictures{folder.Path(), atlas};
    UiSystem ui{pictures};
    SceneObject& canvas = SceneObject::Create("Canvas");
    Rows* rows = nullptr;
};

TEST_F(PooledList, TheWindowFollowsTheScrollWithItsMargin) {
    auto& list = Make({});
    // ceil(500 / 110) + 1 + 2 x 1
    EXPECT_EQ(list._pActiveElementCountTarget(), 8);
    EXPECT_EQ(Live(list), Range(0, 7));
    EXPECT_EQ(rows->log.size(), 8u);
    // The spacing after the last row is dropped: 11000 - 10 = 10990.
    EXPECT_FLOAT_EQ(Content(list).SizeDelta().y, 100 * 110 - 10);

    rows->log.clear();
    ScrollTo(list, 330);
    // Three whole pitches have gone by, 330 / 110 = 3, and the margin keeps one row before that,
    // so the window starts at 2.
    EXPECT_EQ(list._pActiveElementFirst(), 2);
    EXPECT_EQ(Live(list), Range(2, 9));
    // Releases come before fills, so the views freed at one end can serve the new rows at the
    // other.
    EXPECT_EQ(rows->log, (std::vector<std::string>{"-0", "-1", "+8", "+9"}));

    // Within one pitch nothing is touched.
    rows->log.clear();
    // 320 / 110 is 2.91, which rounds up to the same 3 as before, so the first element stays 2 and
    // the owner is not called.
    ScrollTo(list, 320);
    EXPECT_TRUE(rows->log.empty());
}

TEST_F(PooledList, WithoutMarginARowIsReleasedOnceTheScrollPassesAWholePitch) {
    auto& list = Make({.allocPadding = 0});
    // Exactly one pitch gives 1. Half a unit more rounds up to 2 and releases row 1 as well.
    ScrollTo(list, 110);
    EXPECT_EQ(list._pActiveElementFirst(), 1);
    ScrollTo(list, 110.5f);
    EXPECT_EQ(list._pActiveElementFirst(), 2);
    EXPECT_EQ(*Live(list).begin(), 2);
}

TEST_F(PooledList, AnEmptyListMakesNoViewUntilElementsArrive) {
    auto& list = Make({.rows = 0, .padding = {._top = 20, ._bottom = 30}});
    // -1 stands for no window at all, as 0 would mean the first element.
    EXPECT_EQ(list._pActiveElementFirst(), -1);
    EXPECT_TRUE(Live(list).empty());
    EXPECT_TRUE(rows->log.empty());
    // The height formula has no special case for zero rows: one spacing is still taken off the
    // padding, leaving 40.
    EXPECT_FLOAT_EQ(Content(list).SizeDelta().y, 20 + 30 - 10);
    // Neither a reset nor a count notice may call the owner while there is nothing to fill.
    list.FullReset();
    list.OnElementCountChanged();
    EXPECT_TRUE(rows->log.empty());

    rows->count = 3;
    list.OnElementCountChanged();
    EXPECT_EQ(Live(list), Range(0, 2));
    rows->count = 0;
    list.OnElementCountChanged();
    EXPECT_TRUE(Live(list).empty());
    // Three rows fit well inside the window, so the lot is filled at once and, when the count
    // returns to 0, released in index order.
    EXPECT_EQ(rows->log, (std::vector<std::string>{"+0", "+1", "+2", "-0", "-1", "-2"}));
}

TEST_F(PooledList, ACountBelowTheWindowDropsItToTheLastElement) {
    auto& list = Make({});
    ScrollTo(list, 50 * 110);
    // 5500 / 110 = 50, less the margin row, gives 49, and eight views reach to 56.
    EXPECT_EQ(Live(list), Range(49, 56));
    rows->log.clear();
    rows->count = 20;
    list.OnElementCountChanged();
    // The old first element, 49, is past the end, so the window is pulled back to the last valid
    // index, 20 - 1 = 19. No step runs here, so this is the state straight after the call.
    EXPECT_EQ(list._pActiveElementFirst(), 19);
    EXPECT_EQ(Live(list), Range(19, 19));
    EXPECT_EQ(rows->log.size(), 8u + 1);  // every view released, then element 19 filled
    EXPECT_EQ(rows->log.back(), "+19");
}

TEST_F(PooledList, ChangedCountsKeepLiveViewsAndAResetFillsThemAgain) {
    auto& list = Make({});
    rows->log.clear();
    // One more row far below the window: the content grows by a pitch to 11100, but the live views
    // are not filled again.
    rows->count = 101;
    list.OnElementCountChanged();
    EXPECT_TRUE(rows->log.empty());
    EXPECT_FLOAT_EQ(Content(list).SizeDelta().y, 101 * 110 - 10);
    list.FullReset();
    // Counts fills alone, since a reset may log releases too.
    EXPECT_EQ(std::count_if(rows->log.begin(), rows->log.end(), [](auto& e) { return e[0] == '+'; }), 8);
    EXPECT_EQ(Live(list), Range(0, 7));
}

TEST_F(PooledList, AShortPoolServesTheWindowsNewElementsInIndexOrder) {
    auto& list = Make({.poolSize = 5, .viewport = 700, .allocPadding = 0});
    // 700 / 110 rounds up to 7, plus 1 with no margin, so eight views are wanted. The pool has
    // five, and the lowest indices get them.
    EXPECT_EQ(list._pActiveElementCountTarget(), 8);
    EXPECT_EQ(Live(list), Range(0, 4));
    ScrollTo(list, 110);
    // Row 0 gives up its view, and it goes to row 5, the lowest index without one; rows 6 and 7
    // still go without.
    EXPECT_EQ(Live(list), Range(1, 5));
}

TEST_F(PooledList, ViewsSitAtTheirPitchAcrossTheContentLessItsSidePadding) {
    auto& list = Make({.padding = {._left = 12, ._right = 16, ._top = 20}});
    SceneObject* row = canvas.Find("List/ScrollRect/Content/Row2");
    ASSERT_NE(row, nullptr);
    auto& rect = *row->GetComponent<RectTransform>();
    // Anchored along the content's top edge and stretched across it, so the side padding becomes
    // the two x offsets and the width follows the content.
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 12);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -16);
    // Positions run down from the top, hence the minus sign: 20 of padding and two pitches put row
    // 2 at -240.
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, -(20 + 2 * 110));
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 100);
    EXPECT_FLOAT_EQ(list.GetElementPosition(2), -(20 + 2 * 110));
    EXPECT_FLOAT_EQ(list._pListElementSize(), 100);
}

TEST_F(PooledList, AHorizontalListRunsFromTheLeft) {
    // The viewport setting is the host's height, which is across the scroll here; the width along
    // the scroll stays at 600.
    auto& list = Make<HorizontalScrollingPooledList>({.viewport = 100, .padding = {._left = 8}});
    EXPECT_EQ(list._pScrollAxis(), RectTransform::Axis::Horizontal);
    // The template is 600 wide; the host, 600 wide too, shows two columns' worth less spacing.
    EXPECT_FLOAT_EQ(list._pListElementSize(), 600);
    // The pitch is now 600 + 10 = 610, and the left padding takes the place of the top one.
    EXPECT_FLOAT_EQ(list.GetElementPosition(1), 8 + 610);
    EXPECT_FLOAT_EQ(Content(list).SizeDelta().x, 100 * 610 + 8 - 10);
    // Content moves left as a horizontal list advances, so the offset is negative. Two pitches of
    // 610 less the margin element make 1 the first. ScrollTo is not used because it moves the
    // content vertically.
    Content(list).SetAnchoredPosition({-1220, 0});
    Step();
    EXPECT_EQ(list._pActiveElementFirst(), 1);
    SceneObject* column = canvas.Find("List/ScrollRect/Content/Row1");
    ASSERT_NE(column, nullptr);
    EXPECT_FLOAT_EQ(column->GetComponent<RectTransform>()->OffsetMin().x, 8 + 610);
}

TEST_F(PooledList, ItBuildsItsViewportContentAndPool) {
    auto& list = Make({});
    SceneObject* viewport = canvas.Find("List/ScrollRect");
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(viewport->GetComponent<ScrollView>(), list._pScrollRect());
    ASSERT_NE(viewport->GetComponent<RectClip>(), nullptr);
    // The softness is applied along the scroll axis alone: 24 on y, where rows enter and leave,
    // and 0 on x.
    EXPECT_EQ(viewport->GetComponent<RectClip>()->Softness(), Vector2(0, 24));
    EXPECT_EQ(&list._pScrollRect()->Viewport(), viewport->GetComponent<RectTransform>());
    ASSERT_NE(canvas.Find("List/ScrollRect/Content"), nullptr);
    // The views live under the content whether or not they hold an element; eight of these twelve
    // are in use at this point.
    EXPECT_EQ(canvas.Find("List/ScrollRect/Content")->ChildCount(), 12u);  // every view, made at once
    EXPECT_NE(canvas.Find("List/ElementPool"), nullptr);
}

TEST_F(PooledList, ViewsWithACanvasOfTheirOwnAreShownByIt) {
    // Four views for two rows leave two spare, whose hidden state can be examined.
    auto& list = Make({.rows = 2, .poolSize = 4, .rowTemplate = "CanvasRow"});
    SceneObject& content = *canvas.Find("List/ScrollRect/Content");
    int shown = 0;
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        // Spare views stay active as objects; the canvas being enabled or not is what tells them
        // from the shown ones.
        EXPECT_TRUE(content.Child(i).IsActiveSelf());
        shown += content.Child(i).GetComponent<Canvas>()->IsEnabled();
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Live(list).size(), 2u);
    // What a disabled canvas holds is not drawn.
    ui.Layout();
    EXPECT_EQ(ui.GraphicCount(), 1 + 2);  // the content's face and the two shown rows' faces
}

TEST_F(PooledList, WithoutAnOwnerItKeepsNoViews) {
    // The Rows component is still on the host, but the list has not been given it as owner, so its
    // log must stay empty.
    auto& list = Make({.owned = false});
    EXPECT_TRUE(Live(list).empty());
    // Both calls have to do nothing without an owner, as there is no one to ask for a count or to
    // fill a view.
    list.FullReset();
    list.OnElementCountChanged();
    EXPECT_TRUE(rows->log.empty());
}

}  // namespace
