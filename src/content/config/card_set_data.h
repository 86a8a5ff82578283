#pragma once
// The symbol sets as the pictures' data file gives them (assets/data/image_sets.json), and what the configuration
// makes of them: the symbol pictures of each image set, with the objectives a match on each symbol counts for
// (they follow from the symbol's main colour and its categories), and the symbol ids each card set uses.
#include "content/config/game_enums.h"
#include "platform/base/describe.h"

#include <string>
#include <vector>

// One symbol as authored.
struct ImageSymbolSource {
    std::string _id;
    std::string _picture;
    std::string _colour;
    std::vector<std::string> _categories;
    static void Describe(TypeBuilder<ImageSymbolSource>& type);
};

// One image set as authored: its name, theme and 57 symbols.
struct ImageSetSource {
    std::string _name;
    std::string _theme;
    std::vector<ImageSymbolSource> _symbols;
    static void Describe(TypeBuilder<ImageSetSource>& type);
};

namespace ImageSets {

// The objectives a symbol of this colour and these categories counts for, in the image set it belongs to.
std::vector<eObjective> ObjectivesFor(eImageSet set, const std::string& colour,
                                      const std::vector<std::string>& categories);

// The symbol pictures of an authored set; its position in the file is its image set.
ImageDefinitionData Definitions(const ImageSetSource& source, eImageSet set);

// The symbol ids that each card set of the table uses, in symbol-index order.
std::vector<ImageRemapData> Remaps(const CardSetData& cardSets, const std::vector<ImageDefinitionData>& images);

}  // namespace ImageSets
