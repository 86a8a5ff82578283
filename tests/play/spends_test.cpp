// Every button that spends coins, keys, a free turn or a video, pressed by taps through the whole game in each state
// it can be in: free, paid, unaffordable, just after the free use, pressed twice quickly, pressed by both players,
// pressed as its popup leaves, and with the game killed in the middle and started again. One table: each row
// names the spend, how the player reaches it, the state, and what the press must cost, give and show.
#include "app/drive/driver.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/config/global_defines.h"
#include "content/config/level.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "features/deals/controller_featured_shop.h"
#include "features/shop/screen_popup_purchase_power_up.h"
#include "platform/base/json.h"
#include "support/own_process.h"
#include "support/table_by_taps.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using P = ControllerPlayerProfile;

// The player's game, with what the table needs besides the round: popups that come and go on their own cleared,
// and the coins and items that a press may change.
class Spender : public TableByTaps {
public:
    explicit Spender(const TempFolder& folder, std::vector<ControllerFtue::ModuleFactory> lessons = {})
        : TableByTaps(folder, "2027-03-01T12:00:00Z", std::move(lessons)) {}

    // Popups that the game shows on landing (the day's bonus, reminders, rewards) are answered and gone.
    void ClearLandingPopups() {
        for (int step = 0; step < 16; ++step) {
            if (CanTap("DAILYBONUS_COLLECT"))
                Tap("DAILYBONUS_COLLECT", 1);
            else if (CanTap("REWARDS_BOX"))
                Tap("REWARDS_BOX", 1);
            else if (CanTap("REWARDS_COLLECT"))
                Tap("REWARDS_COLLECT", 1.5);
            else if (CanTap("NOTIFICATIONS_NO"))
                Tap("NOTIFICATIONS_NO", 1);
            else if (Shows("ScreenPopupRewards") || Shows("ScreenPopupDailyLoginBonus"))
                Do("run 0.5");
            else
                return;
        }
    }
    // Waits for a popup's button and for the popup to finish arriving, when it starts taking presses.
    bool WaitForPopupButton(const std::string& id, double seconds) {
        if (!WaitFor(id, seconds)) return false;
        Do("run 1.5");
        return CanTap(id);
    }
    // Types into the first field that shows.
    void TypeIntoField(const std::string& text) {
        const std::vector<JsonPtr> fields = List(Do("state"), "fields");
        ASSERT_FALSE(fields.empty()) << driver.Command("state");
        Do("down " + std::to_string(fields[0]->Get("x")->Int()) + " " + std::to_string(fields[0]->Get("y")->Int()));
        Do("up");
        Do("type " + text);
        Do("run 0.5");
    }
    std::string Stored(const std::string& key) {
        const JsonPtr value = Do("stored " + key)->Get("value");
        return value && value->Type() == JsonNodeType::String ? value->String() : std::string();
    }
    // Taps without waiting: the next tap lands in the following frame.
    void TapNow(const std::string& id) { Do("tap " + id); }
    // A second tap that may find its button gone or covered, as the first one's work began: that is one way of
    // ignoring it.
    void TapIfThere(const std::string& id) { driver.Command("tap " + id); }
    std::string Top() { return Do("state")->Get("screens")->Elements().back()->String(); }
    std::vector<std::string> Screens() {
        std::vector<std::string> names;
        for (const JsonPtr& name : List(Do("state"), "screens")) names.push_back(name->String());
        return names;
    }
};

// What a press may change besides the coins.
struct Items {
    int extraSpins = 0;
    int keys = 0;
    int spinsToday = 0;
    int undos = 0;
    int powerUps = 0;
    // Coins set aside for a match about to start, taken when it does.
    int pending = 0;
};

Items Held() {
    int powerUps = 0;
    for (std::string_view id : GlobalDefines::POWERUPNAMES) powerUps += P::GetPowerUpCount(std::string(id));
    return {.extraSpins = P::_pDailySpinExtraSpins(),
            .keys = P::_pKeys(),
            .spinsToday = P::_pDailySpinCount(),
            .undos = P::_pUndoUseCount(),
            .powerUps = powerUps,
            .pending = P::_pPendingCoinSpendAmount()};
}

// Coins that a row gives as the price on the pressed button itself, read just before the press, or one coin less.
constexpr int kItsPrice = -2;
constexpr int kOneShort = -3;

int PriceOn(const std::string& id) {
    const ProjectButton* button = ProjectButton::GetButtonById(id);
    return button && button->_coinsOnButton ? button->_coinsOnButton->_pCoinCost() : -1;
}

enum class ePress {
    ONCE,           // one tap, then the game settles
    TWICE_QUICKLY,  // two taps in two frames
    BOTH_PLAYERS,   // the button and `other`, in two frames: the two players of one device
    AS_IT_LEAVES,   // `other` (the popup's way out) and then the button, in two frames
    KILLED_AFTER,   // one tap, then the game dies a second later and starts again on the same profile
};

struct SpendCase {
    const char* name;
    // From home, gives the player what the state needs and brings the button into reach.
    std::function<void(Spender&)> reach;
    const char* button;
    // Where the price is found other than as the button's coin cost.
    std::function<int()> price = {};
    ePress press = ePress::ONCE;
    const char* other = "";
    // The player's coins just before the press, when the state needs a number of them.
    int coins = -1;
    int coinsTaken = 0;
    Items itemsGained = {};
    // A screen or popup that shows after the press, and one that does not.
    const char* shows = "";
    const char* hides = "";
    // Whether a tap can reach the button at all: one that the state leaves out of reach is not pressed.
    bool reachable = true;
    // The game time that the press's work takes.
    double settle = 3;
    // Checks of its own, after the press.
    std::function<void(Spender&)> then = {};
};

void PrintTo(const SpendCase& spend, std::ostream* out) {
    *out << spend.name;
}

// --- How the player reaches each button ---

void ToDailySpin(Spender& game) {
    ControllerPermissions::SetPermission(eFeature::DAILY_SPIN, true, false);
    game.Tap("NAVIGATION_EVENTS", 1.5);
    game.Tap("EVENTS_DAILYSPIN", 2);
    ASSERT_TRUE(game.WaitFor("DAILYSPIN_SPIN", 3)) << game.driver.Command("state");
}

// The day's free spin taken and its prize collected: the next spin is paid.
void AfterTheFreeSpin(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(ToDailySpin(game));
    game.Tap("DAILYSPIN_SPIN", 10);
    game.ClearLandingPopups();
    ASSERT_TRUE(game.WaitFor("DAILYSPIN_SPIN", 3)) << "the paid spin can be bought " << game.driver.Command("state");
    EXPECT_TRUE(game.ShowsText("300")) << "it shows its price";
}

