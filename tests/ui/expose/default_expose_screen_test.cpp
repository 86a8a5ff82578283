/*
 * Checks the screen that lists the exposed members of registered root objects. Roots are added by
 * name, and showing the screen expands them into a flat list of entries, one for each value or
 * list element. The rows are then filled from that list by index, either directly by the test or
 * through a pooled scrolling list. Leaving the screen empties the entries again.
 */
#include "ui/expose/default_expose_screen.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/screen_fixture.h"

#include <gtest/gtest.h>

namespace {

// Gives three entries: _speed, _steps[0] and _steps[1]. Describe marks both fields with the
// attribute that exposes them.
struct Tuning {
    int _speed = 5;
    std::vector<int> _steps{1, 2};
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("_speed", &Tuning::_speed).Attribute(ExposeAttribute());
        type.Field("_steps", &Tuning::_steps).Attribute(ExposeAttribute());
    }
};

class ExposeScreenTest : public ScreensTest {};

TEST_F(ExposeScreenTest, ListsTheRootsMembersOnEveryShowAndDropsThemOnExit) {
    auto& screen = MakeScreen<DefaultExposeScreen>("Expose");
    EXPECT_EQ(DefaultExposeScreen::_pInstance(), &screen);
    Tuning first, second, other;
    // Three calls but two roots: the second "Tuning" takes over the place of the first. The boxes
    // refer to the locals by address, so those must live as long as the screen uses them.
    screen.AddRootObject("Tuning", Boxed::Ref(first));
    screen.AddRootObject("Other", Boxed::Ref(other));
    screen.AddRootObject("Tuning", Boxed::Ref(second));
    ASSERT_EQ(screen._pRootObjects().size(), 2u);
    EXPECT_EQ(screen._pRootObjects()[0]._object.Address(), &second) << "replaced in its place";
    screen.RemoveRootObject("Other");
    // Removing an unknown name does nothing.
    screen.RemoveRootObject("Missing");

    Main().ShowScreen(&screen, false, true);
    Frames(1);
    ASSERT_EQ(screen._pElementCount(), 3) << "the value and both elements, every list expanded";
    EXPECT_EQ(screen._pEntries()[2]._fieldData->_pDataPath()._pFullPath(), "_steps[1]");

    auto& row = SceneObject::Create("Row");
    auto& entry = row.AddComponent<ExposeScreenEntryUI>();
    entry._name = &row.AddChild("Name").AddComponent<Label>("");
    // Called as a list would call it, on a row made by hand; the label joins the root's name and
    // the member's path.
    screen.InitialiseElementUI(row, 0);
    EXPECT_EQ(entry._name->Text(), "Tuning._speed");
    screen.UninitialiseElementUI(row, 0);
    EXPECT_EQ(entry._name->Text(), "");

    screen.AddRootObject("Late", Boxed::Ref(other));
    EXPECT_EQ(screen._pElementCount(), 3) << "roots added while showing wait for the next show";
    screen.OnClosePressed();
    Frames(1);
    EXPECT_EQ(screen._pElementCount(), 0);
}

TEST_F(ExposeScreenTest, ItsListFillsARowForEveryEntryWhenItShows) {
    // The list refers to its row by template name, so the template is registered before the list
    // becomes active.
    Templates::Register("ExposeRow", [](SceneObject& root) {
        root.AddComponent<RectTransform>().Centre({100, 20});
        root.AddComponent<ExposeScreenEntryUI>()._name = &root.AddChild("Name").AddComponent<Label>("");
    });
    auto& screen = MakeScreen<DefaultExposeScreen>("Expose");
    SceneObject& host = screen.Object().AddChild("List");
    host.SetActive(false);
    host.AddComponent<RectTransform>();
    auto& list = host.AddComponent<VerticalScrollingPooledList>();
    list._owner = Ref<Tracked>(&screen);
    list._listElementUITemplate = "ExposeRow";
    // The pool is larger than the three entries, so the names below also show that unused rows are
    // not counted as active.
    list._listElementUIPoolSize = 8;
    host.SetActive(true);
    // The link goes both ways: the list has the screen as its owner, and the screen holds the
    // list.
    screen._list = Ref<ScrollingPooledListBase>(&list);
    Tuning tuning;
    screen.AddRootObject("Tuning", Boxed::Ref(tuning));

    Main().ShowScreen(&screen, false, true);
    Frames(1);
    std::vector<std::string> names;
    list.ForEachActiveElement(
        [&names](SceneObject& row, int) { names.push_back(row.GetComponent<ExposeScreenEntryUI>()->_name->Text()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Tuning._speed", "Tuning._steps[0]", "Tuning._steps[1]"}));
}

}  // namespace
