#pragma once
// One download by URL through the device's copies and the network. Before it asks the network it reads a copy of
// the same file from the persistent data folder, then from the built-in data folder, and keeps a copy only while it
// is fresh by the DATE and CACHE-CONTROL headers stored beside it. A remote body can be kept as the persistent copy
// with a side file of its headers ("<name>_headerInfo.txt"), so that the next run finds it. Frames drive it through
// a small scene object, which counts stalls; an answer is taken up as the client delivers it, in the frame's web
// results, and it ends with exactly one of `onSuccessCallBack` and `onFailCallback`, always from the frame loop.
//
//     auto request = std::make_shared<DownloadRequest>();
//     request->requestUrl("local://backend/config/streams.json");
//     request->onSuccessCallBack.Subscribe([](DownloadRequest& done) { Use(*done._pResponseString()); });
//     GlobalDownloadQueue::_pInstance()->Download(request);
//
// A response is judged before anything is cached, and every copy is replaced by a rename once whole, so a broken
// or partial download never replaces a good copy. The cache name is always one path element of bounded length.
#include "core/encryption/form_data_encryption.h"
#include "core/queues/web_request.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/graphics/image.h"
#include "platform/http/http.h"
#include "services/downloads/download_types.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UpdateForwarder;

class DownloadRequest : public IWebRequest, public Tracked {
public:
    static constexpr int MAX_RETRYS = 3;
    static constexpr float DEFAULT_TIMEOUT = 2.5f;
    static constexpr const char* DATE_KEY = "DATE";
    static constexpr const char* CACHE_CONTROL_KEY = "CACHE-CONTROL";
    static constexpr const char* MAX_AGE_KEY = "max-age";
    static constexpr const char* URL_FILENAME_PARTS_TO_REPLACE[] = {"://", ".", "/", "?", "&", "="};
    static constexpr const char* URL_FILENAME_REPLACEMENT = "_";
    static constexpr const char* ASSET_BUNDLE_MOBILE_FILETYPE = ".assetbundle";
    static constexpr const char* LOG_TAG = "[DownloadRequest] ";
    // Longer cache names keep their start and end in a hash of the whole, so that they stay one file name.
    static constexpr size_t MAX_FILE_NAME_BYTES = 160;

    DownloadRequest();
    ~DownloadRequest() override;
    DownloadRequest(const DownloadRequest&) = delete;
    DownloadRequest& operator=(const DownloadRequest&) = delete;

    // Settings, set before the request starts.
    std::optional<std::string> requestName;
    std::vector<FormDataEntry> formData;
    std::string _postData;
    std::map<std::string, std::string> formHeaders;
    bool doDebug = false;
    bool doVerboseDebug = false;
    // Seconds without progress before an attempt counts as timed out; negative: never.
    float _requestTimeout = DEFAULT_TIMEOUT;
    bool doRemoteDownload = true;
    bool doLocalDownload = true;
    bool doLocalHeaderInfo = true;
    bool doCacheHeaderInfo = true;
    bool doUseCacheTimeout = true;
    // An 8 by 8 picture is what a failed image download often yields.
    bool doFail8x8Textures = false;
    int numAttempts = 0;
    int maxAttempts = MAX_RETRYS;
    // The caller's check of a body, run before anything is kept: a body it refuses is a failed attempt, so a
    // broken download never replaces the copy of an earlier run.
    std::function<bool(std::string_view body)> _contentCheck;

    Event<DownloadRequest&> onSuccessCallBack;
    Event<DownloadRequest&> onFailCallback;
    Event<std::string&> _pOnParseUrl;
    Event<std::string&> _OnFileNameGenerated;
    Event<> _pOnUpdateDownload;

    void requestUrl(const std::string& url);
    const std::string& requestUrl() const { return _requestURL; }
    void dataPath(const std::filesystem::path& folder);
    const std::filesystem::path& dataPath() const { return _dataPath; }
    void builtInPath(const std::filesystem::path& folder);
    const std::string& rawUrl() const { return _rawURL; }
    const std::string& fileName() const { return _fileName; }
    const std::filesystem::path& localFilePath() const { return _localFilePath; }
    const std::filesystem::path& builtInFilePath() const { return _builtInFilePath; }
    const std::filesystem::path& persistantHeaderInfoFilePath() const { return _persistantHeaderInfoFilePath; }

    void SetAssetType(EDownloadAssetType type);
    EDownloadCaching _pDownloadCaching() const { return _downloadCaching; }
    void _pDownloadCaching(EDownloadCaching caching) { _downloadCaching = caching; }
    void doCacheDownload(EDownloadCaching caching) { _downloadCaching = caching; }
    bool _pDoCacheDownload() const { return _downloadCaching == EDownloadCaching::CACHE_TO_DISK; }
    bool _pDoDownloadToDisk() const { return _downloadCaching == EDownloadCaching::DOWNLOAD_TO_DISK; }

    // The web-request face that the download queue uses. Removing a result handler is not supported.
    void Send() override { download(); }
    SubscriptionId _pOnResult(std::function<void()> handler) override;
    void RemoveOnResult(SubscriptionId id) override;
    std::string ToString() const override;

