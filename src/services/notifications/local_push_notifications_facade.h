#pragma once
// The game's access to local notifications. It registers one channel, cancels every pending and shown
// notification whenever the app opens and, whenever it closes, posts what the game asks for and the settings'
// list of closing notifications, each moved into the daily window (07:00 to 22:00 local time by default). It says
// when the app was opened by tapping a notification. Notifications go out only when both switches are on: the
// game's, set at every load, and the player's, off until the player turns it on.
//
//     LocalPushNotificationsFacade::SendNotification("Come back!", "Your spin is ready", TimeSpan::FromHours(2),
//     "SPIN");
//
// A start-up step of its own; before it ends every post is refused with an error.
#include "core/startup/initialisation.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "services/notifications/local_push_notifications_settings.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

#include <optional>
#include <string>
#include <vector>

class LocalPushNotificationsFacade : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr const char* LOG_TAG = "[LocalPushNotificationsFacade] ";
    static constexpr const char* SETTINGS_RESOURCE = "LocalPushNotificationsSettings";
    using INotificationContent = LocalPushNotifications::INotificationContent;
    using NotificationParams = LocalPushNotifications::NotificationParams;

    static LocalPushNotificationsFacade* _pInstance();
    static bool _pIsInitialized();

    static void EnableNotificationsByApp();
    static bool _pIsNotificationsEnabledByUser();
    static void SetNotificationsEnabledByUser(bool wantEnabled);
    static bool _pIsNotificationsEnabled();

    static Event<>& _OnInitialized();
    static Event<std::string>& _OnAppOpenViaNotification();
    // True, with what was known, once the current open has been checked.
    static bool HasProcessedAppLaunch(bool& wasLaunchedViaNotification, std::optional<std::string>& id);
    // Needs no permission here: answers true at once.
    static void RequestAuthorization(std::function<void(bool)> onResult);

    static void SetAppClosedNotifications(const std::vector<NotificationParams>* notifications);
    static const INotificationContent* FindNotificationContentByTitle(const std::string& titleText);

    static void SendNotification(const std::string& titleText, const std::string& bodyText, TimeSpan delay,
                                 const std::string& smallIcon, const std::string& largeIcon,
                                 const std::string& notificationID);
    static void SendNotification(const std::string& titleText, const std::string& bodyText, TimeSpan delay,
                                 const std::string& notificationID);
    static void SendNotification(const std::string& titleText, const std::string& bodyText,
                                 const std::string& notificationID);
    static void SendNotification(const std::string& titleText, const std::string& bodyText,
                                 const std::string& smallIcon, const std::string& largeIcon,
                                 const std::string& notificationID);
    static void SendNotification(const INotificationContent& content, TimeSpan delay,
                                 const std::string& notificationID);
    static void SendNotificationByTitle(const std::string& titleText, TimeSpan delay,
                                        const std::string& notificationID);
    static void ScheduleNotification(const std::string& titleText, const std::string& bodyText, DateTime localTime,
                                     const std::string& smallIcon, const std::string& largeIcon,
                                     const std::string& notificationID);
    static void ScheduleNotification(const std::string& titleText, const std::string& bodyText, DateTime localTime,
                                     const std::string& notificationID);
    static void ScheduleNotification(const INotificationContent& content, DateTime localTime,
                                     const std::string& notificationID);
    static void ScheduleNotificationByTitle(const std::string& titleText, DateTime localTime,
                                            const std::string& notificationID);

    // The delay moved so that the notification fires inside the daily window.
    static TimeSpan ValidateDelay(TimeSpan delay);

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

    // Forgets the instance, the settings copy and the launch state; for tests.
    static void ResetStatics();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static bool _pIsNotificationsEnabledByApp();
    void Initialize();
    static void CheckLaunchNotification();
    static void OnAppOpen();
    static void OnAppClose();
    static void PostParams(const NotificationParams& params, const std::string& notificationID);
    static void Post(const std::string& title, const std::string& body, TimeSpan delay, std::string smallIcon,
                     std::string largeIcon, const std::string& notificationID);
    static void AddDebugPage();

    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
