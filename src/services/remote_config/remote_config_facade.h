#pragma once
// The game's remote configuration, fetched once a run as a start-up job. From a server root it reads an index of
// streams, one of versions and one of A/B segments, picks this device's version and segment, and then fetches that
// folder's configuration document ("balancing.json") and text patch ("localisation.txt"). Each file goes through
// the download cache, so an offline device reads the copies of an earlier run while they are fresh. The document's
// API version and the app's minimum version are checked before it is published; a failed check shows the
// forced-update popup and holds the start-up for good.
//
//     if (RemoteConfigFacade::_pIsConfigDataReady())
//     Bind(RemoteConfigFacade::_pInstance()->GetConfigDataSection("Ads"));
//     RemoteConfigFacade::_OnConfigDataReady().Subscribe(*this, [this] { Bind(...); });
//
// A download that does not parse is refused before it is cached, so the last good copy (or the built-in document)
// stays. The stream, version and segment chosen persist in "RCM_STID", "RCM_VRID" and "RCM_SID".
#include "core/startup/initialisation.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/json.h"
#include "platform/scene/component.h"
#include "services/remote_config/remote_config_data.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DownloadRequest;

class RemoteConfigFacade : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr const char* DEFAULT_STREAM_ID = "LIVE";
    static constexpr int DEFAULT_VERSION_ID = 0;
    static constexpr const char* DEFAULT_VERSION_NAME = "Zero";
    static constexpr const char* MISSING_VERSION_NAME = "<unnamed version>";
    static constexpr const char* VERSION_ID_WILDCARD = "%VER%";
    static constexpr const char* SEGMENT_ID_WILDCARD = "%SEG%";
    static constexpr const char* DEFAULT_SEGMENTATION_TEST_NAME = "TEST";
    static constexpr const char* DEFAULT_SEGMENT_ID = "DEFAULT";
    static constexpr const char* CURRENT_PLATFORM = "android";
    static constexpr const char* LOG_TAG = "[RemoteConfigFacade] ";
    static constexpr const char* STREAM_KEY = "RCM_STID";
    static constexpr const char* VERSION_KEY = "RCM_VRID";
    static constexpr const char* SEGMENT_KEY = "RCM_SID";
    static constexpr const char* USE_REMOTE_CONFIG_KEY = "RCM_URC";
    static constexpr const char* USE_REMOTE_TEXT_KEY = "RCM_URT";
    static constexpr const char* USE_SEGMENTATION_KEY = "RCM_USG";

    // What the layers above fill in: the build's version and build number as texts, the forced-update popup (shown
    // with a callback for the end of its flow), quitting the app, and the analytics globals.
    using ShowPopup = std::function<void(std::function<void()> onFlowEnd)>;
    static ShowPopup& _pForceUpdatePopup();
    static std::function<std::string()>& AppVersionText();
    static std::function<std::string()>& AppBuildText();
    static std::function<void()>& QuitApp();
    static std::function<void(const std::string& key, const std::string& value)>& SetAnalyticsGlobal();

    // Settings of the scene object.
    int _clientApiVersion = 0;
    bool _useStaticConfig = false;
    std::string _staticConfigJson;
    std::string _remoteFilesServerRoot;
    std::string _streamDataFileName = "streams.json";
    std::string _defaultStreamId;
    std::string _versionDataFileName = "versions.json";
    std::string _versionFilesSubDir = "versions/v%VER%";
    bool _useSegmentation = false;
    std::string _segmentDataFileName = "segments.json";
    std::string _segmentFilesSubDir = "segments/%SEG%";
    bool _useRemoteConfig = false;
    std::string _remoteConfigFileName = "balancing.json";
    bool _useRemoteText = false;
    std::string _remoteTextFileName = "localisation.txt";
    bool _setAnalyticsGlobals = true;

    static RemoteConfigFacade* _pInstance();
    static bool _pIsConfigDataReady();
    static Event<>& _OnBeginInitialize();
    static Event<>& _OnConfigDataReady();

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }
    void Init(std::function<void()> onInitComplete);

    JsonPtr GetConfigDataSection(std::string_view sectionID) const;
    const JsonPtr& _pConfigData() const { return _configData; }
    const std::string& _pConfigVersion() const { return _configVersion; }
    std::string _pCurrentStreamId() const { return DEFAULT_STREAM_ID; }
    int _pCurrentVersionId() const { return _currentVersionId < 0 ? 0 : _currentVersionId; }
    std::string _pCurrentSegmentId() const;
    std::string _pSegmentID() const { return _pCurrentSegmentId(); }
    bool _pHasValidStreamData() const { return _streamsDict.has_value(); }
    bool _pHasValidVersionData() const { return _versionsDict.has_value(); }
    bool _pHasValidSegmentData() const { return _segmentsDict.has_value(); }
    bool _pHasActiveSegmentationTest() const { return _useSegmentation && _segmentsDict.has_value(); }
    int _pSegmentCount() const { return _segmentsDict ? int(_segments.size()) : 0; }
    std::string _pSegmentationTestName() const;
    int _pPreviousVersionId() const { return _previousVersionId; }

    std::string _pStreamDataUrl() const { return GetRemoteFileUrl(_streamDataFileName, false, false, false); }
    std::string _pVersionDataUrl() const { return GetRemoteFileUrl(_versionDataFileName, false, false, false); }
    std::string _pSegmentDataUrl() const { return GetRemoteFileUrl(_segmentDataFileName, false, false, true); }
    std::string _pRemoteConfigUrl() const { return GetRemoteFileUrl(_remoteConfigFileName, true, true, true); }
    std::string _pRemoteTextUrl() const { return GetRemoteFileUrl(_remoteTextFileName, true, true, true); }
    std::string GetRemoteFileUrl(const std::string& fileName, bool isSegmentable, bool isStreamable,
                                 bool isVersionable) const;

    void SetCurrentStreamId(const std::string& id);
    void SetCurrentVersionId(int id);
    void ResetCurrentVersionId() { SetCurrentVersionId(-1); }
    void SetCurrentSegmentId(const std::string& id);
    void ForgetCurrentSegmentId();
    std::vector<std::string> GetStreamIds() const;
    std::vector<int> GetVersionIds() const;
    std::vector<std::string> GetVersionNames() const;
    std::vector<std::string> GetSegmentIds() const;

    void SetUseRemoteConfig(bool on);
    void SetUseRemoteText(bool on);
    void SetUseSegmentation(bool on);

    std::string BuildFullConfigID() const;
    void DoForceUpdate();
    // (Re)builds the facade's page of the developer menu; done at creation and whenever an index is read.
    void CreateDebugMenu();

    // The index readers, each given the parsed file.
    void ProcessStreamData(const JsonPtr& data);
    void ProcessVersionData(const JsonPtr& data);
    void ProcessSegmentData(const JsonPtr& data);
    void SelectCurrentStream();
    void SelectCurrentVersion();
    void SelectCurrentSegment();
    std::optional<std::string> AssignSegmentId();
    static bool CheckCleanInstallOptions(bool cleanInstallOnly, std::optional<int> upgradeFrom, int previousVersionId);

    // --- Value setters: one variable from one JSON value, found by key in an object or a {"Key", "Value"} array.
    // Each answers true only when the variable changed; a value outside the range is refused and logged.
    template <typename T>
    using DGetEnumFromString = std::function<bool(const std::string& text, T& value)>;
    template <typename T>
    using DOnProcessArrayElement = std::function<bool(const T& elementId, const JsonPtr& elementData)>;

    static bool SetBoolHelper(const std::string& varId, bool& variable, JsonPtr valueData, std::string_view valueKey);
    static bool SetBoolHelper(const std::string& varId, bool& variable, bool newValue);
    static bool SetIntHelper(const std::string& varId, int& variable, JsonPtr valueData, std::string_view valueKey,
                             int minValue, int maxValue);
    static bool SetIntHelper(const std::string& varId, int& variable, int newValue, int minValue, int maxValue);
    static bool SetLongHelper(const std::string& varId, std::int64_t& variable, JsonPtr valueData,
                              std::string_view valueKey, std::int64_t minValue, std::int64_t maxValue);
    static bool SetLongHelper(const std::string& varId, std::int64_t& variable, std::int64_t newValue,
                              std::int64_t minValue, std::int64_t maxValue);
    static bool SetULongHelper(const std::string& varId, std::uint64_t& variable, JsonPtr valueData,
                               std::string_view valueKey, std::uint64_t minValue, std::uint64_t maxValue);
    static bool SetULongHelper(const std::string& varId, std::uint64_t& variable, std::uint64_t newValue,
                               std::uint64_t minValue, std::uint64_t maxValue);
    static bool SetFloatHelper(const std::string& varId, float& variable, JsonPtr valueData, std::string_view valueKey,
                               float minValue, float maxValue);
    static bool SetFloatHelper(const std::string& varId, float& variable, float newValue, float minValue,
                               float maxValue);
    static bool SetDoubleHelper(const std::string& varId, double& variable, JsonPtr valueData,
                                std::string_view valueKey, double minValue, double maxValue);
    static bool SetDoubleHelper(const std::string& varId, double& variable, double newValue, double minValue,
                                double maxValue);
    static bool SetStringHelper(const std::string& varId, std::optional<std::string>& variable, JsonPtr valueData,
                                std::string_view valueKey, bool allowNonString = false);
    static bool SetStringHelper(const std::string& varId, std::optional<std::string>& variable,
                                std::optional<std::string> newValue);

    // From a looked-up JSON string, with a parser or by the member names (ignoring case; a number reads as the
    // member of that value); from a text likewise; or directly.
    template <typename T>
    static bool SetEnumHelper(const std::string& varId, T& variable, JsonPtr valueData, std::string_view valueKey,
                              const DGetEnumFromString<T>& getEnumFromString);
    template <NamedEnum T>
    static bool SetEnumHelper(const std::string& varId, T& variable, JsonPtr valueData, std::string_view valueKey);
    template <typename T>
    static bool SetEnumHelper(const std::string& varId, T& variable, const std::string& valueStr,
                              const DGetEnumFromString<T>& getEnumFromString);
    template <NamedEnum T>
    static bool SetEnumHelper(const std::string& varId, T& variable, const std::string& valueStr);
    template <typename T>
    static bool SetEnumHelper(const std::string& varId, T& variable, T value, const DGetEnumFromString<T>&);

    static JsonPtr GetKeyValueArrayValue(const JsonPtr& keyValueArray, std::string_view key);
    static bool ProcessArrayHelper(const JsonPtr& arrayData, const DOnProcessArrayElement<int>& onProcessElement);
    static bool ProcessArrayHelper(const JsonPtr& arrayData, std::string_view elementIdKey,
                                   std::string_view elementDataKey,
                                   const DOnProcessArrayElement<std::string>& onProcessElement);
    // Replaces `valueData` with the value of `valueKey` in it; false when there is none.
    static bool SetHelper_ValidateValueData(const std::string& varId, JsonPtr& valueData, std::string_view valueKey);
    template <typename T>
    static bool SetHelper_CheckSetValue(T& variable, const T& newValue) {
        if (variable == newValue) return false;
        variable = newValue;
        return true;
    }
    template <typename T>
    static bool SetHelper_CheckSetValue(const std::string& varId, T& variable, const T& newValue, const T& minValue,
                                        const T& maxValue);
    static bool SetHelper_CheckSetStringValue(std::optional<std::string>& variable,
                                              const std::optional<std::string>& newValue);
    template <typename T>
    static bool SetHelper_CheckSetEnumValue(T& variable, T newValue) {
        return SetHelper_CheckSetValue(variable, newValue);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using OnText = std::function<void(std::optional<std::string>)>;
    void DownloadStreams();
    void DownloadVersions();
    void DownloadSegments();
    void DownloadConfigAndText();
    void DownloadTextFile(const std::string& url, OnText onComplete);
    void Queue(const std::shared_ptr<DownloadRequest>& request);
    void OnAllDataReady();
    void ProcessConfigData();
    std::optional<std::string> TryGetDeviceOverride(const JsonPtr& data) const;
    void ReadSwitch(const char* key, bool& value) const;

    std::string _currentStreamId;
    int _previousVersionId = -1;
    int _currentVersionId = -1;
    std::string _currentSegmentId;
    std::vector<StreamData> _streams;
    std::optional<std::map<std::string, StreamData>> _streamsDict;
    std::vector<VersionData> _versions;
    std::optional<std::map<int, VersionData>> _versionsDict;
    std::vector<SegmentData> _segments;
    std::optional<std::map<std::string, SegmentData>> _segmentsDict;
    std::string _segTestName;
    JsonPtr _configData;
    JsonPtr _textData;
    std::string _configVersion;
    bool _isConfigDataReady = false;
    bool _isBlockInitQueue = false;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
    std::unique_ptr<class JobCounter> _jobs;
    std::function<void()> _onInitComplete;
    // Requests sent without the download queue live here until they end.
    std::vector<std::shared_ptr<DownloadRequest>> _ownRequests;
};

#include "services/remote_config/remote_config_enum_setters.h"
