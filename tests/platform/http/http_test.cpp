#include "platform/http/http.h"

#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "support/temp_folder.h"
#include "test_server.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <thread>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Runs frames until the transfer is done, or fails the test after the limit.
void Await(const HttpTransfer& transfer, double seconds = 10) {
    // The limit is in real time on a steady clock, so a change of the system time cannot shorten
    // or stretch it. The assertion at the end is fatal only to this function: the calling test is
    // marked as failed, but goes on with its next line.
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!transfer.IsDone() && Clock::now() < end) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(transfer.IsDone()) << "no result within " << seconds << " seconds";
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Folders::Open(_root.Path(), error)) << error;
    }
    void TearDown() override {
        // A handler may hold references to a test's local variables, which are already gone when
        // TearDown runs, so it must not stay installed.
        Http::SetLocalHandler({});
        Folders::Close();
    }
    TempFolder _root;
};

TEST_F(HttpTest, AnAnswerArrivesWithItsStatusHeadersAndBodyOnALaterFrame) {
    TestServer server([](const TestServer::Received&) {
        return TestServer::Reply(200, "hello",
                                 "Date: Mon, 28 Dec 2026 18:00:00 GMT\r\nX-Twice: first\r\nX-Twice: second\r\n");
    });
    int calls = 0;
    HttpTransfer transfer = Http::Send({.url = server.Url("/greeting?x=1"), .headers = {{"X-Game", "quibbo"}}},
                                       [&](const HttpResponse& response) {
                                           ++calls;
                                           EXPECT_EQ(response.body, "hello");
                                       });
    // No poll has run since Send, so the transfer cannot be done yet, however fast the server is.
    EXPECT_FALSE(transfer.IsDone());
    Await(transfer);
    EXPECT_EQ(calls, 1);
    const HttpResponse& response = transfer.Response();
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Header("date"), "Mon, 28 Dec 2026 18:00:00 GMT");
    // Header names are matched without regard to case, and a header sent twice reads as its first
    // value.
    EXPECT_EQ(response.Header("X-TWICE"), "first");
    EXPECT_FALSE(response.Header("missing"));
    EXPECT_EQ(transfer.Progress(), 1.0f);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(server.Requests()[0].head.starts_with("GET /greeting?x=1 HTTP/1.1"));
    EXPECT_NE(server.Requests()[0].head.find("X-Game: quibbo"), std::string::npos);
}

TEST_F(HttpTest, RequestBodiesArriveAsSent) {
    TestServer server([](const TestServer::Received&) { return TestServer::Reply(200, ""); });
    HttpTransfer json = Http::Send(HttpRequest::PostJson(server.Url("/json"), R"({"a":1})"));
    // Waiting for the first answer before sending the second request fixes the order of the
    // entries in Requests().
    Await(json);
    HttpTransfer form = Http::Send(HttpRequest::PostForm(server.Url("/form"), {{"name", "Ann & Bo"}, {"x", "1=2"}}));
    Await(form);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].head.starts_with("POST /json"));
    EXPECT_NE(requests[0].head.find("Content-Type: application/json"), std::string::npos);
    EXPECT_EQ(requests[0].body, R"({"a":1})");
    EXPECT_NE(requests[1].head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // Inside a value a space becomes %20, & becomes %26 and = becomes %3D, so the bare & and =
    // that remain are the form's own separators.
    EXPECT_EQ(requests[1].body, "name=Ann%20%26%20Bo&x=1%3D2");
}

