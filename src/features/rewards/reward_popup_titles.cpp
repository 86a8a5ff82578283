/*
 * Maps each reward source to its localised title through one switch, where sources that share a
 * title share a branch. The rewards popup takes this text when it is given no override, and an
 * empty result makes it skip the title's animation and go straight on to the box or the rewards.
 */
#include "features/rewards/reward_popup_titles.h"

#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "services/localisation/project_localisation_facade.h"

namespace ProjectLocalisationFacade {

std::string GetRewardPopupTitle(eRewardSource source, bool logIfNotFound) {
    switch (source) {
        case eRewardSource::MEDAL: return GetLocalisedText("MedalUpgraded");
        case eRewardSource::DAILY_QUEST_EASY:
        case eRewardSource::DAILY_QUEST_MEDIUM:
        case eRewardSource::DAILY_QUEST_HARD: return GetLocalisedText("RewardsPopupTitle.DailyQuestComplete");
        case eRewardSource::ALL_DAILY_QUESTS_COMPLETE:
            return GetLocalisedText("RewardsPopupTitle.AllDailyQuestsComplete");
        case eRewardSource::LEVEL_COMPLETED: return GetLocalisedText("RewardsPopupTitle.LevelCompleted");
        case eRewardSource::BOSS_DEFEATED: return GetLocalisedText("RewardsPopupTitle.BossDefeated");
        case eRewardSource::DAILY_SPIN_FTUE:
        case eRewardSource::DAILY_SPIN: return GetLocalisedText("DailySpin");
        case eRewardSource::DECK_COMPLETE: return GetLocalisedText("ScreenPopupDeckComplete.Title");
        case eRewardSource::REDEEMED_CODE: return GetLocalisedText("RedemptionCode.Redeemed");
        case eRewardSource::DAILY_LOGIN_BONUS: return GetLocalisedText("DailyBonus.Title");
        case eRewardSource::DUEL_WINSTREAK_3:
        case eRewardSource::DUEL_WINSTREAK_5: {
            std::string wins = GetLocalisedText("ScreenPopupRewards.Wins");
            // Both streak sources show the profile's current duel wins; the number isn't taken
            // from the source.
            const std::string count = std::to_string(ControllerPlayerProfile::_pDuelWins());
            // Swaps the first "{0}", three characters long, for the count: with 5 wins, "{0} wins"
            // would become "5 wins". A text without the placeholder stays as it is.
            if (size_t at = wins.find("{0}"); at != std::string::npos) wins.replace(at, 3, count);
            return GetLocalisedText("ScreenOnline.WinStreakBonus") + "\n" + wins;
        }
        case eRewardSource::CHAPTER_COMPLETED: return GetLocalisedText("RewardsPopupTitle.ChapterCompleted");
        case eRewardSource::COLLECTION_COMPLETE: return GetLocalisedText("CollectionComplete");
        // These sources are known to have no title, so they return empty without the warning
        // below.
        case eRewardSource::DEBUG:
        case eRewardSource::INVALID:
        case eRewardSource::POWERUP_BUNDLE_FTUE:
        case eRewardSource::TREASURE_VAULT:
        case eRewardSource::FTUE_TICKETS:
        case eRewardSource::MYSTERY_BOX: return {};
        default:
            // A source added to the enum without a case here ends up in this branch, and the
            // warning is what tells it apart from the deliberately untitled ones.
            if (logIfNotFound) Log::Warning("Couldn't get reward popup title for {}.{}", "eRewardSource", source);
            return {};
    }
}

}  // namespace ProjectLocalisationFacade
