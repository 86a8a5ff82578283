/*
 * Checks the card designs and the packing of their symbols by walking each card of each size the
 * catalogue offers. The design tests rest on one rule: a set with n symbols a card has n * n - n +
 * 1 cards, and two different cards meet in exactly one symbol. The packing tests take a card's
 * name from the catalogue, turn it into a seed and measure the circles that come back. No test
 * needs a scene or leaves state for another, so they run in any order.
 */
#include "content/config/card_set_catalogue.h"
#include "gameplay/cards/symbol_packing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Counts pairs, not distinct symbols: a symbol standing twice on either card would be counted
// twice. The caller therefore checks that each card's symbols differ.
int Shared(const std::vector<int>& a, const std::vector<int>& b) {
    int shared = 0;
    for (int x : a) shared += static_cast<int>(std::count(b.begin(), b.end(), x));
    return shared;
}

TEST(CardSets, AnyTwoCardsOfASetShareExactlyOneSymbol) {
    for (int size : CardSetCatalogue::SymbolCounts()) {
        int cards = CardSetCatalogue::CardCount(size);
        // Size 3 gives 9 - 3 + 1 = 7 cards, and size 8 gives 64 - 8 + 1 = 57.
        EXPECT_EQ(cards, size * size - size + 1);
        for (int a = 0; a < cards; ++a) {
            std::vector<int> first = CardSetCatalogue::SymbolsOf(size, a);
            ASSERT_EQ(static_cast<int>(std::set<int>(first.begin(), first.end()).size()), size);
            // Starting after a takes each pair once and never a card with itself, which would
            // share all its symbols. For 57 cards that is 57 * 56 / 2 = 1596 pairs.
            for (int b = a + 1; b < cards; ++b)
                ASSERT_EQ(Shared(first, CardSetCatalogue::SymbolsOf(size, b)), 1) << size << ": " << a << ", " << b;
        }
    }
    // Seven symbols a card would need a projective plane of order 6, which does not exist, so the
    // catalogue answers an empty card.
    EXPECT_TRUE(CardSetCatalogue::SymbolsOf(7, 0).empty());
}

TEST(CardSets, TheFirstLessonsPairsShareThreeDifferentLargeSymbols) {
    auto symbols = [](int number) { return CardSetCatalogue::SymbolsOf(8, number); };
    std::set<int> shared;
    std::vector<CardDesign> designs = CardSetCatalogue::Designs(eCardSet::CLASSIC_8);
    // The pairs form a chain, each starting with the card the last one ended on.
    for (auto [a, b] : {std::pair{37, 44}, {44, 22}, {22, 4}}) {
        std::vector<int> other = symbols(b);
        for (int x : symbols(a))
            if (std::count(other.begin(), other.end(), x)) {
                // Being a set, this reaches three only if each pair meets in a symbol of its own;
                // two pairs with the same symbol would leave two.
                shared.insert(x);
                for (int card : {a, b}) {
                    const CardDesign& design = designs[card];
                    // The large indices hold positions on the card, not symbol numbers, so the
                    // symbol's place is looked up first.
                    auto at = std::find(design.imageIndices.begin(), design.imageIndices.end(), x) -
                              design.imageIndices.begin();
                    EXPECT_TRUE(std::count(design.largeIndices.begin(), design.largeIndices.end(), at)) << card;
                }
            }
    }
    EXPECT_EQ(shared.size(), 3u);
}

