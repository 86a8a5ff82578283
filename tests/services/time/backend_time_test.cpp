// The in-process backend as the time source: its Date header is the time the game trusts.
#include "backend/backend.h"
#include "support/temp_folder.h"
#include "time_fixture.h"

TEST_F(TimeTest, TheBackendsDateHeaderSetsTheTime) {
    TempFolder folder;
    // The test picks this time itself, so a match below can hardly come from the machine's clock.
    ManualClock serverClock(Utc(2030, 6, 15, 8, 30, 0));
    auto backend = Backend::Open({.database = (folder / "backend.sqlite").string()}, serverClock);
    ASSERT_TRUE(backend);
    // Installed before Make() and the frames, so that time requests reach the backend in process.
    // Just the status and the Date header are passed on. The backend is captured by reference and
    // must outlive the requests.
    Http::SetLocalHandler([&](const HttpRequest& request, Http::Respond respond) {
        BackendResponse answer = backend->Handle({.method = request.method, .target = "/"});
        HttpResponse response;
        response.status = answer.status;
        response.headers = {{"Date", std::string(answer.Header("Date"))}};
        respond(response);
    });
    Make();
    Frames(4);
    ASSERT_TRUE(InternetTime::_pHasInternetTime());
    EXPECT_NEAR((InternetTime::_pInternetNowUtc() - serverClock.UtcNow()).TotalSeconds(), 0, 0.1);
}
