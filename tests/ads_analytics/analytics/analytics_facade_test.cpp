/*
 * Follows custom events from the static send call, through the queue, to the adapters made by the
 * fixture. Events sent before start-up has finished are held; the queue can be saved to the store,
 * loaded in the next run and sent in order. Other tests cover how global data reaches each
 * adapter, the limit on waiting for an adapter, consent, and a facade that is switched off.
 */
#include "analytics_fixture.h"

TEST_F(AnalyticsTest, EventsOfARunThatClosedEarlyAreSentInTheNextRun) {
    // No facade exists yet, so both events are held.
    AnalyticsFacade::SendOrQueueCustomEvent("Session_Start", {{"Session_Count", 3}, {"Ratio", 0.25f}});
    AnalyticsFacade::SendOrQueueCustomEvent("Tutorial", {{"Done", true}, {"Missing", AnalyticsValue()}});
    AnalyticsFacade::_pCustomEventQueue().SaveQueue();
    // Each value is stored as text beside its .NET type name, so it can be read back in the same
    // kind. A null is stored as its key alone.
    EXPECT_EQ(
        store.GetString(kKey),
        R"({"events":[{"id":"Session_Start","data":[{"key":"Session_Count","type":"System.Int32","value":"3"},)"
        R"({"key":"Ratio","type":"System.Single","value":"0.25"}]},)"
        R"({"id":"Tutorial","data":[{"key":"Done","type":"System.Boolean","value":"True"},{"key":"Missing"}]}]})");
    // Saving also empties the queue in memory.
    EXPECT_EQ(AnalyticsFacade::_pCustomEventQueue()._pCount(), 0);

    AnalyticsFacade::ResetStatics();  // the next run
    AnalyticsFacade::_pCustomEventQueue().LoadQueue();
    // Loading removes the stored text, so the same events are not loaded again by a later run.
    EXPECT_FALSE(store.HasKey(kKey));
    AnalyticsFacade& facade = MakeFacade({EGlobalDataHandling::NONE});
    EXPECT_EQ(FinishStartUp(facade), 2);  // one held event a frame
    ASSERT_EQ(systems[0]->events.size(), 2u);
    EXPECT_EQ(systems[0]->events[0].first, "Session_Start");
    EXPECT_EQ(systems[0]->events[0].second, (AnalyticsEventData{{"Session_Count", 3}, {"Ratio", 0.25f}}));
    EXPECT_EQ(systems[0]->events[1].second, (AnalyticsEventData{{"Done", true}, {"Missing", AnalyticsValue()}}));
}