    DownloadStatus _pCurrentStatus() const { return _currentStatus; }
    DownloadLocation _pDownloadLocation() const { return _downloadLocation; }
    bool _pHasBeenDownloaded() const { return _hasBeenDownloaded; }
    bool _pHasEncounteredFatalError() const { return _hasEncounteredFatalError; }
    bool _pHasResponse() const { return static_cast<bool>(_webRequest); }
    float _pDecimalProgress() const { return _webRequest ? _webRequest.Progress() : 0.0f; }
    // None without a request; the text once it is done without an error; else empty.
    std::optional<std::string> _pResponseString() const;
    // The picture of a texture download that is done and whose body read as one; else none.
    const Image* _pResponseTexture() const;
    std::string _pErrorString() const;
    const std::map<std::string, std::string>& _pResponseHeaders() const { return _responseHeaders; }
    DateTime _pDownloadDate();
    TimeSpan _pCacheTimeout();
    bool _pIsCacheInDate();

    bool hasLocalFile() const;
    bool hasLocalHeaderFile() const;
    bool hasLocalBuiltInFile() const;
    bool hasLocalBuiltInHeaderFile() const;

    // Ends the driver and forgets the progress of this series, so that the request can be sent again.
    void ClearDownload();
    // For a caller that rejects the content of a finished download: retried while attempts remain.
    void FailedExternalVarification();
    // Decides again how the current main request's body is received.
    void CreateBodyReceiver();

    std::string _pRequestURLWithFormData() const;
    std::string FindFormData(std::string_view key, std::string_view defaultValue) const;
    static int parseResponseCode(std::string_view statusLine);
    // "a://b/c.d?e=f" becomes "a_b_c_d_e_f"; the result is always one bounded file name.
    static std::string FileNameForUrl(std::string_view url);
    static std::string BoundFileName(std::string name);

protected:
    // Runs before the first attempt; the base starts the request at once.
    virtual void preProcessRequest() { onPreProcessComplete(); }
    // Runs after a good response; the base goes on to the success handling.
    virtual void postProcessResponse() { onPostProcessComplete(); }
    void onPreProcessComplete();
    void onPostProcessComplete() { success(); }
    void Log(std::string_view message) const;

private:
    enum class BodyReceiver { Memory, File };

    void parseURL();
    void derivePaths();
    void download();
    void startLocalDownload();
    void startRemoteDownload();
    void ensureUpdateObject();
    void destroyUpdateObject();
    void Update();
    bool updateTimeout(std::uint64_t progress);
    void resetTimeout();
    // `arrived`: called as the answer is delivered, rather than by the frame's poll, so no stall time is counted.
    void UpdateWebRequestDownload(bool arrived = false);
    // The HTTP client's result callback of the main request, which moves the request on as soon as its answer is
    // delivered: a chain of answers that this machine gives at once then runs through in one frame.
    Http::Done Arrival(bool headerInfo);
    std::string JudgeResponse(const HttpResponse& response) const;
    bool StoreRemoteCopy(const HttpResponse& response);
    void retryOrFail();
    void success();
    void fail();
    void fetchLocalHeaderInfo();
    void UpdateLocalHeaderInfo();
    void endLocalHeaderInfo();
    void parseDownloadTime();

    std::string _rawURL;
    std::string _requestURL;
    std::string _fileName;
    std::filesystem::path _dataPath;
    std::filesystem::path _builtInPath;
    std::filesystem::path _localFilePath, _builtInFilePath;
    std::filesystem::path _persistantHeaderInfoFilePath, _builtInHeaderInfoFilePath;

    HttpTransfer _webRequest;
    HttpTransfer _localHeaderInfoWebRequest;
    BodyReceiver _bodyReceiver = BodyReceiver::Memory;
    std::optional<Image> _responseTexture;
    std::map<std::string, std::string> _responseHeaders;
    DownloadLocation _downloadLocation = DownloadLocation::REMOTE;
    DownloadStatus _currentStatus = DownloadStatus::NOT_DOWNLOADING;
    EDownloadAssetType _assetTypeExpected = EDownloadAssetType::NONE;
    EDownloadCaching _downloadCaching = EDownloadCaching::CACHE_TO_DISK;
    DateTime _downloadTime;
    TimeSpan _cacheTimeout;
    std::uint64_t _lastBytes = 0;
    float _timeoutTimer = 0;
    bool _timedOut = false;
    // Why the last attempt was rejected, for a response that arrived without an error of its own.
    std::string _rejection;
    bool _hasTriedBuiltInCopy = false;
    bool _hasPreprocessed = false;
    bool _hasCheckedForLocalHeaderInfo = false;
    bool _hasDLDateBeenSet = false;
    bool _hasCacheTimeoutBeenSet = false;
    bool _hasBeenDownloaded = false;
    bool _hasEncounteredFatalError = false;
    Ref<UpdateForwarder> _updateObject;
    // Cleared when the request goes, so that a callback that drops the last owner ends the frame's work safely.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Reads device copies only, and keeps nothing.
class DownloadRequest_LocalOnly : public DownloadRequest {
public:
    DownloadRequest_LocalOnly();
};

// Asks the network only, and keeps nothing.
class DownloadRequest_RemoteOnly : public DownloadRequest {
public:
    DownloadRequest_RemoteOnly();
};

// Asks the network only, and keeps what it gets for later reads.
class DownloadRequest_RemoteWCaching : public DownloadRequest {
public:
    DownloadRequest_RemoteWCaching();
};
