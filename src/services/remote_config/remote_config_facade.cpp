// The facade's life, its start-up sequence and download chain, the document's checks and the configuration id.
// The three indexes and the choice of stream, version and segment are in remote_config_selection.cpp.
#include "services/remote_config/remote_config_facade.h"

#include "core/events/job_counter.h"
#include "core/json/json_extensions.h"
#include "core/queues/global_download_queue.h"
#include "core/queues/url_builder.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "services/downloads/download_request.h"
#include "services/localisation/localisation_facade.h"
#include "services/time/internet_check_facade.h"
#include "storage/prefs/player_prefs_facade.h"

namespace {

Ref<RemoteConfigFacade>& Instance() {
    static Ref<RemoteConfigFacade> instance;
    return instance;
}

// Content check for downloads. An empty body passes as a valid file with nothing in it; the
// completion handlers test for empty text and skip it.
bool IsJsonOrEmpty(std::string_view body) {
    if (body.empty()) return true;
    try {
        return Json::ParseOrThrow(body) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

// Adds a slash only when neither side has one: "root" and "a" give "root/a", as do "root/" and
// "a".
void Join(std::string& url, std::string_view part) {
    if (part.empty()) return;
    if (!url.empty() && !url.ends_with('/') && !part.starts_with('/')) url += '/';
    url += part;
}

}  // namespace

RemoteConfigFacade::ShowPopup& RemoteConfigFacade::_pForceUpdatePopup() {
    // This hook and those below are empty functions until a higher layer assigns them, so callers
    // test them before the call.
    static ShowPopup popup;
    return popup;
}
std::function<std::string()>& RemoteConfigFacade::AppVersionText() {
    static std::function<std::string()> text;
    return text;
}
std::function<std::string()>& RemoteConfigFacade::AppBuildText() {
    static std::function<std::string()> text;
    return text;
}
std::function<void()>& RemoteConfigFacade::QuitApp() {
    static std::function<void()> quit;
    return quit;
}
std::function<void(const std::string&, const std::string&)>& RemoteConfigFacade::SetAnalyticsGlobal() {
    static std::function<void(const std::string&, const std::string&)> set;
    return set;
}

RemoteConfigFacade* RemoteConfigFacade::_pInstance() {
    return Instance().Get();
}
bool RemoteConfigFacade::_pIsConfigDataReady() {
    RemoteConfigFacade* instance = _pInstance();
    return instance && instance->_isConfigDataReady;
}
Event<>& RemoteConfigFacade::_OnBeginInitialize() {
    static Event<> event;
    return event;
}
Event<>& RemoteConfigFacade::_OnConfigDataReady() {
    static Event<> event;
    return event;
}

// The first instance wins. A second one destroys its object and returns before CreateDebugMenu,
// which would otherwise replace the first one's page.
void RemoteConfigFacade::OnCreate() {
    if (_pInstance() && _pInstance() != this) {
        Log::Error("{}Singleton instance already exists", LOG_TAG);
        Object().Destroy();
        return;
    }
    Instance() = Ref<RemoteConfigFacade>(this);
    CreateDebugMenu();
}

void RemoteConfigFacade::OnDestroy() {
    // A rejected duplicate is destroyed too and must not clear the reference to the real instance.
    if (_pInstance() == this) Instance() = Ref<RemoteConfigFacade>();
}

void RemoteConfigFacade::OnStartInitialising() {
    // Set before Init, so a completion that arrives while Init still runs is not overwritten.
    _initState = InitialisationState::INITIALISING;
    Init([this] {
        // After a forced update the state stays INITIALISING, and OnUpdateInitialising goes on
        // reporting that.
        if (!_isBlockInitQueue) _initState = InitialisationState::FINISHED;
    });
}

void RemoteConfigFacade::ReadSwitch(const char* key, bool& value) const {
    // The scene object's setting serves as the default until a choice has been stored.
    value = PlayerPrefsFacade::GetInt(key, value ? 1 : 0) != 0;
}

// Loads the built-in document first, so a downloaded one can replace it and a failed download
// leaves it in force. The completion callback runs once all jobs have ended.
void RemoteConfigFacade::Init(std::function<void()> onInitComplete) {
    _OnBeginInitialize().Raise();
    _onInitComplete = std::move(onInitComplete);
    _jobs = std::make_unique<JobCounter>([this] { OnAllDataReady(); });
    // This job spans the set-up, so the counter cannot run out before the downloads have been
    // started; it also completes the run when none are.
    _jobs->BeginJob();
    if (_useStaticConfig && !_staticConfigJson.empty()) _configData = Extensions::LoadJson(_staticConfigJson);
    ReadSwitch(USE_REMOTE_CONFIG_KEY, _useRemoteConfig);
    ReadSwitch(USE_REMOTE_TEXT_KEY, _useRemoteText);
    ReadSwitch(USE_SEGMENTATION_KEY, _useSegmentation);
    if (_useRemoteConfig || _useRemoteText) DownloadStreams();
    _jobs->EndJob();
}

// The document is checked before the completion callback, which relies on the block flag that the
// check may set. The text patch is applied whatever the check's result.
void RemoteConfigFacade::OnAllDataReady() {
    ProcessConfigData();
    if (_textData) LocalisationFacade::Instance().ApplyPatch(_textData);
    if (std::function<void()> done = std::move(_onInitComplete)) done();
}

// Builds root, version folder, segment folder and file name in that order. Version 3 and segment
// "B" give "versions/v3/segments/B/balancing.json" under the root; version 0 or less and the
// default segment add no folder. An empty file name gives an empty address, which callers take as
// "skip this step".
std::string RemoteConfigFacade::GetRemoteFileUrl(const std::string& fileName, bool isSegmentable, bool,
                                                 bool isVersionable) const {
    if (fileName.empty()) return {};
    std::string url = _remoteFilesServerRoot;
    if (isVersionable && _currentVersionId >= 1) {
        std::string folder = _versionFilesSubDir;
        for (size_t at; (at = folder.find(VERSION_ID_WILDCARD)) != std::string::npos;)
            folder.replace(at, std::string_view(VERSION_ID_WILDCARD).size(), std::to_string(_currentVersionId));
        Join(url, folder);
    }
    if (isSegmentable && _useSegmentation && _pCurrentSegmentId() != DEFAULT_SEGMENT_ID) {
        // A segment id is the server's text: encoded, it stays one path element of the address.
        const std::string id = UrlBuilder::UrlEncode(_currentSegmentId);
        std::string folder = _segmentFilesSubDir;
        // The search restarts from the beginning after each replacement. It ends because encoding
        // turns the percent signs of an id into "%25", so an id cannot bring the wildcard back.
        for (size_t at; (at = folder.find(SEGMENT_ID_WILDCARD)) != std::string::npos;)
            folder.replace(at, std::string_view(SEGMENT_ID_WILDCARD).size(), id);
        Join(url, folder);
    }
    Join(url, fileName);
    // Settings may spell their folders with backslashes; the address needs forward slashes.
    for (char& c : url)
        if (c == '\\') c = '/';
    return url;
}

// First link of the chain streams, versions, segments, then files. Each link starts the next from
// its completion, whether or not its own file arrived, and an empty address passes straight on.
void RemoteConfigFacade::DownloadStreams() {
    const std::string url = _pStreamDataUrl();
    if (url.empty()) return DownloadVersions();
    // The old index goes before the request, so after a failure the selection does not work from
    // outdated entries.
    _streams.clear();
    _streamsDict.reset();
    _jobs->BeginJob();
    DownloadTextFile(url, [this](std::optional<std::string> text) {
        if (text && !text->empty()) ProcessStreamData(Extensions::LoadJson(*text));
        SelectCurrentStream();
        // The next link begins its own job before this one ends; in the other order the counter
        // could reach zero in the middle of the chain.
        DownloadVersions();
        _jobs->EndJob();
    });
}

void RemoteConfigFacade::DownloadVersions() {
    const std::string url = _pVersionDataUrl();
    if (url.empty()) return DownloadSegments();
    _versions.clear();
    _versionsDict.reset();
    _jobs->BeginJob();
    DownloadTextFile(url, [this](std::optional<std::string> text) {
        if (text && !text->empty()) ProcessVersionData(Extensions::LoadJson(*text));
        // The version must be settled before DownloadSegments, because the segment index lies in
        // the version's folder.
        SelectCurrentVersion();
        DownloadSegments();
        _jobs->EndJob();
    });
}

void RemoteConfigFacade::DownloadSegments() {
    const std::string url = _pSegmentDataUrl();
    if (url.empty()) return DownloadConfigAndText();
    _segments.clear();
    _segmentsDict.reset();
    _segTestName.clear();
    _jobs->BeginJob();
    DownloadTextFile(url, [this](std::optional<std::string> text) {
        if (text && !text->empty()) ProcessSegmentData(Extensions::LoadJson(*text));
        // Chosen before the files are requested, since their addresses contain the segment's
        // folder.
        SelectCurrentSegment();
        DownloadConfigAndText();
        _jobs->EndJob();
    });
}

// The two files do not depend on each other, so both requests are started at once, each with its
// own job. The switches are tested again here because the chain runs when either one is on.
void RemoteConfigFacade::DownloadConfigAndText() {
    if (const std::string url = _pRemoteConfigUrl(); _useRemoteConfig && !url.empty()) {
        _jobs->BeginJob();
        DownloadTextFile(url, [this](std::optional<std::string> text) {
            // Only text that parses arrives here, so a broken file leaves the document in place.
            if (text && !text->empty())
                if (JsonPtr document = Extensions::LoadJson(*text)) _configData = document;
            _jobs->EndJob();
        });
    }
    if (const std::string url = _pRemoteTextUrl(); _useRemoteText && !url.empty()) {
        _jobs->BeginJob();
        DownloadTextFile(url, [this](std::optional<std::string> text) {
            if (text && !text->empty()) _textData = Extensions::LoadJson(*text);
            _jobs->EndJob();
        });
    }
}

// Hands `onComplete` the text, or nullopt when neither network nor cache delivers, provided the
// facade still exists. Online it asks the network and falls back to the cached copy; offline it
// reads the cache alone.
void RemoteConfigFacade::DownloadTextFile(const std::string& url, OnText onComplete) {
    const bool online = InternetCheckFacade::_pIsOnline();
    auto request = std::make_shared<DownloadRequest>();
    request->requestUrl(url);
    // Start-up waits for the answer, so there is a single attempt and no retry.
    request->maxAttempts = 1;
    request->_requestTimeout = 1.5f;
    request->SetAssetType(EDownloadAssetType::TEXT);
    request->_contentCheck = IsJsonOrEmpty;
    if (online) {
        request->doRemoteDownload = true;
        request->_pDownloadCaching(EDownloadCaching::CACHE_TO_DISK);
        request->doCacheHeaderInfo = true;
        request->doLocalDownload = false;
        request->doLocalHeaderInfo = false;
    } else {
        request->doRemoteDownload = false;
        request->_pDownloadCaching(EDownloadCaching::NO_CACHING);
        request->doCacheHeaderInfo = false;
        request->doLocalDownload = true;
        request->doLocalHeaderInfo = true;
        request->doUseCacheTimeout = true;
    }
    Ref<RemoteConfigFacade> self(this);
    request->onSuccessCallBack.Subscribe([self, onComplete](DownloadRequest& done) {
        if (self) onComplete(done._pResponseString());
    });
    request->onFailCallback.Subscribe([self, url, onComplete, online](DownloadRequest&) {
        if (!self) return;
        // The offline request has already tried the cache, so a second read would gain nothing.
        if (!online) return onComplete(std::nullopt);
        // The network failed: read the copy an earlier run kept, while it is fresh.
        auto copy = std::make_shared<DownloadRequest>();
        copy->requestUrl(url);
        copy->maxAttempts = 1;
        copy->_requestTimeout = 1.5f;
        copy->SetAssetType(EDownloadAssetType::TEXT);
        copy->_contentCheck = IsJsonOrEmpty;
        // Remote download is off, so this second request cannot go back to the network that just
        // failed.
        copy->doRemoteDownload = false;
        copy->_pDownloadCaching(EDownloadCaching::NO_CACHING);
        copy->doCacheHeaderInfo = false;
        copy->onSuccessCallBack.Subscribe([self, onComplete](DownloadRequest& done) {
            if (self) onComplete(done._pResponseString());
        });
        copy->onFailCallback.Subscribe([self, onComplete](DownloadRequest&) {
            // Failure must be reported as well: the caller ends its job in `onComplete`, and
            // without that start-up would never finish.
            if (self) onComplete(std::nullopt);
        });
        self->Queue(copy);
    });
    Queue(request);
}

void RemoteConfigFacade::Queue(const std::shared_ptr<DownloadRequest>& request) {
    GlobalDownloadQueue* queue = GlobalDownloadQueue::_pInstance();
    // A negative answer from the queue counts as a refusal and leads to the same fallback as
    // having no queue.
    if (queue && queue->Download(request) >= 0) return;
    // Without the app's queue the request runs on its own, kept here until the facade goes.
    _ownRequests.push_back(request);
    // Sent after being stored, so the request has an owner while it runs.
    request->Send();
}
