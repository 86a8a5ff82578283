// The texts that say what a medal asks for: a localised sentence with its numbers and names marked in colour.
#include "content/collections/collectable_deck.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/game_text_lookups.h"
#include "content/medals/medals_progress_manager.h"
#include "platform/base/log.h"
#include "services/localisation/project_localisation_facade.h"

namespace {

std::string Cyan(const std::string& text) {
    return "<#A0F0FF>" + text + "</color>";
}
std::string Pink(const std::string& text) {
    return "<#FC589E>" + text + "</color>";
}

void Replace(std::string& text, std::string_view marker, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the marker is not
    // replaced again and the loop ends. With a marker at 5 and an 18-character value, the next
    // search starts at 23. A text without the marker stays as it is.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

// The key of a sentence that counts: its stem and "Single" or "Plural".
std::string Counted(std::string_view stem, int count) {
    // Only exactly 1 is single, so 0 takes the plural. Stems passed in end with a dot, giving keys
    // such as MedalCriteria.AddFriends.Single.
    return std::string(stem) + (count == 1 ? "Single" : "Plural");
}

// Fills in the count alone; other markers stay in the text for the caller to replace.
std::string WithCount(std::string_view stem, int count) {
    std::string text = ProjectLocalisationFacade::GetLocalisedText(Counted(stem, count));
    Replace(text, "{COUNT}", Cyan(std::to_string(count)));
    return text;
}

}  // namespace

// Each handled case returns its finished text, so reaching the end of the switch means the type
// has no sentence. A new criteria type needs its own case here and its localised keys.
std::string GetCriteriaMessage(const MedalCriteria& criteria, int count) {
    using C = eMedalCriteria;
    switch (criteria._type) {
        case C::DEFEAT_BOSS: {
            std::string text = ProjectLocalisationFacade::GetLocalisedText("MedalCriteria.DefeatBoss");
            Replace(text, "{BOSS}", Cyan(ProjectLocalisationFacade::GetBossName(criteria._boss)));
            Replace(text, "{LEVEL_NUMBER}", Pink(std::to_string(GameData::GetLevelNumberForBoss(count - 1))));
            const Chapter* chapter = GameData::GetChapterForBoss(criteria._boss);
            // A boss without a chapter still gets a full sentence, with a fixed word in place of
            // the name.
            Replace(text, "{CHAPTER_NAME}", chapter ? chapter->_pName() : "UNKNOWN");
            return text;
        }
        case C::COMPLETE_DAILY_QUESTS: return WithCount("MedalCriteria.CompleteDailyQuests.", count);
        case C::OPEN_VAULT_CHESTS: return WithCount("MedalCriteria.OpenVaultChests.", count);
        case C::DO_DAILY_SPINS: return WithCount("MedalCriteria.DoDailySpins.", count);
        case C::PLAY_DAILY_PUZZLE: return WithCount("MedalCriteria.PlayDailyPuzzle.", count);
        case C::MAKE_STAR_SHOP_PURCHASES: return WithCount("MedalCriteria.MakeCoinShopPurchases.", count);
        case C::PLAY_ONLINE_GAME_MODE: {
            std::string text = WithCount("MedalCriteria.PlayOnlineGameMode.", count);
            Replace(text, "{GAME_MODE}", Pink(ProjectLocalisationFacade::GetGameRulesName(criteria._gameRules)));
            return text;
        }
        case C::ADD_FRIENDS: return WithCount("MedalCriteria.AddFriends.", count);
        case C::PLAY_AGAINST_FRIENDS: return WithCount("MedalCriteria.PlayAgainstFriends.", count);
        case C::COMPLETE_DECKS: return WithCount("MedalCriteria.CompleteDecks.", count);
        case C::UNLOCK_COLLECTION_ITEMS: {
            std::string text = WithCount("MedalCriteria.UnlockCollectionItems.", count);
            // The same test for 1 that picks the sentence is passed to the name lookup, so the
            // item's name and the sentence agree in number.
            Replace(text, "{ITEM_TYPE}",
                    ProjectLocalisationFacade::GetCollectionName(criteria._collectionItemType, count == 1));
            return text;
        }
        case C::MAKE_MATCHES: return WithCount("MedalCriteria.MakeMatches.", count);
        case C::MAKE_FAST_MATCHES: return WithCount("MedalCriteria.MakeFastMatches.", count);
        case C::PLACE_IN_TOURNAMENT: {
            // First place has a sentence of its own, while any other place shares the general one.
            // Both go through the same replacements, which do nothing where a marker is absent.
            // The count plays no part here.
            std::string text = ProjectLocalisationFacade::GetLocalisedText(
                criteria._tournamentPlace == 1 ? "MedalCriteria.PlaceInTournament.PlaceFirst"
                                               : "MedalCriteria.PlaceInTournament");
            Replace(text, "{RANK_NUMBER}", Cyan(std::to_string(criteria._tournamentPlace)));
            Replace(text, "{SEASON_NUMBER}", Pink(std::to_string(criteria._tournamentSeason)));
            return text;
        }
    }
    // An unhandled type is logged, and its number is returned as text so that the caller still
    // receives a non-empty string.
    Log::Error("Couldn't get medal criteria string for {}.{}", "eMedalCriteria", static_cast<int>(criteria._type));
    return std::to_string(static_cast<int>(criteria._type));
}
