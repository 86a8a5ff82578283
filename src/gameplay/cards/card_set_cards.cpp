// A card set's cards, built from its designs the first time they are asked for.
#include "content/config/card_set_types.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/card_builder.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace {

// Card templates are kept here, inactive, for the whole run: they are never shown, only copied.
SceneObject& TemplateHolder() {
    static Ref<SceneObject> holder;
    if (!holder) {
        SceneObject& made = SceneObject::Create("CardTemplates");
        made.SetActive(false);
        Scenes::KeepAcrossScenes(made);
        holder = &made;
    }
    return *holder;
}

}  // namespace

const std::vector<Ref<SceneObject>>& CardSet::_pCards() {
    if (!_built) {
        _built = true;
        if (!_images) {
            Log::Error("CardSet - {} has no image definitions to build its cards from", _cardSetType);
        } else {
            for (const CardDesign& design : _designs)
                _cards.emplace_back(CardBuilder::Build(design, *_images, &TemplateHolder()));
        }
    }
    return _cards;
}

std::vector<Ref<Card>> CardSet::GetCardsFromSceneObjects() {
    std::vector<Ref<Card>> cards;
    for (const Ref<SceneObject>& object : _pCards())
        if (SceneObject* templateObject = object.Get())
            if (Card* card = templateObject->GetComponent<Card>()) cards.emplace_back(card);
    return cards;
}
