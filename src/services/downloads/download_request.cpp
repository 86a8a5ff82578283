// The request's settings, names, paths and results. The attempt series itself is in download_request_flow.cpp.
#include "services/downloads/download_request.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/programming_error.h"
#include "platform/files/folders.h"
#include "platform/scene/scene_object.h"
#include "services/downloads/update_forwarder.h"

#include <cstdint>

namespace fs = std::filesystem;

namespace {

// Searches on behind each inserted text, so a `to` that contains `from` is not replaced again.
// `from` must not be empty: an empty one matches at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// 64-bit FNV-1a over the bytes, as 16 lower-case digits filled from the last to the first. The
// value depends on the text alone, so a later run computes the same cache name and finds its file.
std::string HexHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) hex[size_t(i)] = kDigits[hash & 15];
    return hex;
}

}  // namespace

DownloadRequest::DownloadRequest() : _dataPath(Folders::Cache()), _builtInPath(Folders::BuiltIn() / "data") {
    // No URL is set yet, so the paths stay empty and the hasLocal checks answer false.
    derivePaths();
}

// The flag goes down first: Update() holds its own share of it and reads it after callbacks that
// may have dropped the last owner.
DownloadRequest::~DownloadRequest() {
    *_alive = false;
    destroyUpdateObject();
}

// The freshness rule stays on, so a device copy that proves stale ends in a failure: with the
// network off, download() has no source left.
DownloadRequest_LocalOnly::DownloadRequest_LocalOnly() {
    doRemoteDownload = false;
    _pDownloadCaching(EDownloadCaching::NO_CACHING);
    doCacheHeaderInfo = false;
}

DownloadRequest_RemoteOnly::DownloadRequest_RemoteOnly() {
    doLocalDownload = false;
    doLocalHeaderInfo = false;
    // NO_CACHING covers the body only; the side file of headers has its own switch, so both are
    // turned off.
    _pDownloadCaching(EDownloadCaching::NO_CACHING);
    doCacheHeaderInfo = false;
}

DownloadRequest_RemoteWCaching::DownloadRequest_RemoteWCaching() {
    doLocalDownload = false;
    doLocalHeaderInfo = false;
}

// Both naming events are raised inside this call, so their handlers must be subscribed before it.
// The same URL set again raises nothing.
void DownloadRequest::requestUrl(const std::string& url) {
    if (url == _rawURL) return;
    _rawURL = url;
    parseURL();
}

void DownloadRequest::dataPath(const fs::path& folder) {
    if (folder == _dataPath) return;
    _dataPath = folder;
    derivePaths();
}

void DownloadRequest::builtInPath(const fs::path& folder) {
    _builtInPath = folder;
    derivePaths();
}

std::string DownloadRequest::FileNameForUrl(std::string_view url) {
    std::string name(url);
    for (const char* part : URL_FILENAME_PARTS_TO_REPLACE) ReplaceAll(name, part, URL_FILENAME_REPLACEMENT);
    return name;
}

