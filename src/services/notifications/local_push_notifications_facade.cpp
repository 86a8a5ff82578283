/*
 * Schedules local notifications around the app's open and close events. Start-up copies the
 * settings, registers the channel, works out whether a tap launched the app, clears old
 * notifications and hooks both events; closing the app then posts the closing list. The public
 * send and schedule calls narrow down to one full overload each, and these, like the closing list,
 * end in `Post`, which moves the delay into the daily window and fills in default icons. State
 * lives in one function-local static, so the static methods work without a component at hand.
 */
#include "services/notifications/local_push_notifications_facade.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/vendor_kits/notifications/notifications_kit.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/time/internet_time.h"
#include "storage/serialize/invariant_text.h"

#include <memory>

namespace {

using LocalPushNotifications::NotificationContent;
using LocalPushNotifications::Settings;

struct Statics {
    Ref<LocalPushNotificationsFacade> instance;
    // A copy of the asset, since `SetAppClosedNotifications` rewrites a list in it.
    std::unique_ptr<Settings> settings;
    bool initialized = false;
    PlayerPrefsValue<bool> _isNotificationsEnabledByApp{"LPNF_ACNE", PlayerPrefsUtils::GetBool,
                                                        PlayerPrefsUtils::SetBool, false};
    PlayerPrefsValue<bool> _isNotificationsEnabledByUser{"LPNF_ACNEBU", PlayerPrefsUtils::GetBool,
                                                         PlayerPrefsUtils::SetBool, false};
    // Three states: unset while the current open has not been checked, then true or false.
    std::optional<bool> _wasOpenedViaNotification;
    std::optional<std::string> _openedViaNotificationID;
    std::string _channel;
    Event<> onInitialized;
    Event<std::string> onAppOpenViaNotification;
    // Stands as the subscriber for the open and close handlers, which are static and have no
    // component to subscribe with.
    std::unique_ptr<Tracked> listener = std::make_unique<Tracked>();
};

// Built on first use, so the switches and events can be reached before the component exists.
Statics& State() {
    static Statics statics;
    return statics;
}

const Settings* TheSettings() {
    return State().settings.get();
}

}  // namespace

LocalPushNotificationsFacade* LocalPushNotificationsFacade::_pInstance() {
    return State().instance.Get();
}

bool LocalPushNotificationsFacade::_pIsInitialized() {
    return State().initialized;
}

// The two switches and the channel id are left as they are; the next `Initialize` writes the
// channel id again.
void LocalPushNotificationsFacade::ResetStatics() {
    Statics& state = State();
    state.instance = nullptr;
    state.settings.reset();
    state.initialized = false;
    state._wasOpenedViaNotification.reset();
    state._openedViaNotificationID.reset();
    state.onInitialized.Clear();
    state.onAppOpenViaNotification.Clear();
    state.listener = std::make_unique<Tracked>();
}

void LocalPushNotificationsFacade::EnableNotificationsByApp() {
    State()._isNotificationsEnabledByApp._pValue(true);
}

bool LocalPushNotificationsFacade::_pIsNotificationsEnabledByApp() {
    return State()._isNotificationsEnabledByApp._pValue();
}

bool LocalPushNotificationsFacade::_pIsNotificationsEnabledByUser() {
    return State()._isNotificationsEnabledByUser._pValue();
}

void LocalPushNotificationsFacade::SetNotificationsEnabledByUser(bool wantEnabled) {
    State()._isNotificationsEnabledByUser._pValue(wantEnabled);
}

// `OnAppClose` asks this before it posts the closing list.
bool LocalPushNotificationsFacade::_pIsNotificationsEnabled() {
    return _pIsNotificationsEnabledByApp() && _pIsNotificationsEnabledByUser();
}

Event<>& LocalPushNotificationsFacade::_OnInitialized() {
    return State().onInitialized;
}

Event<std::string>& LocalPushNotificationsFacade::_OnAppOpenViaNotification() {
    return State().onAppOpenViaNotification;
}

