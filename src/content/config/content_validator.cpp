/*
 * Tests the loaded game data against fixed content rules and returns one line of text for each
 * breach it records. Check creates a Report, passes it through the group checks in turn and hands
 * back its list, which stays empty when no breach is found. The data is only read. A failed
 * Require does not stop a check, so one run can list several problems, and guards stand where a
 * later step would index a list that is too short.
 */
#include "content/config/content_validator.h"

#include "content/config/card_set_catalogue.h"
#include "content/config/content_ids.h"
#include "content/config/global_defines.h"
#include "core/utilities/utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace ContentValidator {

namespace {

// Collects breaches as "file: record: rule". The rule text says what ought to hold, so
// "chapters.json: TWINTROPICS: a chapter has 40 levels" means that this chapter does not have
// them.
class Report {
public:
    std::vector<std::string> problems;
    void Add(std::string_view file, const std::string& record, std::string_view rule) {
        problems.push_back(fmt::format("{}: {}: {}", file, record, rule));
    }
    // The condition is worked out before the call, so Require cannot protect an index or a pointer
    // used inside it. Such conditions need their own && or an if around them.
    void Require(bool ok, std::string_view file, const std::string& record, std::string_view rule) {
        if (!ok) Add(file, record, rule);
    }
};

// This list and the two below run in parallel by chapter index: entry 2 is PAIRADISEPALMS, SQUID
// and KELPMAW_BOSS. A new chapter needs an entry at the same place in all three.
const std::vector<std::string> kChapterIds = {"QUIBBYSVILLAGE", "TWINTROPICS", "PAIRADISEPALMS", "MATCHMOUNTAIN",
                                              "DARKCLOUDKINGDOM"};
const std::vector<eBoss> kBosses = {eBoss::VARROW, eBoss::DARKCLOUDFIEND, eBoss::SQUID, eBoss::SNOWMONSTERS,
                                    eBoss::SINGLE};
const std::vector<std::string> kBossOpponents = {"VARROW_BOSS", "DARKCLOUDFIEND_BOSS", "KELPMAW_BOSS",
                                                 "SNOWMONSTERS_BOSS", "SINGLE_BOSS"};

void CheckImageSets(const GameData& data, Report& report) {
    static const std::set<std::string> colours = {"PURPLE", "GREEN",  "RED",   "BLUE",
                                                  "YELLOW", "ORANGE", "BLACK", "WHITE"};
    report.Require(data._imageSetSources.size() == 11, "image_sets.json", "sets", "there are eleven image sets");
    for (size_t s = 0; s < data._imageSetSources.size(); ++s) {
        const ImageSetSource& set = data._imageSetSources[s];
        // The position is cast to the enumeration and its name compared, so reordering either the
        // file or eImageSet alone breaks this rule.
        report.Require(set._name == EnumName(static_cast<eImageSet>(s)), "image_sets.json", set._name,
                       "the sets come in the order of their image sets");
        report.Require(set._symbols.size() == 57, "image_sets.json", set._name, "a set holds 57 symbols");
        std::set<std::string> ids, firstColours;
        for (size_t i = 0; i < set._symbols.size(); ++i) {
            const ImageSymbolSource& symbol = set._symbols[i];
            const std::string record = set._name + " " + symbol._id;
            // insert tells whether the id was new, so the first holder of an id passes and each
            // repeat is reported.
            report.Require(ids.insert(symbol._id).second, "image_sets.json", record, "symbol ids are unique in a set");
            report.Require(colours.count(symbol._colour) == 1, "image_sets.json", record,
                           "a symbol's colour is one of the eight");
            report.Require(!symbol._picture.empty(), "image_sets.json", record, "a symbol has a picture");
            if (i < 13) firstColours.insert(symbol._colour);
        }
        // Eight different colours are needed among symbols 0 to 12, which leaves room for five
        // repeats.
        report.Require(firstColours.size() == colours.size(), "image_sets.json", set._name,
                       "the first 13 symbols cover the colours");
    }
}

// Every card set of the enumeration is there, and any two cards of a plain set share exactly one symbol.
void CheckCardSets(const GameData& data, Report& report) {
    for (eCardSet type : EnumValues<eCardSet>()) {
        // These two enumerators stand for no card set, so no data is expected for them.
        if (type == eCardSet::INVALID || type == eCardSet::MAX) continue;
        const auto found = std::find_if(data._cardSets._cardSets.begin(), data._cardSets._cardSets.end(),
                                        [&](const CardSet& set) { return set._cardSetType == type; });
        // A set that is absent and one without cards are reported alike, and the loop goes on with
        // the next type.
        if (found == data._cardSets._cardSets.end() || found->_designs.empty()) {
            report.Add("image_sets.json", EnumName(type), "every card set exists");
            continue;
        }
        // A result of 0 marks a mixed set, the kind that CheckLevel ties to survival levels. The
        // one-symbol rule is not asked of it.
        if (CardSetCatalogue::SymbolsPerCardOf(type) == 0) continue;
        const auto& cards = found->_designs;
        // b starts behind a, so each pair is compared once and no card meets itself. For 57 cards
        // that makes 57 * 56 / 2 = 1596 pairs.
        for (size_t a = 0; a < cards.size(); ++a)
            for (size_t b = a + 1; b < cards.size(); ++b) {
                // Adds up how often each symbol of card a occurs on card b. Cards 1 2 3 and 3 4 5
                // give 1 and pass; 1 2 3 and 2 3 4 give 2 and are reported.
                int shared = 0;
                for (int s : cards[a].imageIndices)
                    shared +=
                        static_cast<int>(std::count(cards[b].imageIndices.begin(), cards[b].imageIndices.end(), s));
                if (shared != 1) {
                    report.Add("image_sets.json", EnumName(type) + " " + cards[a].name + " and " + cards[b].name,
                               "two cards share exactly one symbol");
                    // Ends the whole check at the first bad pair, as one wrong card can clash with
                    // many others and flood the report. Card sets later in the enumeration are
                    // then not looked at until this pair is put right.
                    return;
                }
            }
    }
}

bool OpponentExists(const GameData& data, const std::string& id) {
    const auto& players = data._aiPlayerData._aiPlayers;
    return std::any_of(players.begin(), players.end(), [&](const AIPlayer& player) { return player._id == id; });
}

bool RewardExists(const GameData& data, const std::string& id) {
    return data._rewardData.GetReward(id, false) != nullptr;
}

// Both indices count from 0, while the report shows index + 1, so index 0 reads as "level 1".
// chapterIndex must lie inside kBossOpponents; the loop bound in CheckChapters sees to that.
void CheckLevel(const GameData& data, const Chapter& chapter, size_t chapterIndex, const Level& level, size_t index,
                Report& report) {
    const std::string record = fmt::format("{} level {}", chapter._id, index + 1);
    auto require = [&](bool ok, std::string_view rule) { report.Require(ok, "chapters.json", record, rule); };
    const int m = level._matchesToWin;
    // In a chapter of 40 levels the boss slots are indices 9, 19, 29 and 39.
    const bool isBossSlot = (index + 1) % 10 == 0;
    // Comparing the two truths for equality covers both directions: a boss off its slot fails, and
    // so does a slot without a boss.
    require(isBossSlot == (level._levelType == eLevelType::BOSS), "the boss sits on every tenth level, alone");
    const eImageSet imageSet = CardSetCatalogue::ImageSetOf(level._cardSet);
    // Ties the order of the chapters to eImageSet: the levels of chapter index 2 must use the
    // image set whose value is 2.
    require(EnumInt(imageSet) == static_cast<int>(chapterIndex), "a chapter's levels use its own image set");
    // Again an equality of two truths, so a survival level on a plain set and another type on a
    // mixed set both fail.
    require((CardSetCatalogue::SymbolsPerCardOf(level._cardSet) == 0) == (level._levelType == eLevelType::SURVIVAL),
            "survival levels, and only they, use mixed sets");
    require(level._starScores.size() == 3, "a level has three star thresholds");
    require(level._coinCosts.size() == 4 && level._coinRewards.size() == 4, "coin tables have four entries");
    // The sizes are tested again because require reports but does not stop, and the lines inside
    // read fixed entries.
    if (level._coinCosts.size() == 4 && level._coinRewards.size() == 4) {
        require(level._coinCosts[0] > 0, "every level costs coins");
        // Entry 1 has to reach the dearest of the four costs: with costs of 50, 60, 70 and 80, it
        // must be at least 80.
        require(level._coinRewards[1] >= *std::max_element(level._coinCosts.begin(), level._coinCosts.end()),
                "one star pays the cost back");
    }
    // The opponent id is looked up just for levels flagged _isAI; for others its content does not
    // matter.
    if (level._isAI) require(OpponentExists(data, level._aiPlayerID), "its opponent exists");
    for (const std::string& reward : level._completionRewardIDs)
        require(RewardExists(data, reward), "its completion rewards exist");
    // The rules by level type read s[0] to s[2]. A list of another size was reported above and
    // ends the check of this level here.
    if (level._starScores.size() != 3) return;
    const auto& s = level._starScores;
    switch (level._levelType) {
        case eLevelType::REGULAR:
            // With 10 matches to win, the first threshold must be at least 1000 and the third at
            // most 3300, so 1000, 2000, 3300 passes.
            require(s[0] >= 100 * m && s[2] <= 300 * m + 300 && s[0] < s[1] && s[1] < s[2],
                    "a regular level's stars lie between 100 M and 300 M + 300, rising");
            break;
        case eLevelType::BOSS:
            // Boss entries run the other way, the largest first, and the last may not drop below
            // the matches to win. For 10 matches, 30, 20, 10 passes and 10, 20, 30 fails.
            require(s[0] > s[1] && s[1] > s[2] && s[2] >= m, "a boss level's star entries must fall");
            // The expected opponent comes from the table by chapter, so a boss level of chapter
            // index 1 accepts DARKCLOUDFIEND_BOSS and no other.
            require(level._isAI && level._aiPlayerID == kBossOpponents[chapterIndex], "a boss level faces the boss");
            break;
        case eLevelType::TIMED:
            // The bound is strict: 20 matches need more than 58 seconds.
            require(level._roundTime > 2.9 * m, "a timed level leaves time beyond 2.9 s a pair");
            // Spare time raises the ceiling by 100 for each whole second, since the cast drops the
            // fraction. With 10 matches and 45.5 seconds, 16.5 are spare and 16 count, so the
            // third star may ask for up to 3000 + 300 + 1600 = 4900.
            require(s[0] < s[1] && s[1] < s[2] &&
                        s[2] <= 300 * m + 300 + 100 * static_cast<int>(level._roundTime - 2.9 * m),
                    "a timed level's three stars are within reach");
            break;
        case eLevelType::SURVIVAL:
            // The round time must exceed 7.2 seconds, whatever the matches to win.
            require(level._roundTime > 2.4 * 3 && s[0] < s[1] && s[1] < s[2], "a survival level's stars rise");
            // The size is tested first so that back() is not called on an empty table. Equal
            // neighbours are allowed: 5, 5, 10, 20, 100 passes.
            require(level._symbolCounts.size() == 5 && level._symbolCounts.back() >= 100 &&
                        std::is_sorted(level._symbolCounts.begin(), level._symbolCounts.end()),
                    "a survival level's size table never falls and ends in a long run of 8");
            break;
        // The braces give the locals a scope of their own; without them the jump to default would
        // cross their initialisation, which C++ rejects.
        case eLevelType::MINI_GAME: {
            require(level._miniGameType == eMiniGameType::MEMORY_MATCH, "a mini-game level names its game");
            const int cards = level._memoryMatchNumCards;
            require(cards == 8 || cards == 12 || cards == 16 || cards == 24, "memory cards are 8, 12, 16 or 24");
            const auto remap = std::find_if(data._imageRemaps.begin(), data._imageRemaps.end(),
                                            [&](const ImageRemapData& r) { return r._cardSet == level._cardSet; });
            // The test against end comes first, so the remap is read just when one was found. A
            // level of 24 cards needs at least 24 ids in it.
            require(remap != data._imageRemaps.end() && static_cast<int>(remap->_imageRemap._ids.size()) >= cards,
                    "a memory level's card set holds a symbol for each card");
            // With 16 cards at 50 points each, the third star may ask for at most 16 * 50 * 2 =
            // 1600.
            require(s[0] < s[1] && s[1] < s[2] && s[2] <= cards * level._memoryMatchScorePerCard * 2,
                    "a memory level's three stars are within reach");
            break;
        }
        // Other types are reported rather than passed over, so a new level type needs a case here
        // before the story can use it.
        default: require(false, "a story level is regular, boss, timed, survival or a mini-game");
    }
}

void CheckChapters(const GameData& data, Report& report) {
    report.Require(data._chapters.size() == kChapterIds.size(), "chapters.json", "chapters", "there are five chapters");
    // Stops at the shorter list. A sixth chapter breaks the count rule above but is never used as
    // an index into the five-entry tables.
    for (size_t c = 0; c < data._chapters.size() && c < kChapterIds.size(); ++c) {
        const Chapter& chapter = data._chapters[c];
        auto require = [&](bool ok, std::string_view rule) { report.Require(ok, "chapters.json", chapter._id, rule); };
        require(chapter._id == kChapterIds[c], "the chapters come in story order");
        require(chapter._boss == kBosses[c], "each chapter has its boss");
        require(chapter._levels.size() == 40, "a chapter has 40 levels");
        // The first chapter has nothing before it to check. For c = 1 the predecessor must be
        // QUIBBYSVILLAGE, and the number 10 is a level number counted from 1, as
        // _pIsLockedByOtherChapter compares it.
        if (c > 0)
            require(chapter._lockedByChapter == kChapterIds[c - 1] && chapter._unlockedAtOtherChapterLevelNumber == 10,
                    "a chapter opens at level 10 of the one before");
        require(data._collections.GetDeck(chapter._deck, false) != nullptr, "its deck exists");
        require(data._collections.GetMedal(chapter._medal, false) != nullptr, "its medal exists");
        // Gathered over all levels and judged after the loop, because a single level with 8
        // symbols a card is enough.
        bool hasEight = false;
        for (size_t i = 0; i < chapter._levels.size(); ++i) {
            CheckLevel(data, chapter, c, chapter._levels[i], i, report);
            hasEight |= CardSetCatalogue::SymbolsPerCardOf(chapter._levels[i]._cardSet) == 8;
        }
        require(hasEight, "a chapter has 8-symbol levels, so its deck can be completed");
        // UpdateFeatureLocks includes index 0, so a feature placed there would open while the
        // player still stands on the first level.
        if (!chapter._levels.empty())
            require(chapter._levels[0]._unlockFeatures.empty(), "no feature opens on index 0");
        // Takes whole groups of ten: 40 levels give starts at 0, 10, 20 and 30. A shorter tail is
        // left out, since the inner loop would read past the list.
        for (size_t pass = 0; pass + 10 <= chapter._levels.size(); pass += 10) {
            int timed = 0, survival = 0, memory = 0;
            for (size_t i = pass; i < pass + 10; ++i) {
                const eLevelType type = chapter._levels[i]._levelType;
                // Each comparison adds 1 when true, so the three sums count the types within the
                // pass.
                timed += type == eLevelType::TIMED;
                survival += type == eLevelType::SURVIVAL;
                memory += type == eLevelType::MINI_GAME;
            }
            // The boss named in the rule is not counted here; CheckLevel tests its slot. Four
            // levels here plus the boss leave five places for regular ones.
            report.Require(timed == 2 && survival == 1 && memory == 1, "chapters.json",
                           fmt::format("{} levels {} to {}", chapter._id, pass + 1, pass + 10),
                           "a pass holds two timed levels, one survival, one memory and the boss");
        }
    }
}

// The first lessons need an opponent at once and five later regular levels against one to open the power-ups.
void CheckLessons(const GameData& data, Report& report) {
    report.Require(data._defaultPlayerStartCoins < 5000, "game_data.json", "_defaultPlayerStartCoins",
                   "a new player starts with fewer than 5000 coins");
    // The lines below read the first chapter and its levels 0 and 1, so without those the check
    // ends here. A missing chapter is already covered by the count in CheckChapters.
    if (data._chapters.empty() || data._chapters[0]._levels.size() < 2) return;
    const Chapter& first = data._chapters[0];
    report.Require(first._levels[0]._isAI && first._levels[1]._isAI, "chapters.json", first._id,
                   "levels 1 and 2 face a computer opponent");
    const std::vector<eFeature> lessons = {eFeature::POWERUP_FREEZE, eFeature::POWERUP_HAMMER, eFeature::UNDO,
                                           eFeature::TAMSIS_BONUS, eFeature::POWERUP_WAND};
    std::set<size_t> levels;
    // -1 means that no level opens freeze. earliestOther starts at 1 << 30, far above a real level
    // index, so std::min takes over the first one it meets.
    int freezeAt = -1, earliestOther = 1 << 30;
    for (eFeature feature : lessons) {
        int at = -1;
        // The condition on at ends the search at the first level that opens the feature; a later
        // level that lists it again is not considered.
        for (size_t i = 0; i < first._levels.size() && at < 0; ++i) {
            const auto& features = first._levels[i]._unlockFeatures;
            if (std::find(features.begin(), features.end(), feature) != features.end()) at = static_cast<int>(i);
        }
        const std::string record = fmt::format("{} opening {}", first._id, feature);
        // Has to leave before the lookup below, where an index of -1 would become a huge size_t.
        if (at < 0) {
            report.Add("chapters.json", record, "a level of the first chapter opens it");
            continue;
        }
        const Level& level = first._levels[static_cast<size_t>(at)];
        report.Require(level._levelType == eLevelType::REGULAR && level._isAI, "chapters.json", record,
                       "it opens on a regular level with an opponent");
        // The set remembers the indices already taken, so two lessons on the same level are
        // reported at the second one.
        report.Require(levels.insert(static_cast<size_t>(at)).second, "chapters.json", record,
                       "each lesson has a level of its own");
        if (feature == eFeature::POWERUP_FREEZE)
            freezeAt = at;
        else
            earliestOther = std::min(earliestOther, at);
    }
    // Freeze on index 3 with the others from 5 upwards passes, and freeze on 5 fails. The first
    // half catches freeze being absent, because -1 would otherwise be below the others.
    report.Require(freezeAt >= 0 && freezeAt < earliestOther, "chapters.json", first._id, "freeze opens first");
}

void CheckOpponents(const GameData& data, Report& report) {
    for (const AIPlayer& player : data._aiPlayerData._aiPlayers) {
        auto require = [&](bool ok, std::string_view rule) { report.Require(ok, "opponents.json", player._id, rule); };
        require(data._collections.GetAvatar(player._avatarID, false) != nullptr, "its avatar exists");
        require(data._collections.GetFrame(player._frameID, false) != nullptr, "its frame exists");
        require(data._collections.GetBanner(player._bannerID, false) != nullptr, "its banner exists");
        require(!player._sprFinger.empty(), "it has a finger");
        require(player._health > 0, "it has health");
    }
    // Goes through the table of bosses instead of the loaded opponents, since a loop over what is
    // there could not notice one that is absent.
    for (const std::string& boss : kBossOpponents)
        report.Require(OpponentExists(data, boss), "opponents.json", boss, "every chapter boss exists");
}

// The number of items owned by default has two modes. With oneDefault it must be exactly one;
// otherwise a positive maxDefault is an upper limit, and 0 asks for no limit. Uniqueness, ids,
// prices and sources are checked in both modes.
template <typename T>
void CheckCollection(const GameData& data, const CollectionDataOf<T>& collection, bool oneDefault, int maxDefault,
                     Report& report) {
    int owned = 0;
    std::set<std::string> ids;
    for (const T& item : collection._items) {
        const std::string record = collection._assetName + " " + item._id;
        auto require = [&](bool ok, std::string_view rule) { report.Require(ok, "collections.json", record, rule); };
        require(ids.insert(item._id).second, "item ids are unique in a collection");
        require(!ContentIds::HoldsSeparator(item._id), "no id holds ; : , or #");
        owned += item._ownedByDefault;
        // Items owned from the start and medals need neither a price nor a source, so the rest is
        // skipped for them. They are still counted and had their ids checked above.
        if (item._ownedByDefault || item._pCollectionType() == eCollectionType::MEDAL) continue;
        require(item._coinCost > 0, "an item has a price");
        // Starts from the item's own placements. Reward lines, deck completions, medal tiers and
        // the chapters' decks can each turn it true, and one source is enough.
        bool awarded = !item._rewardPlacements.empty();
        for (const Reward& reward : data._rewardData._rewards)
            for (const RewardItem& line : reward._rewardItems) awarded |= line._collectionItemID == item._id;
        for (const CollectableDeck& deck : data._collections._deckData._items)
            for (const auto& line : deck._completionRewards) awarded |= line._collectionItem == item._id;
        for (const Medal& medal : data._collections._medalData._items)
            for (const MedalTier& tier : medal._tiers)
                for (const auto& line : tier._rewards) awarded |= line._collectionItem == item._id;
        for (const Chapter& chapter : data._chapters) awarded |= chapter._deck == item._id;
        require(awarded, "an item that nobody owns at first has a source that awards it");
    }
    // Judged after the loop, when all default items have been counted. An empty collection
    // therefore fails the rule of exactly one.
    if (oneDefault)
        report.Require(owned == 1, "collections.json", collection._assetName, "one item is owned by default");
    else if (maxDefault > 0)
        report.Require(owned <= maxDefault, "collections.json", collection._assetName,
                       "no more items are owned by default than can be equipped");
}

void CheckCollections(const GameData& data, Report& report) {
    const CollectionDatas& c = data._collections;
    // Several avatars are every player's from the start, so that the set-up has looks to choose between.
    CheckCollection(data, c._avatarData, false, 0, report);
    // Avatars are passed above without a limit, so their own rule is set here: a lower bound of
    // two default looks.
    const auto looks = std::count_if(c._avatarData._items.begin(), c._avatarData._items.end(),
                                     [](const Avatar& avatar) { return avatar._ownedByDefault; });
    report.Require(looks >= 2, "collections.json", c._avatarData._assetName,
                   "several avatars are owned by default, for the set-up to offer a choice");
    CheckCollection(data, c._frameData, true, 0, report);
    CheckCollection(data, c._bannerData, true, 0, report);
    // At most five emojis may be owned by default, and on the next line at most six phrases.
    CheckCollection(data, c._emojiData, false, 5, report);
    CheckCollection(data, c._phraseData, false, 6, report);
    CheckCollection(data, c._chatStyleData, true, 0, report);
    CheckCollection(data, c._fxData, true, 0, report);
    CheckCollection(data, c._deckData, true, 0, report);
    CheckCollection(data, c._medalData, false, 0, report);
    // One loop serves both lists. Comparing the list's address tells which one is being walked, so
    // that each id is looked up under its own collection type.
    for (const auto* list : {&c._emojiData._defaultItems, &c._phraseData._defaultItems})
        for (const std::string& id : *list)
            report.Require(c.GetItem(id,
                                     list == &c._emojiData._defaultItems ? eCollectionType::SOCIAL_EMOJI
                                                                         : eCollectionType::SOCIAL_PHRASE,
                                     false) != nullptr,
                           "collections.json", id, "a default item exists");
    for (const CollectableDeck& deck : c._deckData._items) {
        auto require = [&](bool ok, std::string_view rule) { report.Require(ok, "collections.json", deck._id, rule); };
        require(!deck._cardPreviewSmall.empty() && !deck._cardPreviewMedium.empty() &&
                    !deck._cardPreviewLarge.empty() && !deck._tinBaseRender.empty(),
                "a deck has its card previews and its tin");
        require(deck._colorTitle._pIsSet() && deck._colorSubtitle._pIsSet() && deck._colorBackground._pIsSet(),
                "a deck has its colours");
        // Both locale blocks must have all three pictures, as a picture in one does not stand in
        // for the other.
        for (const CollectableDeck::Locale* locale : {&deck._localeQuibbo, &deck._localeMarvik})
            require(!locale->_preview.empty() && !locale->_tinRender.empty() && !locale->_lidRender.empty(),
                    "a deck has its art for both titles");
    }
}

void CheckRewards(const GameData& data, Report& report) {
    std::set<std::string> ids;
    for (const Reward& reward : data._rewardData._rewards) {
        auto require = [&](bool ok, std::string_view rule) { report.Require(ok, "rewards.json", reward._id, rule); };
        require(ids.insert(reward._id).second, "reward ids are unique");
        require(!ContentIds::HoldsSeparator(reward._id) && !ContentIds::HoldsSeparator(reward._chestId),
                "no id holds ; : , or #");
        require(!reward._rewardItems.empty(), "a reward gives something");
        // An empty chest id means a reward without a chest and passes; the lookup runs just for a
        // named one.
        require(reward._chestId.empty() || data._chestVisualData.GetChestVisual(reward._chestId) != nullptr,
                "its chest exists");
        for (const RewardItem& line : reward._rewardItems) {
            require(!ContentIds::HoldsSeparator(line._collectionItemID), "no id holds ; : , or #");
            // A line without an item id names nothing to look up.
            if (!line._collectionItemID.empty()) {
                bool found = false;
                // The line gives an id but this check uses no collection type, so all collections
                // are searched and one hit is enough.
                for (const CollectionData* collection : data._collections._pCollections())
                    found |= collection->GetCollectionItem(line._collectionItemID, false) != nullptr;
                require(found, "the items it names exist");
            }
        }
    }
    // The loop above can judge the rewards that are present but cannot miss an absent one. This
    // one starts from the ids that the code asks for.
    for (const std::string& id : RequiredRewardIds())
        report.Require(RewardExists(data, id), "rewards.json", id, "every reward the code asks for exists");
    for (const GameData::VaultReward& vault : data._vaultRewards)
        report.Require(vault._chanceWeight > 0 && RewardExists(data, vault._rewardId), "game_data.json",
                       "vault " + vault._rewardId, "a vault reward exists and has a weight");
    report.Require(!data._vaultRewards.empty(), "game_data.json", "_vaultRewards", "the vault has rewards");
    // The record is a fixed text, so the redeem code itself does not appear in the report.
    for (const RewardCode& code : data._rewardCodes)
        report.Require(
            code._pIsDataValid() && RewardExists(data, code._rewardID) && !ContentIds::HoldsSeparator(code._code),
            "game_data.json", "a redeem code", "a code names an existing reward and holds no separator");
}

void CheckDailies(const GameData& data, Report& report) {
    const auto& quests = data._dailyQuestData._dailyQuests;
    report.Require(quests.size() >= 3, "quests.json", "_dailyQuests", "there are at least three quests");
    for (const DailyQuest& quest : quests) {
        // These three objectives are taken as reachable without a symbol; for the others, some
        // symbol has to list the objective.
        bool reachable = quest._objective == eObjective::MAKE_MATCHES ||
                         quest._objective == eObjective::MAKE_FAST_MATCHES ||
                         quest._objective == eObjective::USE_POWERUPS;
        // Searches at most image sets 0 to 4, the ones that the five chapters use, so a symbol
        // found just in a later set does not make a quest reachable. The search ends after the set
        // that holds a match.
        for (size_t set = 0; set < 5 && set < data._imageDefinitions.size() && !reachable; ++set)
            for (const ImageDefinition& symbol : data._imageDefinitions[set]._imageDefinition)
                reachable |= std::find(symbol._matchingObjectives.begin(), symbol._matchingObjectives.end(),
                                       EnumInt(quest._objective)) != symbol._matchingObjectives.end();
        report.Require(reachable, "quests.json", quest._id, "a quest counts something a player can reach");
        // Equal goals are allowed: 5, 5, 10 passes, while 10, 5, 20 fails. Testing the easy goal
        // against 0 is enough, as the others may not be smaller.
        report.Require(
            quest._goalEasy > 0 && quest._goalEasy <= quest._goalMedium && quest._goalMedium <= quest._goalHard,
            "quests.json", quest._id, "goals grow with difficulty");
    }
    for (const DailySpin& spin : data._dailySpinData._dailySpins) {
        float total = 0;
        for (float share : spin._probabilities) total += share;
        // Float shares may not add up to exactly 100, hence the tolerance: 99.995 passes and 99.9
        // is reported.
        report.Require(std::abs(total - 100.0f) < 0.01f, "daily_spins.json", spin._id, "the shares total 100");
        const size_t n = spin._angles.size();
        // The angles set the number of segments, and the other five lists must match it: 8 angles
        // need 8 of each. A wheel with no segments fails.
        report.Require(n > 0 && spin._colours.size() == n && spin._rewards.size() == n &&
                           spin._probabilities.size() == n && spin._scales.size() == n && spin._offsets.size() == n,
                       "daily_spins.json", spin._id, "every list has one entry a segment");
        for (const std::string& reward : spin._rewards)
            report.Require(RewardExists(data, reward), "daily_spins.json", spin._id + " " + reward,
                           "its rewards exist");
    }
    report.Require(data._dailySpinData.GetDailySpin("DAILY_SPIN_REGULAR") != nullptr, "daily_spins.json",
                   "DAILY_SPIN_REGULAR", "the regular wheel exists");
}

void CheckSeasonsAndRules(const GameData& data, Report& report) {
    report.Require(data._eventSeasons.size() == 5, "seasons.json", "_eventSeasons", "there are five seasons");
    std::set<std::string> types;
    // Two boards of the same type are reported at the second one, under that board's id.
    for (const Leaderboard& board : data._leaderboardData._leaderboards)
        report.Require(types.insert(board._type).second, "leaderboards.json", board._id, "boards have different types");
    for (const EventSeason& season : data._eventSeasons) {
        const std::string record = EnumName(season._season);
        report.Require(data._leaderboardData.GetLeaderboard(season._leaderboardID) != nullptr, "seasons.json", record,
                       "its board exists");
        report.Require(OpponentExists(data, season._bossID), "seasons.json", record, "its boss exists");
        // The fallbacks are crossed on purpose of the test below: a start that cannot be parsed
        // becomes the latest date and an end the earliest, so start <= end fails instead of
        // passing unnoticed.
        const DateTime start = Utils::ParseDateTime(season._dateStart, DateTime::MaxValue());
        const DateTime end = Utils::ParseDateTime(season._dateEnd, DateTime::MinValue());
        // A season that starts and ends at the same moment still passes.
        report.Require(start <= end, "seasons.json", record, "a season starts before it ends");
        for (const auto& tier : season._collectablesRewardTiers)
            report.Require(RewardExists(data, tier._rewardID), "seasons.json", record, "its tier rewards exist");
        for (const auto& tier : season._leaderboardRewardTiers)
            report.Require(RewardExists(data, tier._rewardID), "seasons.json", record, "its board rewards exist");
    }
    // Comparing vectors takes order and length into account, so battle before classic is reported
    // too, as is a third rule.
    report.Require(
        data._gameRuleOptionsLocal2Player == std::vector<eGameRules>{eGameRules::CLASSIC, eGameRules::BATTLE},
        "game_data.json", "_gameRuleOptionsLocal2Player", "local rules are classic and battle");
    report.Require(
        data._gameRuleOptionsOnlineMultiplayer == std::vector<eGameRules>{eGameRules::CLASSIC, eGameRules::CHAOS},
        "game_data.json", "_gameRuleOptionsOnlineMultiplayer", "online rules are classic and chaos");
    // Equal ends are allowed, which gives a bracket with one fixed discount.
    for (const GameData::DailyDealItemDiscountBracket& bracket : data._dailyDealItemDiscountBrackets)
        report.Require(bracket._percentDiscountRange.x <= bracket._percentDiscountRange.y, "game_data.json",
                       "a discount bracket", "a range runs upwards");
    report.Require(!data._namesTextAsset.empty(), "names.txt", "names", "there are names for generated opponents");
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid. Code that
// begins to ask for another reward by a fixed id should have that id added here, or its absence
// from the data goes unreported.
const std::vector<std::string>& RequiredRewardIds() {
    static const std::vector<std::string> ids = {
        "DAILY_QUEST_EASY",
        "DAILY_QUEST_MEDIUM",
        "DAILY_QUEST_HARD",
        "ALL_DAILY_QUESTS_COMPLETE",
        "FTUE_TICKETS",
        "FTUE_POWERUP_BUNDLE",
        "FREE_FREEZE",
        "DAILY_SPIN_PROGRESS",
        "DUEL_WINSTREAK_3",
        "DUEL_WINSTREAK_5",
        "DUEL_WINSTREAK_5_RARE",
        "CHAPTER_COMPLETE_DECK_ALTERNATIVE",
        "DAILY_LOGIN_BONUS_DAY1",
        "DAILY_LOGIN_BONUS_DAY2",
        "DAILY_LOGIN_BONUS_DAY3",
        "DAILY_LOGIN_BONUS_DAY4",
        "DAILY_LOGIN_BONUS_DAY5",
        "DAILY_LOGIN_BONUS_DAY6",
        "DAILY_LOGIN_BONUS_DAY7",
    };
    return ids;
}

// The call order is also the order of the lines in the result. The groups share nothing but the
// report, and a breach in one does not hold back the next, so a new group needs its own guards
// against short lists.
std::vector<std::string> Check(const GameData& data) {
    Report report;
    CheckImageSets(data, report);
    CheckCardSets(data, report);
    CheckChapters(data, report);
    CheckLessons(data, report);
    CheckOpponents(data, report);
    CheckCollections(data, report);
    CheckRewards(data, report);
    CheckDailies(data, report);
    CheckSeasonsAndRules(data, report);
    return report.problems;
}

}  // namespace ContentValidator
