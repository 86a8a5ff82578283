// The remote configuration against the real backend serving a folder of files, and against a server that is
// absent, stalls or sends rubbish.
#include "backend/backend.h"
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/base/random.h"
#include "platform/device/reachability.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/http/http.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "services/remote_config/remote_config_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/prefs/player_prefs_utils.h"
#include "support/frames.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// How the local handler answers: Backend passes the request to the real backend, Absent gives an
// error with no status, Stalls never answers, and Rubbish reports success with a body that is not
// JSON.
enum class Server { Backend, Absent, Stalls, Rubbish };

// Runs the facade's start-up on the virtual clock, with its HTTP requests answered in the process.
// The settings store and the folder under root last for the whole test, so a later Run finds what
// an earlier one saved, as a restarted app would; several tests depend on that.
class RemoteConfig : public FramesTest {
protected:
    void SetUp() override {
        std::string error;
        // The app's folders lie under the temporary root, so downloaded copies last from one Run
        // to the next but not into another test.
        ASSERT_TRUE(Folders::Open(root.Path(), error)) << error;
        PlayerPrefsFacade::AttachStore(&store);
        // Not the first launch, so that clean-install rules bite.
        PlayerPrefsUtils::SetBool("FLC_HDFL", true);
        Reachability::Set(true);
        // HTTP is polled once per frame, so requests get on only while a test runs frames.
        engine.AddHook(FramePhase::WebResults, "http", [] { Http::Poll(); });
        // The backend serves what Serve writes and shares the virtual clock. The maximum age of
        // 600 seconds is what the offline test plays against: a copy 300 seconds old is used, one
        // more than an hour old is not.
        backend = Backend::Open({.database = (root / "backend.sqlite").string(),
                                 .configFolder = root / "served",
                                 .configMaxAgeSeconds = 600},
                                *clock);
        ASSERT_TRUE(backend);
        Http::SetLocalHandler([this](const HttpRequest& request, Http::Respond respond) {
            urls.push_back(request.url);
            // Keeping the callback leaves the request open with no answer, so only the client's
            // own time-out can end it.
            if (server == Server::Stalls) return stalled.push_back(std::move(respond));
            HttpResponse response;
            if (server == Server::Absent) {
                response.error = "Connection refused";
            } else if (server == Server::Rubbish) {
                // The status says success, so the body alone can give the answer away as useless.
                response.status = 200;
                response.body = "<html>not json";
            } else {
                const std::string target = request.url.substr(std::string("local://backend").size());
                BackendResponse answer = backend->Handle({.method = request.method, .target = target});
                response.status = answer.status;
                for (const auto& [name, value] : answer.headers) response.headers.emplace_back(name, value);
                response.body = answer.body;
            }
            respond(std::move(response));
        });
        // The version is read from the member at each call, so a test can change appVersion
        // between runs. The build stays at 7, which the last test sets against a minimum of 8.
        RemoteConfigFacade::AppVersionText() = [this] { return appVersion; };
        RemoteConfigFacade::AppBuildText() = [] { return "7"; };
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it is taken away first. The store and
        // the folders stay in place until the frames have been torn down.
        Http::SetLocalHandler({});
        FramesTest::TearDown();
        PlayerPrefsFacade::AttachStore(nullptr);
        Folders::Close();
    }

    void Serve(const std::string& path, const std::string& text) {
        // The path is relative to the served folder. A failed assertion leaves only this helper:
        // the test is marked as failed but carries on.
        ASSERT_TRUE(Files::WriteAtomically(root / "served" / path, text));
    }

    // One run of the start-up job; answers how long it took, or -1 when it did not finish.
    double Run(double limitSeconds = 30) {
        // Only one facade lives at a time. The frame after Destroy lets the removal take effect
        // before the next one is created.
        if (facade) {
            facade->Object().Destroy();
            Frames(1);
        }
        SceneObject& object = SceneObject::Create("RemoteConfig");
        // The object stays inactive until every setting is filled in, so nothing that activation
        // sets off can see a half-configured facade.
        object.SetActive(false);
        facade = &object.AddComponent<RemoteConfigFacade>();
        facade->_clientApiVersion = 1;
        facade->_remoteFilesServerRoot = "local://backend/config/";
        facade->_defaultStreamId = "LIVE";
        facade->_useRemoteConfig = facade->_useRemoteText = true;
        facade->_useSegmentation = true;
        facade->_useStaticConfig = true;
        // The last resort, version 0.9. Every configuration in these tests names its source in
        // "Origin", so Origin() tells which one won.
        facade->_staticConfigJson = R"({"ConfigMajorVersion": 0, "ConfigMinorVersion": 9, "Origin": "built-in"})";
        object.SetActive(true);
        const double started = clock->UtcNow().ToUnixSeconds();
        facade->OnStartInitialising();
        // Counts 60 frames to a second, so the default limit is 1800 frames. The state is looked
        // at before each frame, so a start-up that finishes at once answers 0, not -1.
        for (int frame = 0; frame < int(limitSeconds * 60); ++frame) {
            if (facade->_pInitialisationState() == InitialisationState::FINISHED)
                return clock->UtcNow().ToUnixSeconds() - started;
            Frames(1);
        }
        return -1;
    }