// Lets code that subscribed too late for `_OnAppOpenViaNotification` still learn about the launch.
// Between a close and the next check it answers false and clears both outputs, so an old id is not
// handed out again.
bool LocalPushNotificationsFacade::HasProcessedAppLaunch(bool& wasLaunchedViaNotification,
                                                         std::optional<std::string>& id) {
    const Statics& state = State();
    if (!state._wasOpenedViaNotification) {
        wasLaunchedViaNotification = false;
        id.reset();
        return false;
    }
    wasLaunchedViaNotification = *state._wasOpenedViaNotification;
    id = state._openedViaNotificationID;
    return true;
}

void LocalPushNotificationsFacade::RequestAuthorization(std::function<void(bool)> onResult) {
    if (onResult) onResult(true);
}

// Null empties the list. The call has no effect until `Initialize` has loaded the settings, so a
// list must be set after that.
void LocalPushNotificationsFacade::SetAppClosedNotifications(const std::vector<NotificationParams>* notifications) {
    Settings* settings = State().settings.get();
    if (!settings) return;
    settings->_autoAppClosedNotifications = notifications ? *notifications : std::vector<NotificationParams>{};
}

// Compares with the stored `_title`, not the translated one: for a localised entry the caller
// passes the node path. The first match wins. The pointer leads into the settings copy and dies
// with it in `ResetStatics`.
const LocalPushNotificationsFacade::INotificationContent* LocalPushNotificationsFacade::FindNotificationContentByTitle(
    const std::string& titleText) {
    const Settings* settings = TheSettings();
    if (!settings) return nullptr;
    for (const NotificationContent& content : settings->_findByTitleNotifications)
        if (content._title == titleText) return &content;
    return nullptr;
}

// --- Creation and start-up ---

void LocalPushNotificationsFacade::OnCreate() {
    // A second component gives way to the first. Returning here keeps it from taking over the
    // instance or being kept across scenes.
    if (State().instance && State().instance.Get() != this) {
        Log::Warning("{}Instance already exists", LOG_TAG);
        Destroy();
        return;
    }
    State().instance = this;
    Scenes::KeepAcrossScenes(Object());
}

void LocalPushNotificationsFacade::OnDestroy() {
    // The check keeps a discarded duplicate from clearing the instance that is still in use.
    if (State().instance.Get() == this) State().instance = nullptr;
}

// Ends as FINISHED even when `Initialize` gave up over missing settings, so this step does not
// hold up start-up. `_pIsInitialized` tells the two outcomes apart.
void LocalPushNotificationsFacade::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    Initialize();
    _initState = InitialisationState::FINISHED;
}

void LocalPushNotificationsFacade::Initialize() {
    Statics& state = State();
    // Copied only when none is held, so a closing list set by the game survives another run.
    if (!state.settings) {
        const Settings* asset = LocalPushNotificationsSettings::GetSettings(SETTINGS_RESOURCE);
        if (!asset) {
            Log::Error("{}Initialize: the settings asset {} is missing", LOG_TAG, SETTINGS_RESOURCE);
            return;
        }
        state.settings = std::make_unique<Settings>(*asset);
    }
    const auto& android = state.settings->_androidSettings;
    NotificationsKit::RegisterChannel(
        {android._channelID, android._channelName, android._channelDescription, EnumInt(android._channelImportance)});
    // Kept for `Post`, which puts this id on each notification. Android 8 and later drop a
    // notification whose channel is not registered, hence the registration first.
    state._channel = android._channelID;
    CheckLaunchNotification();
    NotificationsKit::CancelAll();
    AddDebugPage();
    AppOpenCloseEvents::_pOnAppOpen().Subscribe(*state.listener, &LocalPushNotificationsFacade::OnAppOpen);
    AppOpenCloseEvents::_pOnAppClose().Subscribe(*state.listener, &LocalPushNotificationsFacade::OnAppClose);
    // Set before the event is raised, so that a handler of `onInitialized` can send at once
    // without being refused.
    state.initialized = true;
    state.onInitialized.Raise();
}

