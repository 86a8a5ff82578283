/*
 * Decides when two placements count as the same place and words the hint that tells a player how
 * to unlock something there. The kind in _placement selects which other fields matter: equality
 * and the message both switch on it and read only the fields of that kind. The message path takes
 * a localised text and a call-to-action area, then fills the text's tokens from those fields, with
 * chapter and season data looked up in GameData on each call. A new kind therefore has to be
 * considered in each of these switches.
 */
#include "content/collections/reward_placement.h"

#include "content/config/chapter.h"
#include "content/config/content_attributes.h"
#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "platform/base/log.h"

#include <algorithm>
#include <cctype>

// _chapterID stays empty and _eventSeason keeps its default from the struct. The default
// constructor leaves the numbers at 0 instead of 1, yet both forms of GENERIC_REWARD_DROP compare
// equal, since equality reads no number for that kind.
RewardPlacement::RewardPlacement(eRewardPlacement placement)
    : _placement(placement), _levelNumber(1), _tournamentSeason(1), _tournamentPosition(1), _tier(1) {}

// Fields that the kind does not use are ignored, so stale values in them cannot make two
// placements differ. Two SEASONAL_DROP placements of one season are equal even with tiers 1 and 3,
// while two SEASONAL_LEADERBOARD ones with those tiers are not.
bool RewardPlacement::operator==(const RewardPlacement& other) const {
    if (_placement != other._placement) return false;
    switch (_placement) {
        case eRewardPlacement::LEVEL_COMPLETED:
            return _chapterID == other._chapterID && _levelNumber == other._levelNumber;
        case eRewardPlacement::TOURNAMENT:
            return _tournamentPosition == other._tournamentPosition && _tournamentSeason == other._tournamentSeason;
        case eRewardPlacement::SEASONAL_DROP:
        case eRewardPlacement::SEASONAL_PURCHASE: return _eventSeason == other._eventSeason;
        case eRewardPlacement::SEASONAL_COLLECTABLES:
        case eRewardPlacement::SEASONAL_LEADERBOARD: return _eventSeason == other._eventSeason && _tier == other._tier;
        // Kinds without details of their own, such as DAILY_SPIN, are equal as soon as the kind
        // matches.
        default: return true;
    }
}

// Builds on the tier check because the kinds that have a tier also have a season; these are the
// same groups that equality uses.
bool RewardPlacement::_pShowInInspector_EventSeason() const {
    return _placement == eRewardPlacement::SEASONAL_DROP || _placement == eRewardPlacement::SEASONAL_PURCHASE ||
           _pShowInInspector_Tier();
}

bool RewardPlacement::_pShowInInspector_Tier() const {
    return _placement == eRewardPlacement::SEASONAL_COLLECTABLES ||
           _placement == eRewardPlacement::SEASONAL_LEADERBOARD;
}

// The match is exact and case-sensitive. A level's unlock text is still given when this returns
// NONE, only without an area to go to.
eCallToActionArea ChapterCallToActionArea(const std::string& chapterId) {
    if (chapterId == "QUIBBYSVILLAGE") return eCallToActionArea::CHAPTER_QUIBBYSVILLAGE;
    if (chapterId == "TWINTROPICS") return eCallToActionArea::CHAPTER_TWINTROPICS;
    if (chapterId == "PAIRADISEPALMS") return eCallToActionArea::CHAPTER_PAIRADISEPALMS;
    if (chapterId == "MATCHMOUNTAIN") return eCallToActionArea::CHAPTER_MATCHMOUNTAIN;
    if (chapterId == "DARKCLOUDKINGDOM") return eCallToActionArea::CHAPTER_DARKCLOUDKINGDOM;
    return eCallToActionArea::NONE;
}

