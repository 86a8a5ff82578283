/*
 * Checks what the facade adds above single flows: a bounded pool of popup flows, a rising sort
 * order, a location path built from the open screens, and a registry by name and class. Requests
 * go in through the facade, and the results are read from it, from the screens or from the last
 * logged error. The developer view is tested at the end on the same fixture, since it draws its
 * boxes from the facade's flows.
 */
#include "screen_fixture.h"

#include "platform/widgets/canvas.h"

#include <gtest/gtest.h>

namespace {

TEST_F(ScreensTest, ThePopupPoolBoundsTheOpenPopupsAndIsReused) {
    std::vector<LoggedScreen*> popups;
    for (int i = 0; i < 4; ++i) popups.push_back(&MakeScreen("Popup" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) facade->ShowPopupOverlay(popups[i]);
    // Three popups and the main flow make four; the pool has no flow left for the fourth popup.
    EXPECT_EQ(facade->ActiveFlows().size(), 4u);
    bool shown = false;
    facade->ShowPopupOverlay(popups[3], [&] { shown = true; });
    // A popup refused for want of a flow gets no shown callback, so a caller cannot take it as
    // opened.
    EXPECT_FALSE(shown);
    EXPECT_FALSE(popups[3]->_pIsShowing());
    EXPECT_NE(Log::Errors().back().find("ShowPopupOverlay: Failed to create new flow"), std::string::npos);

    bool ended = false;
    facade->ShowPopupOverlay(popups[0]);  // already showing: only warns
    EXPECT_EQ(facade->ActiveFlows().size(), 4u);
    // Ending one popup hands its flow back, which is what lets the fourth popup open now.
    popups[1]->EndFlow();
    facade->ShowPopupOverlay(popups[3], [&] { shown = true; }, [&] { ended = true; });
    EXPECT_TRUE(shown);
    popups[3]->EndFlow();
    EXPECT_TRUE(ended);
    // The main flow and popups 0 and 2 remain; 1 and 3 have ended.
    EXPECT_EQ(facade->ActiveFlows().size(), 3u);
}

TEST_F(ScreensTest, ThePopupLayerOnlyEverRises) {
    auto& a = MakeScreen("A");
    auto& b = MakeScreen("B");
    facade->ShowPopupOverlay(&a);
    // A is closed before B opens, yet B gets order 1 and not A's 0. The order is not handed back
    // on closing, so whatever is lifted later sorts above anything lifted before.
    a.EndFlow();
    facade->ShowPopupOverlay(&b);
    auto& lifted = SceneObject::Create("Coin", &facadeObject);
    // The object starts without a canvas, so the call has to give it one. It takes the next order
    // from the same counter as the popups, hence 2.
    facade->SetToPopupLayerAndBringToFront(&lifted);
    ASSERT_NE(b.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(a.GetComponent<Canvas>()->SortingOrder(), 0);
    EXPECT_EQ(b.GetComponent<Canvas>()->SortingOrder(), 1);
    Canvas* coin = lifted.GetComponent<Canvas>();
    EXPECT_EQ(coin->SortingOrder(), 2);
    EXPECT_EQ(coin->SortingLayer(), "PopUp");
    EXPECT_TRUE(coin->OverrideSorting());
    // After this reset the canvas is still there to read, but it no longer overrides the sorting.
    facade->ResetCanvasSorting(&lifted, false);
    EXPECT_FALSE(coin->OverrideSorting());
}

TEST_F(ScreensTest, TheLocationAndTheCurrentScreenFollowCompletedTransitions) {
    auto& home = MakeScreen("Home");
    // Two-frame tweens open a gap between asking for Settings and its completion, so the moment
    // the current screen changes can be seen.
    auto& settings = MakeScreen("Settings", 2, 2);
    auto& tip = MakeScreen("Tip");
    tip._pIsLayer(true);
    int locationEvents = 0;
    ScreenFacade::_pOnCurrentLocationChanged().Subscribe(home, [&] { ++locationEvents; });
    facade->ShowNoScreen(false, false);  // the first step raises the location, even when empty
    EXPECT_EQ(locationEvents, 1);
    EXPECT_EQ(facade->_pCurrentLocation(), std::optional<std::string>(""));

    facade->ShowScreen("Home", false, true);
    EXPECT_EQ(facade->_pCurrentLocation(), std::optional<std::string>("Home"));
    facade->ShowPopupOverlay(&settings);
    EXPECT_EQ(facade->_pCurrentScreen(), &home);  // not before the popup's show has completed
    Frames(4);
    EXPECT_EQ(facade->_pCurrentScreen(), &settings);
    // The path is the main flow's screen, a dot, then the popup.
    EXPECT_EQ(facade->_pCurrentLocation(), std::optional<std::string>("Home.Settings"));
    EXPECT_TRUE(facade->IsScreenOnTop(&settings));

    settings.EndFlow();
    Frames(4);
    EXPECT_EQ(facade->_pCurrentScreen(), &home);
    EXPECT_EQ(facade->_pCurrentLocation(), std::optional<std::string>("Home"));
    // The previous location is the path that was just left, popup included.
    EXPECT_EQ(facade->_pPreviousLocation(), std::optional<std::string>("Home.Settings"));

    // A layer opened as a popup is never the current screen nor part of the location.
    facade->ShowPopupOverlay(&tip);
    EXPECT_EQ(facade->_pCurrentScreen(), &home);
    EXPECT_EQ(facade->_pCurrentLocation(), std::optional<std::string>("Home"));

    // An unknown name is reported in the error log, with the name in the message.
    facade->ShowScreen("Nowhere", false, true);
    EXPECT_NE(Log::Errors().back().find("ScreenFacade: Failed to find screen: Nowhere"), std::string::npos);
}

TEST_F(ScreensTest, RegistrationSortsScreensByDepthAndKeepsTheFirstOfAClass) {
    auto& deep = MakeScreen<OtherScreen>("Deep");
    // The depth is set after Deep has been registered, so the ordering below depends on the next
    // registration sorting the screens again.
    deep._pDepth(10);
    auto& shallow = MakeScreen("Shallow");
    EXPECT_LT(shallow.Object().SiblingIndex(), deep.Object().SiblingIndex());
    // The second screen of a class logs an error and does not replace the first as the class's
    // instance, but it is still registered and can be found by name.
    auto& twin = MakeScreen<OtherScreen>("Twin");
    EXPECT_NE(Log::Errors().back().find("[ScreenFacade] Different OtherScreen singleton already registered!"),
              std::string::npos);
    EXPECT_EQ(facade->GetScreenInstance<OtherScreen>(), &deep);
    EXPECT_EQ(facade->FindScreen("Twin"), &twin);
}

}  // namespace

#include "ui/screens/screen_debug.h"

namespace {

TEST_F(ScreensTest, TheDeveloperViewListsEachFlowWithItsHistoryNewestFirst) {
    auto& home = MakeScreen("Home");
    auto& map = MakeScreen("Map");
    auto& popup = MakeScreen("Popup");
    facade->ShowScreen(&home, false, true);
    facade->ShowScreen(&map, false, true);
    facade->ShowPopupOverlay(&popup);
    // The location comes first, then for each flow its title, its current screen and its history.
    // Home was shown before Map, so the main flow lists Map and then Home. The ids are read from
    // the flows because the test does not choose them.
    auto boxes = ScreenFlowDebugView::DebugRender(*facade);
    std::vector<std::string> texts;
    for (const DebugBox& box : boxes) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Map.Popup", "SCREEN FLOW " + std::to_string(Main()._pScreenFlowID()), "Map", "Home",
                         "SCREEN FLOW " + std::to_string(popup._pScreenFlow()->_pScreenFlowID()), "Popup"}));
    EXPECT_FLOAT_EQ(boxes[0].rect.width, 720);
    // Box 4 is the popup flow's title, 180 to the right of 25. Box 1 is the main flow's title,
    // three steps of 25 below 25, so at y = 100.
    EXPECT_FLOAT_EQ(boxes[4].rect.x, 25 + 180);
    EXPECT_FLOAT_EQ(boxes[1].rect.y, 25 + 3 * 25);
}

}  // namespace
