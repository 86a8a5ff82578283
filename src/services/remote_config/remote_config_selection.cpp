// The three indexes of the remote configuration and the choice of this device's stream, version and segment.
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/random.h"
#include "services/identity/user_tracking_facade.h"
#include "services/launch/first_launch_checker.h"
#include "services/remote_config/remote_config_facade.h"
#include "storage/prefs/player_prefs_facade.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// The characters are taken as unsigned because std::tolower is undefined for negative values other
// than EOF. Letters are compared byte by byte, so this does not fold multi-byte characters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Whole numbers, and doubles within range, truncated; nothing else.
std::optional<int> IntegerOf(const JsonPtr& node) {
    // A missing key arrives as a null node and ends as no number, so callers can pass the result
    // of Get directly.
    if (!node) return std::nullopt;
    double value = 0;
    if (node->IsInt()) return node->Int();
    if (node->IsLong())
        value = double(node->Long());
    else if (node->IsDouble())
        value = node->Double();
    else
        return std::nullopt;
    // The range is tested before the cast, since converting an out-of-range double to int is
    // undefined. NaN needs its own test because both comparisons are false for it. Inside the
    // range the fraction is cut towards zero: 3.9 gives 3 and -3.9 gives -3.
    if (std::isnan(value) || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// The text lives in one static string, so the pointer is good only until the next call. Use it at
// once, as the log calls do, and not twice in one expression.
const char* Kind(const JsonPtr& node) {
    static std::string name;
    name = node ? EnumName(node->Type()) : "None";
    return name.c_str();
}

// The install conditions shared by versions and segments. An empty upgradeFrom means no upgrade
// condition, which differs from 0.
struct CleanInstall {
    bool only = false;
    std::optional<int> upgradeFrom;
};

// False when the element asks for both a clean install and an upgrade.
bool ReadCleanInstall(const JsonPtr& element, const std::string& what, CleanInstall& options) {
    // A value that is not a boolean leaves the flag false instead of rejecting the element.
    if (JsonPtr only = element->Get("CleanInstallOnly"); only && only->IsBoolean()) options.only = only->Bool();
    options.upgradeFrom = IntegerOf(element->Get("CleanInstallOrUpgradeFrom"));
    // Only a positive upgrade id conflicts with CleanInstallOnly. With 0 or less the element is
    // accepted, and the clean install flag still decides.
    if (options.only && options.upgradeFrom && *options.upgradeFrom > 0) {
        Log::Error("{}ProcessSegmentData: {} can't be CleanInstallOnly AND CleanInstallOrUpgradeFrom",
                   RemoteConfigFacade::LOG_TAG, what);
        return false;
    }
    return true;
}

// Gives null when the data is missing, is not an object, or holds something other than an array
// under the key. An empty array is returned as it is, so callers can tell it from a missing one.
JsonPtr ArrayOf(const JsonPtr& data, std::string_view key) {
    JsonPtr array = data && data->IsObject() ? data->Get(key) : nullptr;
    return array && array->IsArray() ? array : nullptr;
}

// Missing, non-string and empty values all come back as empty text. A caller that must tell them
// apart has to look at the node itself.
std::string StringOf(const JsonPtr& element, std::string_view key) {
    JsonPtr node = element->Get(key);
    return node && node->IsString() ? node->String() : std::string();
}

}  // namespace

// On a first launch both conditions pass. Later, a clean-install-only entry is refused, and
// upgradeFrom sets the lowest previous version: with 5, a previous version of 4 fails and 5
// passes. A device without a known previous version comes in as -1 and fails for any upgradeFrom
// of 0 or more.
bool RemoteConfigFacade::CheckCleanInstallOptions(bool cleanInstallOnly, std::optional<int> upgradeFrom,
                                                  int previousVersionId) {
    const bool firstLaunch = FirstLaunchChecker::_pIsFirstLaunch();
    if (cleanInstallOnly && !firstLaunch) return false;
    if (upgradeFrom && !firstLaunch && previousVersionId < *upgradeFrom) return false;
    return true;
}

// Looks for this user's id in the "DeviceOverrides" list and returns the forced choice, or
// nothing. Malformed entries are logged and skipped, so they do not hide later ones.
std::optional<std::string> RemoteConfigFacade::TryGetDeviceOverride(const JsonPtr& data) const {
    const std::optional<std::string> userId = UserTrackingFacade::_pUserID();
    JsonPtr overrides = ArrayOf(data, "DeviceOverrides");
    if (!userId || userId->empty() || !overrides) return std::nullopt;
    for (const JsonPtr& element : overrides->Elements()) {
        if (!element || !element->IsObject()) {
            Log::Warning("{}TryGetDeviceOverride: Unexpected override data type: {}", LOG_TAG, Kind(element));
            continue;
        }
        JsonPtr device = element->Get("DeviceID");
        if (!device || !device->IsString()) {
            Log::Warning("{}TryGetDeviceOverride: Missing DeviceID", LOG_TAG);
            continue;
        }
        if (!EqualsIgnoringCase(device->String(), *userId)) continue;
        // A matching entry without a text under "Override" does not end the search; a later entry
        // for the same device can still supply it.
        if (JsonPtr choice = element->Get("Override"); choice && choice->IsString()) return choice->String();
    }
    return std::nullopt;
}

// Rebuilds the stream index from the JSON. Missing data or a missing array returns before anything
// is cleared, so the index from an earlier call stays in place.
void RemoteConfigFacade::ProcessStreamData(const JsonPtr& data) {
    if (!data) return Log::Error("{}ProcessStreamData: Missing streams data", LOG_TAG);
    JsonPtr array = ArrayOf(data, "Streams");
    if (!array) return Log::Error("{}ProcessStreamData: Missing streams array", LOG_TAG);
    _streams.clear();
    for (const JsonPtr& element : array->Elements()) {
        if (!element || !element->IsObject()) {
            Log::Error("{}ProcessStreamData: Unexpected stream data type: {}", LOG_TAG, Kind(element));
            continue;
        }
        JsonPtr id = element->Get("StreamID");
        if (!id || !id->IsString()) {
            Log::Error("{}ProcessStreamData: Missing StreamID", LOG_TAG);
            continue;
        }
        _streams.push_back({id->String()});
    }
    // Creating the dictionary marks the index as loaded, even when it is empty.
    // SelectCurrentStream does nothing until then.
    _streamsDict.emplace();
    // With duplicate ids try_emplace keeps the first in the dictionary, while the list keeps both.
    for (const StreamData& stream : _streams) _streamsDict->try_emplace(stream._streamId, stream);
    CreateDebugMenu();
    // The override is stored like any other choice, so SelectCurrentStream finds it when it reads
    // the preferences. It is not checked against the index here; the selection does that.
    if (std::optional<std::string> choice = TryGetDeviceOverride(data)) SetCurrentStreamId(*choice);
}

void RemoteConfigFacade::ProcessVersionData(const JsonPtr& data) {
    if (!data) return Log::Error("{}ProcessVersionData: Missing version data", LOG_TAG);
    JsonPtr array = ArrayOf(data, "Versions");
    if (!array) return Log::Error("{}ProcessVersionData: Missing versions array", LOG_TAG);
    _versions.clear();
    for (const JsonPtr& element : array->Elements()) {
        if (!element || !element->IsObject()) {
            Log::Error("{}ProcessVersionData: Unexpected version data type: {}", LOG_TAG, Kind(element));
            continue;
        }
        std::optional<int> id = IntegerOf(element->Get("VersionID"));
        if (!id) {
            Log::Error("{}ProcessVersionData: Missing VersionID", LOG_TAG);
            continue;
        }
        VersionData version{._versionId = *id};
        version._versionName = StringOf(element, "VersionName");
        // A name that is present but empty stays empty. Only a missing or non-text name gets the
        // placeholder.
        if (version._versionName.empty() && !(element->Get("VersionName") && element->Get("VersionName")->IsString()))
            version._versionName = MISSING_VERSION_NAME;
        // Without a readable minimum the version gets 0, which no positive app version falls
        // below.
        version._appVersionMin = IntegerOf(element->Get("AndroidMinVersion")).value_or(0);
        CleanInstall options;
        if (!ReadCleanInstall(element, "Version '" + version._versionName + "'", options)) {
            Log::Error("{}ProcessVersionData: Failed to read clean install options for version '{}'", LOG_TAG,
                       version._versionName);
            continue;
        }
        version._cleanInstallOnly = options.only;
        version._upgradeFromVersionId = options.upgradeFrom;
        _versions.push_back(version);
    }
    // Ascending order by id is what SelectCurrentVersion relies on when it walks the list from the
    // back to find the highest id first.
    std::ranges::stable_sort(_versions, {}, &VersionData::_versionId);
    _versionsDict.emplace();
    for (const VersionData& version : _versions) _versionsDict->try_emplace(version._versionId, version);
    CreateDebugMenu();
}

void RemoteConfigFacade::ProcessSegmentData(const JsonPtr& data) {
    // Set before the checks, so the test name is cleared even when the data is missing and the old
    // segments stay.
    _segTestName = data && data->IsObject() ? StringOf(data, "TestName") : std::string();
    if (!data) return Log::Error("{}ProcessSegmentData: Missing Segments data", LOG_TAG);
    JsonPtr array = ArrayOf(data, "Segments");
    if (!array) return Log::Error("{}ProcessSegmentData: Missing Segments array", LOG_TAG);
    _segments.clear();
    for (const JsonPtr& element : array->Elements()) {
        if (!element || !element->IsObject()) {
            Log::Error("{}ProcessSegmentData: Unexpected segment data type: {}", LOG_TAG, Kind(element));
            continue;
        }
        JsonPtr id = element->Get("SegmentID");
        if (!id || !id->IsString()) {
            Log::Error("{}ProcessSegmentData: Missing SegmentID", LOG_TAG);
            continue;
        }
        SegmentData segment{._segmentId = id->String()};
        // A segment for another platform is left out of both list and dictionary, so a saved
        // choice of it no longer counts as known. One without a platform text applies everywhere.
        if (JsonPtr platform = element->Get("Platform");
            platform && platform->IsString() && !EqualsIgnoringCase(platform->String(), CURRENT_PLATFORM))
            continue;
        if (JsonPtr chance = element->Get("Chance");
            chance && (chance->IsInt() || chance->IsLong() || chance->IsDouble())) {
            const double weight = chance->IsInt()    ? chance->Int()
                                  : chance->IsLong() ? double(chance->Long())
                                                     : chance->Double();
            // Written as a negated test so that NaN is dropped along with zero and negative
            // weights. A chance that is not a number skips this block and leaves the default
            // weight.
            if (!(weight > 0)) continue;
            segment._chance = static_cast<float>(weight);
        }
        CleanInstall options;
        if (!ReadCleanInstall(element, "Segment '" + segment._segmentId + "'", options)) {
            Log::Error("{}ProcessSegmentData: Failed to read clean install options for segment '{}'", LOG_TAG,
                       segment._segmentId);
            continue;
        }
        segment._cleanInstallOnly = options.only;
        segment._upgradeFromVersionId = options.upgradeFrom;
        _segments.push_back(segment);
    }
    _segmentsDict.emplace();
    for (const SegmentData& segment : _segments) _segmentsDict->try_emplace(segment._segmentId, segment);
    CreateDebugMenu();
    // The forced segment goes into the preferences, where SelectCurrentSegment keeps it if the
    // index contains it. A later change of stream or version forgets it again.
    if (std::optional<std::string> choice = TryGetDeviceOverride(data)) SetCurrentSegmentId(*choice);
}

void RemoteConfigFacade::SelectCurrentStream() {
    if (!_streamsDict) return;
    std::string saved =
        PlayerPrefsFacade::HasKey(STREAM_KEY) ? PlayerPrefsFacade::GetString(STREAM_KEY) : _defaultStreamId;
    // The stored id becomes current before it is checked, so SetCurrentStreamId can see the
    // difference. If stored "beta" has left the index, the call gets empty text, which differs
    // from "beta", and version and segment are reset. On the next run the stored text is already
    // empty, so nothing changes.
    _currentStreamId = saved;
    if (!_streamsDict->contains(saved)) saved.clear();
    SetCurrentStreamId(saved);
}

// Chooses the highest version id whose app version and install conditions hold, or the default if
// none does. Run it before SelectCurrentSegment, which uses the _previousVersionId set here and
// whose result a version change would erase.
void RemoteConfigFacade::SelectCurrentVersion() {
    if (!_versionsDict) return;
    int saved = PlayerPrefsFacade::GetInt(VERSION_KEY, -1);
    if (saved >= 0 && !_versionsDict->contains(saved)) saved = -1;
    // The current id is the stored one even when the index no longer has it, while saved has
    // become -1. With 7 stored but gone and 5 chosen, SetCurrentVersionId compares 5 with 7, sees
    // a change, stores 5 and forgets the segment.
    _previousVersionId = _currentVersionId = PlayerPrefsFacade::GetInt(VERSION_KEY, -1);
    // No text source or unreadable text gives 0, and with 0 the minimum version test below is
    // skipped entirely.
    const int appVersion = AppVersionText() ? NumberText::ParseInt(AppVersionText()()).value_or(0) : 0;
    int chosen = DEFAULT_VERSION_ID;
    for (auto version = _versions.rbegin(); version != _versions.rend(); ++version) {
        if (appVersion > 0 && version->_appVersionMin >= 0 && appVersion < version->_appVersionMin) continue;
        if (!CheckCleanInstallOptions(version->_cleanInstallOnly, version->_upgradeFromVersionId, saved)) continue;
        chosen = version->_versionId;
        break;
    }
    // The previous version ends as the checked value, so a stored version that has left the index
    // counts as none when segments are tested.
    _previousVersionId = saved;
    SetCurrentVersionId(chosen);
}

// Keeps the saved segment while the index still contains it, so a device does not move between
// segments from run to run. Otherwise one is drawn, and when none qualifies the saved key is
// removed. The dictionary lookup is exact about letter case.
void RemoteConfigFacade::SelectCurrentSegment() {
    if (!_segmentsDict) return;
    std::string saved = PlayerPrefsFacade::GetString(SEGMENT_KEY);
    _currentSegmentId = saved;
    std::optional<std::string> id;
    if (_segmentsDict->contains(saved)) id = saved;
    if (!id && !_segments.empty()) id = AssignSegmentId();
    SetCurrentSegmentId(id.value_or(""));
}

// Draws a segment by weight from those whose install conditions hold. The candidates are pointers
// into _segments, so that list must not change during the draw.
std::optional<std::string> RemoteConfigFacade::AssignSegmentId() {
    if (_segments.empty()) {
        Log::Error("{}AssignSegmentId: No segments", LOG_TAG);
        return std::nullopt;
    }
    std::vector<const SegmentData*> candidates;
    for (const SegmentData& segment : _segments)
        if (CheckCleanInstallOptions(segment._cleanInstallOnly, segment._upgradeFromVersionId, _previousVersionId))
            candidates.push_back(&segment);
    if (candidates.empty()) return std::nullopt;
    // A draw among one would choose it whatever the number: none is taken from the shared sequence, which the
    // game's own draws then find as they would without a segment index.
    if (candidates.size() == 1) return candidates.front()->_segmentId;
    float total = 0;
    for (const SegmentData* segment : candidates) total += segment->_chance;
    // With no weight to share out, the candidates are drawn from by position instead.
    if (total <= 0) return candidates[size_t(Random::Range(0, int(candidates.size())))]->_segmentId;
    float r = Random::Range(0.0f, total);
    // Subtracts weights until the drawn number is used up. With weights 1 and 3 the total is 4: a
    // draw of 2.5 becomes 1.5 after the first and -1.5 after the second, so the second is chosen,
    // while a draw of 0.8 falls to the first.
    for (const SegmentData* segment : candidates) {
        // Without this skip, a draw of exactly 0 would choose a leading segment of zero weight.
        if (segment->_chance == 0) continue;
        r -= segment->_chance;
        if (r <= 0) return segment->_segmentId;
    }
    // Reached only if rounding leaves a remainder after the last subtraction. The last candidate
    // then stands in, so the caller still gets a segment.
    Log::Warning("{}AssignSegmentId: Prob shouldn't have got here; randVal: {}", LOG_TAG, fmt::format("{:.6f}", r));
    return candidates.back()->_segmentId;
}

// An id that differs only in letter case counts as the same stream and leaves the version and
// segment alone. A real change drops both, as they were chosen under the old stream.
void RemoteConfigFacade::SetCurrentStreamId(const std::string& id) {
    if (EqualsIgnoringCase(id, _currentStreamId)) return;
    _currentStreamId = id;
    // Only the default goes unsaved; a stream the index no longer has is saved as none, so that the next run
    // finds nothing changed and keeps its version and segment.
    if (id == _defaultStreamId)
        PlayerPrefsFacade::DeleteKey(STREAM_KEY);
    else
        PlayerPrefsFacade::SetString(STREAM_KEY, id);
    ResetCurrentVersionId();
    ForgetCurrentSegmentId();
}

void RemoteConfigFacade::SetCurrentVersionId(int id) {
    // Choosing the same version again must return here, because going on would forget the segment
    // and cause a new draw on each run.
    if (id == _currentVersionId) return;
    _currentVersionId = id;
    // Negative ids are stored as no key, which SelectCurrentVersion reads back as -1.
    if (id < 0)
        PlayerPrefsFacade::DeleteKey(VERSION_KEY);
    else
        PlayerPrefsFacade::SetInt(VERSION_KEY, id);
    ForgetCurrentSegmentId();
}

void RemoteConfigFacade::SetCurrentSegmentId(const std::string& id) {
    // The comparison is with the id in memory, so SelectCurrentSegment loads the saved one first.
    // Otherwise a saved segment could not be recognised as unchanged or be cleared.
    if (EqualsIgnoringCase(id, _currentSegmentId)) return;
    _currentSegmentId = id;
    if (id.empty())
        PlayerPrefsFacade::DeleteKey(SEGMENT_KEY);
    else
        PlayerPrefsFacade::SetString(SEGMENT_KEY, id);
}

void RemoteConfigFacade::ForgetCurrentSegmentId() {
    // Always to the store as well: the saved segment may not have been read into this run yet, and forgetting it
    // must reach the next one.
    _currentSegmentId.clear();
    PlayerPrefsFacade::DeleteKey(SEGMENT_KEY);
}

// The default always comes first, followed by the index in its own order, duplicates included.
std::vector<std::string> RemoteConfigFacade::GetStreamIds() const {
    std::vector<std::string> ids{DEFAULT_STREAM_ID};
    for (const StreamData& stream : _streams) ids.push_back(stream._streamId);
    return ids;
}

std::vector<int> RemoteConfigFacade::GetVersionIds() const {
    std::vector<int> ids{DEFAULT_VERSION_ID};
    for (const VersionData& version : _versions) ids.push_back(version._versionId);
    return ids;
}

// Built in the same order as GetVersionIds with the default in front, so a position in one list
// names the same version in the other.
std::vector<std::string> RemoteConfigFacade::GetVersionNames() const {
    std::vector<std::string> names{DEFAULT_VERSION_NAME};
    for (const VersionData& version : _versions) names.push_back(version._versionName);
    return names;
}

// Unlike the stream and version lists this has no default entry, so it is empty when no segment
// was kept.
std::vector<std::string> RemoteConfigFacade::GetSegmentIds() const {
    std::vector<std::string> ids;
    for (const SegmentData& segment : _segments) ids.push_back(segment._segmentId);
    return ids;
}
