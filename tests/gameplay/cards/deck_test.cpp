/*
 * Exercises the controller that deals cards from a deck and a used pile, and the numbering,
 * shuffling and refilling behind it. Cards leave the deck when dealt and come back through the
 * used pile, which goes into the deck again when a deal cannot be met from the deck alone. Every
 * test works on the one shared controller, so each lays out its own piles with CreateDeck and a
 * fixed seed. Calls on the Deck itself take from that pile alone, while calls on the controller
 * may refill, and the tests mix the two on purpose to empty a pile without setting off a refill.
 */
#include "gameplay/cards/controller_deck.h"
#include "gameplay/table_fixture.h"
#include "platform/base/random.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

class Decks : public TableTest {
protected:
    // Bound once the TableTest base has been constructed, so the controller's instance has to
    // exist by then.
    ControllerDeck& decks = *ControllerDeck::_pInstance();

    // Lists the cards' own numbers in pile order, top card first, so a freshly created deck reads
    // 0, 1, 2 and so on.
    static std::vector<int> Indices(const Deck& deck) {
        std::vector<int> indices;
        for (auto& card : deck._pCards()) indices.push_back(card->_pDeckIndex());
        return indices;
    }
    static std::vector<std::string> Names(const Deck& deck) {
        std::vector<std::string> names;
        for (auto& card : deck._pCards()) names.push_back(card->Object().Name());
        return names;
    }
};

TEST_F(Decks, ASeedGivesOneOrderNumberedFromTheTopAndCostsOneDrawACard) {
    decks.CreateDeck(eCardSet::CLASSIC_4, 1234);
    std::vector<std::string> first = Names(decks._pDeck());
    // The next draw serves as a probe of the generator's state: it matches the hand-made sequence
    // below only if creation drew exactly 13 times from the seed.
    int after = Random::Range(0, 1000000);
    // The same draws by hand: ranges 13, 12, ..., 1.
    Random::InitState(1234);
    for (int n = 13; n >= 1; --n) (void)Random::Range(0, n);
    EXPECT_EQ(Random::Range(0, 1000000), after);

    // Puts a card on the used pile so that the second CreateDeck has something to clear; without
    // it the size check of 0 would prove nothing.
    decks._pUsedDeck().ReturnCard(decks._pDeck()._pCards()[0].Get());
    decks.CreateDeck(eCardSet::CLASSIC_4, 1234);
    EXPECT_EQ(Names(decks._pDeck()), first);
    EXPECT_EQ(decks._pUsedDeck().DeckSize(), 0);
    std::vector<int> expected(13);
    for (int i = 0; i < 13; ++i) expected[i] = i;
    EXPECT_EQ(Indices(decks._pDeck()), expected);
    decks.CreateDeck(eCardSet::CLASSIC_4, 99);
    EXPECT_NE(Names(decks._pDeck()), first);
}

TEST_F(Decks, TheOnboardingCardsAreForcedToTheTopInOrder) {
    // Each call puts its card above the earlier ones, so the names come out in reverse: 004 is
    // forced first and ends fourth, 037 is forced last and ends on top.
    decks.CreateDeck(eCardSet::CLASSIC_8, 5);
    for (const char* name : {"Card_8_Classic_004", "Card_8_Classic_022", "Card_8_Classic_044", "Card_8_Classic_037"})
        decks.ForceToTop(name);
    std::vector<std::string> names = Names(decks._pDeck());
    ASSERT_EQ(names.size(), 57u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Card_8_Classic_037", "Card_8_Classic_044", "Card_8_Classic_022",
                                        "Card_8_Classic_004"}));
    // A name several templates contain moves them all.
    decks.ForceToTop("Card_8_Classic_01");
    names = Names(decks._pDeck());
    // The text matches by containment, so it covers 010 to 019. That is ten cards, hence the first
    // ten places.
    for (int i = 0; i < 10; ++i) EXPECT_NE(names[i].find("Card_8_Classic_01"), std::string::npos) << names[i];
}

