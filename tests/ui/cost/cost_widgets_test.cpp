// The price label's colour as the balance moves, the cost on a button and its word for free, the tick box, and
// the vault chest's delayed opening.
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "services/localisation/localisation_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "ui/cost/coin_cost.h"
#include "ui/cost/coins_on_button.h"
#include "ui/cost/tick_box.h"
#include "ui/cost/vault_chest.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the game's balance: the hooks let the widgets ask about coins and listen to
// coinsChanged, both kept here.
class CostWidgets : public FramesTest {
protected:
    void SetUp() override {
        PlayerPrefsFacade::AttachStore(&store);
        LocalisationFacade::Instance().Initialise(Json::Parse(R"({"localisation": {
            "Languages": {"list": "EN-GB"}, "Shop": {"Free": {"EN-GB": "Free"}}}})"));
        // The second lambda spells out its reference return type. Without it the event would be
        // returned by value, and listeners would not subscribe to the one that SetCoins raises.
        CoinCost::SetHooks({.canAfford = [this](int cost) { return coins >= cost; },
                            .coinsChanged = [this]() -> Event<int>& { return coinsChanged; }});
    }
    // The hooks capture this fixture and go first. The store is detached last, so it is still
    // there while the base class tears down.
    void TearDown() override {
        CoinCost::SetHooks({});
        FramesTest::TearDown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    // The balance changes before the event is raised, so a listener that asks canAfford gets the
    // new answer.
    void SetCoins(int value) {
        coins = value;
        coinsChanged.Raise(value);
    }
    SettingsStore store;
    int coins = 500;
    Event<int> coinsChanged;
    SceneObject& object = SceneObject::Create("Widget");
};

TEST_F(CostWidgets, APriceTurnsToTheCantAffordColourAsTheBalanceFallsBelowIt) {
    auto& label = object.AddChild("Amount").AddComponent<Label>("");
    auto& cost = object.AddComponent<CoinCost>();
    cost._txtCost = &label;
    cost._txtCost2 = &label;
    cost._colorCanAfford = Color::White();
    cost._colorCantAfford = Color(1, 0, 0, 1);
    Frames(1);
    cost.SetCost(500);
    EXPECT_EQ(label.Text(), "500");
    EXPECT_EQ(label.GetColor(), Color::White()) << "a price equal to the balance can be paid";
    // One coin short of 500 is enough to change the colour, without another call to SetCost.
    SetCoins(499);
    EXPECT_EQ(label.GetColor(), Color(1, 0, 0, 1));
    SetCoins(600);
    EXPECT_EQ(label.GetColor(), Color::White());
    // Hidden, it no longer listens; shown again, it catches up.
    object.SetActive(false);
    SetCoins(10);
    object.SetActive(true);
    // The label was last white, at 600, so red shows that the balance of 10 was picked up.
    EXPECT_EQ(label.GetColor(), Color(1, 0, 0, 1));
}

TEST_F(CostWidgets, ButtonCostsTickBoxesAndTheVaultChest) {
    auto& onButton = object.AddComponent<CoinsOnButton>();
    // The cost used until one is set, read here before there is a label.
    EXPECT_EQ(onButton._pCoinCost(), 350);
    auto& text = object.AddChild("Cost").AddComponent<Label>("");
    onButton._txtCost = &text;
    onButton.SetCoinCost(0);
    // A cost of 0 shows the localised word from the table loaded in SetUp, not a number.
    EXPECT_EQ(text.Text(), "Free");
    onButton.SetCoinCost(120);
    EXPECT_EQ(text.Text(), "120");
    EXPECT_EQ(onButton._pCoinCost(), 120);

    auto& tickBox = object.AddComponent<TickBox>();
    tickBox._tick = &object.AddChild("Tick");
    EXPECT_TRUE(tickBox._pIsTicked());
    tickBox.Toggle();
    EXPECT_FALSE(tickBox._pIsTicked());
    tickBox.Toggle();
    EXPECT_TRUE(tickBox._pIsTicked());

    auto& chest = object.AddComponent<VaultChest>();
    chest._goClosed = &object.AddChild("Closed");
    chest._goOpen = &object.AddChild("Open");
    chest._button = &object.AddChild("Press").AddComponent<Button>();
    Frames(1);
    chest.Open(0.5f);
    // Closing takes effect at once but does not cancel the opening already on its way, which still
    // happens after its 0.5 seconds.
    chest.SetClosed();
    EXPECT_TRUE(chest._goClosed->IsActiveSelf());
    EXPECT_TRUE(chest._button->Interactable());
    RunSeconds(0.6);
    EXPECT_FALSE(chest._goClosed->IsActiveSelf());
    EXPECT_TRUE(chest._goOpen->IsActiveSelf());
    // An open chest can't be pressed again.
    EXPECT_FALSE(chest._button->Interactable());
}

}  // namespace
