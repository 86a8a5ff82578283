// The attempt series of a download: choosing the source, polling the request frame by frame, judging and storing
// a response, retries, the side file of a device copy and the freshness rule.
#include "core/json/json_extensions.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/files/files.h"
#include "platform/scene/time.h"
#include "services/downloads/download_request.h"
#include "services/downloads/update_forwarder.h"

#include <algorithm>
#include <cctype>

namespace {

// The client's own limit stays far above the stall time-out: a slow download that keeps moving may take long.
constexpr double kWholeRequestLimitSeconds = 24 * 3600;

// The lambda takes unsigned char because std::toupper is undefined for the negative values that a
// plain char can hold.
std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

// An override of preProcessRequest() must end here for the download to go on: the flag lets the
// second call of download() pass the pre-processing branch.
void DownloadRequest::onPreProcessComplete() {
    _hasPreprocessed = true;
    download();
}

void DownloadRequest::download() {
    if (!_hasPreprocessed) {
        Log("Starting download...");
        preProcessRequest();
        return;
    }
    // Each source gets its own count, so a built-in copy that used up its retries leaves the
    // network with a full set.
    numAttempts = 0;
    if (hasLocalFile() && doLocalDownload) {
        Log("Downloading local file.");
        startLocalDownload();
    } else if (_hasTriedBuiltInCopy || !doLocalDownload) {
        if (!doRemoteDownload) {
            // The location starts as REMOTE, so a request that gets here without having tried a
            // source reports the device instead.
            if (_downloadLocation == DownloadLocation::REMOTE) _downloadLocation = DownloadLocation::LOCAL_PERSISTANT;
            _currentStatus = DownloadStatus::FAILED;
            Log::Info("{}Unable to download local file.", LOG_TAG);
            fail();
        } else {
            if (hasLocalFile())  // a copy that is out of date
                Log("Forcing new download from [" + _requestURL + "]");
            else
                Log("No local copy of asset [" + requestName.value_or("") + "] exists. Starting download from [" +
                    _requestURL + "]");
            startRemoteDownload();
        }
    } else {
        // There is no persistent file here, so this reads the built-in folder without checking
        // that the file exists. A missing one fails like any other attempt, and fail() then leads
        // on to the network.
        startLocalDownload();
    }
}

// Runs at the start of each attempt. Clearing the rejection too keeps _pErrorString() from telling
// the reason of an earlier attempt.
void DownloadRequest::resetTimeout() {
    _lastBytes = 0;
    _timeoutTimer = 0;
    _timedOut = false;
    _rejection.clear();
}

// Depends on the transfer and on _downloadLocation, so the start methods set the location first
// and call this after Http::Send().
void DownloadRequest::CreateBodyReceiver() {
    if (!_webRequest) {
        Log::Error("{}CreateBodyReceiver: there is no request", LOG_TAG);
        return;
    }
    // Without an asset platform, bundles arrive as bytes too; a texture kept in memory is read as a picture once
    // it is complete. Only streaming to disk differs.
    const bool remote = _downloadLocation == DownloadLocation::REMOTE;
    _bodyReceiver = remote && _pDoDownloadToDisk() ? BodyReceiver::File : BodyReceiver::Memory;
    _responseTexture.reset();
}

void DownloadRequest::startLocalDownload() {
    _currentStatus = DownloadStatus::DOWNLOADING;
    resetTimeout();
    const bool persistent = hasLocalFile();
    _downloadLocation = persistent ? DownloadLocation::LOCAL_PERSISTANT : DownloadLocation::LOCAL_BUILT_IN;
    ensureUpdateObject();
    // The built-in folder is a plain read-only folder here, not an archive, so its files need no archive scheme.
    const std::string url = Files::FileUrl(persistent ? _localFilePath : _builtInFilePath);
    _webRequest = Http::Send({.url = url, .timeoutSeconds = kWholeRequestLimitSeconds}, Arrival(false));
    CreateBodyReceiver();
}

void DownloadRequest::startRemoteDownload() {
    resetTimeout();
    _currentStatus = DownloadStatus::DOWNLOADING;
    _downloadLocation = DownloadLocation::REMOTE;
    ensureUpdateObject();
    HttpRequest request;
    // Form fields take precedence: with both set, _postData is not sent.
    if (!formData.empty()) {
        HttpHeaders fields;
        for (const FormDataEntry& entry : formData) fields.emplace_back(entry.key, entry.value.value_or(""));
        request = HttpRequest::PostForm(_requestURL, fields);
    } else if (!_postData.empty()) {
        request = HttpRequest::PostJson(_requestURL, _postData);
    } else {
        request.url = _requestURL;
    }
    for (const auto& [name, value] : formHeaders) request.headers.emplace_back(name, value);
    request.timeoutSeconds = kWholeRequestLimitSeconds;
    if (_pDoDownloadToDisk()) {
        // The client writes beside the copy and renames over it only once this check approves the whole body.
        request.toFile = _localFilePath;
        request.accept = [this](const HttpResponse& response, const std::filesystem::path& temporary) {
            HttpResponse judged = response;
            // The body lies in the temporary file and is read into memory only when a configured
            // check may need its content.
            if (_contentCheck || (doFail8x8Textures && _assetTypeExpected == EDownloadAssetType::TEXTURE))
                judged.body = Files::Read(temporary).value_or("");
            return JudgeResponse(judged).empty();
        };
    }
    Log("Request sent [" + _requestURL + "]");
    _webRequest = Http::Send(std::move(request), Arrival(false));
    CreateBodyReceiver();
}

Http::Done DownloadRequest::Arrival(bool headerInfo) {
    // The transfer belongs to this request and never calls back once dropped, so `this` outlives every call.
    return [this, headerInfo](const HttpResponse&) {
        // The side file is fetched while the status is already SUCCEEDED, so this branch must not
        // depend on DOWNLOADING.
        if (headerInfo)
            UpdateLocalHeaderInfo();
        else if (_currentStatus == DownloadStatus::DOWNLOADING)
            UpdateWebRequestDownload(true);
    };
}

void DownloadRequest::Update() {
    // A share of the flag held on the stack stays readable after a callback has destroyed the
    // request.
    const std::shared_ptr<bool> alive = _alive;
    if (doVerboseDebug)
        Log("Updating [" + EnumName(_downloadLocation) + "]. Current status [" + EnumName(_currentStatus) + "]");
    UpdateLocalHeaderInfo();
    // The header step may have run the result callbacks, so the flag is tested before any member
    // is read. While a side file is being fetched the status is SUCCEEDED, and the main transfer
    // is left alone.
    if (!*alive || _currentStatus != DownloadStatus::DOWNLOADING) return;
    UpdateWebRequestDownload();
    if (*alive) _pOnUpdateDownload.Raise();
}

// Time adds up only while the byte count stands still. With the default limit of 2.5 and frames of
// 0.5 seconds, five frames without bytes reach 2.5, which is not yet over it, and the sixth gives
// 3.0 and returns true. A negative limit never does.
bool DownloadRequest::updateTimeout(std::uint64_t progress) {
    // Bytes received, not the share of the total: a server that sends no length still shows its progress.
    if (progress == _lastBytes)
        _timeoutTimer += Time::UnscaledDelta();
    else
        _timeoutTimer = 0;
    _lastBytes = progress;
    if (doVerboseDebug)
        Log("Updating timeout [" + NumberText::Format(std::floor(_timeoutTimer * 10) / 10) + "/" +
            NumberText::Format(_requestTimeout) + "]");
    return _requestTimeout >= 0 && _timeoutTimer > _requestTimeout;
}

// An empty result means accepted; anything else is the reason, which the caller keeps in
// _rejection and logs.
std::string DownloadRequest::JudgeResponse(const HttpResponse& response) const {
    if (response.status == 206) return "Download had response code 206 ( partial content )";
    if (doFail8x8Textures && _responseTexture && _responseTexture->width == 8 && _responseTexture->height == 8)
        return "Download had 8x8 pixel texture. Assuming failed/corrupt download.";
    if (_contentCheck && !_contentCheck(response.body)) return "Download failed its content check";
    return {};
}

// False only when a write failed. A device copy has nothing to store and passes.
bool DownloadRequest::StoreRemoteCopy(const HttpResponse& response) {
    if (_downloadLocation != DownloadLocation::REMOTE) return true;
    // A body streamed to disk was already put in place by the client, so only one held in memory
    // is written here. The side file below has its own switch.
    if (_bodyReceiver == BodyReceiver::Memory && _pDoCacheDownload()) {
        Log("Download complete. Writing download to file [" + _localFilePath.string() + "]");
        if (!Files::WriteAtomically(_localFilePath, response.body)) return false;
    }
    if (doCacheHeaderInfo) {
        JsonNode headers(JsonNodeType::Object);
        for (const auto& [name, value] : _responseHeaders) headers.Set(name, JsonNode::Make(value));
        Log("Header info save location [" + _persistantHeaderInfoFilePath.string() + "]");
        if (!Files::WriteAtomically(_persistantHeaderInfoFilePath, Json::Write(headers))) return false;
    }
    return true;
}

// Ending an attempt can run a callback that drops the last owner, so each path returns right after
// fail(), postProcessResponse() or retryOrFail() and touches no member again.
void DownloadRequest::UpdateWebRequestDownload(bool arrived) {
    if (!_webRequest) {
        if (_currentStatus == DownloadStatus::DOWNLOADING) {
            _currentStatus = DownloadStatus::FAILED;
            Log::Info("{}Download became null.", LOG_TAG);
            fail();
        } else {
            _currentStatus = DownloadStatus::NOT_DOWNLOADING;
        }
        return;
    }
    const bool timedOut = !arrived && updateTimeout(_webRequest.BytesReceived());
    if (doVerboseDebug) Log("Updating progress [" + NumberText::Format(_pDecimalProgress() * 100) + "%]");
    if (!timedOut && !_webRequest.IsDone()) {
        _currentStatus = DownloadStatus::DOWNLOADING;
        return;
    }
    std::string message;
    if (timedOut) {
        _webRequest.Abort();
        _timedOut = true;
        message = "Timed out after [" + NumberText::Format(_requestTimeout) + "] seconds.";
    } else if (const HttpResponse& response = _webRequest.Response(); !response.Ok()) {
        message = "Error [" + response.error + "]";
    } else {
        _hasBeenDownloaded = true;
        Log("Download complete. Response code [" + std::to_string(response.status) + "]");
        _responseHeaders.clear();
        // Upper case makes the names match DATE_KEY and CACHE_CONTROL_KEY, and the side file
        // stores them in that form. Of repeated headers the first is kept.
        for (const auto& [name, value] : response.headers) _responseHeaders.try_emplace(Upper(name), value);
        // Decoded before the judgement, because the 8 by 8 test looks at _responseTexture.
        if (_assetTypeExpected == EDownloadAssetType::TEXTURE && _bodyReceiver == BodyReceiver::Memory)
            _responseTexture =
                DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(response.body.data()), response.body.size()));
        // Judged first: only a response that is accepted may replace the copy kept from an earlier run.
        message = _rejection = JudgeResponse(response);
        if (message.empty()) {
            // A failed write ends the series at once, whatever attempts remain, and is marked as
            // fatal.
            if (!StoreRemoteCopy(response)) {
                _hasEncounteredFatalError = true;
                _rejection = "The download could not be stored in " + _localFilePath.string();
                _currentStatus = DownloadStatus::ERROR;
                fail();
                return;
            }
            // Set before the post-processing, because success() relies on parseDownloadTime(),
            // which does nothing in any other status.
            _currentStatus = DownloadStatus::SUCCEEDED;
            postProcessResponse();
            return;
        }
    }
    Log::Info("{}{} [{}]", LOG_TAG, message, requestName.value_or(_requestURL));
    retryOrFail();
}

