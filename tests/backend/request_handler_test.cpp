/*
 * Sends requests to the backend and checks the statuses, headers and bodies that come back,
 * together with the limits on size and rate. Most cases go through Call on the fixture's backend,
 * and files written under the fixture's folder serve as the configuration to fetch. The two rate
 * cases reopen the backend with a small bucket and talk to it directly, because they must say
 * which client address a request comes from. Time moves there only through the fixture's clock.
 */
#include "backend_fixture.h"

#include <fstream>

namespace {

class RequestHandler : public BackendFixture {
protected:
    void Write(const std::filesystem::path& relative, const std::string& text) {
        // An ofstream creates no folders, so the parents must exist before the file is opened, or
        // the text would be dropped without an error.
        std::filesystem::create_directories((folder->Path() / relative).parent_path());
        std::ofstream(folder->Path() / relative) << text;
    }
};
BACKEND_TEST_SUITE(RequestHandler);

TEST_P(RequestHandler, EveryReplyCarriesTheClocksTime) {
    // The list mixes targets that exist with ones that do not, so error replies have to carry the
    // date and the cache rule as well.
    for (const char* target : {"/", "/api/auth/player", "/no/such/page", "/config/missing.json"}) {
        Reply reply = Call("GET", target);
        EXPECT_EQ(reply.response.Header("date"), "Mon, 01 Mar 2027 12:00:00 GMT") << target;
        EXPECT_EQ(reply.response.Header("Cache-Control"), "no-store");
    }
    EXPECT_EQ(Call("GET", "/").status, 200);
    EXPECT_EQ(Call("GET", "/api/realtime").status, 426);
    EXPECT_EQ(Call("DELETE", "/api/friends").status, 405);
}

TEST_P(RequestHandler, ServesTheConfigurationChainAndNothingOutsideIt) {
    Write("config/streams.json", R"({"Streams":[{"StreamID":"LIVE"}]})");
    Write("config/versions/v3/balancing.json", R"({"ConfigMajorVersion":1})");
    Write("config/segments/B/localisation.txt", "{}");
    Write("secret.txt", "outside");
    // The link's own path has nothing suspicious in it, but it leads out of the config folder, so
    // looking at the text of the target alone would not catch it.
    std::filesystem::create_symlink(folder->Path() / "secret.txt", folder->Path() / "config/link.txt");

    Reply streams = Call("GET", "/config/streams.json");
    EXPECT_EQ(streams.status, 200);
    EXPECT_EQ(streams.body, R"({"Streams":[{"StreamID":"LIVE"}]})");
    EXPECT_EQ(streams.response.Header("Content-Type"), "application/json");
    EXPECT_EQ(streams.response.Header("Cache-Control"), "max-age=86400");
    EXPECT_EQ(Call("GET", "/config/versions/v3/balancing.json").status, 200);
    EXPECT_EQ(Call("GET", "/config/segments/B/localisation.txt").response.Header("Content-Type"),
              "text/plain; charset=utf-8");

    // The climbing parts come plain, percent-encoded and with an encoded backslash (%5c).
    // "/config/./streams.json" would resolve to a file that exists and is refused all the same.
    for (const char* climbing :
         {"/config/../secret.txt", "/config/%2e%2e/secret.txt", "/config/versions/../../secret.txt",
          "/config/./streams.json", "/config/.hidden", "/config//streams.json", "/config/a%00b",
          "/config/..%5csecret.txt", "/config/link.txt"}) {
        Reply refused = Call("GET", climbing);
        EXPECT_EQ(refused.status, 400) << climbing;
        EXPECT_EQ(refused.body.find("outside"), std::string::npos);
    }
    EXPECT_EQ(Call("GET", "/config/versions").status, 404);  // a folder
    EXPECT_EQ(Call("GET", "/config/nothing.json").status, 404);
    EXPECT_EQ(Call("POST", "/config/streams.json").status, 405);
}

TEST_P(RequestHandler, OversizedRequestsAreRefusedAndChangeNothing) {
    const TestPlayer ann = SignIn("ANN");
    // The body is well-formed JSON padded to just over 70 KiB, so only its length can be the
    // reason for the refusal.
    const std::string big = "{\"name\":\"BOB\",\"pad\":\"" + std::string(70 * 1024, ' ') + "\"}";
    EXPECT_EQ(Call("POST", "/api/auth/name", big, ann.token).status, 413);
    EXPECT_EQ(Call("GET", "/api/friends?" + std::string(17 * 1024, 'q'), {}, ann.token).status, 414);
    // The name is still the one from the sign-in, so the refused rename left no trace.
    EXPECT_EQ(Call("GET", "/api/auth/player", {}, ann.token).json->Get("player")->Get("name")->String(), ann.name);
}

TEST_P(RequestHandler, AFloodingClientIsHeldBackAloneUntilItsBucketRefills) {
    BackendSettings limited = Settings();
    limited.requestsPerSecond = 10;
    limited.requestBurst = 5;
    Reopen(limited);
    auto from = [&](const std::string& client) {
        BackendRequest request;
        request.method = "POST";
        request.target = "/api/auth/anonymous";
        request.client = client;
        return backend->Handle(request);
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(from("10.0.0.1").status, 200);
    BackendResponse refused = from("10.0.0.1");
    EXPECT_EQ(refused.status, 429);
    // The next request is due in 0.1 seconds, but the header speaks in whole seconds and says 1.
    EXPECT_EQ(refused.Header("Retry-After"), "1");
    EXPECT_EQ(from("10.0.0.2").status, 200);  // someone else is not held back
    // At 10 requests a second, 0.1 seconds refills exactly one, so the next request passes and the
    // one after it is refused again.
    clock->Advance(0.1);
    EXPECT_EQ(from("10.0.0.1").status, 200);
    EXPECT_EQ(from("10.0.0.1").status, 429);
}

TEST_P(RequestHandler, RealtimeConnectionsAndTheirFramesCountAgainstTheLimit) {
    // The sign-in comes before Reopen and its token is used afterwards, so the session has to
    // outlast the reopening.
    const TestPlayer ann = SignIn();
    BackendSettings limited = Settings();
    limited.requestsPerSecond = 1;
    limited.requestBurst = 3;
    Reopen(limited);
    std::vector<std::string> frames;
    auto opened =
        backend->OpenRealtime(ann.token, [&](const std::string& frame) { frames.push_back(frame); }, "10.0.0.7");
    ASSERT_TRUE(opened);
    // Opening the connection took one of the three requests in the bucket and two pings take the
    // rest, so the third ping is answered with an error frame.
    opened.value->Receive(R"({"type":"ping"})");
    opened.value->Receive(R"({"type":"ping"})");
    opened.value->Receive(R"({"type":"ping"})");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], R"({"type":"pong"})");
    EXPECT_EQ(frames[2], R"({"type":"error","error":"too_many_requests"})");
    EXPECT_EQ(backend->OpenRealtime(ann.token, [](const std::string&) {}, "10.0.0.7").refusal, Refusal::TooMany);
    EXPECT_TRUE(backend->OpenRealtime(ann.token, [](const std::string&) {}, "10.0.0.8"));
}

}  // namespace
