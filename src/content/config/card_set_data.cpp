#include "content/config/card_set_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

void ImageDefinition::Describe(TypeBuilder<ImageDefinition>& type) {
    type.Field("id", &ImageDefinition::_id);
    type.Field("picture", &ImageDefinition::_sprite);
    type.Field("colour", &ImageDefinition::_colour);
    type.Field("categories", &ImageDefinition::_categories);
}

void ImageDefinitionData::Describe(TypeBuilder<ImageDefinitionData>& type) {
    type.Field("name", &ImageDefinitionData::_name);
    type.Field("theme", &ImageDefinitionData::_theme);
    type.Field("symbols", &ImageDefinitionData::_imageDefinition);
}

int ImageDefinitionData::GetIndexOf(const std::string& id) const {
    for (size_t i = 0; i < _imageDefinition.size(); ++i)
        if (_imageDefinition[i]._id == id) return static_cast<int>(i);
    return -1;
}

const std::vector<std::string>& ImageDefinitionData::GetIDsArray(bool sortAlphabetically) const {
    if (_idsArray.empty()) {
        for (const ImageDefinition& definition : _imageDefinition) _idsArray.push_back(definition._id);
        if (sortAlphabetically) std::stable_sort(_idsArray.begin(), _idsArray.end());
    }
    return _idsArray;
}

void ImageRemap::Describe(TypeBuilder<ImageRemap>& type) {
    type.Field("_ids", &ImageRemap::_ids);
}

void ImageRemapData::Describe(TypeBuilder<ImageRemapData>& type) {
    type.Field("_cardSet", &ImageRemapData::_cardSet);
    type.Field("_imageRemap", &ImageRemapData::_imageRemap);
    type.Field("_outputFileName", &ImageRemapData::_outputFileName);
}

void CardSetDifferences::Describe(TypeBuilder<CardSetDifferences>& type) {
    type.Field("symbolsPerCard", &CardSetDifferences::_symbolsPerCard);
    type.Field("n", &CardSetDifferences::_n);
    type.Field("d", &CardSetDifferences::_d);
}

int CardSetData::GetMaxCardSetCount() const {
    size_t most = 1;
    for (const CardSet& set : _cardSets) most = std::max(most, set._cards.size());
    return static_cast<int>(most);
}

namespace CardSets {

namespace {

constexpr std::array<int, 5> kSizes = {3, 4, 5, 6, 8};

// Card names count in this stride through the cyclic order, so that the first lesson's cards (037 and 044, 044 and
// 022, 022 and 004 of the 8-symbol set) each share a different symbol: strawberry, honeybee and tractor.
constexpr int kNameStride = 17;

std::string TitleCase(std::string_view name) {
    std::string text(name);
    for (size_t i = 1; i < text.size(); ++i)
        text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

int Mod(int value, int n) {
    return ((value % n) + n) % n;
}

}  // namespace

eImageSet ImageSetOf(eCardSet set) {
    const int value = EnumInt(set);
    if (value < 0 || value >= EnumInt(eCardSet::MAX)) return eImageSet::INVALID;
    if (value < 50) return static_cast<eImageSet>(value / 5);
    if (value < 55) return static_cast<eImageSet>(value - 50);
    return eImageSet::HALLOWEEN;
}

bool IsMixed(eCardSet set) {
    const int value = EnumInt(set);
    return (value >= 50 && value < 55) || value == 60;
}

int SymbolsPerCardOf(eCardSet set) {
    const int value = EnumInt(set);
    if (value < 0 || value >= EnumInt(eCardSet::MAX) || IsMixed(set)) return 0;
    return kSizes[static_cast<size_t>(value < 50 ? value % 5 : value - 55)];
}

std::vector<CardTemplate> Generate(const CardSetDifferences& differences, const ImageDefinitionData& images) {
    std::vector<CardTemplate> cards;
    const int n = differences._n;
    if (n <= 0) return cards;
    int inverse = 1;
    while (inverse < n && Mod(inverse * kNameStride, n) != 1) ++inverse;
    const std::string setName = TitleCase(images._name);
    for (int i = 0; i < n; ++i) {
        CardTemplate card;
        card._name = fmt::format("Card_{}_{}_{:03}", differences._symbolsPerCard, setName, Mod(i * inverse, n));
        for (int d : differences._d) {
            const int index = Mod(d + i, n);
            card._imageIndices.push_back(index);
            card._symbolIds.push_back(static_cast<size_t>(index) < images._imageDefinition.size()
                                          ? images._imageDefinition[static_cast<size_t>(index)]._id
                                          : std::string());
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

void GenerateAll(const std::vector<CardSetDifferences>& table, const std::vector<ImageDefinitionData>& images,
                 CardSetData& cardSets, std::vector<ImageRemapData>& remaps) {
    std::map<int, const CardSetDifferences*> bySize;
    for (const CardSetDifferences& row : table) bySize[row._symbolsPerCard] = &row;
    cardSets._cardSets.clear();
    remaps.clear();
    for (eCardSet type : EnumValues<eCardSet>()) {
        const eImageSet imageSet = ImageSetOf(type);
        if (imageSet == eImageSet::INVALID || static_cast<size_t>(EnumInt(imageSet)) >= images.size()) continue;
        const ImageDefinitionData& symbols = images[static_cast<size_t>(EnumInt(imageSet))];
        CardSet set;
        set._cardSetType = type;
        set._imageSet = imageSet;
        for (int size : kSizes) {
            if (!IsMixed(type) && size != SymbolsPerCardOf(type)) continue;
            auto row = bySize.find(size);
            if (row == bySize.end()) continue;
            auto cards = Generate(*row->second, symbols);
            set._cards.insert(set._cards.end(), cards.begin(), cards.end());
        }
        ImageRemapData remap;
        remap._cardSet = type;
        int used = 0;
        for (const CardTemplate& card : set._cards)
            for (int index : card._imageIndices) used = std::max(used, index + 1);
        for (int i = 0; i < used && static_cast<size_t>(i) < symbols._imageDefinition.size(); ++i)
            remap._imageRemap._ids.push_back(symbols._imageDefinition[static_cast<size_t>(i)]._id);
        cardSets._cardSets.push_back(std::move(set));
        remaps.push_back(std::move(remap));
    }
}

std::vector<eObjective> ObjectivesFor(eImageSet set, const std::string& colour,
                                      const std::vector<std::string>& categories) {
    struct ColourRule {
        eObjective objective;
        std::vector<std::string_view> colours;
    };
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
    for (const auto& [category, objective] : categoryRules)
        if (has(category)) objectives.push_back(objective);
    const int setIndex = EnumInt(set);
    if (setIndex >= 0 && setIndex < 11)
        for (std::string_view target : setTargets[static_cast<size_t>(setIndex)])
            if (has(target)) {
                objectives.push_back(static_cast<eObjective>(31 + setIndex));
                break;
            }
    return objectives;
}

}  // namespace CardSets
