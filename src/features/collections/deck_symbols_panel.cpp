#include "features/collections/deck_symbols_panel.h"

#include "content/collections/collectable_deck.h"
#include "content/profile/collection_item_extensions.h"
#include "gameplay/cards/card_set_types.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"

void CollectableDeckSymbol::Configure(const ImageDefinition& image, bool isOwned) {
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
    if (_imgUnlocked) _imgUnlocked->SetPicture("");
    if (_imgLocked) _imgLocked->SetPicture("");
}

void DeckSymbolsPanel::SetDeck(const CollectableDeck* deck) {
    _deck = deck;
    for (CollectableDeckSymbol* symbol : _symbolPool) {
        symbol->Clear();
        symbol->Object().SetActive(false);
    }
    _numShown = 0;
    if (!deck) return;
    const ImageDefinitionData* images = deck->_pImageDefinitionData();
    if (!images) return;
    for (const ImageDefinition& image : images->_pImageDefinitions()) {
        if (static_cast<size_t>(_numShown) >= _symbolPool.size()) {
            if (!_makeSymbol) break;
            _symbolPool.push_back(&_makeSymbol());
        }
        CollectableDeckSymbol* symbol = _symbolPool[_numShown++];
        symbol->Object().SetActive(true);
        symbol->Configure(image, CollectionItemSaveData_Deck_Extensions::GetSymbolMatched(*deck, image._pID()));
    }
    if (_txtTitle)
        _txtTitle->SetText(deck->_pName() + "\n<size=75%><color=white>" +
                           std::to_string(CollectionItemSaveData_Deck_Extensions::NumSymbolsMatched(*deck)) + "/" +
                           std::to_string(deck->_pNumSymbolsTotal()) + "</color></size>");
}

void DeckSymbolsPanel::OnHideComplete(bool didAnimate) {
    Panel::OnHideComplete(didAnimate);
    SetDeck(nullptr);
}