// Asks the same source again; moving to another one is left to success() and fail(). maxAttempts
// counts retries, so 3 allows four attempts and 0 allows one.
void DownloadRequest::retryOrFail() {
    if (numAttempts < maxAttempts) {
        ++numAttempts;
        Log("Retrying download...");
        if (_downloadLocation == DownloadLocation::REMOTE)
            startRemoteDownload();
        else
            startLocalDownload();
        return;
    }
    _currentStatus = DownloadStatus::FAILED;
    fail();
}

// The count goes on from the finished series, as only download() sets it back to zero, so repeated
// refusals use up the retries.
void DownloadRequest::FailedExternalVarification() {
    Log::Info("{}Download has failed external verification.", LOG_TAG);
    retryOrFail();
}

// With doLocalHeaderInfo on, a device copy comes through here twice: first to start the fetch of
// its side file, then from endLocalHeaderInfo() to be checked for freshness.
void DownloadRequest::success() {
    if (doLocalHeaderInfo && !_hasCheckedForLocalHeaderInfo && _downloadLocation != DownloadLocation::REMOTE) {
        fetchLocalHeaderInfo();
        return;
    }
    // Must come before `stale` is computed: without a CACHE-CONTROL header it turns
    // doUseCacheTimeout off, and the copy then counts as fresh.
    parseDownloadTime();
    const bool stale = doUseCacheTimeout && !_pIsCacheInDate();
    if (_downloadLocation == DownloadLocation::LOCAL_BUILT_IN && stale) {
        Log::Info("{}Built-in copy was out of date; checking the persistent location next", LOG_TAG);
        ClearDownload();
        // Set after ClearDownload(), which resets it; in the other order download() would choose
        // the same stale built-in copy again.
        _hasTriedBuiltInCopy = true;
        download();
        return;
    }
    if (_downloadLocation != DownloadLocation::REMOTE && stale) {
        Log::Info("{}Locally cached copy was out of date. Downloading remotely", LOG_TAG);
        ClearDownload();
        // The stale file is still on disk, so download() would pick it again with this switch on.
        // Both switches stay off for later sends unless the caller sets them.
        doLocalDownload = false;
        doLocalHeaderInfo = false;
        download();
        return;
    }
    // The driver goes before the event, and nothing follows the event, so a handler may send the
    // request again or drop it.
    destroyUpdateObject();
    onSuccessCallBack.Raise(*this);
}

