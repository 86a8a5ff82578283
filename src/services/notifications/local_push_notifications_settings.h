#pragma once
// The records of the local notifications' settings asset, "LocalPushNotificationsSettings": the channel, default
// icons, the notifications posted at every close, those looked up by their title and the test ones, and the daily
// window in which notifications may fire.
#include "core/singletons/asset_singleton.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/enum.h"

#include <string>
#include <vector>

QUIBBO_ENUM(EAndroidNotificationImportance, int, NULL_ = 0, LOW = 2, DEFAULT = 3, HIGH = 4)
QUIBBO_ENUM(EIOSNotificationOption, int, NONE = 0, BADGE = 1, SOUND = 2, ALERT = 4)

namespace LocalPushNotifications {

// What a notification says; title and body may be localisation paths.
class INotificationContent {
public:
    virtual ~INotificationContent() = default;
    virtual std::string _pTitle() const = 0;
    virtual std::string _pBody() const = 0;
    virtual std::string _pSmallIcon() const = 0;
    virtual std::string _pLargeIcon() const = 0;
};

struct NotificationContent : INotificationContent {
    std::string _title;
    bool _localiseTitle = false;
    std::string _body;
    bool _localiseBody = false;
    std::string _smallIcon, _largeIcon;

    std::string _pTitle() const override;
    std::string _pBody() const override;
    std::string _pSmallIcon() const override { return _smallIcon; }
    std::string _pLargeIcon() const override { return _largeIcon; }
    static void Describe(TypeBuilder<NotificationContent>& type);
};

struct NotificationParams : NotificationContent {
    int _delayHrs = 0, _delayMins = 0, _delaySecs = 0;
    std::vector<NotificationContent> _altContent;
    static void Describe(TypeBuilder<NotificationParams>& type);
};

struct TimeOfDay {
    int _hours = 0, _minutes = 0;
    TimeSpan ToTimeSpan() const { return TimeSpan::FromHours(_hours) + TimeSpan::FromMinutes(_minutes); }
    static void Describe(TypeBuilder<TimeOfDay>& type);
};

struct AndroidSettings {
    std::string _channelID, _channelName, _channelDescription;
    EAndroidNotificationImportance _channelImportance = EAndroidNotificationImportance::DEFAULT;
    static void Describe(TypeBuilder<AndroidSettings>& type);
};

// Another platform's options, kept as the asset holds them.
struct IOSSettings {
    int _authOptions = 5;
    bool _showInForeground = true;
    int _foregroundOptions = 6;
    bool _askPermissionOnSend = false;
    static void Describe(TypeBuilder<IOSSettings>& type);
};

struct Settings {
    AndroidSettings _androidSettings;
    IOSSettings _iosSettings;
    std::string _defaultSmallIcon, _defaultLargeIcon;
    std::vector<NotificationParams> _autoAppClosedNotifications;
    std::vector<NotificationContent> _findByTitleNotifications;
    std::vector<NotificationParams> _testNotifications;
    TimeOfDay _scheduleTimeMin{7, 0};
    TimeOfDay _scheduleTimeMax{22, 0};
    static void Describe(TypeBuilder<Settings>& type);
};

}  // namespace LocalPushNotifications

class LocalPushNotificationsSettings
    : public ResourceLoadedSettings<LocalPushNotificationsSettings, LocalPushNotifications::Settings> {
public:
    static void Describe(TypeBuilder<LocalPushNotificationsSettings>& type) {
        type.Field("_data", &LocalPushNotificationsSettings::_data);
    }
};