TEST_F(Decks, AnEmptyDeckIsRefilledFromTheUsedPileAndKeepsItsNumbers) {
    decks.CreateDeck(eCardSet::CLASSIC_3, 7);
    std::vector<Card*> dealt;
    while (Card* card = decks._pDeck().DealCard()) dealt.push_back(card);
    ASSERT_EQ(dealt.size(), 7u);
    EXPECT_EQ(decks.DealCard(), nullptr);  // nothing used yet
    for (Card* card : dealt) decks.ReturnUsedCard(&card->Object());
    // The controller's deal, unlike the Deck's, refills first: seven used cards go into the deck
    // and one is dealt, leaving six there and none in the used pile.
    Card* again = decks.DealCard();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(decks._pDeck().DeckSize(), 6);
    EXPECT_EQ(decks._pUsedDeck().DeckSize(), 0);
    std::vector<int> indices = Indices(decks._pDeck());
    // Adding the dealt card's number completes the set, so 0 to 6 each once shows that the refill
    // did not renumber or lose a card.
    indices.push_back(again->_pDeckIndex());
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // By name, from the used pile when the deck has none.
    decks.ReturnUsedCard(&again->Object());
    // The second argument decides whether the used pile is searched too. The card lies only there,
    // so false finds nothing and true finds that very card.
    EXPECT_EQ(decks.DealCard(again->Object().Name(), false), nullptr);
    EXPECT_EQ(decks.DealCard(again->Object().Name(), true), again);
    EXPECT_EQ(decks.DealCard("Card_9_None_000", true), nullptr);
}

TEST_F(Decks, DealingBySizeTakesAFittingCardFromTheUsedPileWhenTheDeckHasNone) {
    decks.CreateDeck(eCardSet::CLASSIC_34568, 3);
    // Five sets in one deck: a set with s symbols a card has s * (s - 1) + 1 cards, so 7 + 13 + 21
    // + 31 + 57 = 129.
    ASSERT_EQ(decks._pDeck().DeckSize(), 129);
    Card* base = decks.DealCard(8, nullptr);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->SymbolCount(), 8);
    // Move every other 4-symbol card to the used pile.
    std::vector<Card*> fours;
    while (Card* four = decks._pDeck().DealCard(4, nullptr)) fours.push_back(four);
    EXPECT_EQ(fours.size(), 13u);
    for (Card* four : fours) decks.ReturnUsedCard(&four->Object());
    // No 4-symbol card is left in the deck, so this deal has to bring in the used pile.
    Card* fitting = decks.DealCard(4, nullptr);
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->SymbolCount(), 4);
    EXPECT_EQ(decks._pUsedDeck().DeckSize(), 0);  // moved under the deck, unshuffled
    // The used cards keep the order in which they were returned, so fours[12] ends at the bottom,
    // unless it was the card just dealt, in which case fours[11] does.
    EXPECT_EQ(Names(decks._pDeck()).back(),
              fours.back() == fitting ? fours[11]->Object().Name() : fours.back()->Object().Name());
    // With a base card, only cards that share exactly one symbol with it come.
    for (int i = 0; i < 20; ++i) {
        Card* next = decks.DealCard(8, base);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Card::SharesOneMatch(next, base));
    }
}

TEST_F(Decks, ADealBySizeThatFindsNoSuchCardTakesAnyThatPairsOrElseNone) {
    decks.CreateDeck(eCardSet::CLASSIC_8, 3);
    Card* base = decks.DealCard();
    // The size is given up before the pairing is: the fallback still has to share exactly one
    // symbol with the base card.
    Card* any = decks.DealCard(5, base);  // an 8-symbol set has no 5-symbol card
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->SymbolCount(), 8);
    EXPECT_TRUE(Card::SharesOneMatch(any, base));
    while (decks._pDeck().DealCard()) {
    }
    LogLines log;
    // The deck was drained and nothing was returned, so there is no pile to fall back on; the deal
    // gives null and logs one error.
    EXPECT_EQ(decks.DealCard(5, base), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
}

// Stands in for the online match that Deck consults on a refill. Tests change its fields between
// deals to switch from the two-player refill to the rebuild.
struct OnlineMatch : IOnlineDeckMatch {
    int seed = 42;
    bool threePlus = false;
    std::vector<int> inPlay;
    int ShuffleSeed() const override { return seed; }
    bool RebuildsWhenEmpty() const override { return threePlus; }
    eCardSet CardSet() const override { return eCardSet::CLASSIC_4; }
    int CreationSeed() const override { return 77; }
    std::vector<int> CardsInPlay(std::string& description) const override {
        description = "CT 0, ";
        return inPlay;
    }
};