// A failed built-in copy passes the request on once. The flag stops a second round: if the network
// is switched off, download() calls this again and the failure is then reported.
void DownloadRequest::fail() {
    if (!_hasTriedBuiltInCopy && _downloadLocation == DownloadLocation::LOCAL_BUILT_IN) {
        _hasTriedBuiltInCopy = true;
        download();
        return;
    }
    Log::Info("{}Request failed [{}]", LOG_TAG, _pErrorString());
    destroyUpdateObject();
    onFailCallback.Raise(*this);
}

void DownloadRequest::fetchLocalHeaderInfo() {
    // Set before the fetch, so that the second pass through success() goes on even when the side
    // file could not be read.
    _hasCheckedForLocalHeaderInfo = true;
    resetTimeout();
    ensureUpdateObject();
    const bool builtIn = _downloadLocation == DownloadLocation::LOCAL_BUILT_IN;
    const std::string url = Files::FileUrl(builtIn ? _builtInHeaderInfoFilePath : _persistantHeaderInfoFilePath);
    Log("Fetching local header info from [" + url + "]");
    _localHeaderInfoWebRequest = Http::Send({.url = url, .timeoutSeconds = kWholeRequestLimitSeconds}, Arrival(true));
}

// Returns at once when no side file is being fetched. A missing, empty or malformed one costs only
// its headers: each outcome goes on to success() with the copy still in use.
void DownloadRequest::UpdateLocalHeaderInfo() {
    if (!_localHeaderInfoWebRequest) return;
    if (!_localHeaderInfoWebRequest.IsDone()) {
        if (updateTimeout(_localHeaderInfoWebRequest.BytesReceived())) {
            Log::Info("{}local header file download failed. Timed out.", LOG_TAG);
            endLocalHeaderInfo();
        }
        return;
    }
    const HttpResponse& response = _localHeaderInfoWebRequest.Response();
    if (!response.Ok()) {
        Log::Info("{}local header file download failed. Error [{}]", LOG_TAG, response.error);
        endLocalHeaderInfo();
        return;
    }
    const std::string& text = response.body;
    JsonPtr root = text.empty() ? nullptr : Extensions::LoadJson(text);
    if (text.empty()) {
        Log::Info("{}local header file download succeeded but was empty!", LOG_TAG);
    } else if (!root) {
        Log::Error("[DownloadRequest] localHeaderInfoDownloadSuccess: Failed to read json string: {}", text);
    } else if (!root->IsObject()) {
        Log::Error("[DownloadRequest] localHeaderInfoDownloadSuccess: Unexpected JSON root object type: {}",
                   EnumName(root->Type()));
    } else {
        // Headers that came with the copy itself win over those in the side file. Names are taken
        // as written, so they must be upper case to be found as DATE or CACHE-CONTROL.
        for (const auto& [name, value] : root->Members()) {
            if (!value || value->IsNone())
                Log::Error("[DownloadRequest] localHeaderInfoDownloadSuccess: Null value for key: {}", name);
            else if (value->IsString())
                _responseHeaders.try_emplace(name, value->String());
            else
                _responseHeaders.try_emplace(name, Json::Write(*value));
        }
    }
    endLocalHeaderInfo();
}

