/*
 * A shared base answers the analytics interface from each adapter's row, so starting, consent and
 * custom events are decided by data and not by overrides. The rest is per-service bookkeeping: a
 * timed wait for conversion data, event names, merged global data and a saved count of lost
 * levels. Handlers and the engine flag live in function-local statics, so they are shared by the
 * whole program and do not depend on an adapter existing.
 */
#include "ads_analytics/analytics/adapters/analytics_system_dormant.h"

#include "ads_analytics/analytics/analytics_facade.h"
#include "platform/base/programming_error.h"
#include "platform/scene/time.h"
#include "storage/serialize/serializer_utils.h"
#include "ui/loading/kelvor_build_info.h"

namespace DormantAnalyticsRows {
using Row = DormantAnalyticsRow;
using G = EGlobalDataHandling;
// Adapters keep a reference to their row, so the rows must live as long as the program. Fields
// left out take the struct's defaults: starting fails, consent is ignored and events are refused.
const Row Adjust{"Adjust", G::SET_ONE};
const Row Amplitude{"Amplitude", G::SET_ALL, Row::Start::Fails, Row::Consent::NotImplemented};
const Row AppsFlyer{"AppsFlyer", G::NONE};
const Row DeltaDNA{"DeltaDNA", G::NONE};
const Row Firebase{"Firebase", G::SET_ONE};
const Row Flurry{"Flurry", G::SET_ONE, Row::Start::Fails, Row::Consent::NotImplemented};
const Row GameAnalytics{"GameAnalytics", G::NONE};
const Row Internal{"Internal", G::NONE, Row::Start::CompletesAtOnce};
const Row LionKit{"LionKit", G::REQUEST, Row::Start::Fails, Row::Consent::NotImplemented};
const Row LionSuite{"LionSuite", G::SET_ONE, Row::Start::CompletesAtOnce, Row::Consent::Ignored,
                    Row::Events::CustomHandler};
const Row Singular{"Singular", G::NONE};
const Row EngineAnalytics{"EngineAnalytics", G::NONE, Row::Start::EnablesEngineService, Row::Consent::NotImplemented};
}  // namespace DormantAnalyticsRows

namespace {

bool& EngineAnalyticsEnabled() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

bool DormantAnalyticsSystem::_pEngineAnalyticsEnabled() {
    return EngineAnalyticsEnabled();
}

// When starting fails, onComplete is not called and the false result is the only answer. Otherwise
// it runs before this returns, so the caller must be ready for it by then.
bool DormantAnalyticsSystem::Initialise(std::optional<bool>, std::function<void()> onComplete) {
    switch (_row.start) {
        case DormantAnalyticsRow::Start::Fails: return false;
        // Falls through so that the flag is already on when onComplete runs.
        case DormantAnalyticsRow::Start::EnablesEngineService: EngineAnalyticsEnabled() = true; [[fallthrough]];
        case DormantAnalyticsRow::Start::CompletesAtOnce:
            if (onComplete) onComplete();
            return true;
    }
    return false;
}

// Throws for the rows marked NotImplemented, whatever the consent value; the others take the call
// and do nothing.
void DormantAnalyticsSystem::SetUserConsent(std::optional<bool>) {
    if (_row.consent == DormantAnalyticsRow::Consent::NotImplemented)
        throw ProgrammingError("Not implemented: " + std::string(_row.id) + " takes no consent");
}

bool DormantAnalyticsSystem::CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) {
    // The row must allow a handler and one must be installed. _handler points at the static slot
    // and not at a copy, so a handler set after the adapter was built is still found.
    // GameAnalytics passes a slot too, but its row refuses events here, so its handler is reached
    // through SendCustomEvent.
    if (_row.events == DormantAnalyticsRow::Events::CustomHandler && _handler && *_handler)
        return (*_handler)(eventId, eventData);
    return false;
}

// --- AppsFlyer ---

std::optional<std::string> AnalyticsSystem_AppsFlyer::_pConversionData() {
    // An empty result can mean either that no instance exists or that no data is stored.
    AnalyticsSystem_AppsFlyer* instance = _pInstance();
    return instance ? instance->_conversionData._pValue() : std::nullopt;
}

void AnalyticsSystem_AppsFlyer::_pConversionData(const std::optional<std::string>& data) {
    if (AnalyticsSystem_AppsFlyer* instance = _pInstance()) instance->_conversionData._pValue(data);
}

Event<std::string>& AnalyticsSystem_AppsFlyer::_OnConversionDataReceived() {
    static Event<std::string> event;
    return event;
}

std::string AnalyticsSystem_AppsFlyer::_pAndroidBundleId() {
    return KelvorBuildInfo::_pBundleId();
}