    std::string Origin() const {
        JsonPtr origin = facade->GetConfigDataSection("Origin");
        return origin && origin->IsString() ? origin->String() : "<none>";
    }

    // Version 1 needs app version 100 and version 2 needs 120, so the fixture's default of 110
    // gets version 1. Their configurations are numbered 2.1 and 2.2, with origins "v1" and "v2".
    void ServeTwoVersions() {
        Serve("streams.json", R"({"Streams": [{"StreamID": "LIVE"}]})");
        Serve("versions.json", R"({"Versions": [{"VersionID": 1, "AndroidMinVersion": 100},
                                                {"VersionID": 2, "AndroidMinVersion": 120}]})");
        for (const char* v : {"1", "2"})
            Serve(std::string("versions/v") + v + "/balancing.json",
                  std::string(R"({"ConfigMajorVersion": 2, "ConfigMinorVersion": )") + v +
                      R"(, "APIVersion": 1, "Origin": "v)" + v + "\"}");
    }

    // Declared before the backend and so destroyed after it: the backend lets go of its database
    // while the folder object still exists.
    TempFolder root;
    SettingsStore store;
    std::unique_ptr<Backend> backend;
    Server server = Server::Backend;
    std::vector<Http::Respond> stalled;
    std::vector<std::string> urls;
    std::string appVersion = "110";
    // Belongs to its scene object. It points at the facade of the latest Run and is no longer
    // valid once the next Run destroys that object.
    RemoteConfigFacade* facade = nullptr;
};

TEST_F(RemoteConfig, TheChainPicksTheHighestAllowedVersionFromTheBackend) {
    ServeTwoVersions();
    struct Case {
        const char* appVersion;
        int version;
    };
    // 110 meets only the minimum of 100; 130 meets both, and the higher version wins. "1.3.0" has
    // to come out like 130, so its dots must not cut the number short at 1.
    for (Case c : {Case{"110", 1}, {"130", 2}, {"1.3.0", 2}}) {
        appVersion = c.appVersion;
        ASSERT_GE(Run(), 0) << c.appVersion;
        EXPECT_EQ(facade->_pCurrentVersionId(), c.version) << c.appVersion;
        EXPECT_EQ(Origin(), "v" + std::to_string(c.version)) << c.appVersion;
        EXPECT_TRUE(RemoteConfigFacade::_pIsConfigDataReady());
        // The parts are stream, version, segment and configuration version, as in
        // "LIVE-1-DEFAULT-2.1". No segment index is served here, so the segment reads DEFAULT.
        EXPECT_EQ(facade->BuildFullConfigID(),
                  "LIVE-" + std::to_string(c.version) + "-DEFAULT-2." + std::to_string(c.version));
        // The chosen version is saved for the next run; the fallback of -1 keeps a missing key
        // from passing for a version.
        EXPECT_EQ(PlayerPrefsFacade::GetInt("RCM_VRID", -1), c.version);
    }
}

TEST_F(RemoteConfig, WithNoServerTheStartUpOnlyWaitsForItsTimeOuts) {
    // Nothing has been downloaded before in this test, so there is no earlier copy to fall back on
    // and the built-in configuration must be used each time.
    for (Server kind : {Server::Absent, Server::Stalls, Server::Rubbish}) {
        server = kind;
        const double seconds = Run();
        // Five files, each tried twice on the network with 1.5 s of stall allowed.
        EXPECT_GE(seconds, 0) << int(kind);
        // The ceiling is 17 seconds: ten tries at 1.6 each and one second to spare. Ten full
        // stalls take at least 15, which leaves a narrow window, well inside Run's limit of 30.
        EXPECT_LE(seconds, 5 * 2 * 1.6 + 1) << int(kind);
        if (kind == Server::Stalls) EXPECT_GE(seconds, 5 * 2 * 1.5) << "a stall is waited for";
        EXPECT_TRUE(RemoteConfigFacade::_pIsConfigDataReady()) << int(kind);
        EXPECT_EQ(Origin(), "built-in") << int(kind);
        EXPECT_EQ(facade->BuildFullConfigID(), "LIVE-0-DEFAULT-0.9") << int(kind);
    }
}