namespace {

std::string SeasonName(eEventSeason season) {
    return ContentText::EventSeasonName(EnumInt(season));
}

// Works byte by byte. The unsigned char parameter matters, as std::tolower is undefined for
// negative values, which bytes of non-ASCII text can be where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Both outputs are reset first, so a return of false leaves no text or area from an earlier call.
bool RewardPlacement::GetUnlockMessageAndCTA(std::string& message, eCallToActionArea& area) const {
    message.clear();
    area = eCallToActionArea::NONE;
    // Returns true so that a text without tokens can be returned in one step; cases with tokens
    // ignore the result and edit the message afterwards.
    auto say = [&](std::string_view key, eCallToActionArea cta) {
        message = ContentText::Localised(key);
        area = cta;
        return true;
    };
    using P = eRewardPlacement;
    using A = eCallToActionArea;
    switch (_placement) {
        case P::GENERIC_REWARD_DROP: return say("UnlockMessage.RewardDrop", A::NONE);
        case P::DAILY_SPIN: return say("UnlockMessage.DailySpinDrop", A::DAILY_SPIN);
        case P::DAILY_PUZZLE: return say("UnlockMessage.DailyPuzzleDrop", A::DAILY_PUZZLE);
        case P::TREASURE_VAULT: return say("UnlockMessage.VaultDrop", A::TREASURE_VAULT);
        case P::DAILY_QUEST: return say("UnlockMessage.DailyQuestReward", A::DAILY_QUESTS);
        case P::STAR_SHOP: return say("UnlockMessage.PurchasedInCoinShop", A::STAR_SHOP);
        case P::LEVEL_COMPLETED: {
            say("UnlockMessage.CompleteLevel", ChapterCallToActionArea(_chapterID));
            message = ContentText::ReplaceAll(message, "{LEVEL_NUMBER}", std::to_string(_levelNumber));
            const Chapter* chapter = GameData::GetChapter(_chapterID);
            // An unknown chapter leaves the name blank, and the call still succeeds.
            message = ContentText::ReplaceAll(message, "{CHAPTER_NAME}", chapter ? chapter->_pName() : "");
            return true;
        }
        case P::TOURNAMENT:
            say(_tournamentPosition == 1 ? "UnlockMessage.TournamentFirst" : "UnlockMessage.Tournament",
                A::TOURNAMENTS);
            message = ContentText::ReplaceAll(message, "{SEASON_NUMBER}", std::to_string(_tournamentSeason));
            message = ContentText::ReplaceAll(message, "{RANK_NUMBER}", std::to_string(_tournamentPosition));
            return true;
        case P::OPEN_ON_BIRTHDAY: return say("UnlockMessage.OpenOnBirthday", A::NONE);
        case P::OPEN_ON_LAUNCH_WEEK: return say("UnlockMessage.OpenOnLaunchWeek", A::NONE);
        case P::SEASONAL_DROP:
            say("UnlockMessage.SeasonalDrop", A::NONE);
            message = ContentText::ReplaceAll(message, "{SEASON}", SeasonName(_eventSeason));
            return true;
        case P::SEASONAL_PURCHASE:
            say("UnlockMessage.PurchasedInCoinShopSeasonal", A::NONE);
            message = ContentText::ReplaceAll(message, "{SEASON}", SeasonName(_eventSeason));
            return true;
        case P::SEASONAL_COLLECTABLES: {
            const EventSeason* season = GameData::GetEventSeason(_eventSeason);
            const auto* tier = season ? &season->GetCollectablesRewardTierData(_tier) : nullptr;
            // Checked before say runs, so an unknown season or a tier that needs nothing returns
            // false with the outputs still reset. Past this line season is not null either, since
            // tier is only set from it.
            if (!tier || tier->_numRequiredCollectables < 1) return false;
            const int needed = tier->_numRequiredCollectables;
            say("UnlockMessage.SeasonalCollectables", A::NONE);
            message = ContentText::ReplaceAll(message, "{0}", std::to_string(needed));
            // The item's name is put in lower case and follows the count: 1 takes the singular
            // name, 5 the plural.
            message =
                ContentText::ReplaceAll(message, "{ITEM}",
                                        Lower(ContentText::Localised(needed == 1 ? season->_collectableNameSingular
                                                                                 : season->_collectableNamePlural)));
            message = ContentText::ReplaceAll(message, "{SEASON}", SeasonName(_eventSeason));
            return true;
        }
        case P::SEASONAL_LEADERBOARD:
            say("UnlockMessage.SeasonalLeaderboard", A::NONE);
            message = ContentText::ReplaceAll(message, "{SEASON}", SeasonName(_eventSeason));
            return true;
        // Has no text by design of the switch, so it returns false without the error that an
        // unhandled kind logs.
        case P::REWARD_VIDEO: return false;
        default:
            Log::Error("{}.{}() - Unhandled {}: {}", "RewardPlacement", "GetUnlockMessageAndCTA", "eRewardPlacement",
                       _placement);
            return false;
    }
}

void RewardPlacement::Describe(TypeBuilder<RewardPlacement>& type) {
    type.Field("_placement", &RewardPlacement::_placement);
    type.Field("_chapterID", &RewardPlacement::_chapterID).Attribute(ChapterIDAttribute());
    type.Field("_levelNumber", &RewardPlacement::_levelNumber);
    type.Field("_tournamentSeason", &RewardPlacement::_tournamentSeason);
    type.Field("_tournamentPosition", &RewardPlacement::_tournamentPosition);
    type.Field("_eventSeason", &RewardPlacement::_eventSeason);
    type.Field("_tier", &RewardPlacement::_tier);
}