TEST_F(HttpTest, FailuresAreReportedAsFailures) {
    TestServer server([](const TestServer::Received&) { return TestServer::Reply(404, "no such page"); });
    HttpTransfer missing = Http::Send({.url = server.Url("/missing")});
    Await(missing);
    // An answer with an error status is a failure, yet its status and body stay readable.
    EXPECT_FALSE(missing.Response().Ok());
    EXPECT_EQ(missing.Response().status, 404);
    EXPECT_EQ(missing.Response().body, "no such page");

    int port;
    {
        TestServer closed([](const TestServer::Received&) { return std::string(); });
        port = std::stoi(closed.Url().substr(17));
    }
    HttpTransfer refused = Http::Send({.url = fmt::format("http://127.0.0.1:{}/", port)});
    Await(refused);
    EXPECT_FALSE(refused.Response().Ok());
    // Status 0 tells a request that got no HTTP answer from one that was answered with an error
    // status.
    EXPECT_EQ(refused.Response().status, 0);

    // The line break inside the value would begin a second header on the wire, so the request has
    // to fail before it is sent.
    HttpTransfer badHeader = Http::Send({.url = server.Url(), .headers = {{"X-Bad", "a\r\nInjected: yes"}}});
    Await(badHeader);
    EXPECT_FALSE(badHeader.Response().Ok());
    // The one recorded request is the one for /missing; the request with the bad header never
    // reached the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpTest, AHungRequestTimesOutAsAFailure) {
    // An empty answer makes the server hold the connection open, so only the request's own time
    // limit can end it.
    TestServer server([](const TestServer::Received&) { return std::string(); });
    auto start = Clock::now();
    HttpTransfer transfer = Http::Send({.url = server.Url(), .timeoutSeconds = 0.3});
    Await(transfer, 5);
    double took = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(transfer.Response().Ok());
    EXPECT_NE(transfer.Response().error.find("timed out"), std::string::npos) << transfer.Response().error;
    // The lower bound leaves 10 ms for timer rounding under the 0.3 second limit. The upper bound
    // shows that this limit ended the request, well before Await would have given up at 5 seconds.
    EXPECT_GE(took, 0.29);
    EXPECT_LT(took, 2.0);
}

TEST_F(HttpTest, AnAbortedOrDroppedTransferNeverCallsBack) {
    TestServer server([](const TestServer::Received&) { return TestServer::Reply(200, "late"); });
    bool called = false;
    HttpTransfer aborted = Http::Send({.url = server.Url()}, [&](const HttpResponse&) { called = true; });
    {
        // This handle is destroyed at the end of the block, which has to cancel the request just
        // as Abort does.
        HttpTransfer dropped = Http::Send({.url = server.Url()}, [&](const HttpResponse&) { called = true; });
    }
    aborted.Abort();
    // A request that does finish shows that polling and the server work, so the silence of the
    // other two means something. The 20 polls after it give a late callback its chance to appear.
    HttpTransfer witness = Http::Send({.url = server.Url()});
    Await(witness);
    for (int frame = 0; frame < 20; ++frame) Http::Poll();
    EXPECT_FALSE(called);
    // An aborted transfer never becomes done, so code that waits for IsDone on one would wait for
    // ever.
    EXPECT_FALSE(aborted.IsDone());
}

TEST_F(HttpTest, ACallbackThatDropsAnotherDueTransferStopsItsCallback) {
    // The handler answers at once, so both results are due together when the first callback runs.
    Http::SetLocalHandler([](const HttpRequest&, Http::Respond respond) { respond({.body = "answer"}); });
    std::vector<std::string> heard;
    // Declared ahead of first so that the first callback can capture it; the request it stands for
    // is assigned further down, before any poll.
    HttpTransfer second;
    HttpTransfer first = Http::Send({.url = "local://backend/first"}, [&](const HttpResponse&) {
        heard.push_back("first");
        // Replacing the handle with an empty one drops the second transfer while its result is
        // already due; its callback must still not run.
        second = HttpTransfer();
    });
    second = Http::Send({.url = "local://backend/second"}, [&](const HttpResponse&) { heard.push_back("second"); });
    Await(first);
    for (int frame = 0; frame < 5; ++frame) Http::Poll();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWhenCompleteGoodAndApproved) {
    // The server's answer function reads body and status by reference, so changing status between
    // two downloads changes the next reply.
    std::string body = "new contents";
    int status = 200;
    TestServer server([&](const TestServer::Received&) { return TestServer::Reply(status, body); });
    fs::path file = Folders::Data() / "cache" / "file.bin";
    ASSERT_TRUE(Files::WriteAtomically(file, "old contents"));

    auto download = [&](bool approve) {
        HttpTransfer transfer = Http::Send(
            {.url = server.Url(), .toFile = file, .accept = [&](const HttpResponse&, const fs::path& temporary) {
                 // While accept runs, the downloaded contents are in a temporary file of their
                 // own. Returning false turns the transfer into a failure, and the target keeps
                 // its old contents.
                 EXPECT_EQ(Files::Read(temporary), body);
                 return approve;
             }});
        Await(transfer);
        // The lambda returns by value, so the caller gets a copy of the response that outlives the
        // transfer.
        return transfer.Response();
    };
    EXPECT_FALSE(download(false).Ok());
    EXPECT_EQ(Files::Read(file), "old contents");
    // Now accept would approve, but a 500 status alone is enough to keep the old file.
    status = 500;
    EXPECT_FALSE(download(true).Ok());
    EXPECT_EQ(Files::Read(file), "old contents");
    status = 200;
    HttpResponse good = download(true);
    EXPECT_TRUE(good.Ok()) << good.error;
    // A body that went to a file is not also kept in the response.
    EXPECT_TRUE(good.body.empty());
    EXPECT_EQ(Files::Read(file), "new contents");

    struct stat info{};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // st_mode holds the file type as well; the mask leaves the permission bits, which must let the
    // owner read and write and give others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The refused and the failed download must have removed their temporary files, so only the
    // target may be left in its folder.
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().filename(), "file.bin") << "left behind: " << entry.path();
}

