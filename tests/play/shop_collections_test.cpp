// The shop and the collections by real taps, on a controlled clock: the day's deals are the same for two players
// who own the same items, a deal and a mystery box are bought and kept across a restart without being paid twice,
// and bought items are equipped in the collections; an item of every kind is bought and worn, a deck shows its
// symbols and a medal's tier is claimed once.
#include "app/drive/driver.h"
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/screen_collections.h"
#include "features/deals/controller_featured_shop.h"
#include "platform/base/json.h"
#include "support/own_process.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class Player {
public:
    explicit Player(const TempFolder& folder, const char* clock = "2027-03-01T12:00:00Z")
        : driver(Options(folder, clock)) {}

    static AppOptions Options(const TempFolder& folder, const char* clock) {
        // A player past the first lesson: the game starts at player setup.
        ControllerFtue::SetModuleFactories(
            ControllerFtue::DefaultModuleFactoriesExcept({FtueModuleBase::eModuleType::ONBOARDING}));
        AppOptions options;
        options.data = folder.Path();
        options.seed = 21;
        options.clock = DateTime::ParseIso(clock);
        return options;
    }
    JsonPtr Json(const std::string& command) { return Json::Parse(driver.Command(command)); }
    JsonPtr Do(const std::string& command) {
        JsonPtr answer = Json(command);
        EXPECT_TRUE(answer && answer->Get("ok")->Bool()) << command << " answered " << driver.Command("state");
        return answer;
    }
    JsonPtr State() { return Do("state"); }
    int Coins() { return State()->Get("coins")->Int(); }
    bool Shows(const std::string& screen) {
        JsonPtr state = State();
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
    std::set<std::string> Buttons() {
        std::set<std::string> ids;
        JsonPtr state = State();
        for (const JsonPtr& button : state->Get("buttons")->Elements()) ids.insert(button->Get("id")->String());
        return ids;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        JsonPtr state = State();
        for (const JsonPtr& text : state->Get("texts")->Elements()) texts.push_back(text->String());
        return texts;
    }
    std::string Stored(const std::string& key) {
        JsonPtr answer = Json("stored " + key);
        JsonPtr value = answer && answer->Get("ok")->Bool() ? answer->Get("value") : nullptr;
        return value && value->Type() == JsonNodeType::String ? value->String() : std::string();
    }
    int EquippedSlots(const std::string& collection) {
        int count = 0;
        for (const std::string& id : Buttons())
            if (id.rfind("COLLECTIONS_UNEQUIP_" + collection + "_", 0) == 0) ++count;
        return count;
    }
    // Taps a button of a page that scrolls: while the button is out of sight or under what stands over the page,
    // the page under the pointer scrolls on a step.
    void TapScrolled(const std::string& id, float x, float y) {
        Do("move " + std::to_string(x) + " " + std::to_string(y));
        for (int step = 0; step < 20; ++step) {
            JsonPtr answer = Json("tap " + id);
            if (answer && answer->Get("ok")->Bool()) break;
            Do("wheel -1");
            Do("run 0.3");
        }
        Do("run 1.2");
        HearLessonsOut();
    }
    void Tap(const std::string& id, double settle = 1.2) {
        Do("tap " + id);
        Do("run " + std::to_string(settle));
        if (id != "FTUE_CLOSE") HearLessonsOut();
    }
    // Whatever lesson Quibby gives is heard out.
    void HearLessonsOut() {
        // A lesson that has begun opens its popup a moment later.
        for (int wait = 0; wait < 16 && ControllerFtue::_pIsFtueActive() && !Shows("ScreenPopupFtue"); ++wait)
            Do("run 0.25");
        for (int page = 0; page < 8 && Shows("ScreenPopupFtue"); ++page) Tap("FTUE_CLOSE");
        // From the second launch on, the day's login bonus waits on landing, revealed by the rewards popup.
        if (!Buttons().count("DAILYBONUS_COLLECT")) return;
        Tap("DAILYBONUS_COLLECT");
        for (int step = 0; step < 12 && Shows("ScreenPopupRewards"); ++step) {
            Do("run 0.8");
            const auto buttons = Buttons();
            if (buttons.count("REWARDS_BOX"))
                Tap("REWARDS_BOX");
            else if (buttons.count("REWARDS_COLLECT"))
                Tap("REWARDS_COLLECT");
        }
    }
    void Shot(const std::string& name) {
        if (const char* shots = std::getenv("QUIBBO_SHOTS")) Do("shot " + std::string(shots) + "/" + name + ".png");
    }
    void SetUpNewPlayer() {
        ASSERT_TRUE(driver.Ready()) << driver.Error();
        Do("until ScreenPlayerSetup 10");
        Do("run 0.6");
        TypePlayerName(driver, "Sam");
        Do("run 1");
        Tap("SETUP_PLAY", 2.5);
        HearLessonsOut();
        ASSERT_TRUE(Shows("ScreenHome"));
    }
    void OpenShop() {
        // The coin shop's lesson may take the first press, as it points at the shop.
        for (int press = 0; press < 3 && !Shows("ScreenShop"); ++press) {
            Tap("NAVIGATION_SHOP", 1.5);
            HearLessonsOut();
        }
        ASSERT_TRUE(Shows("ScreenShop")) << driver.Command("state");
    }
    // The featured page's texts: the three deals' names, discounts and prices.
    std::vector<std::string> FeaturedTexts() {
        std::vector<std::string> texts;
        for (const std::string& text : Texts())
            if (text.find("Ends in") == std::string::npos) texts.push_back(text);
        return texts;
    }

    Driver driver;
};

