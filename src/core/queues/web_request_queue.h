#pragma once
// Sends queued web requests in order while fewer than a maximum are in flight (one by default), on top of an
// action queue. It can be paused by several requesters, groups requests and cancels them; a request that fails ends
// its entry just as one that succeeds, and lets the next waiting one go at once. Request ids are the action queue's
// ids.
//
//     WebRequestQueue uploads("Uploads");
//     int id = uploads.SendRequest(request);        // waits its turn
//     uploads.SendRequestNow(urgent);                // sent at once, past the maximum, unless paused
//     uploads.Update();                              // once a frame
#include "core/events/boolean_state_requests.h"
#include "core/queues/action_queue.h"
#include "core/queues/web_request.h"
#include "platform/base/event.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class WebRequestQueue {
public:
    using GroupId = ActionQueue::GroupId;

    explicit WebRequestQueue(std::string name);
    ~WebRequestQueue() { *_alive = false; }
    WebRequestQueue(const WebRequestQueue&) = delete;
    WebRequestQueue& operator=(const WebRequestQueue&) = delete;

    // Negative: no limit.
    void SetMaxConcurrentDownloads(std::int32_t maxConcurrent) { _maxConcurrent = maxConcurrent; }

    // The queue keeps the request until its entry ends.
    std::int32_t SendRequest(std::shared_ptr<IWebRequest> request, GroupId groupId = {});
    std::int32_t SendRequestNext(std::shared_ptr<IWebRequest> request, GroupId groupId = {});
    std::int32_t SendRequestNow(std::shared_ptr<IWebRequest> request, GroupId groupId = {});

    void CancelRequest(std::int32_t downloadId) { _actionQueue.CancelAction(downloadId); }
    // With a group: that group's entries. Without: every entry, silently.
    void CancelRequests(const GroupId& groupId = {});
    bool IsAllResponsesReceived(const GroupId& groupId = {}) const;

    // Sends waiting requests while the maximum allows; nothing while paused.
    void Update();
    // Sends every waiting request; nothing while paused.
    void FlushRequests();
    void PauseRequests(bool wantPaused, const Tracked& requester);

    Event<std::int32_t> _pOnRequestSent;
    Event<std::int32_t> _pOnResponseReceived;
    Event<> _pOnAllResponsesReceived;

private:
    std::int32_t AddRequest(std::shared_ptr<IWebRequest> request, ActionQueue::EActionStart start,
                            const GroupId& groupId);
    bool _canStartNextRequest() const { return _maxConcurrent < 0 || _actionQueue._pActiveCount() < _maxConcurrent; }

    struct Entry {
        std::shared_ptr<IWebRequest> request;
        bool sent = false;
    };
    // Requests stay alive until their entry ends, or, when forgotten in flight, until their result arrives.
    std::map<std::int32_t, Entry> _requests;
    // Ended requests go at the next call: the one ending may still be raising its result.
    std::vector<std::shared_ptr<IWebRequest>> _finished;
    void Release(std::int32_t id);
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    ActionQueue _actionQueue;
    std::int32_t _maxConcurrent = 1;
    bool _isPaused = false;
    BooleanStateRequests _isPausedRequests;
};