TEST_F(HttpTest, PlainHttpReachesOnlyThisMachineOrAGivenServer) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The host is judged as a whole: 127.0.0.1.example.org begins like the loopback address but is
    // another machine, and so is refused.
    const Case cases[] = {{"https://example.org/a", true},
                          {"http://127.0.0.1:8080/a", true},
                          {"http://localhost/a", true},
                          {"http://[::1]:99/", true},
                          {"http://example.org/a", false},
                          {"http://127.0.0.1.example.org/", false},
                          {"http://game.example.net:8080/", false},
                          {"ftp://example.org/a", false},
                          {"javascript:alert(1)", false},
                          {"not a url", false},
                          {"local://backend/api", true},
                          {"file:///etc/passwd", false}};
    // CheckAddress returns an empty string for an allowed address and a reason for a refused one.
    for (const auto& [url, allowed] : cases) EXPECT_EQ(Http::CheckAddress(url).empty(), allowed) << url;

    // The allowance is given in mixed case and matches a lower-case address with a path, so the
    // case of the host does not matter. Other hosts stay refused over plain http.
    Http::AllowPlainHttp("http://Game.Example.NET:8080");
    EXPECT_EQ(Http::CheckAddress("http://game.example.net:8080/api"), "");
    EXPECT_NE(Http::CheckAddress("http://example.org/a"), "");

    // A refusal is a result like any other, delivered on a later frame.
    HttpTransfer refused = Http::Send({.url = "http://example.org/a"});
    EXPECT_FALSE(refused.IsDone());
    Await(refused);
    EXPECT_NE(refused.Response().error.find("plain http"), std::string::npos) << refused.Response().error;
}

TEST_F(HttpTest, LocalAddressesGoToTheInProcessHandler) {
    // No handler is installed at this point; the request must end as a failure instead of waiting
    // for ever.
    HttpTransfer unanswered = Http::Send({.url = "local://backend/time"});
    Await(unanswered);
    EXPECT_FALSE(unanswered.Response().Ok());

    std::vector<Http::Respond> later;
    // Shows both ways to answer: calling respond inside the handler, or moving it out and calling
    // it after the handler has returned.
    Http::SetLocalHandler([&](const HttpRequest& request, Http::Respond respond) {
        if (request.url.ends_with("/now"))
            respond({.status = 200, .headers = {{"Date", "today"}}, .body = request.method + " " + request.body});
        else
            later.push_back(std::move(respond));
    });
    HttpTransfer now = Http::Send(HttpRequest::PostJson("local://backend/now", "{}"));
    HttpTransfer deferred = Http::Send({.url = "local://backend/deferred"});
    // Even an answer given at once is held back until the next poll, so a caller never sees a
    // result straight after Send.
    EXPECT_FALSE(now.IsDone());
    Http::Poll();
    EXPECT_TRUE(now.IsDone());
    EXPECT_EQ(now.Response().body, "POST {}");
    EXPECT_EQ(now.Response().Header("date"), "today");

    for (int frame = 0; frame < 5; ++frame) Http::Poll();
    // Without an answer the transfer stays open through any number of polls, until the stored
    // respond is called below.
    EXPECT_FALSE(deferred.IsDone());
    ASSERT_EQ(later.size(), 1u);
    later[0]({.status = 503});
    Await(deferred);
    EXPECT_EQ(deferred.Response().status, 503);
    EXPECT_FALSE(deferred.Response().Ok());
}

