#pragma once
// The app's one download queue, named "GlobalDownloadQueue": the scene loader and the remote configuration queue
// their downloads here. It sends them once a frame, as many at a time as `_maxConcurrentDownloads` allows, and
// sends every waiting one when the app goes to the background. Until it has initialised, queuing answers -1.
//
//     GlobalDownloadQueue::_pInstance()->Download(request);
#include "core/queues/web_request_queue.h"
#include "core/singletons/component_singleton.h"
#include "platform/base/event.h"
#include "platform/scene/app_listener.h"

#include <cstdint>
#include <memory>

class GlobalDownloadQueue : public VornComponentSingleton<GlobalDownloadQueue>, public AppListener {
public:
    using GroupId = WebRequestQueue::GroupId;

    std::int32_t Download(std::shared_ptr<IWebRequest> request, GroupId groupId = {});
    std::int32_t DownloadNext(std::shared_ptr<IWebRequest> request, GroupId groupId = {});
    std::int32_t DownloadNow(std::shared_ptr<IWebRequest> request, GroupId groupId = {});
    void CancelDownload(std::int32_t downloadId);
    void CancelDownloads(const GroupId& groupId = {});
    bool IsAllDownloadsEnded(const GroupId& groupId = {}) const;
    void PauseDownloads(bool wantPaused, const Tracked& requester);

    // A setting of the object, copied into the queue when it initialises.
    std::int32_t _maxConcurrentDownloads = 1;

    Event<std::int32_t> _pOnDownloadStarted;
    Event<std::int32_t> _pOnDownloadEnded;
    Event<> _pOnAllDownloadsEnded;

protected:
    void OnInitialise() override;
    bool OnResolveSingletonConflict(GlobalDownloadQueue* newInstance) override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

private:
    friend class VornComponentSingleton<GlobalDownloadQueue>;
    std::unique_ptr<WebRequestQueue> _downloadQueue;
};