TEST(ShopAndCollections, TwoPlayersWhoOwnTheSameItemsAreOfferedTheSameDealsOnTheSameDay) {
    TempFolder first, second, nextDay;
    // Each player's featured page, written to a file in their folder, to compare outside the processes.
    auto featured = [](const TempFolder& folder, const char* clock) {
        return InOwnProcess([&] {
            Player player(folder, clock);
            player.SetUpNewPlayer();
            player.OpenShop();
            player.Shot(std::string("featured-") + clock);
            std::string joined;
            for (const std::string& text : player.FeaturedTexts()) joined += text + "\n";
            FILE* file = std::fopen((folder.Path() / "deals.txt").c_str(), "w");
            std::fputs(joined.c_str(), file);
            std::fclose(file);
        });
    };
    ASSERT_TRUE(featured(first, "2027-03-01T09:00:00Z"));
    ASSERT_TRUE(featured(second, "2027-03-01T21:30:00Z"));
    ASSERT_TRUE(featured(nextDay, "2027-03-02T09:00:00Z"));
    auto read = [](const TempFolder& folder) {
        std::string text;
        FILE* file = std::fopen((folder.Path() / "deals.txt").c_str(), "r");
        for (int c; file && (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        if (file) std::fclose(file);
        return text;
    };
    EXPECT_FALSE(read(first).empty());
    EXPECT_EQ(read(first), read(second)) << "the same UTC day";
    EXPECT_NE(read(first), read(nextDay)) << "the deals turn over at midnight UTC";
}

TEST(ShopAndCollections, ADealAndAMysteryBoxAreBoughtOnceKeptAcrossARestartAndEquipped) {
    TempFolder folder;
    ASSERT_TRUE(InOwnProcess([&] {
        Player player(folder);
        player.SetUpNewPlayer();
        // Coins enough for a box: what a few rounds would have earned.
        ControllerPlayerProfile::_pCoins(10000);
        player.OpenShop();

        // The first deal, bought once: its purchase popup, then the deal shows as taken.
        ASSERT_TRUE(player.Buttons().count("SHOP_DEAL_0"));
        player.Tap("SHOP_DEAL_0");
        const bool item = player.Shows("ScreenPopupSoftPurchaseConfirm");
        ASSERT_TRUE(item || player.Shows("ScreenPopupPurchasePowerUp"));
        player.Tap(item ? "SOFTPURCHASE_BUY" : "BUYPOWERUP_BUY", 2);
        if (player.Shows("ScreenPopupDialogue")) player.Tap(item ? "DIALOGUE_NO" : "DIALOGUE_OK");
        const int afterDeal = player.Coins();
        EXPECT_LT(afterDeal, 10000);
        EXPECT_FALSE(player.Buttons().count("SHOP_DEAL_0")) << "a taken deal cannot be pressed again";
        EXPECT_FALSE(player.Json("tap SHOP_DEAL_0")->Get("ok")->Bool());
        EXPECT_EQ(player.Coins(), afterDeal);

        // The mystery box: its price once, and its contents the player's at once.
        player.Tap("SHOP_MYSTERYBOX");
        ASSERT_TRUE(player.Shows("ScreenPopupMysteryBoxPurchaseConfirm"));
        player.Tap("MYSTERYBOX_BUY", 2);
        EXPECT_EQ(player.Coins(), afterDeal - 3000);
        EXPECT_EQ(player.Stored("RM_CACHEDREWARDS"), "") << "nothing of the box waits to be granted";
        // The rewards popup reveals what is already the player's: the box opens, and collecting adds nothing more.
        ASSERT_TRUE(player.Shows("ScreenPopupRewards"));
        player.Shot("mystery-box-rewards");
        for (int wait = 0; wait < 20 && !player.Buttons().count("REWARDS_COLLECT"); ++wait) {
            if (player.Buttons().count("REWARDS_BOX")) player.Tap("REWARDS_BOX");
            player.Do("run 0.5");
            player.HearLessonsOut();
        }
        player.Tap("REWARDS_COLLECT", 2);
        EXPECT_FALSE(player.Shows("ScreenPopupRewards"));
        EXPECT_EQ(player.Coins(), afterDeal - 3000);

        // An avatar from the catalogue, then worn from the collections.
        player.Tap("SHOP_TAB_STARSHOP");
        player.Tap("SHOP_STAR_AVATARS", 1.5);
        player.Tap("SHOP_ITEM_AV_PANDA");
        ASSERT_TRUE(player.Shows("ScreenPopupSoftPurchaseConfirm"));
        player.Tap("SOFTPURCHASE_BUY", 2);
        if (player.Shows("ScreenPopupDialogue")) player.Tap("DIALOGUE_NO");
        EXPECT_EQ(player.Coins(), afterDeal - 3000 - 500);
        player.Shot("shop-avatars");

        player.Tap("NAVIGATION_COLLECTIONS", 1.5);
        player.HearLessonsOut();
        player.Tap("COLLECTIONS_AVATARS", 1.5);
        player.Tap("COLLECTION_ITEM_AV_PANDA");
        EXPECT_EQ(player.Stored("PP_PLAYERAVATAR"), "AV_PANDA");
        player.Shot("collections-avatars");

        // An emoji taken off and put back through the equip row.
        player.Tap("COLLECTIONS_BACK_AVATARS");
        player.Tap("COLLECTIONS_SOCIAL");
        player.Tap("COLLECTIONS_EMOJIS", 1.5);
        const int equipped = player.EquippedSlots("EMOJIS");
        ASSERT_GT(equipped, 0);
        player.Tap("COLLECTIONS_UNEQUIP_EMOJIS_0");
        EXPECT_EQ(player.EquippedSlots("EMOJIS"), equipped - 1);
        player.Tap("COLLECTION_ITEM_EM_GRINNING_FACE");
        EXPECT_EQ(player.EquippedSlots("EMOJIS"), equipped);
        // A double tap on one slot's X takes off one emoji, though the next slides in under it at once.
        ASSERT_GT(equipped, 1);
        std::vector<std::string> worn = ControllerPlayerProfile::_pEquippedEmojiIDs();
        const std::string first = worn.front();
        player.Do("tap COLLECTIONS_UNEQUIP_EMOJIS_0");
        player.Do("run 0.1");
        player.Do("tap COLLECTIONS_UNEQUIP_EMOJIS_0");
        player.Do("run 1");
        worn.erase(worn.begin());
        EXPECT_EQ(ControllerPlayerProfile::_pEquippedEmojiIDs(), worn);
        EXPECT_EQ(player.EquippedSlots("EMOJIS"), equipped - 1);
        player.Tap("COLLECTION_ITEM_" + first);
        EXPECT_EQ(player.EquippedSlots("EMOJIS"), equipped);
        player.Shot("collections-emojis");
        EXPECT_EQ(player.State()->Get("errors")->Count(), 0u) << player.driver.Command("state");
        player.Do("quit");
    }));
    ASSERT_TRUE(InOwnProcess([&] {
        Player player(folder);
        ASSERT_TRUE(player.driver.Ready());
        player.Do("run 4");
        player.HearLessonsOut();
        player.OpenShop();
        EXPECT_FALSE(player.Buttons().count("SHOP_DEAL_0")) << "the deal stays taken after a restart";
        EXPECT_EQ(player.Stored("PP_PLAYERAVATAR"), "AV_PANDA");
        player.Tap("SHOP_TAB_STARSHOP");
        player.Tap("SHOP_STAR_AVATARS", 1.5);
        player.Tap("SHOP_ITEM_AV_PANDA");
        EXPECT_FALSE(player.Shows("ScreenPopupSoftPurchaseConfirm")) << "an owned item is not sold again";
    }));
}

TEST(ShopAndCollections, PowerUpsAreBoughtSeveralAtOnceAndAShortfallIsNamedToTheCoin) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        Player player(folder);
        player.SetUpNewPlayer();
        for (eFeature feature : {eFeature::POWERUP_FREEZE, eFeature::POWERUP_HAMMER, eFeature::POWERUP_WAND})
            ControllerPermissions::SetPermission(feature, true, false);
        player.OpenShop();
        player.Tap("SHOP_TAB_STARSHOP");

        // One coin short of an avatar: the message names the single coin, and nothing is spent.
        ControllerPlayerProfile::_pCoins(499);
        player.Tap("SHOP_STAR_AVATARS", 1.5);
        player.Tap("SHOP_ITEM_AV_PANDA");
        EXPECT_FALSE(player.Shows("ScreenPopupSoftPurchaseConfirm"));
        ASSERT_TRUE(player.Shows("ScreenPopupDialogue"));
        bool single = false;
        for (const std::string& text : player.Texts()) single = single || text == "You need just 1 more coin for that.";
        EXPECT_TRUE(single) << "the singular message, naming the one coin";
        player.Tap("DIALOGUE_OK");
        EXPECT_EQ(player.Coins(), 499);
        player.Tap("SHOP_BACK_AVATARS");

        ControllerPlayerProfile::_pCoins(1000);
        const int hammers = ControllerPlayerProfile::GetPowerUpCount("HAMMER");
        player.Tap("SHOP_STAR_POWERUPS", 1.5);
        player.Tap("SHOPPOWERUPBUTTON_HAMMER");
        ASSERT_TRUE(player.Shows("ScreenPopupPurchasePowerUp"));
        // The counter runs from 1 to 10 and the price follows it.
        EXPECT_FALSE(player.Buttons().count("BUYPOWERUP_MINUS"));
        for (int i = 0; i < 9; ++i) player.Do("tap BUYPOWERUP_PLUS");
        player.Do("run 0.5");
        EXPECT_FALSE(player.Json("tap BUYPOWERUP_PLUS")->Get("ok")->Bool()) << "ten is the most";
        for (int i = 0; i < 7; ++i) player.Do("tap BUYPOWERUP_MINUS");
        player.Do("run 0.5");
        player.Tap("BUYPOWERUP_BUY", 2);
        EXPECT_EQ(player.Coins(), 1000 - 3 * 200) << "three hammers in one spend";
        EXPECT_EQ(ControllerPlayerProfile::GetPowerUpCount("HAMMER"), hammers + 3);
        EXPECT_TRUE(player.Shows("ScreenPopupDialogue")) << "the new count is told";
        EXPECT_EQ(player.State()->Get("errors")->Count(), 0u) << player.driver.Command("state");
    }));
}

