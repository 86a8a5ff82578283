/*
 * Checks how image sets and symbol counts lead to card sets, how a symbol's colour and categories
 * lead to objectives, and how loading a record builds the tables for both. The first two tests
 * call static lookups with no record published. The last fills a record by hand, calls OnLoaded
 * and reads the derived tables, which are indexed by enum value.
 */
#include "content/config/card_set_data.h"
#include "content/config/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(CardSets, SelectedCardSetByImageSetAndSymbolCount) {
    struct Case {
        eImageSet set;
        int symbols;
        eCardSet expected;
    };
    // A count without a card set of its own still gets an answer: 7 classic symbols give the set
    // of 8, and the farmyard gives one set for both 2 and 7. An invalid image set falls back to
    // the classic one with the count kept.
    for (const Case& c : std::vector<Case>{{eImageSet::CLASSIC, 3, eCardSet::CLASSIC_3},
                                           {eImageSet::CLASSIC, 7, eCardSet::CLASSIC_8},
                                           {eImageSet::FARMYARD, 7, static_cast<eCardSet>(9)},
                                           {eImageSet::FARMYARD, 2, static_cast<eCardSet>(9)},
                                           {eImageSet::WIZARDRY, 6, eCardSet::WIZARDRY_6},
                                           {eImageSet::HALLOWEEN, 3, static_cast<eCardSet>(55)},
                                           {eImageSet::HALLOWEEN, 8, eCardSet::HALLOWEEN_8},
                                           {eImageSet::INVALID, 5, eCardSet::CLASSIC_5}})
        EXPECT_EQ(GameData::GetSelectedCardSet(c.set, c.symbols), c.expected) << EnumName(c.set) << c.symbols;
}

TEST(CardSets, ObjectivesFollowFromColourAndCategories) {
    // One symbol meets several kinds of objective at once: its own colour, colour pairs that
    // include it, its categories, and one that belongs to the classic set alone.
    const auto bee = ImageSets::ObjectivesFor(eImageSet::CLASSIC, "YELLOW", {"animal", "flying", "bee"});
    for (eObjective expected :
         {eObjective::COLLECT_YELLOW, eObjective::COLLECT_YELLOW_OR_ORANGE, eObjective::COLLECT_RED_OR_YELLOW,
          eObjective::FIND_ANIMAL, eObjective::FIND_FLYING, eObjective::CLASSIC_FIND_BEE_OR_BUTTERFLY})
        EXPECT_NE(std::find(bee.begin(), bee.end(), expected), bee.end()) << EnumName(expected);
    // A pair such as red or yellow must not bring in the single objective of its other colour.
    EXPECT_EQ(std::find(bee.begin(), bee.end(), eObjective::COLLECT_RED), bee.end());
    // A bee outside the classic set meets no set's own find objective.
    const auto farmBee = ImageSets::ObjectivesFor(eImageSet::FARMYARD, "YELLOW", {"bee"});
    EXPECT_EQ(std::find(farmBee.begin(), farmBee.end(), eObjective::CLASSIC_FIND_BEE_OR_BUTTERFLY), farmBee.end());
}

// The record makes the card sets and the symbol lists they use from the authored image sets.
TEST(CardSets, TheRecordMakesEverySetAndItsSymbolList) {
    GameData data;
    for (eImageSet set : EnumValues<eImageSet>()) {
        // These two values mark no image set and the end of the enum, so neither gets a source.
        if (set == eImageSet::INVALID || set == eImageSet::MAX) continue;
        ImageSetSource source;
        source._name = EnumName(set);
        // With 8 symbols on a card and exactly one shared by any two cards, a full deck needs 8 *
        // 8 - 8 + 1 = 57 symbols, the largest count asked for below.
        for (int i = 0; i < 57; ++i) source._symbols.push_back({"s" + std::to_string(i), "noto/x", "RED", {"food"}});
        data._imageSetSources.push_back(source);
    }
    data.OnLoaded();
    ASSERT_EQ(data._cardSets._cardSets.size(), 61u);
    ASSERT_EQ(data._imageRemaps.size(), 61u);
    // Works only if remaps are stored in the order of the enum's values; the next check confirms
    // that for CLASSIC_4.
    auto remapOf = [&](eCardSet set) { return data._imageRemaps[static_cast<size_t>(EnumInt(set))]; };
    EXPECT_EQ(remapOf(eCardSet::CLASSIC_4)._cardSet, eCardSet::CLASSIC_4);
    // By the same rule, 4 symbols on a card need 4 * 4 - 4 + 1 = 13.
    EXPECT_EQ(remapOf(eCardSet::CLASSIC_4)._imageRemap._ids.size(), 13u);
    EXPECT_EQ(remapOf(eCardSet::HALLOWEEN_34568)._imageRemap._ids.size(), 57u);
    // The derived definitions hold objectives as plain integers, hence the EnumInt in the search.
    // The food category given to every source symbol has to show up here.
    const auto& objectives = data._imageDefinitions[3]._imageDefinition[0]._matchingObjectives;
    EXPECT_NE(std::find(objectives.begin(), objectives.end(), EnumInt(eObjective::FIND_FOOD)), objectives.end());
}
