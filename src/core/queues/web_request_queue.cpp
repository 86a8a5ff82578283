/*
 * Runs web requests as actions of an ActionQueue, which gives out the ids. AddRequest stores the
 * request and ties its result to its action; Update starts waiting actions while the maximum
 * allows, and an arriving result completes its action and may start the next. `_requests` owns
 * what has not ended yet, and Release moves a request from there to `_finished`, which the next
 * Update empties.
 */
#include "core/queues/web_request_queue.h"

WebRequestQueue::WebRequestQueue(std::string name)
    : _actionQueue(std::move(name)),
      _isPausedRequests([this](bool paused) { _isPaused = paused; }, [this] { return _isPaused; }, false,
                        BooleanStateRequests::ERequestField::SOURCE) {
    _actionQueue._pOnActionStarted.Subscribe([this](std::int32_t id) {
        // CancelRequests reads this mark to tell requests in flight from waiting ones.
        if (auto entry = _requests.find(id); entry != _requests.end()) entry->second.sent = true;
        _pOnRequestSent.Raise(id);
    });
    _actionQueue._pOnActionEnded.Subscribe([this](std::int32_t id) {
        // Released before the event is raised, so handlers find the entry already gone from
        // `_requests`.
        Release(id);
        _pOnResponseReceived.Raise(id);
    });
    _actionQueue._pOnAllActionsEnded.Subscribe([this] { _pOnAllResponsesReceived.Raise(); });
}

std::int32_t WebRequestQueue::SendRequest(std::shared_ptr<IWebRequest> request, GroupId groupId) {
    return AddRequest(std::move(request), ActionQueue::EActionStart::LAST, groupId);
}
std::int32_t WebRequestQueue::SendRequestNext(std::shared_ptr<IWebRequest> request, GroupId groupId) {
    return AddRequest(std::move(request), ActionQueue::EActionStart::NEXT, groupId);
}
std::int32_t WebRequestQueue::SendRequestNow(std::shared_ptr<IWebRequest> request, GroupId groupId) {
    return AddRequest(std::move(request), ActionQueue::EActionStart::NOW, groupId);
}

std::int32_t WebRequestQueue::AddRequest(std::shared_ptr<IWebRequest> request, ActionQueue::EActionStart start,
                                         const GroupId& groupId) {
    if (!request) return -1;
    // The pause is this queue's own, so a request for now waits first in line while it holds.
    if (_isPaused && start == ActionQueue::EActionStart::NOW) start = ActionQueue::EActionStart::NEXT;
    std::string name = request->ToString();
    // The action holds a plain pointer because `_requests` owns the request; an entry must not be
    // dropped while its action can still run.
    IWebRequest* sent = request.get();
    return _actionQueue.AddAction(
        [sent] { sent->Send(); },
        // Tied before the request can be sent, so that one answering inside Send is still counted.
        [this, &request](std::int32_t id) {
            // `request` is captured by reference, so this callback must run before AddRequest
            // returns.
            _requests[id] = {request, false};
            // A request that someone else keeps alive may answer after this queue is destroyed.
            // The weak pointer has expired by then, which stops the handler before it touches
            // `this`.
            std::weak_ptr<bool> alive = _alive;
            request->_pOnResult([this, alive, id] {
                if (alive.expired()) return;
                _actionQueue.OnActionComplete(id);
                // Finds nothing when the action's end has released the entry already. For a
                // request left in flight by a cancel without a group, this lets go of it once its
                // result comes.
                Release(id);
                // The next in line goes now, not at the next frame's pump: a chain of requests, each queued by
                // the one before it, loses no frame a link.
                if (!_isPaused) _actionQueue.DoActions([this] { return _canStartNextRequest(); });
            });
        },
        true, std::move(name), groupId, start);
}

// Can be called twice for one id, as the second call finds no entry. The request is moved and not
// destroyed, because its own result handler may be running.
void WebRequestQueue::Release(std::int32_t id) {
    if (auto entry = _requests.find(id); entry != _requests.end()) {
        _finished.push_back(std::move(entry->second.request));
        _requests.erase(entry);
    }
}

void WebRequestQueue::CancelRequests(const GroupId& groupId) {
    if (groupId.IsNone()) {
        _actionQueue.Reset();
        // The actions are gone by now, so waiting requests will never be sent and are released.
        // Those in flight stay until they answer: with one sent and two waiting, one entry
        // remains.
        for (auto entry = _requests.begin(); entry != _requests.end();)
            if (entry->second.sent) {
                ++entry;
            } else {
                _finished.push_back(std::move(entry->second.request));
                entry = _requests.erase(entry);
            }
    } else
        _actionQueue.CancelActions(groupId);
}

bool WebRequestQueue::IsAllResponsesReceived(const GroupId& groupId) const {
    return groupId.IsNone() ? _actionQueue._pIsAllActionsEnded() : _actionQueue.IsAllActionsEnded(groupId);
}

void WebRequestQueue::Update() {
    // Comes before the pause test, so that ended requests are let go during a pause too.
    _finished.clear();
    if (_isPaused) return;
    // With a maximum of 2 the predicate holds at 0 or 1 active requests and fails at 2; a maximum
    // of 0 lets none start here.
    _actionQueue.DoActions([this] { return _canStartNextRequest(); });
}

void WebRequestQueue::FlushRequests() {
    if (_isPaused) return;
    // No predicate is passed, so the maximum is not consulted.
    _actionQueue.DoActions();
}

void WebRequestQueue::PauseRequests(bool wantPaused, const Tracked& requester) {
    _isPausedRequests.RequestState(wantPaused, requester, BooleanStateRequests::DEFAULT_PRIORITY, true);
}
