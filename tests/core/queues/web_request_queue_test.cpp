/*
 * Tests the queue that limits how many web requests run at once, the download queue built for
 * scenes, and the URL builder. A request is started by Send and reports through its result
 * handlers, so the fake lets each test choose when the answer comes, even inside Send. Update
 * starts waiting requests up to the maximum, and each answer frees a place. Pausing, flushing,
 * sending now and cancelling are then checked against that limit. The download queue does its own
 * pumping every frame and keeps one instance across scenes.
 */
#include "core/queues/web_request_queue.h"
#include "core/queues/global_download_queue.h"
#include "core/queues/url_builder.h"
#include "platform/scene/engine.h"
#include "support/frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A request that answers when the test says so, or inside Send.
class FakeRequest : public IWebRequest {
public:
    explicit FakeRequest(bool answerAtOnce = false) : _answerAtOnce(answerAtOnce) {}
    void Send() override {
        // Counted before the answer, so handlers that run inside Send already see the request as
        // sent.
        ++sends;
        if (_answerAtOnce) Answer();
    }
    SubscriptionId _pOnResult(std::function<void()> handler) override { return _onResult.Subscribe(handler); }
    void RemoveOnResult(SubscriptionId id) override { _onResult.Unsubscribe(id); }
    // The notice carries no data, so a listener learns that the request ended but not how.
    void Answer() { _onResult.Raise(); }
    int sends = 0;

private:
    bool _answerAtOnce;
    Event<> _onResult;
};

// Logs the queue's events with their ids, so tests can check both their order and their absence.
struct Watched {
    Watched() {
        queue._pOnRequestSent.Subscribe([this](int id) { events.push_back("sent " + std::to_string(id)); });
        queue._pOnResponseReceived.Subscribe([this](int id) { events.push_back("received " + std::to_string(id)); });
        queue._pOnAllResponsesReceived.Subscribe([this] { events.push_back("all"); });
    }
    WebRequestQueue queue{"Uploads"};
    std::vector<std::string> events;
};

TEST(WebRequestQueue, SendsOneAtATimeByDefault) {
    Watched w;
    std::vector<std::shared_ptr<FakeRequest>> requests;
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(std::make_shared<FakeRequest>());
        ids.push_back(w.queue.SendRequest(requests.back()));
    }
    for (int i = 0; i < 3; ++i) {
        w.queue.Update();
        // A second pump must not start the next request while this one is unanswered.
        w.queue.Update();
        EXPECT_EQ(requests[i]->sends, 1);
        if (i < 2) EXPECT_EQ(requests[i + 1]->sends, 0) << "waits for the previous result";
        requests[i]->Answer();  // a failure or a success: the queue cannot tell
    }
    EXPECT_EQ(w.events.back(), "all");
    EXPECT_EQ(w.events.front(), "sent " + std::to_string(ids[0]));
    EXPECT_TRUE(w.queue.IsAllResponsesReceived());
}

// A chain whose every request is queued by the answer of the one before it loses no pump a link; a pause still
// holds the next one.
TEST(WebRequestQueue, TheNextWaitingRequestGoesAsOneEnds) {
    for (bool paused : {false, true}) {
        Watched w;
        Tracked holder;
        auto first = std::make_shared<FakeRequest>();
        auto second = std::make_shared<FakeRequest>();
        // The next request is added from within the answer of the first, when the queue may have
        // nothing else waiting.
        first->_pOnResult([&] { w.queue.SendRequest(second); });
        w.queue.SendRequest(first);
        w.queue.Update();
        ASSERT_EQ(first->sends, 1);
        // Paused before the answer, so the end of the first request must not start the second.
        if (paused) w.queue.PauseRequests(true, holder);
        first->Answer();
        EXPECT_EQ(second->sends, paused ? 0 : 1) << paused;
        if (paused) w.queue.PauseRequests(false, holder);
        // Sends the held request in the paused round. In the other round it went with the answer,
        // and the count of 1 shows it is not sent twice.
        w.queue.Update();
        EXPECT_EQ(second->sends, 1) << paused;
    }
}

TEST(WebRequestQueue, NowSkipsTheLimitFlushSendsEverythingAndPauseHolds) {
    Watched w;
    auto busy = std::make_shared<FakeRequest>();
    auto urgent = std::make_shared<FakeRequest>(true);
    w.queue.SendRequest(busy);
    // Takes the single place that the default maximum allows, and stays unanswered until the end
    // of the test.
    w.queue.Update();
    w.queue.SendRequestNow(urgent);
    EXPECT_EQ(urgent->sends, 1) << "past the maximum, and counted although it answered inside Send";

    BooleanStateRequests::Context pause;
    w.queue.PauseRequests(true, pause);
    auto a = std::make_shared<FakeRequest>(), b = std::make_shared<FakeRequest>();
    w.queue.SendRequest(a, "group");
    w.queue.SendRequestNow(b, "group");
    // Neither sending now nor flushing gets past a pause; both requests stay queued.
    w.queue.FlushRequests();
    EXPECT_EQ(a->sends + b->sends, 0);
    w.queue.PauseRequests(false, pause);
    w.queue.FlushRequests();
    EXPECT_EQ(a->sends + b->sends, 2) << "flushing ignores the maximum";
    EXPECT_FALSE(w.queue.IsAllResponsesReceived("group"));
    // Both requests were sent but not answered. Cancelling ends their entries, so the group no
    // longer waits for them.
    w.queue.CancelRequests("group");
    EXPECT_TRUE(w.queue.IsAllResponsesReceived("group"));
    a->Answer();  // ignored: its entry has ended
    // The last entry still open, so its answer brings the all-received event.
    busy->Answer();
    EXPECT_EQ(w.events.back(), "all");
}