// Runs at start-up and at each later open. The data it reads is the notification id that `Post`
// attached. Both fields are written before the event goes out, so a handler that calls
// `HasProcessedAppLaunch` sees the new state.
void LocalPushNotificationsFacade::CheckLaunchNotification() {
    Statics& state = State();
    if (std::optional<std::string> data = NotificationsKit::LaunchNotificationData()) {
        state._wasOpenedViaNotification = true;
        state._openedViaNotificationID = *data;
        state.onAppOpenViaNotification.Raise(*data);
    } else {
        state._wasOpenedViaNotification = false;
        state._openedViaNotificationID.reset();
    }
}

// An open that comes before start-up has ended is ignored here; `Initialize` makes the same check
// and cancellation itself.
void LocalPushNotificationsFacade::OnAppOpen() {
    if (!_pIsInitialized()) return;
    CheckLaunchNotification();
    NotificationsKit::CancelAll();
}

void LocalPushNotificationsFacade::OnAppClose() {
    if (!_pIsInitialized()) return;
    // Cleared ahead of the switch test below, so the next open counts as unchecked even when
    // notifications are off.
    State()._wasOpenedViaNotification.reset();
    // The launch was this open's; the next open is not from that tap.
    NotificationsKit::SetLaunchNotificationData(std::nullopt);
    if (!_pIsNotificationsEnabled()) return;
    const Settings* settings = TheSettings();
    if (!settings) return;
    const std::vector<NotificationParams> closing = settings->_autoAppClosedNotifications;
    // Ids follow the position in the list: "AppClosed_0", "AppClosed_1" and so on. Reordering the
    // list changes which id a tap reports.
    for (size_t i = 0; i < closing.size(); ++i) PostParams(closing[i], "AppClosed_" + std::to_string(i));
}

// --- Posting ---

void LocalPushNotificationsFacade::PostParams(const NotificationParams& params, const std::string& notificationID) {
    // -1 picks the main content, 0 and up an alternative. The indexing relies on `Range` leaving
    // out its upper bound: two alternatives give the bounds -1 and 2, and the usable picks are -1,
    // 0 and 1. With no alternatives the bounds are -1 and 0, which leaves the main content.
    const int pick = Random::Range(-1, static_cast<int>(params._altContent.size()));
    const NotificationContent& chosen = pick < 0 ? params : params._altContent[size_t(pick)];
    std::string title = chosen._pTitle(), body = chosen._pBody();
    // An alternative may be partial: each text or icon it leaves empty is taken from the main
    // content, one by one.
    if (title.empty()) title = params._pTitle();
    if (body.empty()) body = params._pBody();
    std::string small = chosen._smallIcon.empty() ? params._smallIcon : chosen._smallIcon;
    std::string large = chosen._largeIcon.empty() ? params._largeIcon : chosen._largeIcon;
    // The delay belongs to the main entry, whichever content was picked. The parts add up, so 1
    // hour and 30 minutes give 90 minutes.
    const TimeSpan delay = TimeSpan::FromHours(params._delayHrs) + TimeSpan::FromMinutes(params._delayMins) +
                           TimeSpan::FromSeconds(params._delaySecs);
    Post(title, body, delay, std::move(small), std::move(large), notificationID);
}

// Works on the local time of day at which the notification would fire. At 21:00 a delay of 3 hours
// lands on 00:00, before 07:00, so it moves to 07:00 of that day and the result is 10 hours. At
// 20:30 a delay of 2 hours lands on 22:30, past 22:00, so it moves to 07:00 of the following day:
// 10.5 hours. Both limits themselves are allowed, so 22:00 sharp stays.
TimeSpan LocalPushNotificationsFacade::ValidateDelay(TimeSpan delay) {
    const Settings* settings = TheSettings();
    const TimeSpan earliest = settings ? settings->_scheduleTimeMin.ToTimeSpan() : TimeSpan::FromHours(7);
    const TimeSpan latest = settings ? settings->_scheduleTimeMax.ToTimeSpan() : TimeSpan::FromHours(22);
    const DateTime now = InternetTime::_pFallbackNowLocal();
    DateTime target = now + delay;
    // Midnight of the target's own day, which may be later than today.
    const DateTime day = target.Date();
    const TimeSpan time = target - day;
    if (time.Ticks() < earliest.Ticks())
        target = day + earliest;
    else if (time.Ticks() > latest.Ticks())
        target = day + TimeSpan::FromDays(1) + earliest;
    return target - now;
}