TEST_F(HttpTest, AChainOfLocalRequestsTakesOnePollALinkAndNeverTheOneThatSentIt) {
    Http::SetLocalHandler(
        [](const HttpRequest& request, Http::Respond respond) { respond({.status = 200, .body = request.url}); });
    int polls = 0;
    std::vector<int> arrivals;
    // Each link has a handle of its own, so sending the next one does not drop the transfer whose
    // callback is running.
    std::vector<HttpTransfer> links(3);
    // A std::function can call itself through the captured reference. The callback inside copies
    // link, because that parameter is gone by the time the answer arrives.
    std::function<void(size_t)> send = [&](size_t link) {
        links[link] =
            Http::Send({.url = "local://backend/link" + std::to_string(link)}, [&, link](const HttpResponse& response) {
                EXPECT_EQ(response.body, "local://backend/link" + std::to_string(link));
                arrivals.push_back(polls);
                if (link + 1 < links.size()) send(link + 1);
            });
    };
    send(0);
    EXPECT_TRUE(arrivals.empty());
    // The variable polls holds the number of the poll now running. Link 0 was sent before poll 1
    // and arrives in it; its callback sends link 1, which arrives in poll 2, and link 2 follows in
    // poll 3. Polls 4 and 5 find nothing to deliver.
    for (polls = 1; polls <= 5; ++polls) Http::Poll();
    EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3}));
}

// The frame loop's settled poll runs such a chain through in one frame, and stops at its limit for a caller that
// would send again from every answer for ever.
TEST_F(HttpTest, ASettledPollAnswersAChainOfThisMachinesRequestsInOneGoWithinItsLimit) {
    Http::SetLocalHandler(
        [](const HttpRequest& request, Http::Respond respond) { respond({.status = 200, .body = request.url}); });
    ASSERT_TRUE(Files::WriteAtomically(Folders::Data() / "copy.txt", "kept"));
    int answers = 0;
    HttpTransfer link;
    std::function<void(int)> send = [&](int until) {
        // Even counts go to the local handler and odd ones to the file, so a chain of five runs
        // local, file, local, file, local.
        const std::string url = answers % 2 ? Files::FileUrl(Folders::Data() / "copy.txt") : "local://backend/x";
        // When called from a callback, this assignment replaces the very transfer whose callback
        // is running, and the chain must survive that.
        link = Http::Send({.url = url}, [&, until](const HttpResponse& response) {
            EXPECT_TRUE(response.Ok()) << response.error;
            if (++answers < until) send(until);
        });
    };
    send(5);
    Http::PollSettled(16);
    EXPECT_EQ(answers, 5);

    answers = 0;
    // The chain is still unfinished after 16 answers. The request sent by the sixteenth stays
    // pending, and the next settled poll carries on from it, giving 16 + 16 = 32.
    send(1000);
    Http::PollSettled(16);
    EXPECT_EQ(answers, 16);
    Http::PollSettled(16);
    EXPECT_EQ(answers, 32);
}

TEST_F(HttpTest, FileAddressesReadTheDataFoldersThroughTheSameMachinery) {
    // A relative name is written below the data folder, which is why the address on the next line
    // finds it.
    ASSERT_TRUE(Files::Write("copy.json", "{\"cached\":true}"));
    HttpTransfer copy = Http::Send({.url = Files::FileUrl(Folders::Data() / "copy.json")});
    Await(copy);
    EXPECT_TRUE(copy.Response().Ok()) << copy.Response().error;
    EXPECT_EQ(copy.Response().body, "{\"cached\":true}");

    // Neither folder exists yet; the transfer has to create both before it can put the file in
    // place.
    fs::path copied = Folders::Data() / "new" / "folder" / "copy.json";
    HttpTransfer toFile = Http::Send({.url = Files::FileUrl(Folders::Data() / "copy.json"), .toFile = copied});
    Await(toFile);
    EXPECT_TRUE(toFile.Response().Ok()) << toFile.Response().error;
    EXPECT_EQ(Files::Read(copied), "{\"cached\":true}");

    HttpTransfer missing = Http::Send({.url = Files::FileUrl(Folders::Data() / "missing.json")});
    HttpTransfer outside = Http::Send({.url = Files::FileUrl(_root / "outside.json")});
    Await(missing);
    Await(outside);
    EXPECT_FALSE(missing.Response().Ok());
    EXPECT_FALSE(outside.Response().Ok());
}

}  // namespace
