/*
 * Turns authored symbol sets into the records used in play. `Definitions` copies one set's symbols
 * in order and has `ObjectivesFor` work out what each counts for; `Remaps` then needs those
 * definitions, along with the generated card sets, to list the ids in use. Position ties the steps
 * together: a symbol's place in its set is its image index, and a set's place in the list is its
 * `eImageSet` value.
 */
#include "content/config/card_set_data.h"

#include "content/config/card_set_catalogue.h"

#include <algorithm>
#include <array>

// The names in the data have no leading underscore, unlike the members.
void ImageSymbolSource::Describe(TypeBuilder<ImageSymbolSource>& type) {
    type.Field("id", &ImageSymbolSource::_id);
    type.Field("picture", &ImageSymbolSource::_picture);
    type.Field("colour", &ImageSymbolSource::_colour);
    type.Field("categories", &ImageSymbolSource::_categories);
}

void ImageSetSource::Describe(TypeBuilder<ImageSetSource>& type) {
    type.Field("name", &ImageSetSource::_name);
    type.Field("theme", &ImageSetSource::_theme);
    type.Field("symbols", &ImageSetSource::_symbols);
}

namespace ImageSets {

ImageDefinitionData Definitions(const ImageSetSource& source, eImageSet set) {
    ImageDefinitionData data;
    data._imageSet = set;
    for (const ImageSymbolSource& symbol : source._symbols) {
        ImageDefinition definition;
        definition._id = symbol._id;
        definition._sprite = symbol._picture;
        definition._spriteButton = symbol._picture;
        for (eObjective objective : ObjectivesFor(set, symbol._colour, symbol._categories))
            definition._matchingObjectives.push_back(EnumInt(objective));
        // Keep the authored order: card designs refer to a symbol by its position here, so sorting
        // or skipping one would change the pictures on the cards.
        data._imageDefinition.push_back(std::move(definition));
    }
    return data;
}

std::vector<ImageRemapData> Remaps(const CardSetData& cardSets, const std::vector<ImageDefinitionData>& images) {
    std::vector<ImageRemapData> remaps;
    for (const CardSet& set : cardSets._cardSets) {
        ImageRemapData remap;
        remap._cardSet = set._cardSetType;
        // One more than the highest image index on any card, so a 5-symbol set, whose indices run
        // from 0 to 20, uses 21 ids. A mixed set reaches 57 through its 8-symbol cards.
        int used = 0;
        for (const CardDesign& design : set._designs)
            for (int index : design.imageIndices) used = std::max(used, index + 1);
        const int imageSet = EnumInt(set._imageSet);
        if (imageSet >= 0 && static_cast<size_t>(imageSet) < images.size()) {
            const auto& symbols = images[static_cast<size_t>(imageSet)]._imageDefinition;
            // Stops early when the image set has fewer symbols than the cards refer to, which
            // leaves a shorter id list.
            for (int i = 0; i < used && static_cast<size_t>(i) < symbols.size(); ++i)
                remap._imageRemap._ids.push_back(symbols[static_cast<size_t>(i)]._id);
        }
        // Added even when its id list is empty, so the result has one entry for each card set, in
        // table order.
        remaps.push_back(std::move(remap));
    }
    return remaps;
}

// Collects objectives in three passes: colour, general categories, then the image set's own
// target. A BLACK symbol with "cat" in NIGHTTIME gets COLLECT_RED_OR_BLACK,
// COLLECT_BLACK_OR_WHITE, FIND_CAT and the set objective 31 + 8 = 39. A colour or category that no
// rule knows adds nothing.
std::vector<eObjective> ObjectivesFor(eImageSet set, const std::string& colour,
                                      const std::vector<std::string>& categories) {
    struct ColourRule {
        eObjective objective;
        std::vector<std::string_view> colours;
    };
    // Colours are compared exactly, in upper case. One colour can meet several rules: RED meets
    // six, its own and five pairs.
    static const std::vector<ColourRule> colourRules = {
        {eObjective::COLLECT_PURPLE, {"PURPLE"}},
        {eObjective::COLLECT_GREEN, {"GREEN"}},
        {eObjective::COLLECT_RED, {"RED"}},
        {eObjective::COLLECT_BLUE, {"BLUE"}},
        {eObjective::COLLECT_YELLOW, {"YELLOW"}},
        {eObjective::COLLECT_GREEN_OR_RED, {"GREEN", "RED"}},
        {eObjective::COLLECT_GREEN_OR_PURPLE, {"GREEN", "PURPLE"}},
        {eObjective::COLLECT_GREEN_OR_BLUE, {"GREEN", "BLUE"}},
        {eObjective::COLLECT_BLUE_OR_PURPLE, {"BLUE", "PURPLE"}},
        {eObjective::COLLECT_BLUE_OR_RED, {"BLUE", "RED"}},
        {eObjective::COLLECT_YELLOW_OR_ORANGE, {"YELLOW", "ORANGE"}},
        {eObjective::COLLECT_RED_OR_PURPLE, {"RED", "PURPLE"}},
        {eObjective::COLLECT_RED_OR_YELLOW, {"RED", "YELLOW"}},
        {eObjective::COLLECT_RED_OR_BLACK, {"RED", "BLACK"}},
        {eObjective::COLLECT_BLACK_OR_WHITE, {"BLACK", "WHITE"}},
    };
    static const std::vector<std::pair<std::string_view, eObjective>> categoryRules = {
        {"animal", eObjective::FIND_ANIMAL}, {"winter", eObjective::FIND_WINTER},
        {"spooky", eObjective::FIND_SPOOKY}, {"food", eObjective::FIND_FOOD},
        {"flying", eObjective::FIND_FLYING}, {"legs", eObjective::FIND_LEGS},
        {"eyes", eObjective::FIND_EYES},     {"underwater", eObjective::FIND_UNDERWATER},
        {"cat", eObjective::FIND_CAT},       {"dog", eObjective::FIND_DOG},
    };
    // The find objective of each image set and the categories that meet it.
    static const std::array<std::vector<std::string_view>, 11> setTargets = {{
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
    }};
    auto has = [&](std::string_view category) {
        return std::find(categories.begin(), categories.end(), category) != categories.end();
    };
    std::vector<eObjective> objectives;
    for (const ColourRule& rule : colourRules)
        if (std::find(rule.colours.begin(), rule.colours.end(), colour) != rule.colours.end())
            objectives.push_back(rule.objective);
    // The order of the result follows the rule table, not the order in which the symbol lists its
    // categories.
    for (const auto& [category, objective] : categoryRules)
        if (has(category)) objectives.push_back(objective);
    const int setIndex = EnumInt(set);
    // The bound is the number of rows in `setTargets`, which stand in `eImageSet` order. INVALID
    // (-1) fails the test and gets no set objective.
    if (setIndex >= 0 && setIndex < 11)
        for (std::string_view target : setTargets[static_cast<size_t>(setIndex)])
            if (has(target)) {
                // Relies on the set objectives being numbered consecutively from 31 in image-set
                // order, so OCEAN (4) gives 35. Renumbering either enum breaks this.
                objectives.push_back(static_cast<eObjective>(31 + setIndex));
                // One matching target is enough; without the break a symbol with two of them would
                // list the objective twice.
                break;
            }
    return objectives;
}

}  // namespace ImageSets