// Does not test whether start-up has ended; the public overloads and `OnAppClose` do that before
// they get here.
void LocalPushNotificationsFacade::Post(const std::string& title, const std::string& body, TimeSpan delay,
                                        std::string smallIcon, std::string largeIcon,
                                        const std::string& notificationID) {
    const TimeSpan adjusted = ValidateDelay(delay);
    if (const Settings* settings = TheSettings()) {
        // Applied last, after any icon from the caller or the entry, so the defaults only fill
        // what is still empty.
        if (smallIcon.empty()) smallIcon = settings->_defaultSmallIcon;
        if (largeIcon.empty()) largeIcon = settings->_defaultLargeIcon;
    }
    // The id travels as the notification's data, which is how `CheckLaunchNotification` gets it
    // back after a tap.
    NotificationsKit::Post({.title = title,
                            .text = body,
                            .fireTimeLocal = InternetTime::_pFallbackNowLocal() + adjusted,
                            .smallIcon = std::move(smallIcon),
                            .largeIcon = std::move(largeIcon),
                            .data = notificationID,
                            .channel = State()._channel});
}

void LocalPushNotificationsFacade::SendNotification(const std::string& titleText, const std::string& bodyText,
                                                    TimeSpan delay, const std::string& smallIcon,
                                                    const std::string& largeIcon, const std::string& notificationID) {
    if (!_pIsInitialized()) {
        Log::Error("{}SendNotification: Not initialized", LOG_TAG);
        return;
    }
    Post(titleText, bodyText, delay, smallIcon, largeIcon, notificationID);
}

void LocalPushNotificationsFacade::SendNotification(const std::string& titleText, const std::string& bodyText,
                                                    TimeSpan delay, const std::string& notificationID) {
    SendNotification(titleText, bodyText, delay, "", "", notificationID);
}

// Without a delay it asks for one second from now, but the daily window still applies: sent at
// 23:00, it fires at 07:00 by default.
void LocalPushNotificationsFacade::SendNotification(const std::string& titleText, const std::string& bodyText,
                                                    const std::string& notificationID) {
    SendNotification(titleText, bodyText, TimeSpan::FromSeconds(1), "", "", notificationID);
}

void LocalPushNotificationsFacade::SendNotification(const std::string& titleText, const std::string& bodyText,
                                                    const std::string& smallIcon, const std::string& largeIcon,
                                                    const std::string& notificationID) {
    SendNotification(titleText, bodyText, TimeSpan::FromSeconds(1), smallIcon, largeIcon, notificationID);
}

// Title and body are resolved now, so the notification keeps the language in use at sending even
// if the player changes it before it fires.
void LocalPushNotificationsFacade::SendNotification(const INotificationContent& content, TimeSpan delay,
                                                    const std::string& notificationID) {
    SendNotification(content._pTitle(), content._pBody(), delay, content._pSmallIcon(), content._pLargeIcon(),
                     notificationID);
}

void LocalPushNotificationsFacade::SendNotificationByTitle(const std::string& titleText, TimeSpan delay,
                                                           const std::string& notificationID) {
    // Before the settings are loaded the search finds nothing, so an early call ends in this
    // warning rather than in the "Not initialized" error.
    const INotificationContent* content = FindNotificationContentByTitle(titleText);
    if (!content) {
        Log::Warning("{}SendNotificationByTitle: Failed to find notification by title: {}", LOG_TAG, titleText);
        return;
    }
    SendNotification(*content, delay, notificationID);
}