TEST_F(RemoteConfig, ARubbishDownloadLeavesTheLastGoodCopy) {
    ServeTwoVersions();
    ASSERT_GE(Run(), 0);
    ASSERT_EQ(Origin(), "v1");
    server = Server::Rubbish;
    // The copies from the first run are still on disk. Had the rubbish replaced them, the origin
    // would be "built-in"; the version staying at 1 shows that the version index survived as well.
    ASSERT_GE(Run(), 0);
    EXPECT_EQ(Origin(), "v1");
    EXPECT_EQ(facade->_pCurrentVersionId(), 1);
}

TEST_F(RemoteConfig, OfflineACopyIsUsedOnlyWhileFresh) {
    ServeTwoVersions();
    ASSERT_GE(Run(), 0);
    // The backend would still answer if it were asked; only the reachability flag makes this an
    // offline run.
    Reachability::Set(false);
    clock->Advance(300);
    ASSERT_GE(Run(), 0);
    EXPECT_EQ(Origin(), "v1");
    // Adds to the 300 seconds already passed, so the copy is now at least 3900 seconds old against
    // a limit of 600.
    clock->Advance(3600);
    ASSERT_GE(Run(), 0);
    EXPECT_EQ(Origin(), "built-in");
}

TEST_F(RemoteConfig, TheSavedSegmentStaysUntilTheVersionChanges) {
    ServeTwoVersions();
    // B can only be kept, never drawn: it is for clean installs.
    for (const char* v : {"1", "2"})
        Serve(std::string("versions/v") + v + "/segments.json",
              R"({"TestName": "T", "Segments": [{"SegmentID": "A", "Chance": 1},
                                                {"SegmentID": "B", "CleanInstallOnly": true}]})");
    // A segment has its own configuration below its version's folder, and it is used in place of
    // the version's general one, whose origin is plain "v1".
    Serve("versions/v1/segments/B/balancing.json", R"({"APIVersion": 1, "Origin": "v1 B"})");
    // Must equal the version that app version 110 leads to. With another number saved, the run
    // would count as a version change and B would be dropped at once.
    PlayerPrefsFacade::SetInt("RCM_VRID", 1);
    PlayerPrefsFacade::SetString("RCM_SID", "B");
    ASSERT_GE(Run(), 0);
    EXPECT_EQ(facade->_pCurrentSegmentId(), "B");
    EXPECT_EQ(Origin(), "v1 B");
    EXPECT_EQ(PlayerPrefsFacade::GetString("RCM_SID"), "B");

    // Now version 2 is picked while 1 is saved. That change forgets B, and the new draw can only
    // give A.
    appVersion = "130";
    ASSERT_GE(Run(), 0);
    EXPECT_EQ(facade->_pCurrentVersionId(), 2);
    EXPECT_EQ(facade->_pCurrentSegmentId(), "A");
    EXPECT_EQ(PlayerPrefsFacade::GetString("RCM_SID"), "A");
}

TEST_F(RemoteConfig, AStreamTheIndexLacksDoesNotForgetTheSegmentAtEveryRun) {
    // The default stream is not in the index: this device has no stream, and that is no change at the next run.
    Serve("streams.json", R"({"Streams": [{"StreamID": "BETA"}]})");
    // With no versions listed, the segment index is read from the top of the served folder instead
    // of a version's folder.
    Serve("versions.json", R"({"Versions": []})");
    Serve("segments.json", R"({"Segments": [{"SegmentID": "A", "Chance": 1}]})");
    ASSERT_GE(Run(), 0);
    EXPECT_EQ(facade->_pCurrentSegmentId(), "A");

    // A kept stays A; a forgotten one would be drawn again and could only be B.
    Serve("segments.json", R"({"Segments": [{"SegmentID": "A"}, {"SegmentID": "B", "Chance": 1}]})");
    ASSERT_GE(Run(), 0);
    EXPECT_EQ(facade->_pCurrentSegmentId(), "A");
    EXPECT_EQ(PlayerPrefsFacade::GetString("RCM_SID"), "A");
}

