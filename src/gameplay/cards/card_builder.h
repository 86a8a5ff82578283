#pragma once
// Builds card objects: the face, and one symbol for each image index of the card's design, each with its
// silhouette as the tap area, placed by the symbol packing seeded with the card's name.
//
// Each card is a named template ("Card_8_Classic_004"), so a copy of a card is built exactly as the original.
#include <string>

struct CardDesign;
class ImageDefinitionData;
class SceneObject;

namespace CardBuilder {

// The size of a card in units.
inline constexpr float kCardSize = 1000;

// Registers the card's template (once per name) and builds it under `parent`.
SceneObject* Build(const CardDesign& design, const ImageDefinitionData& images, SceneObject* parent);

}  // namespace CardBuilder