void LocalPushNotificationsFacade::ScheduleNotification(const std::string& titleText, const std::string& bodyText,
                                                        DateTime localTime, const std::string& smallIcon,
                                                        const std::string& largeIcon,
                                                        const std::string& notificationID) {
    if (!_pIsInitialized()) {
        Log::Error("{}ScheduleNotification: Not initialized", LOG_TAG);
        return;
    }
    // One reading of the clock serves both the test and the subtraction, so the delay passed on is
    // above zero.
    const DateTime now = InternetTime::_pFallbackNowLocal();
    // The present moment is refused as well as the past.
    if (localTime <= now) {
        Log::Error("{}ScheduleNotification: Invalid scheduled time (in past): {}", LOG_TAG,
                   InvariantText::FormatDateTime(localTime));
        return;
    }
    // The chosen time is a wish, not a promise: `Post` moves it into the daily window, so 23:30
    // becomes 07:00 the next day by default.
    Post(titleText, bodyText, localTime - now, smallIcon, largeIcon, notificationID);
}

void LocalPushNotificationsFacade::ScheduleNotification(const std::string& titleText, const std::string& bodyText,
                                                        DateTime localTime, const std::string& notificationID) {
    ScheduleNotification(titleText, bodyText, localTime, "", "", notificationID);
}

void LocalPushNotificationsFacade::ScheduleNotification(const INotificationContent& content, DateTime localTime,
                                                        const std::string& notificationID) {
    ScheduleNotification(content._pTitle(), content._pBody(), localTime, content._pSmallIcon(), content._pLargeIcon(),
                         notificationID);
}

// The same look-up as `SendNotificationByTitle`; an unknown title only logs a warning and
// schedules nothing.
void LocalPushNotificationsFacade::ScheduleNotificationByTitle(const std::string& titleText, DateTime localTime,
                                                               const std::string& notificationID) {
    const INotificationContent* content = FindNotificationContentByTitle(titleText);
    if (!content) {
        Log::Warning("{}ScheduleNotificationByTitle: Failed to find notification by title: {}", LOG_TAG, titleText);
        return;
    }
    ScheduleNotification(*content, localTime, notificationID);
}

// --- The developer page ---

void LocalPushNotificationsFacade::AddDebugPage() {
    // The menu outlives a reset of the statics, so the name is checked to avoid a second page.
    if (VornDebugMenuManager::HasRootDebugMenu("NOTIFICATIONS")) return;
    auto page = std::make_shared<VornDebugMenu>("NOTIFICATIONS");
    // The caption is a function of the switch, and the press flips the same stored value that the
    // game reads.
    page->AddButton(std::make_shared<VornDebugMenuButton>(
        *page,
        [] { return std::string(State()._isNotificationsEnabledByApp._pValue() ? "DISABLE BY APP" : "ENABLE BY APP"); },
        [] { State()._isNotificationsEnabledByApp._pValue(!State()._isNotificationsEnabledByApp._pValue()); }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(
        *page,
        [] {
            return std::string(State()._isNotificationsEnabledByUser._pValue() ? "DISABLE BY USER" : "ENABLE BY USER");
        },
        [] { State()._isNotificationsEnabledByUser._pValue(!State()._isNotificationsEnabledByUser._pValue()); }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "REQUEST AUTH", [] { RequestAuthorization({}); }));
    if (const Settings* settings = TheSettings())
        for (size_t i = 0; i < settings->_testNotifications.size(); ++i) {
            // The button holds its own copy, so it does not depend on the settings copy staying
            // alive.
            const NotificationParams entry = settings->_testNotifications[i];
            page->AddButton(std::make_shared<VornDebugMenuButton>(
                *page, entry._title, [entry, i] { PostParams(entry, "TestNot_" + std::to_string(i)); }));
        }
    VornDebugMenuManager::RegisterRootDebugMenu(page);
}
