// The symbol sets in assets/data/image_sets.json: what the cards, the small cards and the themed objectives
// rely on.
#include "picture_library.h"

#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace {

const std::filesystem::path kRoot = QUIBBO_SOURCE_DIR;

// Parses the file anew on each call. If it is missing or malformed, parse throws and the calling
// test fails.
nlohmann::json ReadSets() {
    std::ifstream in(kRoot / "assets/data/image_sets.json");
    return nlohmann::json::parse(in);
}

TEST(ImageSets, ElevenSetsOfFiftySevenDistinctPicturesThatExist) {
    PictureLibrary library;
    // The icon sets are read from node_modules, so the npm packages must be installed in the
    // source folder for this test to pass.
    library.AddIconSet("noto", kRoot / "node_modules/@iconify-json/noto/icons.json");
    library.AddIconSet("mingcute", kRoot / "node_modules/@iconify-json/mingcute/icons.json");
    library.SetArtFolder(kRoot / "assets/art");

    auto document = ReadSets();
    // Reading the lists into sets drops repeats, so a colour listed twice would bring the count
    // below 8.
    std::set<std::string> colours = document["colours"], categories = document["categories"];
    ASSERT_EQ(colours.size(), 8u);
    const auto& sets = document["sets"];
    ASSERT_EQ(sets.size(), 11u);
    EXPECT_EQ(sets[0]["name"], "CLASSIC");

    std::set<std::string> names;
    for (const auto& set : sets) {
        std::string name = set["name"];
        // The second member is false when the name was already in the set, which is how repeats
        // are found here and below.
        EXPECT_TRUE(names.insert(name).second) << name << " names two sets";
        const auto& symbols = set["symbols"];
        EXPECT_EQ(symbols.size(), 57u) << name;
        // These start empty for each image set, so a picture may appear in two sets but not twice
        // in one.
        std::set<std::string> ids, pictures;
        for (const auto& symbol : symbols) {
            std::string id = symbol["id"], picture = symbol["picture"], colour = symbol["colour"];
            EXPECT_TRUE(ids.insert(id).second) << name << ": two symbols are called " << id;
            EXPECT_TRUE(pictures.insert(picture).second) << name << ": " << picture << " serves twice";
            EXPECT_TRUE(library.Find(picture)) << name << ": no picture is called " << picture;
            EXPECT_TRUE(colours.contains(colour)) << name << ": " << id << " has the colour " << colour;
            // The elements are JSON values, converted to a string one at a time; one that is not a
            // string throws and fails the test.
            for (const std::string category : symbol["categories"])
                EXPECT_TRUE(categories.contains(category)) << name << ": " << id << " has the category " << category;
        }
    }
}

TEST(ImageSets, TheFirstThirteenCoverTheColoursAndTheCommonCategories) {
    auto document = ReadSets();
    for (const auto& set : document["sets"]) {
        std::set<std::string> colours, categories;
        // The second condition matters for a set with fewer than 13 symbols, because indexing a
        // const JSON array past its end is undefined.
        for (size_t i = 0; i < 13 && i < set["symbols"].size(); ++i) {
            colours.insert(set["symbols"][i]["colour"].get<std::string>());
            for (const std::string category : set["symbols"][i]["categories"]) categories.insert(category);
        }
        // All 8 colours among 13 symbols leaves room for only five repeats. That these are the
        // listed colours is checked by the test above.
        EXPECT_EQ(colours.size(), 8u) << set["name"];
        for (const char* common : {"animal", "food", "flying", "legs", "eyes"})
            EXPECT_TRUE(categories.contains(common)) << set["name"] << " lacks " << common << " among its first 13";
    }
}

TEST(ImageSets, EachSetHoldsWhatItsThemedObjectiveLooksFor) {
    // In the order of the image sets: the targets of each set's own find objective.
    const std::vector<std::vector<std::string>> targets = {
        {"bee", "butterfly"},
        {"cow", "duck"},
        {"rabbit", "wolf"},
        {"striped", "spotted"},
        {"coral", "mermaid"},
        {"boat", "surfboard"},
        {"balloon", "bubble", "bowling-ball"},
        {"unicorn", "diamond", "crown"},
        {"cat", "bat", "rat"},
        {"spider", "dragon", "owl"},
        {"pumpkin", "imp", "lantern"},
    };
    // The plain auto copies the array out of the temporary document; a reference would dangle
    // after this statement.
    auto sets = ReadSets()["sets"];
    // Sets and targets are paired by position alone, so reordering the sets in the JSON file means
    // reordering the table as well.
    ASSERT_EQ(sets.size(), targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        // Categories are gathered over all symbols of the set, so different symbols may supply the
        // different targets.
        std::set<std::string> held;
        for (const auto& symbol : sets[i]["symbols"])
            for (const std::string category : symbol["categories"]) held.insert(category);
        for (const auto& target : targets[i])
            EXPECT_TRUE(held.contains(target)) << sets[i]["name"] << " has no " << target;
    }
}

}  // namespace
