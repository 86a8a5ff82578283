/*
 * Wraps one WebRequestQueue, made in OnInitialise, and raises that queue's events again as its own
 * download events. Calls that queue, cancel or pause go through with their arguments unchanged,
 * the frame update pumps the queue, and an app pause flushes it. The pointer stays null until
 * initialisation, so each forwarding method tests it first.
 */
#include "core/queues/global_download_queue.h"

void GlobalDownloadQueue::OnInitialise() {
    _downloadQueue = std::make_unique<WebRequestQueue>("GlobalDownloadQueue");
    // Subscribed while the queue is still empty, so that no start or end goes unreported.
    _downloadQueue->_pOnRequestSent.Subscribe(*this, [this](std::int32_t id) { _pOnDownloadStarted.Raise(id); });
    _downloadQueue->_pOnResponseReceived.Subscribe(*this, [this](std::int32_t id) { _pOnDownloadEnded.Raise(id); });
    _downloadQueue->_pOnAllResponsesReceived.Subscribe(*this, [this] { _pOnAllDownloadsEnded.Raise(); });
    _downloadQueue->SetMaxConcurrentDownloads(_maxConcurrentDownloads);
}

bool GlobalDownloadQueue::OnResolveSingletonConflict(GlobalDownloadQueue* newInstance) {
    // Read before the newcomer's object is destroyed. This instance stays, with its own queue and
    // the requests in it.
    _maxConcurrentDownloads = newInstance->_maxConcurrentDownloads;
    newInstance->Object().Destroy();
    return true;
}

std::int32_t GlobalDownloadQueue::Download(std::shared_ptr<IWebRequest> request, GroupId groupId) {
    // The queue itself also answers -1, for a null request.
    return _downloadQueue ? _downloadQueue->SendRequest(std::move(request), std::move(groupId)) : -1;
}
std::int32_t GlobalDownloadQueue::DownloadNext(std::shared_ptr<IWebRequest> request, GroupId groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNext(std::move(request), std::move(groupId)) : -1;
}
std::int32_t GlobalDownloadQueue::DownloadNow(std::shared_ptr<IWebRequest> request, GroupId groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNow(std::move(request), std::move(groupId)) : -1;
}

void GlobalDownloadQueue::CancelDownload(std::int32_t downloadId) {
    if (_downloadQueue) _downloadQueue->CancelRequest(downloadId);
}
void GlobalDownloadQueue::CancelDownloads(const GroupId& groupId) {
    if (_downloadQueue) _downloadQueue->CancelRequests(groupId);
}
bool GlobalDownloadQueue::IsAllDownloadsEnded(const GroupId& groupId) const {
    // Without a queue nothing can be pending, so the answer is true.
    return !_downloadQueue || _downloadQueue->IsAllResponsesReceived(groupId);
}
void GlobalDownloadQueue::PauseDownloads(bool wantPaused, const Tracked& requester) {
    if (_downloadQueue) _downloadQueue->PauseRequests(wantPaused, requester);
}

void GlobalDownloadQueue::OnUpdate() {
    if (_downloadQueue) _downloadQueue->Update();
}

void GlobalDownloadQueue::OnAppPause(bool paused) {
    // Coming back to the foreground does nothing here. Requests that a requester has paused stay
    // waiting even now, as the queue's flush respects its pause.
    if (paused && _downloadQueue) _downloadQueue->FlushRequests();
}
