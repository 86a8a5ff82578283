// The shipped data under assets/data/ loads without a problem and keeps every content rule.
#include "content/config/content_validator.h"
#include "content/config/game_data_loader.h"
#include "core/json/json_extensions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

// Loads a record of its own for each caller, so a test may alter it freely. Whatever goes wrong is
// reported through problems.
std::shared_ptr<GameData> LoadShipped(std::vector<std::string>& problems) {
    return GameDataLoader::Load(GameDataLoader::BuiltInFiles(), problems);
}

// Stops after 40 lines, so that one widespread mistake in the data does not flood the failure
// message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < 40; ++i) text += lines[i] + "\n";
    return text;
}

// The shipped texts, and the English text of one dotted key in them (empty when there is none).
JsonPtr TextTable() {
    // The path starts at the source directory given by the build, so the test does not depend on
    // the directory it is run from.
    std::ifstream file(std::string(QUIBBO_SOURCE_DIR) + "/assets/text/localisation.json");
    std::stringstream text;
    text << file.rdbuf();
    return Extensions::TryGet(Extensions::LoadJson(text.str()), "localisation");
}

// Walks down one level per dotted part. For "MedalTier.Bronze" the first dot is at 9, so
// "MedalTier" is looked up, start becomes 10, no further dot is found, and "Bronze" is the last
// step. A part that is missing ends the walk with a null node and so an empty text.
std::string EnglishText(JsonPtr at, const std::string& node) {
    size_t start = 0;
    while (at && start <= node.size()) {
        const size_t dot = node.find('.', start);
        at = Extensions::TryGet(at, node.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at && Extensions::TryGet(at, "EN-GB") ? Extensions::TryGetString(at, "EN-GB") : std::string();
}

}  // namespace

TEST(ShippedContent, LoadsAndKeepsEveryRule) {
    std::vector<std::string> problems;
    auto data = LoadShipped(problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // The loader reports what it could not load, and the validator then judges the content of the
    // record. Both lists have to be empty.
    const auto broken = ContentValidator::Check(*data);
    EXPECT_TRUE(broken.empty()) << Joined(broken);
}

// A broken rule gives a message naming the file, the record and the rule.
TEST(ShippedContent, BrokenRulesNameTheirFileRecordAndRule) {
    std::vector<std::string> problems;
    auto data = LoadShipped(problems);
    // Each change from here on breaks a different rule. Messages count levels from one, so index 2
    // is reported as level 3 and index 19 as level 20.
    Level& third = data->_chapters[0]._levels[2];
    third._coinCosts = {0, 0, 0, 0};
    // These entries rise, where a boss level's have to fall.
    data->_chapters[1]._levels[19]._starScores = {10, 12, 14};
    data->_collections._frameData._items[3]._id = "FR_A;B";
    data->_defaultPlayerStartCoins = 6000;
    // One more on a single share is enough to move the total away from 100.
    data->_dailySpinData._dailySpins[0]._probabilities[0] += 1;
    // Erased by id, so the test does not depend on where the reward stands in its file.
    std::erase_if(data->_rewardData._rewards, [](const Reward& r) { return r._id == "FTUE_TICKETS"; });
    const auto broken = ContentValidator::Check(*data);
    // Looking up whole messages in a set ignores their order and allows for further messages that
    // the same changes may cause.
    const std::set<std::string> found(broken.begin(), broken.end());
    for (const char* expected : {
             "chapters.json: QUIBBYSVILLAGE level 3: every level costs coins",
             "chapters.json: TWINTROPICS level 20: a boss level's star entries must fall",
             "collections.json: FrameData FR_A;B: no id holds ; : , or #",
             "game_data.json: _defaultPlayerStartCoins: a new player starts with fewer than 5000 coins",
             "daily_spins.json: DAILY_SPIN_REGULAR: the shares total 100",
             "rewards.json: FTUE_TICKETS: every reward the code asks for exists",
         })
        EXPECT_TRUE(found.count(expected)) << expected << "\n" << Joined(broken);
}

// Every picture that the data names is one the picture list bakes.
TEST(ShippedContent, EveryPictureTheDataNamesIsBaked) {
    std::ifstream list(std::string(QUIBBO_SOURCE_DIR) + "/assets/art/pictures.txt");
    // Without the list every picture would be reported as missing, so the test stops here instead.
    ASSERT_TRUE(list.good());
    std::stringstream text;
    text << list.rdbuf();
    std::vector<std::string> problems;
    auto data = LoadShipped(problems);
    // Gathers the names from chapters, chests, seasons and the two fallback images first, so that
    // one loop at the end checks them all alike.
    std::vector<std::string> named;
    for (const Chapter& chapter : data->_chapters)
        for (const std::string* picture :
             {&chapter._portalVisual, &chapter._mapContentAssetRef, &chapter._backgroundTextureAssetRef,
              &chapter._backgroundBlurredTextureAssetRef, &chapter._bossBackgroundTextureAssetRef,
              &chapter._bossBackgroundBlurredTextureAssetRef})
            named.push_back(*picture);
    for (const ChestVisual& chest : data->_chestVisualData._chestVisuals)
        named.insert(named.end(), {chest._sprClosed, chest._sprOpen, chest._sprPortalButton});
    for (const EventSeason& season : data->_eventSeasons)
        named.insert(named.end(),
                     {season._backgroundAssetRef, season._backgroundBlurredAssetRef, season._eventsScreenButtonSprite});
    named.insert(named.end(), {data->_imgFrameFb, data->_imgBannerFb});
    // The space after the name keeps a picture from passing on a longer name that starts the same
    // way: "chest" is not found in a line holding only "chest_open ".
    for (const std::string& picture : named) EXPECT_NE(text.str().find(picture + " "), std::string::npos) << picture;
}

// Every text key that the data and the content's code name has a British English text.
TEST(ShippedContent, EveryTextKeyTheContentNamesHasAText) {
    const JsonPtr table = TextTable();
    ASSERT_TRUE(table);
    // A key that exists with an empty English text counts as missing too.
    auto has = [&](const std::string& node) { return !EnglishText(table, node).empty(); };
    std::vector<std::string> problems;
    auto data = LoadShipped(problems);
    // These keys are listed by hand, because no field gathered below supplies them as a group. A
    // key newly named in code has to be added here to be checked; keys held in the data are
    // collected from the record.
    std::vector<std::string> keys = {"TimeSpan.Day",
                                     "TimeSpan.Days",
                                     "Reward.Coin",
                                     "Reward.Coins",
                                     "Reward.Key",
                                     "Reward.Keys",
                                     "Reward.Ticket",
                                     "Reward.Tickets",
                                     "Reward.GoldenTicket",
                                     "Reward.TamsisDailyCoins",
                                     "DailySpin",
                                     "ScreenPopupTicketBooster.TicketBooster",
                                     "RedemptionCode.NotRecognised",
                                     "RedemptionCode.AlreadyRedeemed",
                                     "RedemptionCode.Expired",
                                     "UnlockMessage.RewardDrop",
                                     "UnlockMessage.DailySpinDrop",
                                     "UnlockMessage.VaultDrop",
                                     "UnlockMessage.DailyQuestReward",
                                     "UnlockMessage.PurchasedInCoinShop",
                                     "UnlockMessage.CompleteLevel",
                                     "UnlockMessage.TournamentFirst",
                                     "UnlockMessage.Tournament",
                                     "UnlockMessage.SeasonalDrop",
                                     "UnlockMessage.PurchasedInCoinShopSeasonal",
                                     "UnlockMessage.SeasonalCollectables",
                                     "UnlockMessage.SeasonalLeaderboard",
                                     "UnlockMessage.RewardedByMedalUnlock",
                                     "UnlockMessage.RewardedByMedalUpgrade",
                                     "UnlockMessage.RewardedByDeckComplete",
                                     "UnlockMessage.CompleteChapter",
                                     "CollectionItemCategories.Misc",
                                     "MedalTier.Bronze",
                                     "EventSeason.Christmas",
                                     "Collections.Avatars.Single"};
    for (const Chapter& chapter : data->_chapters) keys.push_back(chapter._nameLocNode);
    // Medals are left out because their names belong to their tiers, which are collected further
    // down.
    for (const CollectionItem* item : data->_collections.GetItems())
        if (item->_pCollectionType() != eCollectionType::MEDAL) keys.push_back(item->_nameLocNode);
    for (const CollectableDeck& deck : data->_collections._deckData._items) keys.push_back(deck._descriptionLocNode);
    for (const Medal& medal : data->_collections._medalData._items)
        for (const MedalTier& tier : medal._tiers) keys.push_back(tier._nameLocNode);
    for (const auto& category : data->_collections._avatarData._categories) keys.push_back(category._nameLocNode);
    for (const Objective& objective : data->_objectiveData._Objective)
        keys.insert(keys.end(), {objective._descriptionSingular, objective._descriptionPlural});
    for (const PowerUp& powerUp : data->_powerUpData._powerUps)
        keys.insert(keys.end(), {powerUp._nameLocNode, powerUp._descLocNode});
    for (const Leaderboard& board : data->_leaderboardData._leaderboards) keys.push_back(board._displayTitle);
    for (const EventSeason& season : data->_eventSeasons)
        keys.insert(keys.end(), {season._collectableNameSingular, season._collectableNamePlural});
    // EXPECT lets the loop go on, so one run names all the missing keys.
    for (const std::string& key : keys) EXPECT_TRUE(has(key)) << key;
}

// A medal's name is its first tier's, and it stands under every tier's upgrade with the tier drawn beside it: no
// tier's name says a tier ("Medal Upgraded! Varrow Beater (Bronze)" under the silver medal).
TEST(ShippedContent, NoMedalsTierNameSaysATier) {
    const JsonPtr table = TextTable();
    ASSERT_TRUE(table);
    std::vector<std::string> problems;
    auto data = LoadShipped(problems);
    // With no medals the loops below would pass without checking anything.
    ASSERT_FALSE(data->_collections._medalData._items.empty());
    for (const Medal& medal : data->_collections._medalData._items)
        for (const MedalTier& tier : medal._tiers) {
            // The search is for the tier's word in its exact case, anywhere in the name. A tier
            // word without a text would be empty, and find reports an empty string at 0, so that
            // fails as well.
            const std::string name = EnglishText(table, tier._nameLocNode);
            for (const char* said : {"MedalTier.Bronze", "MedalTier.Silver", "MedalTier.Gold", "MedalTier.Diamond"})
                EXPECT_EQ(name.find(EnglishText(table, said)), std::string::npos)
                    << tier._nameLocNode << ": \"" << name << "\"";
        }
}

// A deck's name says it is a deck ("Farmyard Deck"): each text that names a deck, filled with every deck's name, says
// no word twice in a row ("to earn the Farmyard Deck deck!").
TEST(ShippedContent, ATextThatNamesADeckSaysNoWordTwice) {
    const JsonPtr table = TextTable();
    ASSERT_TRUE(table);
    std::vector<std::string> problems;
    auto data = LoadShipped(problems);
    ASSERT_FALSE(data->_collections._deckData._items.empty());
    std::vector<std::pair<std::string, std::string>> texts;
    // Collects each English text with a {DECK_NAME} blank, along with its dotted key. A
    // std::function is used because the lambda calls itself, which it could not do through a
    // variable declared with auto.
    const std::function<void(const JsonPtr&, const std::string&)> walk = [&](const JsonPtr& at,
                                                                             const std::string& key) {
        if (!at || !at->IsObject()) return;
        // An object with an English string is one text and the walk ends there; otherwise its
        // members are further groups to go into.
        if (const JsonPtr english = Extensions::TryGet(at, "EN-GB"); english && english->IsString()) {
            if (english->String().find("{DECK_NAME}") != std::string::npos) texts.emplace_back(key, english->String());
            return;
        }
        // The test for an empty key keeps a leading dot off the top-level names.
        for (const auto& [name, child] : at->Members()) walk(child, key.empty() ? name : key + "." + name);
    };
    walk(table, "");
    ASSERT_FALSE(texts.empty());
    // Splits a text into lower-case words made of letters only, so "Deck deck!" gives the same
    // word twice. Anything else ends a word and is dropped, which means that punctuation or a
    // digit between two equal words does not hide the repetition.
    auto words = [](const std::string& text) {
        std::vector<std::string> said;
        std::string word;
        // The added space ends the last word, which would otherwise never be stored.
        for (const char c : text + " ") {
            // The cast matters for bytes of non-ASCII letters: isalpha is undefined for a negative
            // char.
            if (std::isalpha(static_cast<unsigned char>(c))) {
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (!word.empty()) {
                said.push_back(word);
                word.clear();
            }
        }
        return said;
    };
    for (const auto& [key, text] : texts)
        for (const CollectableDeck& deck : data->_collections._deckData._items) {
            std::string filled = text;
            // 11 is the length of "{DECK_NAME}". The blank is certain to be found, because the
            // walk kept only texts that hold it.
            filled.replace(filled.find("{DECK_NAME}"), 11, EnglishText(table, deck._nameLocNode));
            // The text's other blanks are filled with numbers, which say no word.
            for (size_t open = filled.find('{'); open != std::string::npos; open = filled.find('{', open))
                filled.replace(open, filled.find('}', open) - open + 1, "9");
            const std::vector<std::string> said = words(filled);
            // Starts at 1 and looks back, so a text of no words or one word needs no special case.
            for (size_t i = 1; i < said.size(); ++i) EXPECT_NE(said[i - 1], said[i]) << key << ": \"" << filled << "\"";
        }
}

// The files read ahead, on a thread, make the same record as the files read when it is made; a load with nothing
// read ahead reads them itself.
TEST(ShippedContent, ReadAheadMakesTheSameRecord) {
    // The order counts: the first LoadBuiltIn can use what was read ahead, and the second finds
    // nothing waiting and reads the files itself.
    GameDataLoader::ReadBuiltInAhead();
    const auto ahead = GameDataLoader::LoadBuiltIn();
    const auto read = GameDataLoader::LoadBuiltIn();
    std::vector<std::string> problems;
    const auto loaded = LoadShipped(problems);
    ASSERT_FALSE(loaded->_chapters.empty());
    // Turns a value into JSON text, so that whole records can be compared without an equality
    // operator on each type.
    auto text = [](const auto& value) { return Extensions::PrettyPrint(Reflect::ToJson(value)); };
    // Guards the comparisons below, which would also agree if the writer left most of the record
    // out.
    ASSERT_GT(text(loaded->_chapters).size(), 10000u) << "the record is written out whole";
    for (const auto& data : {ahead, read}) {
        EXPECT_EQ(text(*data), text(*loaded));
        // Comparing the larger sections on their own shows which of them differs.
        EXPECT_EQ(text(data->_chapters), text(loaded->_chapters));
        EXPECT_EQ(text(data->_eventSeasons), text(loaded->_eventSeasons));
        EXPECT_EQ(text(data->_collections), text(loaded->_collections));
        EXPECT_EQ(text(data->_rewardData), text(loaded->_rewardData));
        EXPECT_EQ(data->_namesTextAsset, loaded->_namesTextAsset);
    }
}