// A round for two on one device, won by the bottom player, and its results.
void ToLocalResults(Spender& game) {
    game.Tap("HOME_FRIENDS", 2);
    game.Tap("PLAYWITHFRIENDS_LOCAL", 3);
    game.Tap("SETUP_CONTINUE_LOCAL", 5);
    ASSERT_TRUE(game.Shows("ScreenGame")) << game.driver.Command("state");
    game.Play(true, false, kRoundEnded);
    ASSERT_NO_FATAL_FAILURE(game.ToResults("ScreenPopupResultsLocal2Player"));
}

// The set-up of a round for two on one device, whose Play takes its coins.
void ToLocalSetUp(Spender& game) {
    game.Tap("HOME_FRIENDS", 2);
    game.Tap("PLAYWITHFRIENDS_LOCAL", 3);
    ASSERT_TRUE(game.WaitForPopupButton("SETUP_CONTINUE_LOCAL", 3)) << game.driver.Command("state");
}

// After the press: the new round is played to its results, and Play Again pressed by `player` costs its price once
// more. A press that was ignored, by the other player's button, waits to be charged with it for nothing.
std::function<void(Spender&)> PlayAgainCostsOnceMore(const char* player) {
    return [player](Spender& game) {
        ASSERT_TRUE(game.Shows("ScreenGame")) << game.driver.Command("state");
        game.Play(true, false, kRoundEnded);
        ASSERT_NO_FATAL_FAILURE(game.ToResults("ScreenPopupResultsLocal2Player"));
        const int coins = game.Coins();
        game.Tap(player, 4);
        EXPECT_EQ(coins - game.Coins(), 100) << "the next Play Again takes its own price and no other";
    };
}

int FreezePrice() {
    const PowerUp* freeze = GameData::GetPowerUp("FREEZE");
    return freeze ? freeze->_pCoinCost() : -1;
}

// The popup of the chapter's second level, the first against an opponent.
void ToLevelInfo(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(game.OpenLevelInfo(1));
}

// The same popup for a level that offers its play for a video, as the served configuration may have it do.
void ToLevelInfoWithAVideoPlay(Spender& game) {
    const Level& level = GameData::_pChapterQuibbysVillage()->_pLevels()[1];
    const_cast<Level&>(level)._offerRVRewardsMultiplier = true;
    ASSERT_NO_FATAL_FAILURE(ToLevelInfo(game));
    ASSERT_TRUE(game.CanTap("LEVEL_PLAY_RV")) << game.driver.Command("state");
}

// The same level lost to the opponent, with the offer to keep playing.
void ToKeepPlaying(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(game.OpenLevel(1));
    game.Play(false, true, kRoundEnded);
    ASSERT_TRUE(game.WaitForPopupButton("KEEPPLAYING_COINS", 8)) << game.driver.Command("state");
}

// The same level lost, keep playing declined, and its results.
void ToLostResults(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(ToKeepPlaying(game));
    game.Tap("KEEPPLAYING_CLOSE", 2);
    ASSERT_NO_FATAL_FAILURE(game.ToResults("ScreenPopupResults"));
    ASSERT_TRUE(game.CanTap("RESULTS_REPLAY")) << game.driver.Command("state");
}

// A round of the same level with undo open, after the opponent's first pair: the undo is offered.
void ToUndo(Spender& game) {
    ControllerPermissions::SetPermission(eFeature::UNDO, true, false);
    ASSERT_NO_FATAL_FAILURE(game.OpenLevel(1));
    ASSERT_TRUE(game.WaitFor("UNDO_BUTTON_GAME", 30)) << game.driver.Command("state");
}

// A round of the same level with the power-up `id` taken along, `held` of them owned; its button is in reach once
// the cards are down.
std::function<void(Spender&)> ToPowerUp(const char* id, int held) {
    return [id, held](Spender& game) {
        for (eFeature feature : {eFeature::POWERUP_FREEZE, eFeature::POWERUP_HAMMER, eFeature::POWERUP_WAND})
            ControllerPermissions::SetPermission(feature, true, false);
        // The freeze lesson, which would take freeze along in place of any other, is behind the player.
        ControllerFtue::CompleteModuleByType(FtueModuleBase::eModuleType::POWERUPFREEZEGAMEPLAY);
        P::SetPowerUpCount(id, held);
        ASSERT_NO_FATAL_FAILURE(game.OpenLevelInfo(1));
        game.Tap(std::string("LEVELINFO_POWERUP_") + id, 0.5);
        game.Tap("LEVEL_PLAY", 4);
        for (int wait = 0; wait < 40 && ControllerRound::_pState() != ControllerRound::eState::WAIT_CLICK; ++wait)
            game.Do("run 0.25");
        ASSERT_TRUE(game.CanTap("POWERUP_BUTTON_GAME")) << game.driver.Command("state");
    };
}

// The online duel's popup, from the home screen.
void ToOnlineDuel(Spender& game) {
    game.Tap("HOME_DUEL", 2);
    game.Tap("ONLINE_CLASSIC", 1.5);
    ASSERT_TRUE(game.WaitForPopupButton("ONLINEGAMEINFO_PLAY", 3)) << game.driver.Command("state");
}

// Nobody else is online: the search seats a computer player and the match starts.
bool MatchStarted(Spender& game) {
    for (int wait = 0; wait < 120; ++wait) {
        if (game.Do("state")->Get("match")->String() == "WAIT_CLICK") return true;
        game.Do("run 0.5");
    }
    return false;
}

