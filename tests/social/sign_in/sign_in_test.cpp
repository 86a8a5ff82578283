// The sign-in: the base's remembered state, and the game signing in to its own backend and keeping its account.
#include "app/drive/driver.h"
#include "social/sign_in/us_authentication_controller.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/sign_in/sign_in_service.h"
#include "support/own_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The clock and seed are fixed so that runs repeat. Drivers given the same folder share its stored
// data, which is how a test stands for a second launch.
AppOptions Options(const TempFolder& folder) {
    AppOptions options;
    options.data = folder.Path();
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    return options;
}

// A service whose platform answers at once; `signedInByInit` says what initialising finds.
class FakeSignIn : public SignInService {
public:
    // What the platform reports at the moment. The three protected hooks below are what change it
    // during a test.
    bool signedIn = false;
    bool signedInByInit = false;
    std::vector<bool> signIns;  // the isAutoSignIn of each platform sign-in

    std::string _pServiceName() const override { return "Fake service"; }
    std::string _pServiceShortName() const override { return "FAKE"; }
    EFeatures _pFeatures() const override { return EFeatures::SIGN_OUT; }
    bool _pIsSignedIn() const override { return signedIn; }
    std::string _pUserId() const override { return signedIn ? "u1" : ""; }
    std::string _pUserName() const override { return "U"; }
    void GetUserImage(std::function<void(const Image*)> onResult) override { onResult(nullptr); }

protected:
    // Overwrites signedIn with what the platform is set to find, so a test sets signedInByInit
    // before Initialize. As in _SignIn, the answer comes before the call returns, and results can
    // be checked without running the game.
    void _Initialize(DOnResult done) override {
        signedIn = signedInByInit;
        done();
    }
    void _SignIn(bool isAuto, DOnResult done) override {
        // Recorded so that tests can tell whether the base reached the platform at all, and
        // whether it did so by itself or at the player's request.
        signIns.push_back(isAuto);
        signedIn = true;
        done();
    }
    void _SignOut() override { signedIn = false; }
};

}  // namespace

TEST(SignInService, APlayerSignedInAtTheLastSaveIsSignedInAgainByItself) {
    TempFolder folder;
    Driver driver(Options(folder));
    int reported = 0;
    {
        // Signing in before Initialize never reaches the platform, yet the caller is still
        // answered.
        FakeSignIn never;
        never.SignIn(false, [&] { ++reported; });
        EXPECT_EQ(reported, 1);
        EXPECT_TRUE(never.signIns.empty());
    }
    FakeSignIn service;
    // Nothing has been remembered yet, so initialising a signed-out service answers without trying
    // to sign in.
    service.Initialize([&] { ++reported; });
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(service.signIns.empty());
    service.SignIn(false, [&] { ++reported; });
    EXPECT_EQ(service._pSignInState(), SignInService::ESignInState::SIGNED_IN);
    // The save comes before the check because the remembered state is the one at the last save.
    SaveDataFacade::Save();
    EXPECT_TRUE(service._pWasSignedIn());

    // A fresh object stands for the next launch. Its platform starts signed out, but the save
    // remembers a sign-in, so Initialize makes exactly one, marked automatic.
    FakeSignIn again;
    again.Initialize([&] { ++reported; });
    ASSERT_EQ(again.signIns.size(), 1u);
    EXPECT_TRUE(again.signIns[0]);

    FakeSignIn already;
    // When the platform is already signed in after initialising, no second sign-in is made, even
    // though the save remembers one.
    already.signedInByInit = true;
    already.Initialize({});
    EXPECT_TRUE(already.signIns.empty());
    // Signing out and saving clears the memory that the services above relied on.
    already.SignOut();
    SaveDataFacade::Save();
    EXPECT_FALSE(already._pWasSignedIn());
}

TEST(UsAuthentication, TheGameSignsInToItsOwnBackendAndKeepsItsAccountAcrossLaunches) {
    TempFolder folder;
    // The two launches share no memory, so the first leaves the player's id in this file for the
    // second to compare.
    const std::string idFile = (folder.Path() / "id.txt").string();
    ASSERT_TRUE(InOwnProcess([&] {
        Driver driver(Options(folder));
        driver.Command("run 3");
        ASSERT_TRUE(UsAuthenticationController::CheckActiveAndValid(false));
        const std::string name = UsAuthenticationController::_pPlayerName();
        // Only the part up to the # is checked, here and below; what follows is not fixed by the
        // test.
        EXPECT_TRUE(name.starts_with("PLAYER#")) << name;
        UsAuthenticationController::_pInstance()->UpdatePlayerName("bob");
        // The rename is still under way when the call returns; it ends only as the game runs,
        // which the second of running below allows. The name comes back in capitals, "bob" as
        // "BOB#" and a suffix.
        EXPECT_TRUE(UsAuthenticationController::_pIsUpdatingPlayerName());
        driver.Command("run 1");
        EXPECT_FALSE(UsAuthenticationController::_pIsUpdatingPlayerName());
        EXPECT_TRUE(UsAuthenticationController::_pPlayerName().starts_with("BOB#"));
        // The service already holds this name: nothing is sent.
        UsAuthenticationController::_pInstance()->UpdatePlayerName("Bob");
        EXPECT_FALSE(UsAuthenticationController::_pIsUpdatingPlayerName());
        FILE* file = fopen(idFile.c_str(), "w");
        fputs(UsAuthenticationController::_pPlayerID().c_str(), file);
        fclose(file);
        driver.Command("quit");
    }));
    // A new process keeps nothing of the first but the folder, so the same id and name must come
    // from what was stored there.
    ASSERT_TRUE(InOwnProcess([&] {
        Driver driver(Options(folder));
        driver.Command("run 3");
        char id[128] = {};
        FILE* file = fopen(idFile.c_str(), "r");
        ASSERT_TRUE(file);
        // The id was written without a line break, so the line read equals it exactly; the buffer
        // holds up to 127 characters and the terminator.
        fgets(id, sizeof id, file);
        fclose(file);
        EXPECT_EQ(UsAuthenticationController::_pPlayerID(), std::string(id));
        EXPECT_TRUE(UsAuthenticationController::_pPlayerName().starts_with("BOB#"));
    }));
}

TEST(UsAuthentication, ThePlayerIsInvalidUntilSignedInAndNeverShowsAWarningWhenNotAsked) {
    // No Driver is made here, so there is no controller; the static accessors must answer all the
    // same, with "INVALID" in place of an id or name.
    EXPECT_FALSE(UsAuthenticationController::_pExists());
    EXPECT_EQ(UsAuthenticationController::_pPlayerID(), "INVALID");
    EXPECT_EQ(UsAuthenticationController::_pPlayerName(), "INVALID");
    EXPECT_FALSE(UsAuthenticationController::CheckActiveAndValid(false));
}