TEST_F(RemoteConfig, TheDebugPagesForgetSegmentDeletesTheSavedOne) {
    // Pressed before any index was read this run: the saved id is not in memory yet, and must go all the same.
    PlayerPrefsFacade::SetString("RCM_SID", "B");
    // Adding the component is enough to list its debug page. Start-up is deliberately not run,
    // since it would read the saved segment into memory.
    SceneObject::Create("RemoteConfig").AddComponent<RemoteConfigFacade>();
    const auto& menus = VornDebugMenuManager::_pCoreMenus();
    auto page = std::ranges::find_if(menus, [](const auto& menu) { return menu->_pName() == "REMOTE CONFIG"; });
    ASSERT_NE(page, menus.end());
    bool pressed = false;
    for (const auto& button : (*page)->_pButtons()) {
        // The text is refreshed before it is compared, so the search does not depend on the page
        // having been shown.
        button->RefreshButtonText();
        if (button->_pButtonText() == "Forget segment") {
            button->Press();
            pressed = true;
        }
    }
    // Tells a button that was not found from one that was pressed without deleting the key.
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(PlayerPrefsFacade::HasKey("RCM_SID"));
}

// The index the game serves has one segment, for everyone: taking it draws nothing from the game's shared random
// numbers, whatever its weight, and two candidates are drawn between as before.
TEST_F(RemoteConfig, ALoneSegmentIsTakenWithoutADraw) {
    Serve("versions.json", R"({"Versions": []})");
    // In the second index B has a weight of 0 and drops out, which leaves A as the only candidate.
    for (const char* index : {R"({"Segments": [{"SegmentID": "DEFAULT"}]})",
                              R"({"Segments": [{"SegmentID": "A", "Chance": 2}, {"SegmentID": "B", "Chance": 0}]})"}) {
        Serve("segments.json", index);
        // A segment saved by the previous round would simply be kept, and the check would then say
        // nothing about drawing.
        PlayerPrefsFacade::DeleteKey("RCM_SID");
        Random::InitState(11);
        // A copy of the shared generator in its present state. If the run draws nothing, both give
        // the same next number; one draw puts the shared one a step ahead.
        RandomGenerator untouched = Random::Shared();
        ASSERT_GE(Run(), 0) << index;
        EXPECT_TRUE(facade->_pHasValidSegmentData()) << index;
        EXPECT_EQ(Random::Shared().NextUInt(), untouched.NextUInt()) << index;
    }
    // Two candidates of equal weight cannot be settled without a random number, so here the
    // generators must part.
    Serve("segments.json", R"({"Segments": [{"SegmentID": "A", "Chance": 1}, {"SegmentID": "B", "Chance": 1}]})");
    PlayerPrefsFacade::DeleteKey("RCM_SID");
    RandomGenerator untouched = Random::Shared();
    ASSERT_GE(Run(), 0);
    EXPECT_NE(Random::Shared().NextUInt(), untouched.NextUInt());
}

TEST_F(RemoteConfig, ASegmentIdStaysOnePathElement) {
    Serve("versions.json", R"({"Versions": []})");
    Serve("segments.json", R"({"Segments": [{"SegmentID": "../../x y"}]})");
    ASSERT_GE(Run(), 0);
    // Each slash of "../../x y" becomes %2F and the space %20, while the dots stay. The id thus
    // fills exactly one element between "segments/" and the file name.
    EXPECT_EQ(facade->_pRemoteConfigUrl(), "local://backend/config/segments/..%2F..%2Fx%20y/balancing.json");
}

TEST_F(RemoteConfig, ANewerApiHoldsTheStartUpAndAnOlderOneOnlyLeavesItUnready) {
    Serve("balancing.json", R"({"APIVersion": 2})");
    int shown = 0;
    RemoteConfigFacade::_pForceUpdatePopup() = [&](std::function<void()>) { ++shown; };
    // The client's API version is 1 and the file asks for 2. The start-up never finishes, so a
    // limit of 5 seconds, 300 frames, keeps the wait short.
    EXPECT_EQ(Run(5), -1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(RemoteConfigFacade::_pIsConfigDataReady());

    Serve("balancing.json", R"({"APIVersion": 0})");
    // An API version below the client's lets the start-up finish without a popup, but the
    // configuration is not declared ready.
    EXPECT_GE(Run(), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(RemoteConfigFacade::_pIsConfigDataReady());

    // The API matches and app version 110 meets the minimum of 100, so the build, 7 against 8, is
    // what holds this run.
    Serve("balancing.json", R"({"APIVersion": 1, "AndroidMinVersion": 100, "AndroidMinBuild": 8})");
    EXPECT_EQ(Run(5), -1);
    EXPECT_EQ(shown, 2);
}

}  // namespace
