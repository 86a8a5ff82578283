/*
 * Drives SignInService through a fake platform that answers inside the call, so each result can be
 * checked on the next line. The fake records which platform hooks run and in what order, which
 * shows when the service signs in by itself. The remembered sign-in lives in the save data, so the
 * tests start the facade first and save before reading the flag.
 */
#include "storage/sign_in/sign_in_service.h"
#include "storage_fixture.h"

namespace {

// A service whose platform answers at once, signed in or not as the test says.
class FakeSignIn : public SignInService {
public:
    bool signedIn = false;
    bool signedInAfterInitialise = false;
    std::vector<std::string> calls;

    std::string _pServiceName() const override { return "Fake service"; }
    std::string _pServiceShortName() const override { return "Fake"; }
    EFeatures _pFeatures() const override { return EFeatures::SIGN_OUT | EFeatures::USER_NAME; }
    bool _pIsSignedIn() const override { return signedIn; }
    std::string _pUserId() const override { return signedIn ? "u1" : ""; }
    std::string _pUserName() const override { return "Ann"; }
    void GetUserImage(std::function<void(const Image*)> onResult) override { onResult(nullptr); }

protected:
    void _Initialize(DOnResult onResult) override {
        // The call is recorded and the state set before `onResult`, so the service sees the
        // platform's final state when it continues.
        calls.push_back("initialise");
        signedIn = signedInAfterInitialise;
        onResult();
    }
    void _SignIn(bool isAutoSignIn, DOnResult onResult) override {
        // Records which kind was asked for, the only way the tests can tell an automatic sign-in
        // from a requested one.
        calls.push_back(isAutoSignIn ? "auto sign-in" : "sign-in");
        signedIn = true;
        onResult();
    }
    void _SignOut() override {
        calls.push_back("sign-out");
        signedIn = false;
    }
};

class SignInServiceTest : public StoreTest {
protected:
    // The base constructor has already attached the store, which the facade needs.
    SignInServiceTest() { StartSaveData(); }
};

TEST_F(SignInServiceTest, RemembersTheSignInAndSignsInAgainByItself) {
    {
        FakeSignIn service;
        int reports = 0;
        service.Initialize([&reports] { ++reports; });
        EXPECT_EQ(reports, 1);
        EXPECT_TRUE(service._pCanSignIn());
        service.SignIn(false);
        EXPECT_EQ(service._pSignInState(), SignInService::ESignInState::SIGNED_IN);
        EXPECT_TRUE(service._pCanSignOut());
        SaveDataFacade::Save();
        EXPECT_TRUE(service._pWasSignedIn());
    }
    // A new object with `signedIn` false: only the stored flag can lead it to sign in.
    FakeSignIn again;
    int reports = 0;
    again.Initialize([&reports] { ++reports; });
    EXPECT_EQ(again.calls, (std::vector<std::string>{"initialise", "auto sign-in"}));
    EXPECT_EQ(reports, 1) << "reported after the automatic sign-in";

    {
        FakeSignIn already;
        // Here the platform is signed in once initialised, so the stored flag must not cause a
        // second sign-in.
        already.signedInAfterInitialise = true;
        already.Initialize();
        EXPECT_EQ(already.calls, (std::vector<std::string>{"initialise"})) << "signed in by the platform already";
    }

    again.SignOut();
    EXPECT_FALSE(again._pIsSignedIn());
    SaveDataFacade::Save();
    EXPECT_FALSE(again._pWasSignedIn()) << "the flag goes at the next save";
}

TEST_F(SignInServiceTest, UnexpectedStatesAreLoggedAndReportedAtOnce) {
    FakeSignIn service;
    int reports = 0;
    // Called before Initialize: the callback still runs, so a waiting caller is not left hanging,
    // but the platform hook is not reached.
    service.SignIn(false, [&reports] { ++reports; });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(service.calls.empty());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"[SignInService( Fake)] SignIn: Unexpected sign in state:NULL"}));
    EXPECT_TRUE(service.SupportsAllFeatures(SignInService::EFeatures::SIGN_OUT | SignInService::EFeatures::USER_NAME));
    EXPECT_FALSE(service.SupportsAnyFeatures(SignInService::EFeatures::USER_IMAGE));
    int changes = 0;
    // Subscribed before Initialize to catch the first change; nothing was remembered in this
    // test's store, so no sign-in follows.
    service._pOnSignInStateChanged().Subscribe([&changes] { ++changes; });
    service.Initialize();
    EXPECT_EQ(changes, 1) << "from none to signed out";
}

}  // namespace