TEST_F(Decks, OnlinePeersWithTheSameUsedCardsInAnyOrderRefillAlike) {
    OnlineMatch online;
    // This pointer is static and refers to a local object, so it is set back to null at the end of
    // the test, before that object goes.
    Deck::_pOnlineMatch(&online);
    decks.CreateDeck(eCardSet::CLASSIC_4, 11);
    std::vector<Card*> cards;
    while (Card* card = decks._pDeck().DealCard()) cards.push_back(card);
    Deck forwards, backwards, one;
    for (Card* card : cards) forwards.ReturnCard(card);
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) backwards.ReturnCard(*card);
    Deck a, b;
    // Both refills take their seed from the match. Setting the generator to 999 between them shows
    // that its state beforehand has no influence, and the opposite pile orders show that neither
    // does the order of return.
    a.ShuffleDeckFrom(forwards);
    Random::InitState(999);  // whatever was drawn before
    b.ShuffleDeckFrom(backwards);
    EXPECT_EQ(Indices(a), Indices(b));
    EXPECT_EQ(forwards.DeckSize(), 0);

    // Three or more players rebuild without the cards in play.
    online.threePlus = true;
    online.inPlay = {0, 5, 9};
    decks.CreateDeck(eCardSet::CLASSIC_4, 77);
    std::vector<int> full = Indices(decks._pDeck());
    while (decks._pDeck().DealCard()) {
    }
    decks.ReturnUsedCard(&cards[0]->Object());
    Card* dealt = decks.DealCard();
    ASSERT_NE(dealt, nullptr);
    // The rebuild repeats the deck made from creation seed 77 and leaves out numbers 0, 5 and 9,
    // so 1 is now on top. Of 13 cards 3 are left out and 1 is dealt, which leaves 9, and the used
    // pile is dropped.
    EXPECT_EQ(dealt->_pDeckIndex(), 1);
    EXPECT_EQ(decks._pDeck().DeckSize(), 9);
    EXPECT_EQ(decks._pUsedDeck().DeckSize(), 0);
    Deck::_pOnlineMatch(nullptr);
}

TEST_F(Decks, AnUndoFindsTheCardItTakesBackEvenWhenARefillDealtIt) {
    decks.CreateDeck(eCardSet::CLASSIC_3, 2);
    while (Card* card = decks._pDeck().DealCard()) decks.ReturnUsedCard(&card->Object());
    // The deck is empty: the next deal refills it from the used pile, and may deal any card of it.
    Card* dealt = decks.DealCard();
    ASSERT_NE(dealt, nullptr);
    std::string name = dealt->Object().Name();
    EXPECT_EQ(decks.DealCard(name, true), nullptr);  // in play: in neither pile
    // The first argument is the card being replaced, here the same one that is wanted, so it must
    // be back in a pile by the time the name is looked up.
    Card* back = decks.DealCardBack(&dealt->Object(), name);
    EXPECT_EQ(back, dealt);
    // Seven cards less the one in play, whichever pile the others are in.
    EXPECT_EQ(decks._pDeck().DeckSize() + decks._pUsedDeck().DeckSize(), 6);
    // Another card taken back puts the replaced one on top.
    Card* other = decks._pDeck()._pCards().back().Get();
    EXPECT_EQ(decks.DealCardBack(&back->Object(), other->Object().Name()), other);
    EXPECT_EQ(decks._pDeck()._pCards().front().Get(), back);
}

TEST_F(Decks, TheDeckTextListsBothPiles) {
    EXPECT_EQ(decks.LogDeckInfo(), "DECK: \nUSED: ");
    decks.CreateDeck(eCardSet::CLASSIC_3, 1);
    // Dealing takes the top card, number 0, so the used list shows 0 and the deck list starts at
    // 1. Every number is followed by a comma and a space, the last one included.
    decks.ReturnUsedCard(&decks._pDeck().DealCard()->Object());
    EXPECT_EQ(decks.LogDeckInfo(), "DECK: 1, 2, 3, 4, 5, 6, \nUSED: 0, ");
}

}  // namespace