// Dropping the transfer first makes later calls of UpdateLocalHeaderInfo() return at once. If
// success() starts another download, that makes a new driver.
void DownloadRequest::endLocalHeaderInfo() {
    _localHeaderInfoWebRequest = HttpTransfer();
    destroyUpdateObject();
    success();
}

void DownloadRequest::parseDownloadTime() {
    // The flags stay unset before a success, so _pDownloadDate() and _pCacheTimeout() parse again
    // when next asked.
    if (_currentStatus != DownloadStatus::SUCCEEDED) return;
    _hasDLDateBeenSet = _hasCacheTimeoutBeenSet = true;
    // Dates are compared in UTC throughout: the DATE header is UTC, and so is the clock it is compared with.
    _downloadTime = Clock::Current().UtcNow();
    // Without a readable DATE the time of this call stands, and the lifetime counts from now.
    if (auto date = _responseHeaders.find(DATE_KEY); date != _responseHeaders.end()) {
        std::optional<DateTime> parsed = DateTime::ParseHttpDate(date->second);
        if (!parsed) parsed = DateTime::ParseIso(date->second);
        if (parsed) _downloadTime = *parsed;
    }
    auto control = _responseHeaders.find(CACHE_CONTROL_KEY);
    if (control == _responseHeaders.end()) {
        _cacheTimeout = TimeSpan();
        doUseCacheTimeout = false;
        return;
    }
    // A negative span can never pass _pIsCacheInDate(), which asks for a positive one. A max-age
    // of 0 is mapped to it as well.
    const TimeSpan never = TimeSpan::FromSeconds(-1);
    _cacheTimeout = never;
    std::string_view rest = control->second;
    // For "public, max-age=3600" the first round finds "public" without a value, which changes
    // nothing, and the second finds "max-age" with "3600", a lifetime of one hour. A max-age that
    // is no number keeps what was set before.
    while (true) {
        const size_t comma = rest.find(',');
        // Where `comma` or `equals` is npos, substr takes all that is left, so the last directive
        // and one without a value need no branch for their names.
        std::string_view directive = Trim(rest.substr(0, comma));
        const size_t equals = directive.find('=');
        std::string_view name = Trim(directive.substr(0, equals));
        std::string_view value = equals == std::string_view::npos ? "" : Trim(directive.substr(equals + 1));
        if (name == MAX_AGE_KEY) {
            if (std::optional<int> seconds = NumberText::ParseInt(value))
                _cacheTimeout = *seconds == 0 ? never : TimeSpan::FromSeconds(*seconds);
        } else if (name == "no-cache" || name == "no-store") {
            _cacheTimeout = never;
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}