// A duel against the computer player, won by taps, and its results.
void ToOnlineResults(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(ToOnlineDuel(game));
    game.Tap("ONLINEGAMEINFO_PLAY", 2);
    ASSERT_TRUE(MatchStarted(game)) << game.driver.Command("state");
    for (int step = 0; step < 3000; ++step) {
        const JsonPtr state = game.Do("state");
        const std::string match = state->Get("match")->String();
        if (match == "WINNER") break;
        if (match == "WAIT_CLICK")
            for (const JsonPtr& symbol : game.List(state, "symbols"))
                if (symbol->Get("shared")->Bool()) {
                    game.Do("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                            std::to_string(symbol->Get("y")->Int()));
                    game.Do("up");
                    break;
                }
        game.Do("run 0.1");
    }
    ASSERT_TRUE(game.WaitForPopupButton("RESULTSONLINE_REPLAY", 20)) << game.driver.Command("state");
}

// After the press: the next match starts and takes the coins that waited for it.
void TheNextMatchTakesThem(Spender& game) {
    const int coins = game.Coins();
    const int pending = P::_pPendingCoinSpendAmount();
    ASSERT_TRUE(MatchStarted(game)) << game.driver.Command("state");
    game.Do("run 1");
    EXPECT_EQ(coins - game.Coins(), pending);
    EXPECT_EQ(P::_pPendingCoinSpendAmount(), 0);
}

// The popup that joins a friend's room by its name, with `room` typed.
std::function<void(Spender&)> ToJoinARoom(const char* room) {
    return [room](Spender& game) {
        game.Tap("HOME_FRIENDS", 2);
        game.Tap("PLAYWITHFRIENDS_PARTY", 1.5);
        game.Tap("PARTYPLAY_JOIN", 1.5);
        ASSERT_TRUE(game.Shows("ScreenPopupMpJoinGame")) << game.driver.Command("state");
        ASSERT_NO_FATAL_FAILURE(game.TypeIntoField(room));
        ASSERT_TRUE(game.CanTap("JOINGAME_JOIN")) << game.driver.Command("state");
    };
}

void ToShop(Spender& game) {
    game.Tap("NAVIGATION_SHOP", 1.5);
    ASSERT_TRUE(game.Shows("ScreenShop")) << game.driver.Command("state");
}

// The purchase popup of an avatar from the shop's catalogue.
void ToShopItem(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(ToShop(game));
    game.Tap("SHOP_TAB_STARSHOP");
    game.Tap("SHOP_STAR_AVATARS", 1.5);
    game.Tap("SHOP_ITEM_AV_PANDA");
    ASSERT_TRUE(game.CanTap("SOFTPURCHASE_BUY")) << game.driver.Command("state");
}

// A chat style bought from the catalogue, and the offer to use it that follows.
void ToTheOfferToUseAChatStyle(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(ToShop(game));
    game.Tap("SHOP_TAB_STARSHOP");
    game.Tap("SHOP_STAR_SOCIAL", 1.5);
    game.Tap("SHOP_SOCIAL_CHAT_STYLE", 1.5);
    game.Tap("SHOP_ITEM_CS_CANDY");
    const int coins = game.Coins();
    game.Tap("SOFTPURCHASE_BUY", 2);
    EXPECT_EQ(coins - game.Coins(), 250);
    ASSERT_TRUE(game.WaitForPopupButton("DIALOGUE_YES", 3)) << game.driver.Command("state");
}

// Today's first deal of an item that the coins buy, its index and its price.
int ItemDeal(int* price = nullptr) {
    for (int deal = 0; deal < ControllerFeaturedShop::NUM_DAILY_DEALS; ++deal) {
        if (deal == ControllerFeaturedShop::RV_DAILY_DEAL_IDX) continue;
        const CollectionItem* item = nullptr;
        const PowerUp* powerUp = nullptr;
        int cost = 0, discount = 0;
        if (ControllerFeaturedShop::GetTodaysDeal(deal, item, powerUp, cost, discount) !=
            ControllerFeaturedShop::eDailyDealType::COLLECTION_ITEM)
            continue;
        if (price) *price = cost;
        return deal;
    }
    return -1;
}

std::string ItemDealButton() {
    return "SHOP_DEAL_" + std::to_string(ItemDeal());
}

int ItemDealPrice() {
    int price = -1;
    ItemDeal(&price);
    return price;
}

// The purchase popup of today's deal of an item.
void ToItemDeal(Spender& game) {
    ASSERT_NO_FATAL_FAILURE(ToShop(game));
    ASSERT_GE(ItemDeal(), 0) << "today has a deal of an item";
    game.Tap(ItemDealButton());
    ASSERT_TRUE(game.CanTap("SOFTPURCHASE_BUY")) << game.driver.Command("state");
}

// After the press: the deal is taken, and its button takes no press.
void TheDealIsTaken(Spender& game) {
    for (int step = 0; step < 4 && game.CanTap("DIALOGUE_NO"); ++step) game.Tap("DIALOGUE_NO", 1);
    game.ClearLandingPopups();
    if (!game.Shows("ScreenShop")) game.Tap("NAVIGATION_SHOP", 1.5);
    ASSERT_TRUE(game.Shows("ScreenShop")) << game.driver.Command("state");
    EXPECT_TRUE(ControllerFeaturedShop::HasPurchasedTodaysDeal(ItemDeal()));
    EXPECT_FALSE(game.CanTap(ItemDealButton())) << game.driver.Command("state");
}

// The shop's page of power-ups and the purchase popup of freeze.
void ToShopPowerUp(Spender& game) {
    for (eFeature feature : {eFeature::POWERUP_FREEZE, eFeature::POWERUP_HAMMER, eFeature::POWERUP_WAND})
        ControllerPermissions::SetPermission(feature, true, false);
    ASSERT_NO_FATAL_FAILURE(ToShop(game));
    game.Tap("SHOP_TAB_STARSHOP");
    game.Tap("SHOP_STAR_POWERUPS", 1.5);
    game.Tap("SHOPPOWERUPBUTTON_FREEZE");
    ASSERT_TRUE(game.WaitForPopupButton("BUYPOWERUP_BUY", 3)) << game.driver.Command("state");
}

void ToMysteryBox(Spender& game) {
    P::_pCoins(10000);
    ASSERT_NO_FATAL_FAILURE(ToShop(game));
    game.Tap("SHOP_MYSTERYBOX");
    ASSERT_TRUE(game.CanTap("MYSTERYBOX_BUY")) << game.driver.Command("state");
}

// The vault, opened from the events screen with two keys held.
void ToVault(Spender& game) {
    P::_pKeys(2);
    game.Do("run 0.5");
    game.ClearLandingPopups();
    if (!game.Shows("ScreenPopupVault")) {
        game.Tap("NAVIGATION_EVENTS", 1.5);
        game.Tap("EVENTS_VAULT", 2);
    }
    ASSERT_TRUE(game.WaitFor("VAULT_CHEST_0", 3)) << game.driver.Command("state");
}

// The redeem-code popup from the settings, with a good code typed.
void ToRedeemCode(Spender& game) {
    game.Tap("SETTINGS", 1);
    game.Tap("SETTINGS_ADVANCED", 1);
    game.Tap("ADVANCED_REDEEM_CODE", 1);
    ASSERT_TRUE(game.Shows("ScreenPopupRedeemCode")) << game.driver.Command("state");
    ASSERT_NO_FATAL_FAILURE(game.TypeIntoField("HELLOQUIBBO"));
    ASSERT_TRUE(game.CanTap("REDEEM_REDEEM")) << game.driver.Command("state");
}

// The same code a second time gives nothing more, and says why.
void TheCodeIsSpent(Spender& game) {
    game.ClearLandingPopups();
    if (!game.Shows("ScreenPopupRedeemCode")) ASSERT_NO_FATAL_FAILURE(ToRedeemCode(game));
    const int coins = game.Coins();
    game.Tap("REDEEM_REDEEM", 2);
    EXPECT_TRUE(game.Shows("ScreenPopupDialogue")) << game.driver.Command("state");
    EXPECT_FALSE(game.Shows("ScreenPopupRewards")) << game.driver.Command("state");
    game.ClearLandingPopups();
    EXPECT_EQ(game.Coins(), coins) << "a code pays once";
}

// After the press: the code's coins arrive as its reward is collected, and the code is spent.
void TheCodePaysOnce(Spender& game) {
    const int coins = game.Coins();
    game.ClearLandingPopups();
    EXPECT_EQ(game.Coins(), coins + 100);
    TheCodeIsSpent(game);
}

const std::vector<SpendCase>& Cases() {
    static const std::vector<SpendCase> cases = {
        // The daily spin: free once a day, then for coins.
        {.name = "DailySpinFree",
         .reach = ToDailySpin,
         .button = "DAILYSPIN_SPIN",
         .itemsGained = {.spinsToday = 1},
         .shows = "ScreenPopupRewards",
         .settle = 10},
        {.name = "DailySpinFreePressedTwiceQuickly",
         .reach = ToDailySpin,
         .button = "DAILYSPIN_SPIN",
         .press = ePress::TWICE_QUICKLY,
         .itemsGained = {.spinsToday = 1},
         .shows = "ScreenPopupRewards",
         .settle = 10},
        {.name = "DailySpinPaidJustAfterTheFreeOne",
         .reach = AfterTheFreeSpin,
         .button = "DAILYSPIN_SPIN",
         .coinsTaken = 300,
         .itemsGained = {.spinsToday = 1},
         .shows = "ScreenPopupRewards",
         .settle = 10},
        {.name = "DailySpinPaidPressedTwiceQuickly",
         .reach = AfterTheFreeSpin,
         .button = "DAILYSPIN_SPIN",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = 300,
         .itemsGained = {.spinsToday = 1},
         .shows = "ScreenPopupRewards",
         .settle = 10},
        {.name = "DailySpinUnaffordable",
         .reach = AfterTheFreeSpin,
         .button = "DAILYSPIN_SPIN",
         .coins = 299,
         .shows = "ScreenPopupOutOfCoins"},
        {.name = "DailySpinOnAnExtraSpin",
         .reach =
             [](Spender& game) {
                 ASSERT_NO_FATAL_FAILURE(AfterTheFreeSpin(game));
                 P::_pDailySpinExtraSpins(1);
                 game.Do("run 0.5");
             },
         .button = "DAILYSPIN_SPIN",
         .coins = 0,
         .itemsGained = {.extraSpins = -1, .spinsToday = 1},
         .shows = "ScreenPopupRewards",
         .settle = 10},
        {.name = "DailySpinFreeAgainAtMidnightWithTheScreenOpen",
         .reach =
             [](Spender& game) {
                 ASSERT_NO_FATAL_FAILURE(AfterTheFreeSpin(game));
                 game.Do("clock 2027-03-02T00:00:05Z");
                 game.Do("run 1");
                 EXPECT_FALSE(game.ShowsText("300")) << game.driver.Command("state");
                 EXPECT_EQ(P::_pDailySpinCount(), 0) << "yesterday's spins count no more";
             },
         .button = "DAILYSPIN_SPIN",
         .coins = 0,
         // The new day's first spin.
         .itemsGained = {.spinsToday = 1},
         .shows = "ScreenPopupRewards",
         .settle = 10},
        {.name = "DailySpinPaidAsTheScreenLeaves",
         .reach = AfterTheFreeSpin,
         .button = "DAILYSPIN_SPIN",
         .press = ePress::AS_IT_LEAVES,
         .other = "BACK",
         .hides = "ScreenDailySpin"},
        {.name = "DailySpinForAVideo",
         .reach = AfterTheFreeSpin,
         .button = "DAILYSPIN_AD",
         .itemsGained = {.spinsToday = 1},
         .shows = "ScreenPopupRewards",
         .settle = 16},
        {.name = "DailySpinPaidAndKilledAsItTurns",
         .reach = AfterTheFreeSpin,
         .button = "DAILYSPIN_SPIN",
         .press = ePress::KILLED_AFTER,
         .coinsTaken = 300,
         .itemsGained = {.spinsToday = 1}},

        // The start of a round for two on one device, and its Play Again.
        {.name = "LocalMatchStartPaid",
         .reach = ToLocalSetUp,
         .button = "SETUP_CONTINUE_LOCAL",
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame",
         .settle = 5},
        {.name = "LocalMatchStartPressedTwiceQuickly",
         .reach = ToLocalSetUp,
         .button = "SETUP_CONTINUE_LOCAL",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame",
         .settle = 5},
        {.name = "LocalMatchStartUnaffordable",
         .reach = ToLocalSetUp,
         .button = "SETUP_CONTINUE_LOCAL",
         .coins = kOneShort,
         .shows = "ScreenPopupOutOfCoins"},
        {.name = "LocalPlayAgainPaid",
         .reach = ToLocalResults,
         .button = "RESULTS2P_REPLAY_1",
         .coinsTaken = 100,
         .shows = "ScreenGame",
         .hides = "ScreenPopupResultsLocal2Player",
         .then = PlayAgainCostsOnceMore("RESULTS2P_REPLAY_1")},
        {.name = "LocalPlayAgainPressedTwiceQuickly",
         .reach = ToLocalResults,
         .button = "RESULTS2P_REPLAY_1",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = 100,
         .shows = "ScreenGame",
         .then = PlayAgainCostsOnceMore("RESULTS2P_REPLAY_2")},
        {.name = "LocalPlayAgainPressedByBothPlayers",
         .reach = ToLocalResults,
         .button = "RESULTS2P_REPLAY_1",
         .press = ePress::BOTH_PLAYERS,
         .other = "RESULTS2P_REPLAY_2",
         .coinsTaken = 100,
         .shows = "ScreenGame",
         .then = PlayAgainCostsOnceMore("RESULTS2P_REPLAY_1")},
        {.name = "LocalPlayAgainAsTheResultsLeave",
         .reach = ToLocalResults,
         .button = "RESULTS2P_REPLAY_1",
         .press = ePress::AS_IT_LEAVES,
         .other = "RESULTS2P_EXIT",
         .shows = "ScreenGameSetup",
         .then =
             [](Spender& game) {
                 // The ignored press waits for nothing: the next match and its Play Again cost their own prices.
                 const int coins = game.Coins();
                 ASSERT_TRUE(game.WaitFor("SETUP_CONTINUE_LOCAL", 5)) << game.driver.Command("state");
                 game.Tap("SETUP_CONTINUE_LOCAL", 5);
                 EXPECT_EQ(coins - game.Coins(), 100);
                 PlayAgainCostsOnceMore("RESULTS2P_REPLAY_2")(game);
             }},
        {.name = "LocalPlayAgainKilledAsTheRoundStarts",
         .reach = ToLocalResults,
         .button = "RESULTS2P_REPLAY_1",
         .press = ePress::KILLED_AFTER,
         .coinsTaken = 100},
        {.name = "LocalPlayAgainUnaffordable",
         .reach = ToLocalResults,
         .button = "RESULTS2P_REPLAY_1",
         .coins = 99,
         .shows = "ScreenPopupOutOfCoins"},

        // A level's play button, and its play for a video.
        {.name = "LevelPlayPaid",
         .reach = ToLevelInfo,
         .button = "LEVEL_PLAY",
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame",
         .hides = "ScreenPopupLevelInfo"},
        {.name = "LevelPlayPressedTwiceQuickly",
         .reach = ToLevelInfo,
         .button = "LEVEL_PLAY",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame"},
        {.name = "LevelPlayUnaffordable",
         .reach = ToLevelInfo,
         .button = "LEVEL_PLAY",
         .coins = kOneShort,
         .shows = "ScreenPopupOutOfCoins"},
        {.name = "LevelPlayFreeWithTheFullGame",
         .reach =
             [](Spender& game) {
                 P::UnlockFullGame();
                 ToLevelInfo(game);
             },
         .button = "LEVEL_PLAY",
         .coins = 0,
         .shows = "ScreenGame"},

        {.name = "LevelPlayForAVideo",
         .reach = ToLevelInfoWithAVideoPlay,
         .button = "LEVEL_PLAY_RV",
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame",
         .settle = 9},
        {.name = "LevelPlayForAVideoPressedTwiceQuickly",
         .reach = ToLevelInfoWithAVideoPlay,
         .button = "LEVEL_PLAY_RV",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame",
         .settle = 9},

        // Play again after a lost level.
        {.name = "ReplayPaid",
         .reach = ToLostResults,
         .button = "RESULTS_REPLAY",
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame",
         .hides = "ScreenPopupResults"},
        {.name = "ReplayPressedTwiceQuickly",
         .reach = ToLostResults,
         .button = "RESULTS_REPLAY",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame"},
        {.name = "ReplayAsTheResultsLeave",
         .reach = ToLostResults,
         .button = "RESULTS_REPLAY",
         .press = ePress::AS_IT_LEAVES,
         .other = "RESULTS_CLOSE",
         .shows = "ScreenMap",
         .settle = 5},
        {.name = "ReplayUnaffordable",
         .reach = ToLostResults,
         .button = "RESULTS_REPLAY",
         .coins = kOneShort,
         .shows = "ScreenPopupOutOfCoins"},

        // Keep playing a lost level for coins.
        {.name = "KeepPlayingForCoins",
         .reach = ToKeepPlaying,
         .button = "KEEPPLAYING_COINS",
         .coinsTaken = kItsPrice,
         .hides = "ScreenPopupKeepPlaying"},
        {.name = "KeepPlayingPressedTwiceQuickly",
         .reach = ToKeepPlaying,
         .button = "KEEPPLAYING_COINS",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .hides = "ScreenPopupKeepPlaying"},
        {.name = "KeepPlayingAsItLeaves",
         .reach = ToKeepPlaying,
         .button = "KEEPPLAYING_COINS",
         .press = ePress::AS_IT_LEAVES,
         .other = "KEEPPLAYING_CLOSE",
         .hides = "ScreenPopupKeepPlaying"},
        {.name = "KeepPlayingForAVideo",
         .reach = ToKeepPlaying,
         .button = "KEEPPLAYING_WATCH",
         .settle = 8,
         .then =
             [](Spender& game) {
                 // The video's pairs are taken back from the opponent, and nothing is charged for them.
                 const int coins = game.Coins();
                 if (game.CanTap("KEEPPLAYING_PLAY")) game.Tap("KEEPPLAYING_PLAY", 2);
                 EXPECT_FALSE(game.Shows("ScreenPopupKeepPlaying")) << game.driver.Command("state");
                 EXPECT_EQ(game.Coins(), coins);
             }},
        {.name = "KeepPlayingUnaffordable",
         .reach = ToKeepPlaying,
         .button = "KEEPPLAYING_COINS",
         .coins = kOneShort,
         .shows = "ScreenPopupOutOfCoins"},

        // Undo the opponent's pair: three times free, then for coins.
        {.name = "UndoFree",
         .reach = ToUndo,
         .button = "UNDO_BUTTON_GAME",
         .itemsGained = {.undos = 1},
         .shows = "ScreenGame"},
        {.name = "UndoPaidAfterTheFreeOnes",
         .reach =
             [](Spender& game) {
                 P::_pUndoUseCount(3);
                 ToUndo(game);
             },
         .button = "UNDO_BUTTON_GAME",
         .coinsTaken = kItsPrice,
         .itemsGained = {.undos = 1},
         .shows = "ScreenGame"},
        // The power-up taken into a round: one held is used; with none held one is bought for coins and used.
        {.name = "PowerUpFreezeHeld",
         .reach = ToPowerUp("FREEZE", 2),
         .button = "POWERUP_BUTTON_GAME",
         .itemsGained = {.powerUps = -1},
         .shows = "ScreenGame"},
        {.name = "PowerUpHammerHeld",
         .reach = ToPowerUp("HAMMER", 2),
         .button = "POWERUP_BUTTON_GAME",
         .itemsGained = {.powerUps = -1},
         .shows = "ScreenGame",
         .settle = 1},
        {.name = "PowerUpWandHeld",
         .reach = ToPowerUp("WAND", 2),
         .button = "POWERUP_BUTTON_GAME",
         .itemsGained = {.powerUps = -1},
         .shows = "ScreenGame",
         .settle = 1},
        {.name = "PowerUpFreezeHeldPressedTwiceQuickly",
         .reach = ToPowerUp("FREEZE", 2),
         .button = "POWERUP_BUTTON_GAME",
         .press = ePress::TWICE_QUICKLY,
         .itemsGained = {.powerUps = -1},
         .shows = "ScreenGame"},
        {.name = "PowerUpFreezeBoughtInTheRound",
         .reach = ToPowerUp("FREEZE", 0),
         .button = "POWERUP_BUTTON_GAME",
         .price = FreezePrice,
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame"},
        {.name = "PowerUpFreezeBoughtPressedTwiceQuickly",
         .reach = ToPowerUp("FREEZE", 0),
         .button = "POWERUP_BUTTON_GAME",
         .price = FreezePrice,
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .shows = "ScreenGame"},
        {.name = "PowerUpFreezeUnaffordable",
         .reach = ToPowerUp("FREEZE", 0),
         .button = "POWERUP_BUTTON_GAME",
         .price = FreezePrice,
         .coins = kOneShort,
         .shows = "ScreenGame"},

        // The online duel, whose cost waits for its match to start, and its Play Again.
        {.name = "OnlineDuelPlay",
         .reach = ToOnlineDuel,
         .button = "ONLINEGAMEINFO_PLAY",
         .itemsGained = {.pending = kItsPrice},
         .then = TheNextMatchTakesThem},
        {.name = "OnlineDuelPlayPressedTwiceQuickly",
         .reach = ToOnlineDuel,
         .button = "ONLINEGAMEINFO_PLAY",
         .press = ePress::TWICE_QUICKLY,
         .itemsGained = {.pending = kItsPrice},
         .then = TheNextMatchTakesThem},
        {.name = "OnlineDuelUnaffordable",
         .reach = ToOnlineDuel,
         .button = "ONLINEGAMEINFO_PLAY",
         .coins = kOneShort,
         .shows = "ScreenPopupOutOfCoins"},
        {.name = "OnlinePlayAgain",
         .reach = ToOnlineResults,
         .button = "RESULTSONLINE_REPLAY",
         .itemsGained = {.pending = kItsPrice},
         .then = TheNextMatchTakesThem},
        {.name = "OnlinePlayAgainPressedTwiceQuickly",
         .reach = ToOnlineResults,
         .button = "RESULTSONLINE_REPLAY",
         .press = ePress::TWICE_QUICKLY,
         .itemsGained = {.pending = kItsPrice},
         .then = TheNextMatchTakesThem},
        {.name = "OnlinePlayAgainAsTheResultsLeave",
         .reach = ToOnlineResults,
         .button = "RESULTSONLINE_REPLAY",
         .press = ePress::AS_IT_LEAVES,
         .other = "RESULTSONLINE_CONTINUE",
         .shows = "ScreenOnline"},
        {.name = "OnlinePlayAgainUnaffordable",
         .reach = ToOnlineResults,
         .button = "RESULTSONLINE_REPLAY",
         .coins = kOneShort,
         .shows = "ScreenPopupOutOfCoins"},

        {.name = "OnlineDuelPlayAsItsPopupLeaves",
         .reach = ToOnlineDuel,
         .button = "ONLINEGAMEINFO_PLAY",
         .press = ePress::AS_IT_LEAVES,
         .other = "ONLINEGAMEINFO_CLOSE",
         .hides = "ScreenPopupOnlineGameInfo"},
        {.name = "OnlineDuelKilledWhileTheSearchRuns",
         .reach = ToOnlineDuel,
         .button = "ONLINEGAMEINFO_PLAY",
         .press = ePress::KILLED_AFTER},

        // Joining a friend's room by its name: its cost, too, waits for the match.
        {.name = "JoinARoomWithAMistypedName",
         .reach = ToJoinARoom("?"),
         .button = "JOINGAME_JOIN",
         .shows = "ScreenPopupDialogue"},
        {.name = "JoinARoomWithAMistypedNamePressedTwiceQuickly",
         .reach = ToJoinARoom("?"),
         .button = "JOINGAME_JOIN",
         .press = ePress::TWICE_QUICKLY,
         .shows = "ScreenPopupDialogue"},
        {.name = "JoinARoomUnaffordable",
         .reach = ToJoinARoom("ABCD"),
         .button = "JOINGAME_JOIN",
         .coins = kOneShort,
         .shows = "ScreenPopupOutOfCoins"},

        // An item from the shop's catalogue, and the mystery box.
        {.name = "ShopItemPaid",
         .reach = ToShopItem,
         .button = "SOFTPURCHASE_BUY",
         .coinsTaken = 500,
         .hides = "ScreenPopupSoftPurchaseConfirm"},
        {.name = "ShopItemPressedTwiceQuickly",
         .reach = ToShopItem,
         .button = "SOFTPURCHASE_BUY",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = 500,
         .hides = "ScreenPopupSoftPurchaseConfirm"},
        {.name = "ShopItemAsItsPopupLeaves",
         .reach = ToShopItem,
         .button = "SOFTPURCHASE_BUY",
         .press = ePress::AS_IT_LEAVES,
         .other = "SOFTPURCHASE_CLOSE",
         .hides = "ScreenPopupSoftPurchaseConfirm"},
        {.name = "ShopItemUnaffordable",
         .reach =
             [](Spender& game) {
                 P::_pCoins(499);
                 ASSERT_NO_FATAL_FAILURE(ToShop(game));
                 game.Tap("SHOP_TAB_STARSHOP");
                 game.Tap("SHOP_STAR_AVATARS", 1.5);
             },
         .button = "SHOP_ITEM_AV_PANDA",
         .shows = "ScreenPopupDialogue",
         .hides = "ScreenPopupSoftPurchaseConfirm"},
        {.name = "ShopChatStyleUsedAtOnce",
         .reach = ToTheOfferToUseAChatStyle,
         .button = "DIALOGUE_YES",
         .shows = "ScreenCollections",
         .then =
             [](Spender& game) {
                 // The collections open on the chat styles with the new one marked, and it is worn from there.
                 EXPECT_EQ(game.Stored("PP_PLAYERCHATSTYLE"), "CS_CLASSIC");
                 ASSERT_TRUE(game.CanTap("COLLECTION_ITEM_CS_CANDY")) << game.driver.Command("state");
                 game.Tap("COLLECTION_ITEM_CS_CANDY");
                 EXPECT_EQ(game.Stored("PP_PLAYERCHATSTYLE"), "CS_CANDY");
             }},
        {.name = "DailyDealPaid",
         .reach = ToItemDeal,
         .button = "SOFTPURCHASE_BUY",
         .price = ItemDealPrice,
         .coinsTaken = kItsPrice,
         .then = TheDealIsTaken},
        {.name = "DailyDealPressedTwiceQuickly",
         .reach = ToItemDeal,
         .button = "SOFTPURCHASE_BUY",
         .price = ItemDealPrice,
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .then = TheDealIsTaken},
        {.name = "DailyDealKilledAfterThePurchase",
         .reach = ToItemDeal,
         .button = "SOFTPURCHASE_BUY",
         .price = ItemDealPrice,
         .press = ePress::KILLED_AFTER,
         .coinsTaken = kItsPrice,
         .then = TheDealIsTaken},
        {.name = "MysteryBoxPaid",
         .reach = ToMysteryBox,
         .button = "MYSTERYBOX_BUY",
         .coinsTaken = 3000,
         .shows = "ScreenPopupRewards"},
        {.name = "MysteryBoxPressedTwiceQuickly",
         .reach = ToMysteryBox,
         .button = "MYSTERYBOX_BUY",
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = 3000,
         .shows = "ScreenPopupRewards"},
        {.name = "MysteryBoxUnaffordable",
         .reach =
             [](Spender& game) {
                 P::_pCoins(2999);
                 ToShop(game);
             },
         .button = "SHOP_MYSTERYBOX",
         .shows = "ScreenPopupDialogue",
         .hides = "ScreenPopupMysteryBoxPurchaseConfirm"},
        {.name = "MysteryBoxKilledAsItOpens",
         .reach = ToMysteryBox,
         .button = "MYSTERYBOX_BUY",
         .press = ePress::KILLED_AFTER,
         .coinsTaken = 3000,
         .then =
             [](Spender& game) { EXPECT_EQ(game.Stored("RM_CACHEDREWARDS"), "") << "the box's contents are kept"; }},

        {.name = "ShopPowerUpBought",
         .reach = ToShopPowerUp,
         .button = "BUYPOWERUP_BUY",
         .price = [] { return ScreenPopupPurchasePowerUp::_pInstance()->_pCost(); },
         .coinsTaken = kItsPrice,
         .itemsGained = {.powerUps = 1},
         .hides = "ScreenPopupPurchasePowerUp"},
        {.name = "ShopPowerUpPressedTwiceQuickly",
         .reach = ToShopPowerUp,
         .button = "BUYPOWERUP_BUY",
         .price = [] { return ScreenPopupPurchasePowerUp::_pInstance()->_pCost(); },
         .press = ePress::TWICE_QUICKLY,
         .coinsTaken = kItsPrice,
         .itemsGained = {.powerUps = 1},
         .hides = "ScreenPopupPurchasePowerUp"},
        {.name = "ShopPowerUpUnaffordable",
         .reach = ToShopPowerUp,
         .button = "BUYPOWERUP_BUY",
         .price = [] { return ScreenPopupPurchasePowerUp::_pInstance()->_pCost(); },
         .coins = kOneShort,
         .shows = "ScreenPopupDialogue"},

        // The vault's chests, a key each.
        {.name = "VaultChestForAKey",
         .reach = ToVault,
         .button = "VAULT_CHEST_0",
         .itemsGained = {.keys = -1},
         .shows = "ScreenPopupRewards"},
        {.name = "VaultChestPressedTwiceQuickly",
         .reach = ToVault,
         .button = "VAULT_CHEST_0",
         .press = ePress::TWICE_QUICKLY,
         .itemsGained = {.keys = -1},
         .shows = "ScreenPopupRewards"},
        {.name = "VaultTwoChestsInTwoFrames",
         .reach = ToVault,
         .button = "VAULT_CHEST_0",
         .press = ePress::BOTH_PLAYERS,
         .other = "VAULT_CHEST_1",
         .itemsGained = {.keys = -1},
         .shows = "ScreenPopupRewards"},
        {.name = "VaultChestKilledAsItOpens",
         .reach = ToVault,
         .button = "VAULT_CHEST_0",
         .press = ePress::KILLED_AFTER,
         .itemsGained = {.keys = -1}},
        {.name = "VaultChestWithoutAKey",
         .reach =
             [](Spender& game) {
                 ASSERT_NO_FATAL_FAILURE(ToVault(game));
                 P::_pKeys(0);
                 game.Do("run 0.5");
             },
         .button = "VAULT_CHEST_0",
         .shows = "ScreenPopupDialogue",
         .hides = "ScreenPopupRewards"},

        // A redeem code: free, and good once.
        {.name = "RedeemCode",
         .reach = ToRedeemCode,
         .button = "REDEEM_REDEEM",
         .shows = "ScreenPopupRewards",
         .then = TheCodePaysOnce},
        {.name = "RedeemCodePressedTwiceQuickly",
         .reach = ToRedeemCode,
         .button = "REDEEM_REDEEM",
         .press = ePress::TWICE_QUICKLY,
         .shows = "ScreenPopupRewards",
         .then = TheCodePaysOnce},
        {.name = "RedeemCodeKilledAsItsRewardShows",
         .reach = ToRedeemCode,
         .button = "REDEEM_REDEEM",
         .press = ePress::KILLED_AFTER,
         .then =
             [](Spender& game) {
                 // The code's reward outlives the kill, waiting to be revealed, and the code stays spent.
                 EXPECT_NE(game.Stored("RM_CACHEDREWARDS"), "");
                 TheCodeIsSpent(game);
             }},

        {.name = "UndoPaidUnaffordable",
         .reach =
             [](Spender& game) {
                 // No coins left once the round has started: the opponent's pair offers no undo.
                 ControllerPermissions::SetPermission(eFeature::UNDO, true, false);
                 P::_pUndoUseCount(3);
                 ASSERT_NO_FATAL_FAILURE(game.OpenLevel(1));
                 P::_pCoins(0);
                 for (int wait = 0; wait < 120 && ControllerRound::_pPlayer2Matches() == 0; ++wait) game.Do("run 0.25");
                 ASSERT_GT(ControllerRound::_pPlayer2Matches(), 0) << game.driver.Command("state");
             },
         .button = "UNDO_BUTTON_GAME",
         .reachable = false},
        {.name = "UndoPressedTwiceQuickly",
         .reach = ToUndo,
         .button = "UNDO_BUTTON_GAME",
         .press = ePress::TWICE_QUICKLY,
         .itemsGained = {.undos = 1},
         .shows = "ScreenGame"},
    };
    return cases;
}

// The coins and items before the press, kept on the disk for the launch after a kill.
struct Before {
    int coins = 0;
    Items items;
    int price = 0;
};

void Keep(const TempFolder& folder, const Before& before) {
    FILE* file = std::fopen((folder.Path() / "before.txt").c_str(), "w");
    std::fprintf(file, "%d %d %d %d %d %d %d %d", before.coins, before.items.extraSpins, before.items.keys,
                 before.items.spinsToday, before.items.undos, before.items.powerUps, before.items.pending,
                 before.price);
    std::fclose(file);
}

Before Kept(const TempFolder& folder) {
    Before before;
    FILE* file = std::fopen((folder.Path() / "before.txt").c_str(), "r");
    if (!file) return before;
    if (std::fscanf(file, "%d %d %d %d %d %d %d %d", &before.coins, &before.items.extraSpins, &before.items.keys,
                    &before.items.spinsToday, &before.items.undos, &before.items.powerUps, &before.items.pending,
                    &before.price) != 8)
        ADD_FAILURE() << "the coins before the press were not kept";
    std::fclose(file);
    return before;
}

void Press(Spender& game, const SpendCase& spend) {
    switch (spend.press) {
        case ePress::ONCE:
        case ePress::KILLED_AFTER: game.TapNow(spend.button); break;
        case ePress::TWICE_QUICKLY:
            game.TapNow(spend.button);
            game.TapIfThere(spend.button);
            break;
        case ePress::BOTH_PLAYERS:
            game.TapNow(spend.button);
            game.TapIfThere(spend.other);
            break;
        case ePress::AS_IT_LEAVES:
            game.TapNow(spend.other);
            game.TapIfThere(spend.button);
            break;
    }
}

// What the press cost and gave, and what shows; with QUIBBO_SHOTS set, a picture of it in that folder.
void CheckAfter(Spender& game, const SpendCase& spend, const Before& before) {
    if (const char* shots = std::getenv("QUIBBO_SHOTS"))
        game.Do("shot " + std::string(shots) + "/" + spend.name + ".png");
    EXPECT_EQ(before.coins - game.Coins(), spend.coinsTaken == kItsPrice ? before.price : spend.coinsTaken)
        << "coins taken";
    const Items after = Held();
    EXPECT_EQ(after.extraSpins - before.items.extraSpins, spend.itemsGained.extraSpins) << "extra spins";
    EXPECT_EQ(after.keys - before.items.keys, spend.itemsGained.keys) << "keys";
    EXPECT_EQ(after.spinsToday - before.items.spinsToday, spend.itemsGained.spinsToday) << "spins today";
    EXPECT_EQ(after.undos - before.items.undos, spend.itemsGained.undos) << "undos used";
    EXPECT_EQ(after.powerUps - before.items.powerUps, spend.itemsGained.powerUps) << "power-ups";
    EXPECT_EQ(after.pending, spend.itemsGained.pending == kItsPrice ? before.price : spend.itemsGained.pending)
        << "coins waiting for a match";
    if (*spend.shows) EXPECT_TRUE(game.Shows(spend.shows)) << game.driver.Command("state");
    if (*spend.hides) EXPECT_FALSE(game.Shows(spend.hides)) << game.driver.Command("state");
    if (spend.then) spend.then(game);
    EXPECT_EQ(game.Do("state")->Get("errors")->Count(), 0u) << game.driver.Command("state");
}

class Spends : public ::testing::TestWithParam<SpendCase> {};

TEST_P(Spends, CostWhatTheyShouldAndShowIt) {
    const SpendCase& spend = GetParam();
    TempFolder folder;
    const bool played = InOwnProcess([&] {
        Spender game(folder);
        ASSERT_TRUE(game.driver.Ready()) << game.driver.Error();
        game.SetUp();
        game.ClearLandingPopups();
        ASSERT_NO_FATAL_FAILURE(spend.reach(game));
        const int price = spend.price ? spend.price() : PriceOn(spend.button);
        if (spend.coins != -1) {
            P::_pCoins(spend.coins == kOneShort ? price - 1 : spend.coins);
            game.Do("run 0.5");
        }
        if (spend.coinsTaken == kItsPrice) {
            ASSERT_GT(price, 0) << spend.button << " shows a price";
            EXPECT_TRUE(game.ShowsText(std::to_string(price))) << game.driver.Command("state");
        }
        if (const char* shots = std::getenv("QUIBBO_SHOTS"))
            game.Do("shot " + std::string(shots) + "/" + spend.name + "-before.png");
        const Before before{.coins = game.Coins(), .items = Held(), .price = price};
        if (!spend.reachable) {
            EXPECT_FALSE(game.CanTap(spend.button)) << game.driver.Command("state");
            CheckAfter(game, spend, before);
            return;
        }
        Press(game, spend);
        if (spend.press == ePress::KILLED_AFTER) {
            // The process ends here, as a kill ends it: what was saved is all the next launch finds.
            Keep(folder, before);
            game.Do("run 1");
            return;
        }
        game.Do("run " + std::to_string(spend.settle));
        CheckAfter(game, spend, before);
    });
    EXPECT_TRUE(played) << "the press";
    if (spend.press != ePress::KILLED_AFTER) return;
    const bool restarted = InOwnProcess([&] {
        Spender game(folder);
        ASSERT_TRUE(game.driver.Ready()) << game.driver.Error();
        game.Do("run 3");
        CheckAfter(game, spend, Kept(folder));
    });
    EXPECT_TRUE(restarted) << "the launch after the kill";
}

INSTANTIATE_TEST_SUITE_P(EveryState, Spends, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SpendCase>& info) { return info.param.name; });

}  // namespace

namespace {

TEST(SpendPlaces, EveryCoinButtonNamesAPlaceThatItsSpendIsReportedUnder) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        Spender game(folder);
        ASSERT_TRUE(game.driver.Ready()) << game.driver.Error();
        game.SetUp();
        // Every screen is built, shown or not, so that every coin button is there to be read.
        ScreenFacade::Instance()->Screens();
        int coinButtons = 0;
        for (const ProjectButton* button : ProjectButton::AllButtons()) {
            if (!button->_pRequiresCoins()) continue;
            ++coinButtons;
            EXPECT_TRUE(EnumParse<eSpendCoinsPlacement>(button->_coinsPlacement))
                << button->_pID() << ": " << button->_coinsPlacement;
        }
        EXPECT_GE(coinButtons, 8) << "the screens' coin buttons are all built";
    }));
}

}  // namespace