TEST_F(AnalyticsTest, StoredEntriesOfUnknownTypesOrBadTextAreDropped) {
    // The bad number "abc" and the unsupported type cost only their own pairs; "f" and "t"
    // survive. The entries with no id or a numeric id are dropped whole, which leaves one event.
    store.SetString(kKey,
                    R"({"events":[{"id":"A","system":"Nobody","data":[)"
                    R"({"key":"n","type":"System.Int32","value":"abc"},{"key":"p","type":"System.IntPtr","value":"1"},)"
                    R"({"key":"f","type":"System.Single","value":"1.5"},{"key":"t","type":"System.String"}]},)"
                    R"({"data":[]},{"id":7}]})");
    AnalyticsFacade::_pCustomEventQueue().LoadQueue();
    ASSERT_EQ(AnalyticsFacade::_pCustomEventQueue()._pCount(), 1);
    AnalyticsFacade& facade = MakeFacade({EGlobalDataHandling::NONE});
    FinishStartUp(facade);
    // Meant for an adapter nobody has: it goes to the main ones.
    ASSERT_EQ(systems[0]->events.size(), 1u);
    EXPECT_EQ(systems[0]->events[0].second, (AnalyticsEventData{{"f", 1.5f}, {"t", AnalyticsValue()}}));

    // The first text is not JSON, and the second is valid JSON but not an object.
    for (const char* text : {"{not json", "[1,2]"}) {
        store.SetString(kKey, text);
        AnalyticsFacade::_pCustomEventQueue().LoadQueue();
        EXPECT_EQ(store.GetString(kKey), text);  // kept for the next save to overwrite
    }
    // One warning for each unreadable text; the entries dropped earlier gave none.
    EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(AnalyticsTest, GlobalDataReachesEachAdapterAsItAsks) {
    // Set before any facade exists, yet delivered to the adapters during start-up.
    AnalyticsFacade::SetGlobalData("REMOTE_CONFIG_ID", std::string("b"));
    AnalyticsFacade& facade = MakeFacade({EGlobalDataHandling::NONE, EGlobalDataHandling::SET_ONE,
                                          EGlobalDataHandling::SET_ALL, EGlobalDataHandling::REQUEST});
    FinishStartUp(facade);
    EXPECT_EQ(systems[1]->pushed, (AnalyticsEventData{{"REMOTE_CONFIG_ID", "b"}}));
    EXPECT_EQ(systems[3]->pushed, AnalyticsEventData());

    AnalyticsFacade::SendOrQueueCustomEvent("Level", {{"REMOTE_CONFIG_ID", "event"}, {"Level", 4}});
    // An adapter with NONE gets global data merged into its events, and the global value wins: "b"
    // replaces the event's own "event". The other three get the event unchanged.
    EXPECT_EQ(systems[0]->events[0].second, (AnalyticsEventData{{"REMOTE_CONFIG_ID", "b"}, {"Level", 4}}));
    for (int i : {1, 2, 3})
        EXPECT_EQ(systems[i]->events[0].second, (AnalyticsEventData{{"REMOTE_CONFIG_ID", "event"}, {"Level", 4}}));
    EXPECT_EQ(systems[2]->wholePushes, 2);  // at start-up and before the event

    AnalyticsFacade::SetGlobalData("REMOTE_CONFIG_ID", std::string("b"));  // no change, no call
    // Cleared so that the next check sees only the removal.
    systems[1]->pushed = {};
    // A null removes the key from the global data, and the SET_ONE adapter is sent the null so
    // that it can drop the key too.
    AnalyticsFacade::SetGlobalData("REMOTE_CONFIG_ID", AnalyticsValue());
    EXPECT_EQ(systems[1]->pushed, (AnalyticsEventData{{"REMOTE_CONFIG_ID", AnalyticsValue()}}));
    EXPECT_TRUE(AnalyticsFacade::_pGlobalData().Empty());
    AnalyticsFacade::SendOrQueueCustomEvent("Empty");
    EXPECT_EQ(systems[0]->events[1].second, AnalyticsEventData());
}

TEST_F(AnalyticsTest, AnAdapterThatNeverAnswersHoldsStartUpForFourSecondsAtMost) {
    AnalyticsFacade& facade = MakeFacade({EGlobalDataHandling::NONE, EGlobalDataHandling::SET_ONE});
    systems[1]->answersInit = false;
    facade.OnStartInitialising();
    // 3.9 seconds and then 4.1 lie on either side of the four-second limit, with an update after
    // each so the facade can act on it.
    RunSeconds(3.9);
    facade.OnUpdateInitialising();
    EXPECT_FALSE(AnalyticsFacade::_pIsInitialized());
    RunSeconds(0.2);
    facade.OnUpdateInitialising();
    EXPECT_TRUE(AnalyticsFacade::_pIsInitialized());
    EXPECT_EQ(facade._pInitialisationState(), InitialisationState::FINISHED);
}

TEST_F(AnalyticsTest, HeldEventsAreSpacedAndFailuresCounted) {
    for (const char* id : {"A", "B", "C"}) AnalyticsFacade::SendOrQueueCustomEvent(id);
    AnalyticsFacade& facade =
        MakeFacade({EGlobalDataHandling::NONE, EGlobalDataHandling::NONE, EGlobalDataHandling::NONE});
    facade._queuedEventSpacingSecs = 0.5f;
    systems[0]->accepts = systems[2]->accepts = false;
    int updates = FinishStartUp(facade);
    // The first event leaves at once and two gaps of half a second follow, about 60 frames in all;
    // the range allows for frame rounding.
    EXPECT_GE(updates, 61);
    EXPECT_LE(updates, 63);
    // The first adapter refuses each event, but the second still receives all three.
    EXPECT_EQ(systems[1]->events.size(), 3u);
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_EQ(log.warnings.back(), "[AnalyticsFacade] 2 analytics systems did not process the event: C");
}

TEST_F(AnalyticsTest, ConsentReachesTheAdaptersAndADisabledFacadeDropsEverything) {
    UserTrackingFacade::SetUserConsentGiven();
    AnalyticsFacade& facade = MakeFacade({EGlobalDataHandling::NONE});
    FinishStartUp(facade);
    EXPECT_EQ(systems[0]->consent, true);
    UserTrackingFacade::SetUserConsentDenied();
    // A later change reaches the adapter at once, with no frame in between.
    EXPECT_EQ(systems[0]->consent, false);
    facade.Object().Destroy();
    Frames(1);

    AnalyticsFacade::SendOrQueueCustomEvent("Held");
    // The list still has the adapter of the destroyed facade; clearing it makes index 0 the new
    // one.
    systems.clear();
    AnalyticsFacade& disabled = MakeFacade({EGlobalDataHandling::NONE});
    disabled._disableAnalytics = true;
    FinishStartUp(disabled);
    EXPECT_TRUE(systems[0]->events.empty());
    // The event held before start-up is discarded, not kept for a later facade.
    EXPECT_EQ(AnalyticsFacade::_pCustomEventQueue()._pCount(), 0);
    AnalyticsFacade::SendOrQueueCustomEvent("Dropped");
    EXPECT_EQ(AnalyticsFacade::_pCustomEventQueue()._pCount(), 0);
}
