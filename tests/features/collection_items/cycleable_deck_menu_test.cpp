// The deck picker: the owned decks, then a random deck when there are two or more, then the opponent's deck when
// asked; the choice read and written by its id.
#include "features/collections/cycleable_deck_menu.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/profile_fixture.h"
#include "features/collections/collection_item_button_kinds.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

// Four decks are published as content, none of them marked owned. A test picks its decks with Own
// and then configures the menu, so the options follow the decks owned by then.
class DeckMenuTest : public ProfileSceneTest {
protected:
    DeckMenuTest() {
        ControllerPlayerProfile::StaticInit();
        for (const char* id : {"DECK_A", "DECK_B", "DECK_C", "DECK_D"}) {
            CollectableDeck deck;
            deck._id = id;
            data->_collections._deckData._items.push_back(deck);
        }
        data->_collections._deckData._defaultItem = "DECK_A";
        data->_collections.OnLoaded();
        GameData::Publish(data);
        // No page builds the menu here, so the label it writes its value to is attached by hand
        // before OnRegisterScreen runs.
        menu._txtValue = &object.AddComponent<Label>("");
        Frames(1);
        menu.OnRegisterScreen();
    }
    void TearDown() override {
        ProfileSceneTest::TearDown();
        GameData::Publish(nullptr);
    }
    // Takes positions in the deck list, not ids: 0 is DECK_A and 3 is DECK_D.
    void Own(std::initializer_list<int> decks) {
        for (int index : decks)
            CollectionItemSaveData_Extensions::SetOwned(data->_collections._deckData._items[index], true, false);
    }
    // These members are initialised in this order before the constructor's body runs, so object
    // must stand above menu, which is added to it.
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    SceneObject& object = SceneObject::Create("Decks");
    CycleableDeckMenu& menu = object.AddComponent<CycleableDeckMenu>();
};

TEST_F(DeckMenuTest, ThreeOwnedDecksComeWithARandomAndTheOpponentsOption) {
    // DECK_B is left out. The options are then DECK_A, DECK_C and DECK_D at 0 to 2, the random
    // deck at 3 and the opponent's at 4.
    Own({0, 2, 3});
    menu.ConfigureAsDeckSelection(true, true);
    EXPECT_EQ(menu._pNumOptions(), 5);
    EXPECT_EQ(menu._pOptionId(), "DECK_A");
    menu.SetIndex(3, false);
    EXPECT_TRUE(menu._pIsRandomDeck());
    EXPECT_EQ(menu._pOptionId(), "RANDOM_DECK");
    // A random draw comes from the owned decks.
    for (int i = 0; i < 20; ++i) EXPECT_NE(menu.GetEffectiveDeck()->_pId(), "DECK_B");
    menu.SetIndex(4, false);
    EXPECT_EQ(menu._pOptionId(), "USE_OPPONENTS_DECK");
    menu._pOptionId("DECK_D");
    EXPECT_EQ(menu._pIndex(), 2);
    EXPECT_EQ(menu.GetEffectiveDeck()->_pId(), "DECK_D");
}

TEST_F(DeckMenuTest, OneOwnedDeckHasNoRandomOptionAndRefusesIt) {
    // DECK_A, though the default item, is not owned and not listed, so the menu holds DECK_B at 0
    // and the opponent's deck at 1.
    Own({1});
    menu.ConfigureAsDeckSelection(true, true);
    EXPECT_EQ(menu._pNumOptions(), 2);
    menu.SetIndex(1, false);
    EXPECT_TRUE(menu._pIsUseOpponentsDeck());
    LogLines log;
    menu._pOptionId("RANDOM_DECK");
    EXPECT_TRUE(menu._pIsUseOpponentsDeck()) << "the selection stays";
    menu._pOptionId("DECK_C");
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("can't set to random deck"), std::string::npos);
    EXPECT_NE(log.errors[1].find("\"DECK_C\" is not an option"), std::string::npos);
}

TEST_F(DeckMenuTest, AMedalButtonRefusesAnItemThatIsNoMedal) {
    Avatar fox;
    fox._id = "AV_FOX";
    auto& button = SceneObject::Create("Medal").AddComponent<CollectionItemButton_Medal>();
    LogLines log;
    // The item's kind is checked at run time: a mismatch is logged, and the button ends up
    // disabled with no item held.
    button.SetCollectionItem(&fox);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("item (AVATAR) must be of type Medal! Disabling"), std::string::npos);
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_EQ(button._pCollectionItem(), nullptr);
}

}  // namespace
