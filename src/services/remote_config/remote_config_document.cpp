// The document's checks and publication, the configuration id, the forced update and the download switches.
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "services/remote_config/remote_config_facade.h"
#include "storage/prefs/player_prefs_facade.h"

namespace {

// Reads a number leniently: 2.9 gives 2, while a missing key, a text, NaN or a number beyond 32
// bits gives the default. `data` must not be null.
int IntOf(const JsonPtr& data, std::string_view key, int defaultValue) {
    JsonPtr node = data->Get(key);
    if (!node) return defaultValue;
    if (node->IsInt()) return node->Int();
    if ((node->IsLong() || node->IsDouble())) {
        const double value = node->IsLong() ? double(node->Long()) : node->Double();
        // NaN fails the comparison with itself. The range test comes before the cast, which is
        // undefined for a double that does not fit an int.
        if (value == value && value >= INT32_MIN && value <= INT32_MAX) return static_cast<int>(value);
    }
    return defaultValue;
}

// An unset hook or a text that is no number gives 0, which the minimum check takes as an unknown
// version.
int BuildNumber(const std::function<std::string()>& text) {
    return text ? NumberText::ParseInt(text()).value_or(0) : 0;
}

}  // namespace

JsonPtr RemoteConfigFacade::GetConfigDataSection(std::string_view sectionID) const {
    if (!_configData || !_configData->IsObject()) return nullptr;
    return _configData->Get(sectionID);
}

// With segmentation off the stored id is kept but hidden, so switching it on again brings the same
// segment back.
std::string RemoteConfigFacade::_pCurrentSegmentId() const {
    return _useSegmentation && !_currentSegmentId.empty() ? _currentSegmentId : DEFAULT_SEGMENT_ID;
}

std::string RemoteConfigFacade::_pSegmentationTestName() const {
    if (!_useSegmentation) return {};
    return _segTestName.empty() ? DEFAULT_SEGMENTATION_TEST_NAME : _segTestName;
}

// Checks the document, then publishes it. A failed check returns before the ready flag and the
// event, so listeners never hear of that document. With no document at all the checks are skipped
// and readiness is still announced, with sections reading as null.
void RemoteConfigFacade::ProcessConfigData() {
    if (_configData && _configData->IsObject()) {
        _configVersion = std::to_string(IntOf(_configData, "ConfigMajorVersion", 0)) + "." +
                         std::to_string(IntOf(_configData, "ConfigMinorVersion", 0));
        const int apiVersion = IntOf(_configData, "APIVersion", 1);
        if (apiVersion != _clientApiVersion) {
            Log::Warning("{}OnApiVersionMismatch: client={}, data={}", LOG_TAG, _clientApiVersion, apiVersion);
            // Client 2 with data 3 forces an update. Client 3 with data 2 only leaves the document
            // unpublished, and start-up goes on.
            if (_clientApiVersion < apiVersion) DoForceUpdate();
            return;
        }
        const int version = BuildNumber(AppVersionText());
        const int build = BuildNumber(AppBuildText());
        const int minVersion = IntOf(_configData, "AndroidMinVersion", -1);
        const int minBuild = IntOf(_configData, "AndroidMinBuild", -1);
        // A negative minimum means no limit, and an unknown app version skips both tests. Either
        // limit is enough: version 50 passes a minimum of 42, yet build 9 against a minimum build
        // of 10 still forces the update.
        if (version > 0 && ((minVersion >= 0 && version < minVersion) || (minBuild >= 0 && build < minBuild))) {
            Log::Warning("{}OnMinVersionViolation: version={}, minVersion={}, build={}, minBuild={}", LOG_TAG, version,
                         minVersion, build, minBuild);
            DoForceUpdate();
            return;
        }
    }
    // Set before the event is raised, so a listener that asks _pIsConfigDataReady gets true.
    _isConfigDataReady = true;
    if (_setAnalyticsGlobals && SetAnalyticsGlobal()) {
        SetAnalyticsGlobal()("REMOTE_CONFIG_ID", BuildFullConfigID());
        if (_pHasActiveSegmentationTest()) {
            if (std::string test = _pSegmentationTestName(); !test.empty())
                SetAnalyticsGlobal()("REMOTE_CONFIG_TEST", test);
            if (std::string segment = _pCurrentSegmentId(); !segment.empty())
                SetAnalyticsGlobal()("REMOTE_CONFIG_SEG", segment);
        }
    }
    _OnConfigDataReady().Raise();
}

// Joins the non-empty parts with dashes: version 3, segment "B" and document 1.4 give
// "LIVE-3-B-1.4". Without a document the last part is empty and drops out, as in "LIVE-0-DEFAULT".
std::string RemoteConfigFacade::BuildFullConfigID() const {
    std::string id = DEFAULT_STREAM_ID;
    for (const std::string& part : {std::to_string(_pCurrentVersionId()), _pCurrentSegmentId(), _configVersion})
        if (!part.empty()) id += "-" + part;
    return id;
}

void RemoteConfigFacade::DoForceUpdate() {
    if (const ShowPopup& popup = _pForceUpdatePopup()) {
        popup([] {
            if (QuitApp()) QuitApp()();
        });
    } else {
        Log::Warning("{}No force update popup set", LOG_TAG);
    }
    // Set with or without a popup. The completion callback from OnStartInitialising reads it and
    // then leaves the state at INITIALISING.
    _isBlockInitQueue = true;
}

void RemoteConfigFacade::SetUseRemoteConfig(bool on) {
    _useRemoteConfig = on;
    // The stored value takes precedence over the scene object's setting when Init next reads the
    // switches.
    PlayerPrefsFacade::SetInt(USE_REMOTE_CONFIG_KEY, on ? 1 : 0);
}
void RemoteConfigFacade::SetUseRemoteText(bool on) {
    _useRemoteText = on;
    PlayerPrefsFacade::SetInt(USE_REMOTE_TEXT_KEY, on ? 1 : 0);
}
void RemoteConfigFacade::SetUseSegmentation(bool on) {
    _useSegmentation = on;
    PlayerPrefsFacade::SetInt(USE_SEGMENTATION_KEY, on ? 1 : 0);
}
