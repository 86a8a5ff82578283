/*
 * Turns stored notification entries into the texts to show, and describes the settings types field
 * by field to `TypeBuilder`, each under its member's own name. A new member needs its line in the
 * matching `Describe` to be part of that description.
 */
#include "services/notifications/local_push_notifications_settings.h"

#include "services/localisation/localisation_facade.h"

namespace LocalPushNotifications {

// With the flag set, `_title` is a path into the text table, looked up at each call in the
// language in use; otherwise it is the text itself. An empty result matters to `PostParams`, which
// then uses the main entry's title.
std::string NotificationContent::_pTitle() const {
    return _localiseTitle ? LocalisationFacade::Instance().GetString(_title) : _title;
}

// Has a flag of its own, so a fixed title can go with a translated body.
std::string NotificationContent::_pBody() const {
    return _localiseBody ? LocalisationFacade::Instance().GetString(_body) : _body;
}

void NotificationContent::Describe(TypeBuilder<NotificationContent>& type) {
    type.Field("_title", &NotificationContent::_title);
    type.Field("_localiseTitle", &NotificationContent::_localiseTitle);
    type.Field("_body", &NotificationContent::_body);
    type.Field("_localiseBody", &NotificationContent::_localiseBody);
    type.Field("_smallIcon", &NotificationContent::_smallIcon);
    type.Field("_largeIcon", &NotificationContent::_largeIcon);
}

// The base brings in the texts, flags and icons, so an entry is itself the main content. The
// alternatives add only other content, not delays of their own.
void NotificationParams::Describe(TypeBuilder<NotificationParams>& type) {
    type.Base<NotificationContent>();
    type.Field("_delayHrs", &NotificationParams::_delayHrs);
    type.Field("_delayMins", &NotificationParams::_delayMins);
    type.Field("_delaySecs", &NotificationParams::_delaySecs);
    type.Field("_altContent", &NotificationParams::_altContent);
}

// Gives the limits of the daily window in whole minutes.
void TimeOfDay::Describe(TypeBuilder<TimeOfDay>& type) {
    type.Field("_hours", &TimeOfDay::_hours);
    type.Field("_minutes", &TimeOfDay::_minutes);
}

void AndroidSettings::Describe(TypeBuilder<AndroidSettings>& type) {
    type.Field("_channelID", &AndroidSettings::_channelID);
    type.Field("_channelName", &AndroidSettings::_channelName);
    type.Field("_channelDescription", &AndroidSettings::_channelDescription);
    type.Field("_channelImportance", &AndroidSettings::_channelImportance);
}

void IOSSettings::Describe(TypeBuilder<IOSSettings>& type) {
    type.Field("_authOptions", &IOSSettings::_authOptions);
    type.Field("_showInForeground", &IOSSettings::_showInForeground);
    type.Field("_foregroundOptions", &IOSSettings::_foregroundOptions);
    type.Field("_askPermissionOnSend", &IOSSettings::_askPermissionOnSend);
}

// The three lists serve different readers: the first is posted when the app closes, the second is
// searched by title, and the third gives the developer page its buttons. The two times bound the
// window in `ValidateDelay`.
void Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("_androidSettings", &Settings::_androidSettings);
    type.Field("_iosSettings", &Settings::_iosSettings);
    type.Field("_defaultSmallIcon", &Settings::_defaultSmallIcon);
    type.Field("_defaultLargeIcon", &Settings::_defaultLargeIcon);
    type.Field("_autoAppClosedNotifications", &Settings::_autoAppClosedNotifications);
    type.Field("_findByTitleNotifications", &Settings::_findByTitleNotifications);
    type.Field("_testNotifications", &Settings::_testNotifications);
    type.Field("_scheduleTimeMin", &Settings::_scheduleTimeMin);
    type.Field("_scheduleTimeMax", &Settings::_scheduleTimeMax);
}

}  // namespace LocalPushNotifications
