#include "core/singletons/resources.h"
#include "core/utilities/utils.h"

#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

// A small graph of assets: a deck names its back picture and its cards; each card names the deck it belongs to
// (a loop back to the first asset) and holds, inside a record, the picture it shares with other cards.
struct Picture : CopyableAsset<Picture> {
    std::string _name;
    static void Describe(TypeBuilder<Picture>& type) { type.Field("_name", &Picture::_name); }
};

struct Deck;
struct Face {
    int _rank = 0;
    std::shared_ptr<Picture> _art;
    static void Describe(TypeBuilder<Face>& type) {
        type.Field("_rank", &Face::_rank);
        type.Reference("_art", &Face::_art);
    }
};

struct Card : CopyableAsset<Card> {
    std::vector<Face> _faces;
    std::shared_ptr<Deck> _deck;
    static void Describe(TypeBuilder<Card>& type) {
        type.Field("_faces", &Card::_faces);
        type.Reference("_deck", &Card::_deck);
    }
};

struct Deck : CopyableAsset<Deck> {
    std::string _title;
    std::shared_ptr<Picture> _back;
    std::vector<std::shared_ptr<Card>> _cards;
    static void Describe(TypeBuilder<Deck>& type) {
        type.Field("_title", &Deck::_title);
        type.Reference("_back", &Deck::_back);
        type.Reference("_cards", &Deck::_cards);
    }
};

struct Graph {
    std::shared_ptr<Deck> deck = std::make_shared<Deck>();
    std::shared_ptr<Picture> back = std::make_shared<Picture>();
    std::shared_ptr<Picture> art = std::make_shared<Picture>();
    std::shared_ptr<Card> first = std::make_shared<Card>();
    std::shared_ptr<Card> second = std::make_shared<Card>();

    Graph() {
        deck->_title = "Forest";
        back->_name = "back";
        art->_name = "owl";
        deck->_back = back;
        deck->_cards = {first, second};
        for (const auto& card : deck->_cards) {
            card->_faces = {Face{1, art}, Face{2, nullptr}};
            card->_deck = deck;
        }
    }
};

TEST(DeepClone, CopiesEveryReachableAssetOnceAndPointsEveryReferenceAtTheCopies) {
    Graph graph;
    LogLines log;
    std::shared_ptr<Deck> copy = Utils::DeepCloneDataAsset(graph.deck);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.errors.empty());

    EXPECT_NE(copy, graph.deck);
    EXPECT_EQ(copy->_title, "Forest");
    ASSERT_NE(copy->_back, nullptr);
    EXPECT_NE(copy->_back, graph.back);
    EXPECT_EQ(copy->_back->_name, "back");
    ASSERT_EQ(copy->_cards.size(), 2u);
    EXPECT_NE(copy->_cards[0], graph.first);
    EXPECT_NE(copy->_cards[1], graph.second);

    // The picture two cards share inside their records is copied once, and both copies name that one copy.
    const std::shared_ptr<Picture> art = copy->_cards[0]->_faces[0]._art;
    ASSERT_NE(art, nullptr);
    EXPECT_NE(art, graph.art);
    EXPECT_EQ(art->_name, "owl");
    EXPECT_EQ(copy->_cards[1]->_faces[0]._art, art);
    EXPECT_EQ(copy->_cards[0]->_faces[1]._art, nullptr) << "an empty reference stays empty";

    // The cards' way back to the first asset is an asset found like any other: one separate copy of it, which in
    // turn names the copied cards.
    const std::shared_ptr<Deck> back = copy->_cards[0]->_deck;
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, graph.deck);
    EXPECT_NE(back, copy);
    EXPECT_EQ(copy->_cards[1]->_deck, back);
    EXPECT_EQ(back->_cards[0], copy->_cards[0]);
    EXPECT_EQ(back->_back, copy->_back);

    // Nothing of the original moved.
    EXPECT_EQ(graph.deck->_back, graph.back);
    EXPECT_EQ(graph.first->_deck, graph.deck);
    EXPECT_EQ(graph.first->_faces[0]._art, graph.art);
}

TEST(DeepClone, StopsAtItsDepth) {
    Graph graph;
    EXPECT_EQ(Utils::DeepCloneDataAsset(graph.deck, 0), nullptr);
    EXPECT_EQ(Utils::DeepCloneDataAsset(graph.deck, -3), nullptr) << "a negative depth counts as none";
    EXPECT_EQ(Utils::DeepCloneDataAsset(std::shared_ptr<Deck>()), nullptr);

    // One level: the deck's own references are copied; the list of cards is a level further down and keeps the
    // originals.
    std::shared_ptr<Deck> shallow = Utils::DeepCloneDataAsset(graph.deck, 1);
    ASSERT_NE(shallow, nullptr);
    EXPECT_NE(shallow->_back, graph.back);
    EXPECT_EQ(shallow->_cards[0], graph.first);

    // Two levels: the cards are copied, but what they hold is left as it was.
    std::shared_ptr<Deck> twoLevels = Utils::DeepCloneDataAsset(graph.deck, 2);
    EXPECT_NE(twoLevels->_cards[0], graph.first);
    EXPECT_EQ(twoLevels->_cards[0]->_deck, graph.deck);
    EXPECT_EQ(twoLevels->_cards[0]->_faces[0]._art, graph.art);
}

}  // namespace
