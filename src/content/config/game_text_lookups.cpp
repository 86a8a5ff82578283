/*
 * Turns enumeration values into localised text by finding the node path of a value in a fixed
 * table and passing it to GetLocalisedText. The tables are function-local statics, built on the
 * first call and only read afterwards, so the lookups need no set-up and may be called in any
 * order. A value without an entry ends in Lookup's failure path, which logs an error and answers
 * with the member name. The rewards popup titles take another route: a switch picks the text, and
 * a source without a title gives an empty string.
 */
#include "content/config/game_text_lookups.h"

#include "content/collections/collection_enums.h"
#include "content/config/game_enums.h"
#include "content/config/round_enums.h"
#include "content/profile/controller_player_profile.h"
#include "core/text/placeholders.h"
#include "platform/base/log.h"

#include <map>
#include <optional>

namespace ProjectLocalisationFacade {
namespace {

// The text of a node, or the member's name after the error naming what could not be found.
template <typename E>
std::string Lookup(std::optional<std::string_view> node, E value, std::string_view error) {
    if (node) return GetLocalisedText(*node);
    // The error text comes first with nothing put between it and the type name, so a caller's text
    // has to end in its own space. The type name, a dot and the member name follow it.
    Log::Error("{}{}.{}", error, EnumTableOf<E>().TypeName(), EnumName(value));
    return std::string(EnumName(value));
}

// Reports a missing value as nullopt and leaves the table unchanged. The view it hands back points
// to a string literal of the table, so it stays valid after the call.
template <typename E>
std::optional<std::string_view> Find(const std::map<E, std::string_view>& table, E value) {
    auto found = table.find(value);
    // The found text is wrapped in an optional by hand because nullopt and a string_view have no
    // common type for the conditional expression.
    return found == table.end() ? std::nullopt : std::optional<std::string_view>(found->second);
}

constexpr std::string_view kNoName = "Couldn't get localised name for ";
constexpr std::string_view kNoDescription = "Couldn't get localised description for ";

}  // namespace

// The nodes come from different branches of the text table and can't be worked out from the member
// name: ONLINE reads "ScreenHome.PlayOnline.Title". A new area therefore needs its own entry here,
// or its member name is shown.
std::string GetCallToActionAreaName(eCallToActionArea area) {
    using A = eCallToActionArea;
    // The "Collections" nodes ending in "Plural" are the same ones GetCollectionName puts together
    // from its prefixes, so renaming such a node means changing both tables.
    static const std::map<A, std::string_view> nodes = {
        {A::DAILY_QUESTS, "DailyQuests"},
        {A::STAR_SHOP, "StarShop"},
        {A::EVENTS, "Events"},
        {A::TOURNAMENTS, "GameInfo.Tournaments.Name"},
        {A::TREASURE_VAULT, "Vault"},
        {A::DAILY_SPIN, "DailySpin"},
        {A::DAILY_PUZZLE, "DailyPuzzle"},
        {A::DECKS, "Collections.Decks.Plural"},
        {A::AVATARS, "Collections.Avatars.Plural"},
        {A::FRAMES, "Collections.Frames.Plural"},
        {A::BANNERS, "Collections.Banners.Plural"},
        {A::EMOJIS, "Collections.Emojis.Plural"},
        {A::CHAT_PHRASES, "Collections.Phrases.Plural"},
        {A::CHAT_STYLES, "Collections.ChatStyles.Plural"},
        {A::MEDALS, "Collections.Medals.Plural"},
        {A::FRIENDS, "Friends"},
        {A::FX, "Collections.FX.Plural"},
        {A::CHAPTER_QUIBBYSVILLAGE, "Chapters.QuibbysVillage.Name"},
        {A::CHAPTER_TWINTROPICS, "Chapters.TwinTropics.Name"},
        {A::CHAPTER_PAIRADISEPALMS, "Chapters.PairadisePalms.Name"},
        {A::CHAPTER_MATCHMOUNTAIN, "Chapters.MatchMountain.Name"},
        {A::CHAPTER_DARKCLOUDKINGDOM, "Chapters.DarkCloudKingdom.Name"},
        {A::STICKERS, "Stickers"},
        {A::ONLINE, "ScreenHome.PlayOnline.Title"},
    };
    return Lookup(Find(nodes, area), area, kNoName);
}

// Builds the node from a prefix and a count form: DECK gives "Collections.Decks.Plural" by default
// and "Collections.Decks.Single" when singular is set.
std::string GetCollectionName(eCollectionType collection, bool singular) {
    using C = eCollectionType;
    static const std::map<C, std::string_view> prefixes = {
        {C::AVATAR, "Collections.Avatars."},        {C::FRAME, "Collections.Frames."},
        {C::BANNER, "Collections.Banners."},        {C::SOCIAL_EMOJI, "Collections.Emojis."},
        {C::SOCIAL_PHRASE, "Collections.Phrases."}, {C::SOCIAL_CHAT_STYLE, "Collections.ChatStyles."},
        {C::SOCIAL_FX, "Collections.FX."},          {C::DECK, "Collections.Decks."},
        {C::MEDAL, "Collections.Medals."},
    };
    std::optional<std::string_view> prefix = Find(prefixes, collection);
    // Lookup is called without a node just for its logging and member name. Leaving here also
    // guarantees that the prefix holds a value when it is dereferenced below.
    if (!prefix) return Lookup<C>(std::nullopt, collection, kNoName);
    return GetLocalisedText(std::string(*prefix) + (singular ? "Single" : "Plural"));
}

namespace {
// The name and description of each rule set; the short description is the description's node + "Short".
struct RulesText {
    std::string_view name, description;
};
// One table serves both the name and the description, so a rule set is added in one place. It is
// returned by reference, which makes the iterators from find and end in the callers belong to the
// same map and so comparable.
const std::map<eGameRules, RulesText>& RulesNodes() {
    static const std::map<eGameRules, RulesText> nodes = {
        {eGameRules::CLASSIC, {"GameInfo.Classic.Name", "GameInfo.Classic.Description"}},
        {eGameRules::BATTLE, {"GameInfo.Battle.Name", "GameInfo.Battle.Description"}},
        {eGameRules::CHAOS, {"GameInfo.Chaos.Name", "GameInfo.Chaos.Description"}}};
    return nodes;
}
}  // namespace

std::string GetGameRulesName(eGameRules rules) {
    auto found = RulesNodes().find(rules);
    if (found == RulesNodes().end()) return Lookup<eGameRules>(std::nullopt, rules, kNoName);
    return GetLocalisedText(found->second.name);
}

// Each rule set needs two description nodes in the text table: CHAOS reads
// "GameInfo.Chaos.Description", or "GameInfo.Chaos.DescriptionShort" when isShort is set.
std::string GetGameRulesDescription(eGameRules rules, bool isShort) {
    auto found = RulesNodes().find(rules);
    if (found == RulesNodes().end()) return Lookup<eGameRules>(std::nullopt, rules, kNoDescription);
    return GetLocalisedText(std::string(found->second.description) + (isShort ? "Short" : ""));
}

std::string GetMedalTier(eMedalTier tier) {
    using T = eMedalTier;
    static const std::map<T, std::string_view> nodes = {{T::BRONZE, "MedalTier.Bronze"},
                                                        {T::SILVER, "MedalTier.Silver"},
                                                        {T::GOLD, "MedalTier.Gold"},
                                                        {T::DIAMOND, "MedalTier.Diamond"}};
    return Lookup(Find(nodes, tier), tier, "Couldn't get localised medal tier for ");
}

std::string GetEventSeason(eEventSeason season) {
    using S = eEventSeason;
    // The members carry a year but the nodes don't, so the same season of another year can point
    // to the text that is already there. It still needs an entry of its own.
    static const std::map<S, std::string_view> nodes = {{S::CHRISTMAS_2023, "EventSeason.Christmas"},
                                                        {S::EASTER_2024, "EventSeason.Easter"},
                                                        {S::HALLOWEEN_2024, "EventSeason.Halloween"},
                                                        {S::VALENTINES_2024, "EventSeason.Valentines"},
                                                        {S::NEWYEARS_2024, "EventSeason.NewYears"}};
    return Lookup(Find(nodes, season), season, "Couldn't get localised season for ");
}

std::string GetBossName(eBoss boss) {
    using B = eBoss;
    // Node and member name can differ: SQUID reads "Boss.Kelpmaw". Changing a node here leaves the
    // enumeration untouched.
    static const std::map<B, std::string_view> nodes = {
        {B::VARROW, "Boss.Varrow"}, {B::DARKCLOUDFIEND, "Boss.DarkCloudFiend"},
        {B::SQUID, "Boss.Kelpmaw"}, {B::SNOWMONSTERS, "Boss.SnowMonsters"},
        {B::SINGLE, "Boss.Single"}, {B::WHISKERS, "Boss.Whiskers"}};
    return Lookup(Find(nodes, boss), boss, "Couldn't get localised boss name for ");
}

// Unlike the other lookups, a source that isn't handled gives an empty string and at most a
// warning, never the member name, so callers must cope with an empty title.
std::string GetRewardPopupTitle(eRewardSource source, bool logIfNotFound) {
    using S = eRewardSource;
    switch (source) {
        case S::MEDAL: return GetLocalisedText("MedalUpgraded");
        case S::DAILY_QUEST_EASY:
        case S::DAILY_QUEST_MEDIUM:
        case S::DAILY_QUEST_HARD: return GetLocalisedText("RewardsPopupTitle.DailyQuestComplete");
        case S::ALL_DAILY_QUESTS_COMPLETE: return GetLocalisedText("RewardsPopupTitle.AllDailyQuestsComplete");
        case S::LEVEL_COMPLETED: return GetLocalisedText("RewardsPopupTitle.LevelCompleted");
        case S::BOSS_DEFEATED: return GetLocalisedText("RewardsPopupTitle.BossDefeated");
        case S::DAILY_SPIN_FTUE:
        case S::DAILY_SPIN: return GetLocalisedText("DailySpin");
        case S::DECK_COMPLETE: return GetLocalisedText("ScreenPopupDeckComplete.Title");
        case S::REDEEMED_CODE: return GetLocalisedText("RedemptionCode.Redeemed");
        case S::DAILY_LOGIN_BONUS: return GetLocalisedText("DailyBonus.Title");
        // Both streaks share a two-line title. The number put in place of "{0}" is the profile's
        // count of duel wins at the time of the call, not the 3 or 5 of the member name.
        case S::DUEL_WINSTREAK_3:
        case S::DUEL_WINSTREAK_5:
            return GetLocalisedText("ScreenOnline.WinStreakBonus") + "\n" +
                   Replace(GetLocalisedText("ScreenPopupRewards.Wins"), "{0}",
                           std::to_string(ControllerPlayerProfile::_pDuelWins()));
        case S::CHAPTER_COMPLETED: return GetLocalisedText("RewardsPopupTitle.ChapterCompleted");
        case S::COLLECTION_COMPLETE: return GetLocalisedText("CollectionComplete");
        // These sources are listed so that they return an empty title quietly; without their cases
        // they would fall to the default and log a warning.
        case S::POWERUP_BUNDLE_FTUE:
        case S::TREASURE_VAULT:
        case S::FTUE_TICKETS:
        case S::MYSTERY_BOX:
        case S::INVALID:
        case S::DEBUG: return {};
        default:
            // The flag silences the warning only; the result is empty either way.
            if (logIfNotFound)
                Log::Warning("Couldn't get reward popup title for {}.{}", EnumTableOf<S>().TypeName(),
                             EnumName(source));
            return {};
    }
}

}  // namespace ProjectLocalisationFacade