TEST(CardSets, SetsAreNamedAndLaidOutByValue) {
    EXPECT_EQ(CardSetCatalogue::CardName(8, eImageSet::CLASSIC, 4), "Card_8_Classic_004");
    EXPECT_EQ(CardSetCatalogue::Designs(eCardSet::CLASSIC_8)[4].name, "Card_8_Classic_004");
    struct Case {
        eCardSet set;
        eImageSet images;
        // Zero marks a set that mixes sizes. Its 129 cards are the sum for 3, 4, 5, 6 and 8
        // symbols: 7 + 13 + 21 + 31 + 57.
        int perCard;
        size_t cards;
    };
    for (Case c : {Case{eCardSet::CLASSIC_3, eImageSet::CLASSIC, 3, 7},
                   {eCardSet::FARMYARD_4, eImageSet::FARMYARD, 4, 13},
                   {eCardSet::WIZARDRY_8, eImageSet::WIZARDRY, 8, 57},
                   {eCardSet::OCEAN_34568, eImageSet::OCEAN, 0, 129},
                   {eCardSet::HALLOWEEN_3, eImageSet::HALLOWEEN, 3, 7},
                   {eCardSet::HALLOWEEN_34568, eImageSet::HALLOWEEN, 0, 129}}) {
        EXPECT_EQ(CardSetCatalogue::ImageSetOf(c.set), c.images) << EnumName(c.set);
        EXPECT_EQ(CardSetCatalogue::SymbolsPerCardOf(c.set), c.perCard) << EnumName(c.set);
        EXPECT_EQ(CardSetCatalogue::Designs(c.set).size(), c.cards) << EnumName(c.set);
    }
    // Pins the numbers behind the names, so a value inserted among the earlier ones, shifting
    // those after it, is noticed.
    EXPECT_EQ(EnumInt(eCardSet::CLASSIC_34568), 50);
    EXPECT_EQ(EnumInt(eCardSet::WIZARDRY_8), 49);
    EXPECT_EQ(EnumInt(eCardSet::HALLOWEEN_8), 59);
    CardSetData all = CardSetCatalogue::Generate(nullptr);
    EXPECT_EQ(all._cardSets.size(), 61u);
    EXPECT_EQ(all.GetMaxCardSetCount(), 129);
}

// Every card of every size: symbols apart, inside the rim, of varied sizes, filling the face well.
TEST(SymbolPacking, SymbolsFillTheFaceWithoutOverlapOrCrossingTheRim) {
    float leastFill = 1;
    for (int size : CardSetCatalogue::SymbolCounts())
        for (int number = 0; number < CardSetCatalogue::CardCount(size); ++number) {
            std::string name = CardSetCatalogue::CardName(size, eImageSet::CLASSIC, number);
            auto places = SymbolPacking::Pack(size, SymbolPacking::SeedOf(name));
            ASSERT_EQ(static_cast<int>(places.size()), size);
            float area = 0, smallest = 1e9f, largest = 0;
            for (size_t i = 0; i < places.size(); ++i) {
                const SymbolPlace& a = places[i];
                // The symbol counts as a circle, so its farthest point from the middle is the
                // centre's distance plus the radius.
                ASSERT_LE(glm::length(a.centre) + a.radius, SymbolPacking::kFaceRadius) << name;
                for (size_t j = i + 1; j < places.size(); ++j)
                    ASSERT_GE(glm::length(a.centre - places[j].centre), a.radius + places[j].radius) << name;
                // Pi is left out here and in the face's area, since it cancels in the ratio. Eight
                // circles of a quarter of the face's radius would fill 8 * 0.0625 = 0.5 of it.
                area += a.radius * a.radius;
                smallest = std::min(smallest, a.radius);
                largest = std::max(largest, a.radius);
            }
            leastFill = std::min(leastFill, area / (SymbolPacking::kFaceRadius * SymbolPacking::kFaceRadius));
            EXPECT_GT(largest / smallest, 1.15f) << name;
        }
    // Checked once after the loops, so the worst filled card of all sizes decides.
    EXPECT_GT(leastFill, 0.4f);
    // The same card always packs the same.
    auto once = SymbolPacking::Pack(8, SymbolPacking::SeedOf("Card_8_Classic_010"));
    auto again = SymbolPacking::Pack(8, SymbolPacking::SeedOf("Card_8_Classic_010"));
    // Compared exactly, without a tolerance: one seed has to give the same numbers, not merely
    // close ones.
    EXPECT_EQ(once[3].centre, again[3].centre);
}

}  // namespace