TEST(WebRequestQueue, CancellingAllForgetsEntriesSilently) {
    Watched w;
    auto sent = std::make_shared<FakeRequest>();
    auto waiting = std::make_shared<FakeRequest>();
    w.queue.SendRequest(sent);
    w.queue.SendRequest(waiting);
    w.queue.Update();
    const size_t before = w.events.size();
    // Without a group the whole list is dropped, with no event even for the request already sent.
    // A cancelled group, by contrast, ends its entries one by one.
    w.queue.CancelRequests();
    EXPECT_EQ(w.events.size(), before);
    EXPECT_TRUE(w.queue.IsAllResponsesReceived());
    sent->Answer();  // logs "Failed to find action"
    w.queue.Update();
    EXPECT_EQ(waiting->sends, 0);
}

class DownloadQueueTest : public FramesTest {};

TEST_F(DownloadQueueTest, PumpsEveryFrameAndFlushesInTheBackground) {
    auto& object = SceneObject::Create("Downloads");
    // Kept inactive so the maximum can be set, and the refusal tested, before the queue
    // initialises.
    object.SetActive(false);
    auto& downloads = object.AddComponent<GlobalDownloadQueue>();
    downloads._maxConcurrentDownloads = 2;
    EXPECT_EQ(downloads.Download(std::make_shared<FakeRequest>()), -1) << "before it initialised";
    EXPECT_TRUE(downloads.IsAllDownloadsEnded());
    object.SetActive(true);
    ASSERT_EQ(GlobalDownloadQueue::_pInstance(), &downloads);

    std::vector<int> started;
    downloads._pOnDownloadStarted.Subscribe([&](int id) { started.push_back(id); });
    std::vector<std::shared_ptr<FakeRequest>> requests;
    for (int i = 0; i < 4; ++i) {
        requests.push_back(std::make_shared<FakeRequest>());
        downloads.Download(requests.back());
    }
    Frames(1);
    EXPECT_EQ(started.size(), 2u) << "two at a time";
    // Flushing ignores the maximum of 2, so the two waiting downloads join the two running.
    engine.NotifyPause(true);
    EXPECT_EQ(started.size(), 4u) << "going to the background sends every waiting download";
    for (auto& request : requests) request->Answer();
    EXPECT_TRUE(downloads.IsAllDownloadsEnded());

    // A second queue in a later scene hands its setting to the kept one and goes.
    Ref<SceneObject> second = SceneObject::Create("Second");
    second->SetActive(false);
    second->AddComponent<GlobalDownloadQueue>()._maxConcurrentDownloads = 5;
    second->SetActive(true);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(downloads._maxConcurrentDownloads, 5);
    EXPECT_EQ(GlobalDownloadQueue::_pInstance(), &downloads);
}

TEST(UrlBuilder, ReadsTheLastPartAndAppendsInOrder) {
    struct Case {
        const char* url;
        UrlBuilder::EPart part;
    };
    // The answer is the rightmost part present, so a query wins over the path before it. Text with
    // no mark of any part gives NULL_.
    for (const Case& c :
         {Case{"https://example.org", UrlBuilder::EPart::AUTH},
          Case{"https://example.org/scores", UrlBuilder::EPart::PATH}, Case{"scores?x=1", UrlBuilder::EPart::QUERY},
          Case{"mailto:", UrlBuilder::EPart::SCHEME}, Case{"plain", UrlBuilder::EPart::NULL_}})
        EXPECT_EQ(UrlBuilder::GetLastPart(c.url), c.part) << c.url;
    EXPECT_THROW(UrlBuilder("/root"), ProgrammingError);

    // A port of 0 is written out because it was given; the shorter address below leaves out both
    // user and port. Values are escaped, since a bare & in "daily & weekly" would start a new
    // pair.
    EXPECT_EQ(UrlBuilder()
                  .AppendScheme("https")
                  .AppendAuthority("example.org", "ann", 0)
                  .AppendPath("scores")
                  .AppendQuery("board", "daily & weekly")
                  .AppendQuery("n", "5")
                  .ToString(),
              "https://ann@example.org:0/scores?board=daily%20%26%20weekly&n=5");
    EXPECT_EQ(UrlBuilder().AppendScheme("http").AppendAuthority("host").ToString(), "http://host");

    UrlBuilder builder("https://example.org");
    // The text ends with an authority, and a query may not follow it directly; the address built
    // above has a path in between.
    EXPECT_THROW(builder.AppendQuery("a", "b"), ProgrammingError);
    try {
        builder.AppendScheme("ftp");
    } catch (const ProgrammingError& error) {
        EXPECT_STREQ(error.what(), "Invalid call. _lastPart = AUTH");
    }
    EXPECT_EQ(builder.ToString(), "https://example.org") << "a refused append changes nothing";
}

}  // namespace
