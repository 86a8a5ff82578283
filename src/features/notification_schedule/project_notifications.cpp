/*
 * Posts the game's local notifications when the app closes. Init subscribes OnAppClose, which
 * checks that notifications are on and then runs one function per kind of notice. Most kinds work
 * out their content from game data at that moment. The ticket times are the exception: they are
 * handed in while the game runs, kept in one shared state and read at the close. Reminders at a
 * fixed hour use local time, while the duel boards are reckoned in UTC.
 */
#include "features/notification_schedule/project_notifications.h"

#include "content/collections/collection_datas.h"
#include "content/config/ai_player.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "content/config/round_enums.h"
#include "content/profile/controller_player_profile.h"
#include "core/text/placeholders.h"
#include "features/quests/controller_daily_quests.h"
#include "platform/base/ref.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "services/time/internet_time.h"

#include <algorithm>
#include <cctype>

namespace ProjectNotifications {
namespace {

using Facade = LocalPushNotificationsFacade;

// An empty time means no such notice is wanted. The ticket count is read only when
// _allTicketsRegenTime is set.
struct Statics {
    std::optional<DateTime> _nextTicketRegenTime, _allTicketsRegenTime;
    int _maxTicketsCount = 0;
    Tracked listener;
};

// Constructed at the first call, so ticket times can be stored even before Init has run.
Statics& State() {
    static Statics statics;
    return statics;
}

// Finds the next Sunday at the set hour. On a Wednesday (3) that is 7 - 3 = 4 days ahead. On a
// Sunday it is today before ten, and from ten o'clock on a week later, so the time is never
// already past.
void StarSunday(const DateTime& now, const DateTime& today) {
    const int weekday = static_cast<int>(today.DayOfWeek());  // Sunday is 0
    int days = 7 - weekday;
    if (weekday == 0) days = now < today + TimeSpan::FromHours(_starSundayNotificationHourOfDay) ? 0 : 7;
    Facade::ScheduleNotificationByTitle(
        "Notifications.StarSunday.Title",
        today + TimeSpan::FromDays(days) + TimeSpan::FromHours(_starSundayNotificationHourOfDay), "NOT_STAR_SUNDAY");
}

// Posts only when the game is closed after ten. A close at 15:00 sets the reminder for ten
// tomorrow; a close at 9:00 sets none.
void DailyChallenges(const DateTime& now, const DateTime& today) {
    const DateTime tenToday = today + TimeSpan::FromHours(_dailyChallengeNotificationHourOfDay);
    if (now <= tenToday) return;
    Facade::ScheduleNotificationByTitle("Notifications.DailyChallenges.Title", tenToday + TimeSpan::FromDays(1),
                                        "NOT_DAILY_CHAL");
}

// The name of the boss of the first chapter whose current level is a boss level, if there is one.
std::optional<std::string> BossName() {
    const std::vector<Chapter>* chapters = GameData::_pChapters();
    if (!chapters) return std::nullopt;
    for (const Chapter& chapter : *chapters) {
        const Level* level = chapter._pCurrentLevel();
        if (!level || level->_pLevelType() != eLevelType::BOSS) continue;
        // The name improves step by step: the AI player's ID, then its avatar's ID, then the
        // avatar's name in capitals. A lookup that fails leaves the last one found.
        std::string name = level->_pAIPlayerID();
        if (const AIPlayer* boss = GameData::GetAIPlayer(name)) {
            name = boss->_avatarID;
            const CollectionDatas* collections = GameData::_pCollections();
            if (const Avatar* avatar = collections ? collections->GetAvatar(name, true) : nullptr) {
                name = avatar->_pName();
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            }
        }
        return name;
    }
    return std::nullopt;
}

void BossLevel() {
    std::optional<std::string> boss = BossName();
    // With no chapter standing at a boss level there is nothing to announce.
    if (!boss) return;
    Facade::SendNotification(Replace(Text("Notifications.BossLevel.Title"), "{BOSS_NAME}", *boss),
                             Replace(Text("Notifications.BossLevel.Body"), "{BOSS_NAME}", *boss),
                             TimeSpan::FromHours(_bossLevelNotificationHoursAfterAppClose), "NOT_BOSS_LEVEL");
}

void UnclaimedRewards() {
    const int claimable = ControllerDailyQuests::_pNumClaimableQuests();
    if (claimable <= 0) return;
    const std::string count = std::to_string(claimable);
    Facade::SendNotification(Replace(Text("Notifications.UnclaimedRewards.Title"), "{COUNT}", count),
                             Replace(Text("Notifications.UnclaimedRewards.Body"), "{COUNT}", count),
                             TimeSpan::FromHours(_unclaimedRewardsNotificationHoursAfterAppClose), "NOT_UNCL_REW");
}

}  // namespace

void Init() {
    Statics& state = State();
    Facade::_OnAppOpenViaNotification().Subscribe(state.listener, [](const std::string&) {});
    AppOpenCloseEvents::_pOnAppClose().Subscribe(state.listener, &OnAppClose);
    Facade::EnableNotificationsByApp();
}

// Only remembers the time, replacing an earlier one; the notice itself is posted at the close.
void ScheduleTicketRegenNotification(DateTime time) {
    State()._nextTicketRegenTime = time;
}

void ScheduleTicketRegenMaxNotification(DateTime time, int maxTickets) {
    State()._allTicketsRegenTime = time;
    State()._maxTicketsCount = maxTickets;
}

// Makes the next close post no ticket notice. The stored count may stay, as it is not read without
// its time.
void CancelTicketRegenNotifications() {
    State()._nextTicketRegenTime.reset();
    State()._allTicketsRegenTime.reset();
}

void ScheduleTicketRegenNotifications() {
    const Statics& state = State();
    if (state._nextTicketRegenTime)
        Facade::ScheduleNotificationByTitle("Notifications.TicketRegen.Title", *state._nextTicketRegenTime,
                                            "NOT_TIC_REG");
    if (!state._allTicketsRegenTime) return;
    // The text is looked up first because {MAX} has to be filled in; without content for the title
    // nothing is posted.
    if (const auto* content = Facade::FindNotificationContentByTitle("Notifications.TicketRegenMax.Title"))
        Facade::ScheduleNotification(content->_pTitle(),
                                     Replace(content->_pBody(), "{MAX}", std::to_string(state._maxTicketsCount)),
                                     *state._allTicketsRegenTime, "NOT_TIC_REG_MAX");
}

void ScheduleLeaderboardNotifications() {
    for (const char* board : {"DUEL_CLASSIC_DAILY", "DUEL_CHAOS_DAILY"}) {
        if (!ControllerPlayerProfile::LeaderboardIDExists(board)) continue;
        const DateTime end = ControllerPlayerProfile::LeaderboardGetEndTime(board);
        const DateTime nowUtc = InternetTime::_pFallbackNowUtc();
        // These are waits from now. A board ending in 5 hours gives its ending-soon notice in 3
        // and its collect notice in 29. One ending in 1 hour gives -1 here, so only the collect
        // notice is posted, after 25.
        const TimeSpan endingSoon = end - nowUtc - TimeSpan::FromHours(_dailyLeaderboardEndingSoonHours);
        if (endingSoon.Ticks() > 0)
            if (const auto* content =
                    Facade::FindNotificationContentByTitle("Notifications.DailyTournamentEndingSoon.Title")) {
                std::string body = content->_pBody();
                if (!body.empty()) {
                    const std::string mode = ProjectLocalisationFacade::GetLocalisedText(
                        std::string_view(board) == "DUEL_CLASSIC_DAILY" ? "GameInfo.Classic.Name"
                                                                        : "GameInfo.Chaos.Name");
                    // The hours shown come from the same constant that sets the wait, so text and
                    // timing change together.
                    body = Replace(Replace(body, "{CLASSIC/CHAOS}", mode), "{HOURS}",
                                   std::to_string(_dailyLeaderboardEndingSoonHours));
                    Facade::SendNotification(content->_pTitle(), body, endingSoon, "NOT_LEA_TIM_REM");
                }
            }
        const TimeSpan collect = end - nowUtc + TimeSpan::FromHours(_dailyLeaderboardCollectRewardsHours);
        // Still positive for a board that ended less than 24 hours ago, which therefore gets its
        // collect notice too.
        if (collect.Ticks() > 0)
            if (const auto* content = Facade::FindNotificationContentByTitle("Notifications.DailyTournamentEnd.Title"))
                Facade::SendNotification(content->_pTitle(), content->_pBody(), collect, "NOT_LEA_COL");
    }
}

void OnAppClose() {
    // Both conditions must hold, or the close posts nothing at all.
    if (!Facade::_pIsNotificationsEnabled() || !Facade::_pIsInitialized()) return;
    const DateTime now = InternetTime::_pFallbackNowLocal();
    const DateTime today = InternetTime::_pFallbackTodayLocal();
    StarSunday(now, today);
    DailyChallenges(now, today);
    BossLevel();
    UnclaimedRewards();
    ScheduleTicketRegenNotifications();
    ScheduleLeaderboardNotifications();
}

}  // namespace ProjectNotifications