std::map<std::string, std::string> AnalyticsSystem_AppsFlyer::CopyEventDataFrom(const AnalyticsEventData& eventData) {
    std::map<std::string, std::string> copy;
    for (const auto& [key, value] : eventData.Entries()) copy[key] = AnalyticsValues::ToText(value);
    return copy;
}

// A second call restarts the time and replaces the earlier callback, which is then never run. An
// empty onDone means no wait at all.
void AnalyticsSystem_AppsFlyer::WaitForConversionData(float seconds, std::function<void()> onDone) {
    _waitLeft = seconds;
    _pendingStart = std::move(onDone);
}

void AnalyticsSystem_AppsFlyer::OnUpdate() {
    if (!_pendingStart) return;
    // Unscaled time keeps the wait the same length when the game is slowed or paused by its time
    // scale. With 2 seconds asked and data stored after 0.5, the next update finishes the wait;
    // with 0 seconds the first update does.
    _waitLeft -= Time::UnscaledDelta();
    if (_waitLeft > 0 && !_conversionData._pValue()) return;
    // Moved out and cleared before the call, so the callback runs once and may itself start a new
    // wait.
    std::function<void()> done = std::move(_pendingStart);
    _pendingStart = nullptr;
    done();
}

// --- Firebase ---

void AnalyticsSystem_Firebase::SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                                const std::string& adUnitName, const std::string& adFormat,
                                                const std::string& currency, double value) {
    if (!_pInstance()) return;
    // The impression is put together as the service would take it; there is no service here to take it.
    const AnalyticsEventData parameters{{"ad_platform", adPlatform},  {"ad_source", adSource},
                                        {"ad_unit_name", adUnitName}, {"ad_format", adFormat},
                                        {"currency", currency},       {"value", value}};
    Log::Error("[AnalyticsSystem_Firebase] SendAdImpression: Failed to send");
}

// --- GameAnalytics ---

AnalyticsSystem_GameAnalytics::DCustomEventHandler& AnalyticsSystem_GameAnalytics::Handler() {
    static DCustomEventHandler handler;
    return handler;
}

bool AnalyticsSystem_GameAnalytics::SendCustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) {
    return Handler() ? Handler()(eventId, eventData) : false;
}

// The separator depends on what is already in the name, so skipped segments leave no leading or
// doubled colon: "shop", "" and "abcdefghijklmnopqr" give "shop:abcdefghijklmnop".
std::string AnalyticsSystem_GameAnalytics::DesignEventName(std::initializer_list<std::string_view> segments) {
    std::string name;
    for (std::string_view segment : segments) {
        if (segment.empty()) continue;
        if (!name.empty()) name += ':';
        name += segment.substr(0, MAX_DESIGN_EVENT_NAME_SEG_LENGTH);
    }
    return name;
}

bool AnalyticsSystem_GameAnalytics::SendDesignEvent(std::initializer_list<std::string_view>, std::optional<float>) {
    return false;
}

// --- LionKit ---

void AnalyticsSystem_LionKit::AddGlobalDataToDict(std::map<std::string, AnalyticsValue>& dict) {
    for (const auto& [key, value] : AnalyticsFacade::_pGlobalData().Entries()) {
        if (dict.contains(key))
            Log::Warning("[AnalyticsSystem_LionKit] AddGlobalDataToDict: Dict already contains key: {}", key);
        dict[key] = value;
    }
}

// --- LionSuite ---

AnalyticsSystem_LionSuite::DCustomEventHandler& AnalyticsSystem_LionSuite::Handler() {
    static DCustomEventHandler handler;
    return handler;
}

int AnalyticsSystem_LionSuite::Attempt(int level) {
    // Made on the first level call, so an adapter that is never used does not open the saved
    // losses.
    if (!_levelLosses)
        _levelLosses = std::make_unique<SaveDataDictionary<int, int>>("LeLo", "AnSyLiSu", SerializerUtils::TryParseInt,
                                                                      SerializerUtils::TryParseInt);
    int losses = 0;
    // A level with no stored entry is on its first attempt.
    return _levelLosses->TryGetValue(level, losses) ? losses + 1 : 1;
}

int AnalyticsSystem_LionSuite::LevelStart(int level, std::optional<int>) {
    return Attempt(level);
}

int AnalyticsSystem_LionSuite::LevelRestart(int level, std::optional<int>) {
    return Attempt(level);
}

// The stored losses stay as they are, so replaying a completed level goes on from the same count.
int AnalyticsSystem_LionSuite::LevelComplete(int level, std::optional<int>) {
    return Attempt(level);
}

int AnalyticsSystem_LionSuite::LevelFail(int level, std::optional<int>) {
    // Attempt must come first, as it creates _levelLosses, used on the next line. The attempt
    // number equals the new loss count: a first failure returns 1 and stores 1, and the next
    // LevelStart gives 2.
    const int attempt = Attempt(level);
    _levelLosses->Set(level, attempt);
    return attempt;
}
