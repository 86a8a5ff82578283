// Downloads through the device copies and an in-process server whose answers each test writes.
#include "services/downloads/download_request.h"
#include "platform/base/json.h"
#include "platform/base/programming_error.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/graphics/image.h"
#include "platform/http/http.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

// Make gives this one URL to its requests, so they share the same file names on disk. Within a
// test, a copy left by one request is found by the next.
constexpr const char* kUrl = "local://backend/config/streams.json";

class DownloadTest : public FramesTest {
protected:
    // Folders must be open before Make or Keep asks for a path, and the handler must be in place
    // before a request is sent. The handler counts a request before deciding whether to answer it,
    // so sent includes stalled ones.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Folders::Open(root.Path(), error)) << error;
        // Answers are handed out by this hook, so nothing arrives until a test runs a frame.
        engine.AddHook(FramePhase::WebResults, "http", [] { Http::Poll(); });
        Http::SetLocalHandler([this](const HttpRequest& request, Http::Respond respond) {
            ++sent;
            if (stall) {
                // Keeping the callback without calling it leaves the request unanswered, which is
                // what the timeout test needs.
                stalled.push_back(std::move(respond));
                return;
            }
            // The response is a copy, since adding Date to the member itself would pile up one
            // more header with each request.
            HttpResponse response = answer;
            response.headers.emplace_back("Date", clock->UtcNow().ToHttpDate());
            (void)request;
            respond(response);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the fixture goes away.
        Http::SetLocalHandler({});
        FramesTest::TearDown();
        Folders::Close();
    }

    // A caller passes a subclass to choose where the request may look. The callbacks add to
    // counters shared by the whole test, so a test that sends several requests must zero them
    // before each Send, or RunUntilEnded returns at once.
    std::shared_ptr<DownloadRequest> Make(std::shared_ptr<DownloadRequest> request = nullptr) {
        if (!request) request = std::make_shared<DownloadRequest>();
        request->builtInPath(Folders::Data() / "builtin");
        request->requestUrl(kUrl);
        request->onSuccessCallBack.Subscribe([this](DownloadRequest& done) {
            ++successes;
            text = done._pResponseString().value_or("<none>");
        });
        request->onFailCallback.Subscribe([this](DownloadRequest&) { ++failures; });
        return request;
    }

    // A copy in the persistent folder with the side file a download would have left.
    void Keep(const DownloadRequest& request, std::string_view body, std::optional<std::string> cacheControl,
              TimeSpan age) {
        ASSERT_TRUE(Files::WriteAtomically(request.localFilePath(), body));
        JsonNode headers(JsonNodeType::Object);
        // The age is carried by DATE alone: with max-age=3600, an age of 10 minutes leaves 50
        // minutes of life, while 2 hours is one hour too old.
        headers.Set("DATE", JsonNode::Make((clock->UtcNow() - age).ToHttpDate()));
        if (cacheControl) headers.Set("CACHE-CONTROL", JsonNode::Make(*cacheControl));
        ASSERT_TRUE(Files::WriteAtomically(request.persistantHeaderInfoFilePath(), Json::Write(headers)));
    }

    // Stops at the first success or failure counted. The default of 20 seconds allows 1200 frames
    // at 60 a second. Reaching the limit reports nothing here, so the caller has to check the
    // counters.
    void RunUntilEnded(double seconds = 20) {
        for (int frame = 0; frame < int(seconds * 60) && successes + failures == 0; ++frame) Frames(1);
    }

    static HttpResponse Ok(std::string body, std::string cacheControl = "max-age=600") {
        HttpResponse response;
        response.status = 200;
        response.body = std::move(body);
        response.headers = {{"Cache-Control", std::move(cacheControl)}};
        return response;
    }

    // Compares whole warning lines, so a partial match does not count.
    bool Logged(std::string_view line) const { return std::ranges::find(log.warnings, line) != log.warnings.end(); }

    TempFolder root;
    HttpResponse answer = Ok(R"({"Streams":[]})");
    bool stall = false;
    std::deque<Http::Respond> stalled;
    int sent = 0, successes = 0, failures = 0;
    std::string text;
    LogLines log;
};

TEST_F(DownloadTest, AFreshCopyIsReadWithoutTheNetworkAndAStaleOneIsReplaced) {
    auto request = Make();
    Keep(*request, "kept", "max-age=3600", TimeSpan::FromMinutes(10));
    request->Send();
    RunUntilEnded();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(request->_pDownloadLocation(), DownloadLocation::LOCAL_PERSISTANT);

    auto stale = Make();
    Keep(*stale, "kept", "max-age=3600", TimeSpan::FromHours(2));
    // Only successes is cleared. sent is still 0 after the first half, so the 1 expected below
    // belongs wholly to this request.
    successes = 0;
    stale->Send();
    RunUntilEnded();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(stale->_pDownloadLocation(), DownloadLocation::REMOTE);
    EXPECT_EQ(Files::Read(stale->localFilePath()), answer.body);
    // A download is kept in the cache folder, where clearing it loses nothing.
    EXPECT_EQ(stale->localFilePath().parent_path(), Folders::Cache());
    JsonPtr side = Json::Parse(Files::Read(stale->persistantHeaderInfoFilePath()).value_or(""));
    ASSERT_TRUE(side && side->IsObject());
    EXPECT_EQ(side->Get("CACHE-CONTROL")->String(), "max-age=600");
    EXPECT_EQ(side->Get("DATE")->String(), clock->UtcNow().ToHttpDate());
}

TEST_F(DownloadTest, ACopyWithoutFreshnessHeadersIsAlwaysUsed) {
    auto noControl = Make();
    Keep(*noControl, "old", std::nullopt, TimeSpan::FromDays(300));
    noControl->Send();
    RunUntilEnded();
    EXPECT_EQ(text, "old");

    auto noSideFile = Make();
    // The body written for noControl is still at the shared path; only its side file goes. text
    // also still holds "old", so the success count is what proves that this second read took
    // place.
    std::filesystem::remove(noSideFile->persistantHeaderInfoFilePath());
    successes = 0;
    noSideFile->Send();
    RunUntilEnded();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(sent, 0);
}

TEST_F(DownloadTest, CacheControlDecidesTheLifetime) {
    struct Case {
        const char* value;
        double seconds;
    };
    // A value of -1 means the copy may not be reused. That includes max-age=0, which does not come
    // out as 0, and the last case, where no-store outweighs a valid max-age. Spaces around the
    // name and the equals sign are ignored.
    for (Case c : {Case{"max-age=0", -1},
                   {"no-cache", -1},
                   {"no-store", -1},
                   {"private", -1},
                   {"public, max-age=60", 60},
                   {" max-age = 90 ", 90},
                   {"max-age=60, no-store", -1}}) {
        auto request = Make();
        Keep(*request, "x", std::string(c.value), TimeSpan::FromSeconds(1));
        // With the network ruled out, an unusable copy ends as a failure instead of a download, so
        // the outcome shows the decision directly.
        request->doRemoteDownload = false;
        successes = failures = 0;
        request->Send();
        RunUntilEnded();
        EXPECT_EQ(request->_pCacheTimeout().TotalSeconds(), c.seconds) << c.value;
        EXPECT_EQ(successes, c.seconds > 0 ? 1 : 0) << c.value;
        EXPECT_EQ(failures, c.seconds > 0 ? 0 : 1) << c.value;
    }
}

TEST_F(DownloadTest, AFailingServerIsAskedOneTimeMoreThanTheAttempts) {
    answer.status = 503;
    for (int attempts : {3, 1}) {
        auto request = Make(std::make_shared<DownloadRequest_RemoteOnly>());
        request->maxAttempts = attempts;
        sent = successes = failures = 0;
        request->Send();
        RunUntilEnded();
        // maxAttempts counts the repeats after the first request: 3 gives 4 requests and 1 gives
        // 2. The failure callback comes once, after the last of them.
        EXPECT_EQ(sent, attempts + 1);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(request->_pCurrentStatus(), DownloadStatus::FAILED);
        EXPECT_EQ(request->_pErrorString(), "HTTP status 503");
    }
}

// An answer is taken up as it is delivered, not at the next frame's poll of the request: with the frame loop's
// settled poll a whole series (a copy and its side file, or a server asked again after each failure) ends in the
// frame it began, each step still after the call that started it.
TEST_F(DownloadTest, AnAnswerIsTakenUpInThePollThatDeliversIt) {
    engine.AddHook(FramePhase::WebResults, "settled", [] { Http::PollSettled(16); });
    auto copy = Make();
    Keep(*copy, "kept", "max-age=3600", TimeSpan::FromMinutes(10));
    copy->Send();
    // Send only starts the work: even with a usable copy on disk, no callback runs inside the
    // call.
    EXPECT_EQ(successes, 0);
    Frames(1);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(text, "kept");

    answer.status = 503;
    auto failing = Make(std::make_shared<DownloadRequest_RemoteOnly>());
    failing->maxAttempts = 3;
    sent = failures = 0;
    failing->Send();
    EXPECT_EQ(sent, 0);
    Frames(1);
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(failures, 1);
}

TEST_F(DownloadTest, ALocalOnlyRequestWithNoCopyFailsOnce) {
    auto request = Make(std::make_shared<DownloadRequest_LocalOnly>());
    request->Send();
    RunUntilEnded();
    // Ten further frames give a second failure callback the chance to show itself.
    Frames(10);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(sent, 0);
    // The location names the last place tried, even though nothing was found there.
    EXPECT_EQ(request->_pDownloadLocation(), DownloadLocation::LOCAL_BUILT_IN);
    EXPECT_TRUE(Logged("[DownloadRequest] Unable to download local file."));
}

TEST_F(DownloadTest, ABuiltInCopyStandsInForTheNetwork) {
    auto request = Make(std::make_shared<DownloadRequest_LocalOnly>());
    // The file name comes from the URL, so the request has to be made before the copy can be
    // written. The folder is the one Make passed to builtInPath.
    ASSERT_TRUE(Files::WriteAtomically(Folders::Data() / "builtin" / request->fileName(), "shipped"));
    request->Send();
    RunUntilEnded();
    EXPECT_EQ(text, "shipped");
    EXPECT_EQ(request->_pDownloadLocation(), DownloadLocation::LOCAL_BUILT_IN);
}

TEST_F(DownloadTest, OnlyAStallTimesOut) {
    stall = true;
    auto request = Make(std::make_shared<DownloadRequest_RemoteOnly>());
    // With no repeats, the first timeout ends the request.
    request->maxAttempts = 0;
    request->_requestTimeout = 1.5f;
    request->Send();
    RunSeconds(1.4);
    EXPECT_EQ(failures, 0);
    // 1.4 s stays under the 1.5 s limit, and 0.3 s more brings the wait to 1.7 s.
    RunSeconds(0.3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(request->_pErrorString(), "Download request timed out");

    auto patient = Make(std::make_shared<DownloadRequest_RemoteOnly>());
    // A negative timeout switches the limit off, so 30 seconds of silence end in neither callback.
    patient->_requestTimeout = -1;
    failures = 0;
    patient->Send();
    RunSeconds(30);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(successes, 0);
}

TEST_F(DownloadTest, ARejectedResponseNeverReplacesTheGoodCopy) {
    // 206 lies in the 2xx range but stands for partial content, so it has to be refused just as
    // 500 is.
    for (int status : {206, 500}) {
        for (EDownloadCaching caching : {EDownloadCaching::CACHE_TO_DISK, EDownloadCaching::DOWNLOAD_TO_DISK}) {
            auto request = Make(std::make_shared<DownloadRequest_RemoteWCaching>());
            request->_pDownloadCaching(caching);
            request->maxAttempts = 1;
            Keep(*request, "good", "max-age=3600", TimeSpan());
            // The side file matters as much as the body: new headers beside the old body would
            // give that body a false age.
            const std::string side = Files::Read(request->persistantHeaderInfoFilePath()).value_or("");
            answer = Ok("broken");
            answer.status = status;
            successes = failures = 0;
            request->Send();
            RunUntilEnded();
            EXPECT_EQ(failures, 1) << status;
            EXPECT_EQ(Files::Read(request->localFilePath()), "good") << status << " " << EnumName(caching);
            EXPECT_EQ(Files::Read(request->persistantHeaderInfoFilePath()), side) << status;
        }
    }
    // A good answer streamed to disk does replace it.
    auto request = Make(std::make_shared<DownloadRequest_RemoteWCaching>());
    request->_pDownloadCaching(EDownloadCaching::DOWNLOAD_TO_DISK);
    // Ok also puts the status back to 200, which the loop left at 500.
    answer = Ok("new");
    successes = failures = 0;
    request->Send();
    RunUntilEnded();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Files::Read(request->localFilePath()), "new");
}

TEST_F(DownloadTest, ATextureIsReadAsAPictureAndAnEightByEightOneCanBeTakenForBroken) {
    // Writes the picture to a file and reads it back, to get real PNG bytes for the server to
    // send.
    auto png = [this](int size) {
        const std::filesystem::path file = root.Path() / "picture.png";
        EXPECT_TRUE(WritePng(file, Image(size, size)));
        return Files::Read(file).value_or("");
    };
    struct Case {
        int size;
        bool failEightByEight;
        int successes;
    };
    // Size alone does not decide: 8x8 passes with the flag off and is refused with it on, while
    // 16x16 passes with it on.
    for (const Case& c : {Case{16, true, 1}, Case{8, false, 1}, Case{8, true, 0}}) {
        auto request = Make();
        request->SetAssetType(EDownloadAssetType::TEXTURE);
        request->doFail8x8Textures = c.failEightByEight;
        request->maxAttempts = 0;
        answer = Ok(png(c.size));
        successes = failures = 0;
        request->Send();
        RunUntilEnded();
        EXPECT_EQ(successes, c.successes) << c.size;
        if (c.successes == 0) continue;
        ASSERT_NE(request->_pResponseTexture(), nullptr) << c.size;
        EXPECT_EQ(request->_pResponseTexture()->width, c.size);
        // The answer's max-age=600 would keep this picture fresh, so the next case would read it
        // from disk instead of asking the server.
        std::filesystem::remove(request->localFilePath());
    }
    // Bytes that are no picture give none.
    auto text = Make();
    text->SetAssetType(EDownloadAssetType::TEXTURE);
    answer = Ok("not a picture");
    successes = failures = 0;
    text->Send();
    RunUntilEnded();
    // The download itself succeeded, so success does not promise a texture and a user of it must
    // check for null.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(text->_pResponseTexture(), nullptr);
}

TEST_F(DownloadTest, ACacheNameIsOneBoundedFileName) {
    // The run :// becomes a single underscore, as does each lone slash, dot, question mark and
    // equals sign. The mapping loses information, so the two URLs below share one name.
    EXPECT_EQ(DownloadRequest::FileNameForUrl("scheme://x/y.json?a=1"), "scheme_x_y_json_a_1");
    EXPECT_EQ(DownloadRequest::FileNameForUrl("https://h/a/b"), DownloadRequest::FileNameForUrl("https://h/a.b"));

    DownloadRequest renamed;
    // A subscriber may rewrite the name in place, but the result is still held to one file name
    // inside the data path.
    renamed._OnFileNameGenerated.Subscribe([](std::string& name) { name = "../../outside/evil"; });
    renamed.requestUrl("https://h/x");
    EXPECT_EQ(renamed.localFilePath().parent_path(), renamed.dataPath());
    EXPECT_EQ(renamed.fileName().find('/'), std::string::npos);

    DownloadRequest longOne, otherLong;
    // The URLs differ only in the last of their 5011 characters, so merely cutting the name at the
    // limit would make them collide.
    longOne.requestUrl("https://h/" + std::string(5000, 'a') + "1");
    otherLong.requestUrl("https://h/" + std::string(5000, 'a') + "2");
    EXPECT_LE(longOne.fileName().size(), DownloadRequest::MAX_FILE_NAME_BYTES);
    EXPECT_NE(longOne.fileName(), otherLong.fileName());
    EXPECT_EQ(longOne.localFilePath().parent_path(), longOne.dataPath());
}

TEST_F(DownloadTest, FormDataAndStatusLines) {
    DownloadRequest request;
    request.requestUrl("https://h/x");
    request.formData = {{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(request._pRequestURLWithFormData(), "https://h/x?a=1&b=2");
    EXPECT_EQ(request.FindFormData("b", "-"), "2");
    EXPECT_EQ(request.FindFormData("c", "-"), "-");
    EXPECT_EQ(DownloadRequest::parseResponseCode("HTTP/1.1 200 OK"), 200);
    // A status line without text after the code gives 0, the same result as a code that is not a
    // number.
    EXPECT_EQ(DownloadRequest::parseResponseCode("HTTP/1.1 200"), 0);
    EXPECT_EQ(DownloadRequest::parseResponseCode("HTTP/1.1 abc OK"), 0);
    EXPECT_THROW(request.RemoveOnResult(1), ProgrammingError);
}

}  // namespace
