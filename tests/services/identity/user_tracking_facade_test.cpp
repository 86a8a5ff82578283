/*
 * Checks how the facade settles on a user ID and a consent state and keeps both in the settings
 * store. The facade is static and reaches the store through PlayerPrefsFacade, so the fixture
 * attaches a store before the first call, and tests plant raw keys in it to imitate earlier runs.
 * The ID is held as a text beside a numeric type, and the type decides how a read proceeds.
 * Subscribers count the change events, while the captured log shows which refusals are reported.
 */
#include "services/identity/user_tracking_facade.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

using Consent = UserTrackingFacade::EUserConsentState;

// Each test runs in a process of its own, so the facade reads the store afresh.
class UserTrackingTest : public ::testing::Test {
protected:
    UserTrackingTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
    }
    // Detaches the store while it still exists, because members are destroyed after this body has
    // run.
    ~UserTrackingTest() override { PlayerPrefsFacade::AttachStore(nullptr); }
    SettingsStore store;
    LogLines log;
};

TEST_F(UserTrackingTest, AFreshInstallMakesOneGuidAndKeepsIt) {
    int changes = 0;
    UserTrackingFacade::_OnUserIDChanged().Subscribe([&] { ++changes; });
    std::optional<std::string> id = UserTrackingFacade::_pUserID();
    ASSERT_TRUE(id);
    ASSERT_EQ(id->size(), 36u);
    for (size_t i = 0; i < id->size(); ++i) {
        const char c = (*id)[i];
        // The dashes split the 36 characters into groups of 8, 4, 4, 4 and 12.
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(c, '-') << *id;
        else
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << *id;
    }
    // Index 14 opens the third group, where a GUID carries its version; 4 marks a random one.
    EXPECT_EQ((*id)[14], '4');
    EXPECT_NE(*id, UserTrackingFacade::EMPTY_GUID());
    EXPECT_EQ(store.GetString("UTF_UIDC"), *id);
    EXPECT_EQ(store.GetInt("UTF_UIDT"), 2);
    // The first read creates the ID and raises the event. The second read returns the stored ID
    // and raises nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(UserTrackingFacade::_pUserID(), id);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(UserTrackingTest, AnIdStoredWithoutATypeIsTakenOver) {
    store.SetString("UTF_UIDC", "device-123");
    int changes = 0;
    UserTrackingFacade::_OnUserIDChanged().Subscribe([&] { ++changes; });
    EXPECT_EQ(UserTrackingFacade::_pUserID(), "device-123");
    // An ID found without a type is kept as it is and marked with type 3. Its value did not
    // change, so no event is raised.
    EXPECT_EQ(store.GetInt("UTF_UIDT"), 3);
    EXPECT_EQ(changes, 0);
}

TEST_F(UserTrackingTest, AnAppSpecificTypeWithoutAnIdGivesNoneQuietly) {
    store.SetInt("UTF_UIDT", 1);
    EXPECT_FALSE(UserTrackingFacade::_pUserID());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(UserTrackingTest, AnUnusableTypeFailsOnEveryRead) {
    store.SetInt("UTF_UIDT", 9);
    EXPECT_FALSE(UserTrackingFacade::_pUserID());
    EXPECT_FALSE(UserTrackingFacade::_pUserID());
    // A failed read is not remembered: each of the two calls looks at the type again and logs its
    // own error.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[1], "[UserTrackingFacade] TryGetUserID: Unexpected user ID type: 9");
}

TEST_F(UserTrackingTest, TheIdfaTypeIsNeverAvailableHere) {
    store.SetInt("UTF_UIDT", 4);
    EXPECT_FALSE(UserTrackingFacade::_pUserID());
    EXPECT_EQ(log.errors.back(), "[UserTrackingFacade] TryGetiOSIDFAUserID: Can't use IDFA on this platform");
}

TEST_F(UserTrackingTest, AnAppSpecificIdReplacesTheInstallsOwn) {
    // Reading first makes the install's GUID before the subscription, so its event is not counted
    // below.
    const std::string guid = *UserTrackingFacade::_pUserID();
    int changes = 0;
    UserTrackingFacade::_OnUserIDChanged().Subscribe([&] { ++changes; });
    UserTrackingFacade::_pUserID("");
    EXPECT_EQ(log.errors.back(), "[UserTrackingFacade] SetAppSpecificUserID: Null or empty user ID");
    EXPECT_EQ(UserTrackingFacade::_pUserID(), guid);
    UserTrackingFacade::_pUserID("player-7");
    // Replacing an ID of another type is warned about but still carried out, unlike the empty ID
    // above, which leaves the GUID in place.
    EXPECT_EQ(log.warnings.back(), "[UserTrackingFacade] SetAppSpecificUserID: User ID type already set: VORN_GUID");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(UserTrackingFacade::_pUserID(), "player-7");
    EXPECT_EQ(store.GetInt("UTF_UIDT"), 1);
}

TEST_F(UserTrackingTest, ConsentChangesAreStoredAndRaisedOnce) {
    int changes = 0;
    UserTrackingFacade::_OnUserConsentStateChanged().Subscribe([&] { ++changes; });
    EXPECT_FALSE(UserTrackingFacade::_pIsUserConsentDetermined());
    UserTrackingFacade::SetUserConsentDenied();
    // Setting the state it already has raises no second event; the reset below is a real change
    // and does.
    UserTrackingFacade::SetUserConsentDenied();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(UserTrackingFacade::_pIsUserConsentDenied());
    EXPECT_EQ(store.GetInt("UTF_UCS"), 2);
    UserTrackingFacade::ResetUserConsent();
    EXPECT_EQ(changes, 2);

    EXPECT_FALSE(UserConsentStateExtensions::ToBool(Consent::NOT_DETERMINED));
    EXPECT_EQ(UserConsentStateExtensions::ToBool(Consent::CONSENT_GIVEN), true);
    EXPECT_EQ(UserConsentStateExtensions::ToBool(Consent::CONSENT_DENIED), false);
    EXPECT_TRUE(UserConsentStateExtensions::IsConsentDetermined(Consent::CONSENT_DENIED));
    // 7 matches none of the three states, yet it counts as determined.
    EXPECT_TRUE(UserConsentStateExtensions::IsConsentDetermined(static_cast<Consent>(7)));
    EXPECT_FALSE(UserTrackingFacade::IsUserSubjectToDataProtectionLaw(UserTrackingFacade::EDataProtectionLaw::CCPA));
    EXPECT_TRUE(UserTrackingFacade::IsUserSubjectToDataProtectionLaw(UserTrackingFacade::EDataProtectionLaw::GDPR));
}

TEST_F(UserTrackingTest, StoredConsentIsReadBack) {
    store.SetInt("UTF_UCS", 1);
    EXPECT_TRUE(UserTrackingFacade::_pIsUserConsentGiven());
}