namespace {

TEST(UndoLesson, StartsAtTheOpponentsPairThatOffersTheFirstFreeUndoAndTheUndoIsFree) {
    TempFolder folder;
    std::vector<ControllerFtue::ModuleFactory> lessons;
    for (ControllerFtue::ModuleFactory& lesson : ControllerFtue::DefaultModuleFactories())
        if (lesson()->_pModuleType() == FtueModuleBase::eModuleType::UNDOGAMEPLAY) lessons.push_back(lesson);
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_TRUE(InOwnProcess([&] {
        Spender game(folder, std::move(lessons));
        ASSERT_TRUE(game.driver.Ready()) << game.driver.Error();
        game.SetUp();
        game.ClearLandingPopups();
        ControllerPermissions::SetPermission(eFeature::UNDO, true, false);
        ASSERT_NO_FATAL_FAILURE(game.OpenLevel(1));
        for (int wait = 0; wait < 120 && !game.Shows("ScreenPopupFtue"); ++wait) game.Do("run 0.25");
        ASSERT_TRUE(game.Shows("ScreenPopupFtue")) << "the undo lesson starts " << game.driver.Command("state");
        EXPECT_TRUE(game.ShowsText("Free")) << game.driver.Command("state");
        for (int page = 0; page < 4 && game.CanTap("FTUE_CLOSE"); ++page) game.Tap("FTUE_CLOSE", 1);
        const int coins = game.Coins();
        ASSERT_TRUE(game.CanTap("UNDO_BUTTON_GAME")) << game.driver.Command("state");
        game.Tap("UNDO_BUTTON_GAME", 2);
        EXPECT_EQ(P::_pUndoUseCount(), 1);
        EXPECT_EQ(game.Coins(), coins);
        EXPECT_TRUE(ControllerFtue::IsModuleComplete(FtueModuleBase::eModuleType::UNDOGAMEPLAY));
    }));
}

}  // namespace
