/*
 * Shows one deck's symbols as pooled copies of a template, with the matched count in the title.
 * Setting a deck first clears and returns the copies in use, then allocates and configures one per
 * image. Hiding the page sets a null deck, which runs only the clearing half.
 */
#include "features/collections/deck_symbols_panel.h"

#include "content/collections/collectable_deck.h"
#include "content/config/card_set_types.h"
#include "content/profile/collection_item_extensions.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/pools/template_pool_helper.h"

void CollectableDeckSymbol::Configure(const ImageDefinition& image, bool isOwned) {
    if (_imgOutline) _imgOutline->SetPicture(image._pSpriteButton());
    if (_imgShadow) _imgShadow->SetPicture(image._pSpriteButton());
    // Both versions get the picture, but only the one that fits the matched state is active.
    if (_imgUnlocked) {
        _imgUnlocked->SetPicture(image._pSprite());
        _imgUnlocked->Object().SetActive(isOwned);
    }
    if (_imgLocked) {
        _imgLocked->SetPicture(image._pSprite());
        _imgLocked->Object().SetActive(!isOwned);
    }
}

void CollectableDeckSymbol::Clear() {
    for (Picture* picture : {_imgOutline, _imgShadow, _imgUnlocked, _imgLocked})
        if (picture) picture->SetPicture("");
}

void DeckSymbolsPanel::SetDeck(const CollectableDeck* deck) {
    _deck = deck;
    // The pool is made on first use and is given the address of the shown list, which nothing else
    // in this class fills.
    if (!_symbolPool && _symbolTemplate)
        _symbolPool = &TemplatePoolHelper::CreatePool(*_symbolTemplate, Object(), kInitialPoolSize, &_shown);
    // The pictures are cleared while the list still names the copies in use, before they go back
    // to the pool.
    for (CollectableDeckSymbol* symbol : _shown) symbol->Clear();
    if (_symbolPool) _symbolPool->ReturnAllToPool();
    if (!deck || !_symbolPool) return;
    const ImageDefinitionData* images = deck->_pImageDefinitionData();
    if (!images) return;
    for (const ImageDefinition& image : images->_pImageDefinitions()) {
        SceneObject* object = _symbolPool->AllocateFromPool();
        CollectableDeckSymbol* symbol = object ? object->GetComponent<CollectableDeckSymbol>() : nullptr;
        if (!symbol) break;
        // In the deck's order, whichever copy the pool hands out.
        object->SetAsLastSibling();
        symbol->Configure(image, CollectionItemSaveData_Deck_Extensions::GetSymbolMatched(*deck, image._pID()));
    }
    // A deck with 3 of 12 symbols matched shows its name with 3/12 in smaller text below.
    if (_txtTitle)
        _txtTitle->SetText(deck->_pName() + "\n<size=75%><color=white>" +
                           std::to_string(CollectionItemSaveData_Deck_Extensions::NumSymbolsMatched(*deck)) + "/" +
                           std::to_string(deck->_pNumSymbolsTotal()) + "</color></size>");
}

void DeckSymbolsPanel::OnHideComplete(bool didAnimate) {
    Panel::OnHideComplete(didAnimate);
    SetDeck(nullptr);
}