std::string DownloadRequest::BoundFileName(std::string name) {
    // A name must stay a name: no folder part, no way up, nothing a file system refuses.
    for (char& c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
    // An empty name becomes "_" and ".." becomes "_..", so neither can stand for a folder when
    // joined to one.
    if (name.empty() || name.starts_with('.')) name.insert(0, "_");
    if (name.size() > MAX_FILE_NAME_BYTES) {
        const std::string hash = HexHash(name);
        // With 16 hash digits and two underscores, `keep` is (160 - 16 - 2) / 2 = 71, and 71 + 1 +
        // 16 + 1 + 71 gives exactly 160 bytes.
        const size_t keep = (MAX_FILE_NAME_BYTES - hash.size() - 2) / 2;
        name = name.substr(0, keep) + "_" + hash + "_" + name.substr(name.size() - keep);
    }
    return name;
}

void DownloadRequest::parseURL() {
    _requestURL = _rawURL;
    _pOnParseUrl.Raise(_requestURL);
    // There is no asset platform whose bundle extension would need rewriting.
    _fileName = FileNameForUrl(_requestURL);
    _OnFileNameGenerated.Raise(_fileName);
    // Bounded after the event, so that a name changed by a handler is held to the same rules.
    _fileName = BoundFileName(std::move(_fileName));
    derivePaths();
}

void DownloadRequest::derivePaths() {
    // Without a name the paths would point at the folders themselves; parseURL() comes back here
    // once there is one.
    if (_fileName.empty()) return;
    _localFilePath = _dataPath / _fileName;
    _builtInFilePath = _builtInPath / _fileName;
    const std::string side = fs::path(_fileName).stem().string() + "_headerInfo.txt";
    _persistantHeaderInfoFilePath = _dataPath / side;
    _builtInHeaderInfoFilePath = _builtInPath / side;
}

void DownloadRequest::SetAssetType(EDownloadAssetType type) {
    _assetTypeExpected = type;
    Log::Info("{}Asset type expected: {}", LOG_TAG, EnumName(type));
}

// The handler is copied into both events and runs on either outcome. Only the id of the success
// subscription is returned, so the pair cannot be undone through it.
SubscriptionId DownloadRequest::_pOnResult(std::function<void()> handler) {
    onFailCallback.Subscribe([handler](DownloadRequest&) { handler(); });
    return onSuccessCallBack.Subscribe([handler](DownloadRequest&) { handler(); });
}

void DownloadRequest::RemoveOnResult(SubscriptionId) {
    throw ProgrammingError("DownloadRequest: a result handler cannot be removed");
}

std::string DownloadRequest::ToString() const {
    return "DownloadRequest [" + (requestName ? *requestName : _requestURL) + "]";
}

std::optional<std::string> DownloadRequest::_pResponseString() const {
    if (!_webRequest) return std::nullopt;
    if (!_webRequest.IsDone() || !_webRequest.Response().Ok()) return std::string();
    return _webRequest.Response().body;
}

// The pointer leads into this request and lasts until the next attempt resets the picture or the
// request goes.
const Image* DownloadRequest::_pResponseTexture() const {
    if (!_webRequest || !_webRequest.IsDone() || !_responseTexture) return nullptr;
    return &*_responseTexture;
}

std::string DownloadRequest::_pErrorString() const {
    if (_timedOut || (_requestTimeout >= 0 && _timeoutTimer > _requestTimeout)) return "Download request timed out";
    if (_webRequest && _webRequest.IsDone() && !_webRequest.Response().Ok()) return _webRequest.Response().error;
    return _rejection;
}

DateTime DownloadRequest::_pDownloadDate() {
    if (!_hasDLDateBeenSet) parseDownloadTime();
    return _downloadTime;
}

TimeSpan DownloadRequest::_pCacheTimeout() {
    if (!_hasCacheTimeoutBeenSet) parseDownloadTime();
    return _cacheTimeout;
}

// With a DATE of 12:00 and a max-age of 3600 the copy is fresh until just before 13:00. A zero or
// negative lifetime is never fresh.
bool DownloadRequest::_pIsCacheInDate() {
    const TimeSpan lifetime = _pCacheTimeout();
    return lifetime.Ticks() > 0 && Clock::Current().UtcNow() < _pDownloadDate() + lifetime;
}

// The error_code overload keeps a missing or unreadable folder from throwing; it simply counts as
// no file.
bool DownloadRequest::hasLocalFile() const {
    std::error_code ignored;
    return !_localFilePath.empty() && fs::is_regular_file(_localFilePath, ignored);
}
bool DownloadRequest::hasLocalHeaderFile() const {
    std::error_code ignored;
    return !_persistantHeaderInfoFilePath.empty() && fs::is_regular_file(_persistantHeaderInfoFilePath, ignored);
}
bool DownloadRequest::hasLocalBuiltInFile() const {
    std::error_code ignored;
    return !_builtInFilePath.empty() && fs::is_regular_file(_builtInFilePath, ignored);
}
bool DownloadRequest::hasLocalBuiltInHeaderFile() const {
    std::error_code ignored;
    return !_builtInHeaderInfoFilePath.empty() && fs::is_regular_file(_builtInHeaderInfoFilePath, ignored);
}

void DownloadRequest::ClearDownload() {
    destroyUpdateObject();
    _hasTriedBuiltInCopy = false;
    // Makes the next download() run preProcessRequest() again before it picks a source.
    _hasPreprocessed = false;
    _hasDLDateBeenSet = false;
    _hasCacheTimeoutBeenSet = false;
    _hasBeenDownloaded = false;
    _hasEncounteredFatalError = false;
}

std::string DownloadRequest::_pRequestURLWithFormData() const {
    if (formData.empty()) return _requestURL;
    std::string url = _requestURL + "?";
    for (size_t i = 0; i < formData.size(); ++i) {
        if (i > 0) url += "&";
        url += formData[i].key + "=" + formData[i].value.value_or("");
    }
    return url;
}

// The first entry with the key wins. An entry that has no value gives an empty text, not the
// default, which is for absent keys.
std::string DownloadRequest::FindFormData(std::string_view key, std::string_view defaultValue) const {
    for (const FormDataEntry& entry : formData)
        if (entry.key == key) return entry.value.value_or("");
    return std::string(defaultValue);
}

// "HTTP/1.1 200 OK" splits into three parts and gives 200. "HTTP/1.1 200" has only two and gives
// 0, while a trailing space after the code adds an empty third part and is accepted.
int DownloadRequest::parseResponseCode(std::string_view statusLine) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= statusLine.size();) {
        size_t end = statusLine.find(' ', start);
        if (end == std::string_view::npos) end = statusLine.size();
        parts.push_back(statusLine.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() < 3) {
        Log::Info("{}invalid response status: {}", LOG_TAG, statusLine);
        return 0;
    }
    if (std::optional<int> code = NumberText::ParseInt(parts[1]); code && *code >= 0 && *code < 1000) return *code;
    Log::Info("{}invalid response code: {}", LOG_TAG, parts[1]);
    return 0;
}

void DownloadRequest::Log(std::string_view message) const {
    if (doDebug || doVerboseDebug) Log::Info("DownloadRequest: {}", message);
}

// Each attempt calls this, so a living driver is only renamed. A new one captures `this`, which is
// why destroyUpdateObject() must run before the request goes.
void DownloadRequest::ensureUpdateObject() {
    const std::string name = "Download [" + _fileName + "]";
    if (UpdateForwarder* forwarder = _updateObject.Get()) {
        forwarder->Object().SetName(name);
        return;
    }
    auto& forwarder = SceneObject::Create(name).AddComponent<UpdateForwarder>();
    forwarder.OnUpdateFunction = [this] { Update(); };
    _updateObject = Ref<UpdateForwarder>(&forwarder);
}

void DownloadRequest::destroyUpdateObject() {
    if (UpdateForwarder* forwarder = _updateObject.Get()) {
        // Detached before Destroy(), so the captured `this` is given up whenever the object itself
        // goes.
        forwarder->OnUpdateFunction = nullptr;
        forwarder->Object().Destroy();
    }
    _updateObject = Ref<UpdateForwarder>();
}