TEST(ShopAndCollections, AnItemOfEveryKindIsBoughtAndWornADeckShowsItsSymbolsAndAMedalTierIsClaimed) {
    TempFolder folder;
    // For each kind sold in the shop: the shop's way to its page, the collections' way to it, and its back buttons.
    struct Kind {
        eCollectionType type;
        std::vector<std::string> shopPath;
        std::string shopBack;
        std::vector<std::string> collectionsPath;
        std::string collectionsBack;
    };
    const std::vector<Kind> kinds = {
        {eCollectionType::FRAME,
         {"SHOP_STAR_FRAMES"},
         "SHOP_BACK_FRAMES",
         {"COLLECTIONS_FRAMES"},
         "COLLECTIONS_BACK_FRAMES"},
        {eCollectionType::BANNER,
         {"SHOP_STAR_BANNERS"},
         "SHOP_BACK_BANNERS",
         {"COLLECTIONS_BANNERS"},
         "COLLECTIONS_BACK_BANNERS"},
        {eCollectionType::SOCIAL_PHRASE,
         {"SHOP_STAR_SOCIAL", "SHOP_SOCIAL_PHRASES"},
         "SHOP_BACK_PHRASES",
         {"COLLECTIONS_SOCIAL", "COLLECTIONS_PHRASES"},
         "COLLECTIONS_BACK_PHRASES"},
        {eCollectionType::SOCIAL_CHAT_STYLE,
         {"SHOP_STAR_SOCIAL", "SHOP_SOCIAL_CHAT_STYLE"},
         "SHOP_BACK_CHAT_STYLE",
         {"COLLECTIONS_SOCIAL", "COLLECTIONS_CHAT_STYLE"},
         "COLLECTIONS_BACK_CHAT_STYLE"},
        {eCollectionType::SOCIAL_FX,
         {"SHOP_STAR_SOCIAL", "SHOP_SOCIAL_FX"},
         "SHOP_BACK_FX",
         {"COLLECTIONS_SOCIAL", "COLLECTIONS_FX"},
         "COLLECTIONS_BACK_FX"},
    };
    EXPECT_TRUE(InOwnProcess([&] {
        Player player(folder);
        player.SetUpNewPlayer();
        ControllerPlayerProfile::_pCoins(20000);
        const CollectionDatas* collections = GameData::_pCollections();
        ASSERT_TRUE(collections);
        std::vector<const CollectionItem*> bought;
        for (const Kind& kind : kinds) {
            // The cheapest item on sale for coins that the player does not own (not one a video unlocks).
            const CollectionItem* item = nullptr;
            for (const CollectionItem* candidate : collections->GetCollection(kind.type)->_pCollectionItems())
                if (!candidate->_pIsOwned() && candidate->_pShowInCoinShop() && !candidate->_pIsHidden() &&
                    !candidate->IsInPlacement(eRewardPlacement::REWARD_VIDEO) &&
                    candidate != ControllerFeaturedShop::GetRVDailyDealCollectionItem() &&
                    (!item || candidate->_pCoinCost() < item->_pCoinCost()))
                    item = candidate;
            ASSERT_TRUE(item) << EnumName(kind.type);
            player.OpenShop();
            player.Tap("SHOP_TAB_STARSHOP");
            for (const std::string& step : kind.shopPath) player.Tap(step, 1.5);
            const int coins = player.Coins();
            player.Tap("SHOP_ITEM_" + item->_pId());
            ASSERT_TRUE(player.Shows("ScreenPopupSoftPurchaseConfirm")) << item->_pId();
            player.Tap("SOFTPURCHASE_BUY", 2);
            // Asked whether to wear it now, the player says no: it is worn from the collections.
            if (player.Shows("ScreenPopupDialogue")) player.Tap("DIALOGUE_NO");
            EXPECT_EQ(player.Coins(), coins - item->_pCoinCost()) << item->_pId();
            EXPECT_TRUE(item->_pIsOwned()) << item->_pId();
            EXPECT_FALSE(item->_pIsSelected()) << item->_pId();
            bought.push_back(item);

            player.Tap("NAVIGATION_COLLECTIONS", 1.5);
            for (const std::string& step : kind.collectionsPath) player.Tap(step, 1.5);
            // A full row of phrases makes room first.
            if (kind.type == eCollectionType::SOCIAL_PHRASE && player.EquippedSlots("PHRASES") >= 6)
                player.Tap("COLLECTIONS_UNEQUIP_PHRASES_0");
            player.TapScrolled("COLLECTION_ITEM_" + item->_pId(), 270, 400);
            EXPECT_TRUE(item->_pIsSelected()) << item->_pId() << " is worn";
            player.Tap(kind.collectionsBack);
            if (kind.collectionsPath.size() > 1) player.Tap("COLLECTIONS_BACK_SOCIAL");
        }

        // An owned deck opens the symbols it holds.
        player.Tap("COLLECTIONS_DECKS", 1.5);
        const CollectionItem* deck = nullptr;
        for (const CollectionItem* candidate : collections->GetCollection(eCollectionType::DECK)->_pCollectionItems())
            if (!deck && candidate->_pIsOwned()) deck = candidate;
        ASSERT_TRUE(deck);
        player.Tap("COLLECTION_ITEM_" + deck->_pId(), 1.5);
        EXPECT_EQ(ScreenCollections::_pInstance()->_pCurrentPanelID(), ScreenCollections::ePanelId::DECK_SYMBOLS);
        player.Tap("COLLECTIONS_BACK_DECK_SYMBOLS");
        player.Tap("COLLECTIONS_BACK_DECKS");

        // A medal whose first tier has been earned is claimed from its button, once.
        const Medal* medal =
            dynamic_cast<const Medal*>(collections->GetCollection(eCollectionType::MEDAL)->_pCollectionItems().front());
        ASSERT_TRUE(medal);
        for (int i = 0; i < 1000 && !CollectionItemSaveData_Medal_Extensions::CanClaim(*medal); ++i)
            CollectionItemSaveData_Medal_Extensions::AddProgress(*medal);
        ASSERT_TRUE(CollectionItemSaveData_Medal_Extensions::CanClaim(*medal));
        const int claimed = CollectionItemSaveData_Medal_Extensions::HighestClaimedTier(*medal);
        const int coins = player.Coins();
        player.Tap("COLLECTIONS_MEDALS", 1.5);
        player.Tap("COLLECTION_ITEM_" + medal->_pId(), 1.5);
        ASSERT_TRUE(player.Shows("ScreenPopupRewards"));
        for (int step = 0; step < 20 && player.Shows("ScreenPopupRewards"); ++step) {
            const auto buttons = player.Buttons();
            if (buttons.count("REWARDS_BOX"))
                player.Tap("REWARDS_BOX");
            else if (buttons.count("REWARDS_COLLECT"))
                player.Tap("REWARDS_COLLECT", 2);
            else
                player.Do("run 0.5");
        }
        EXPECT_GT(CollectionItemSaveData_Medal_Extensions::HighestClaimedTier(*medal), claimed);
        EXPECT_FALSE(CollectionItemSaveData_Medal_Extensions::CanClaim(*medal));
        const int paid = player.Coins();
        EXPECT_GE(paid, coins);
        player.Tap("COLLECTION_ITEM_" + medal->_pId(), 1.5);
        EXPECT_FALSE(player.Shows("ScreenPopupRewards")) << "a claimed tier is not paid again";
        EXPECT_EQ(player.Coins(), paid);
        EXPECT_EQ(player.State()->Get("errors")->Count(), 0u) << player.driver.Command("state");
        player.Do("quit");
    }));
    // After a restart everything bought is still owned and worn.
    EXPECT_TRUE(InOwnProcess([&] {
        Player player(folder);
        ASSERT_TRUE(player.driver.Ready());
        player.Do("run 4");
        const CollectionDatas* collections = GameData::_pCollections();
        int owned = 0;
        for (const Kind& kind : kinds)
            for (const CollectionItem* item : collections->GetCollection(kind.type)->_pCollectionItems())
                if (item->_pIsOwned() && !item->_pOwnedByDefault() && item->_pIsSelected()) ++owned;
        EXPECT_EQ(owned, static_cast<int>(kinds.size()));
    }));
}

}  // namespace
