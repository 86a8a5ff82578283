/*
 * Turns a card design into a named scene template and returns an instance of it. The design's
 * image indices are first checked and resolved into plain symbol specs, and only then is a
 * template registered, so a bad index registers nothing. The registered callback works from its
 * own copies of the name, specs and large indices, lays out the face and symbols, and wires each
 * part into the components that later handle motion and taps. The card's name is both the template
 * key and the packing seed.
 */
#include "gameplay/cards/card_builder.h"

#include "content/config/card_set_types.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/cards/symbol_packing.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/widgets/image_extruded.h"

namespace CardBuilder {

namespace {

// Owns its strings, so the template's callback can run later without the definitions they were
// read from.
struct SymbolSpec {
    std::string id;
    std::string picture;
    std::string silhouette;
    int imageIndex = 0;
};

// The picture's mask and size for the packing; with no pictures to measure, none.
SymbolShape ShapeOf(const std::string& picture) {
    if (!UiSystem::Exists()) return {};
    Pictures& pictures = UiSystem::Current().PictureSet();
    std::optional<PictureId> id = pictures.Find(picture);
    if (!id) return {};
    return {&pictures.Mask(*id), pictures.Size(*id)};
}

void Fill(SceneObject& root, const std::string& name, const std::vector<SymbolSpec>& symbols,
          const std::vector<int>& large) {
    root.AddComponent<RectTransform>().Centre({kCardSize, kCardSize});
    // The face's drawing is a little larger than the card and its disc sits a little above its middle.
    SceneObject& faceObject = root.AddChild("Face");
    faceObject.AddComponent<RectTransform>().Centre({1080, 1100}, {0, -10});
    auto& face = faceObject.AddComponent<Picture>("art/cards/face");
    face.SetColor(Card::COLOR_CARD_REGULAR);
    // Neither the face nor a symbol's visible picture takes pointer hits; presses are left to the
    // silhouettes.
    face.SetRaycastTarget(false);
    auto& card = root.AddComponent<Card>();
    card._imgCard = &face;

    // Shapes and places run parallel to `symbols`: entry i of each belongs to symbol i.
    std::vector<SymbolShape> shapes;
    for (const SymbolSpec& spec : symbols) shapes.push_back(ShapeOf(spec.picture));
    const std::vector<SymbolPlace> places =
        SymbolPacking::Lay(static_cast<int>(symbols.size()), SymbolPacking::SeedOf(name), large, shapes);
    for (size_t i = 0; i < symbols.size(); ++i) {
        const SymbolSpec& spec = symbols[i];
        const SymbolPlace& place = places[i];
        SceneObject& symbol = root.AddChild(spec.id);
        symbol.AddComponent<RectTransform>().Centre({place.side, place.side}, place.centre);
        symbol.SetLocalRotation(EulerDegrees(0, 0, place.angle));
        // Its outline, when it is picked, reaches beyond the symbol's rectangle.
        auto& picture = symbol.AddComponent<ImageExtruded>(spec.picture);
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);

        // The nesting matters: `CardSymbolButton::OnPointerDown` climbs from the button to the
        // symbol and then to the card, so an extra level between them would lose the taps.
        SceneObject& buttonObject = symbol.AddChild("Button");
        buttonObject.AddComponent<RectTransform>().Stretch();
        auto& area = buttonObject.AddComponent<Picture>(spec.silhouette);
        area.SetPreserveAspect(true);
        area.SetColor(Color(1, 1, 1, 0));
        auto& button = buttonObject.AddComponent<CardSymbolButton>();

        auto& image = symbol.AddComponent<CardImage>();
        image._image = &picture;
        image._buttonImage = &area;
        image._button = &button;
        image._imageIndex = spec.imageIndex;
        image._id = spec.id;
        card._cardImages.push_back(&image);
    }
}

}  // namespace

SceneObject* Build(const CardDesign& design, const ImageDefinitionData& images, SceneObject* parent) {
    std::vector<SymbolSpec> symbols;
    const auto& definitions = images._pImageDefinitions();
    for (int index : design.imageIndices) {
        // With 57 definitions, indices 0 to 56 pass; -1 or 57 ends the build with null before
        // anything is registered or instantiated.
        if (index < 0 || index >= static_cast<int>(definitions.size())) {
            Log::Error("CardBuilder - {} names image {} of {}, which has {} images", design.name, index,
                       images._pImageSet(), definitions.size());
            return nullptr;
        }
        const ImageDefinition& definition = definitions[index];
        // A definition without a button sprite uses its visible sprite as the silhouette.
        symbols.push_back({definition._pID(), definition._pSprite(),
                           definition._pSpriteButton().empty() ? definition._pSprite() : definition._pSpriteButton(),
                           index});
    }
    // A name already registered keeps its first template: the specs gathered in this call then
    // serve only as a check of the indices.
    if (!Templates::Exists(design.name))
        Templates::Register(design.name, [name = design.name, symbols, large = design.largeIndices](SceneObject& root) {
            Fill(root, name, symbols, large);
        });
    return Templates::Instantiate(design.name, parent);
}

}  // namespace CardBuilder
