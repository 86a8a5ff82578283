/*
 * Fills a cycling menu with decks, followed by optional entries for a random deck and the
 * opponent's deck. Configuration fixes the index of each special entry, with -1 for one that is
 * not offered, and the text, picture, selection and id methods all work from those indexes. The
 * menu must therefore be configured before an option is set. A choice is saved and restored as an
 * id string, while the deck to play with is worked out on request.
 */
#include "features/collections/cycleable_deck_menu.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/ui_data.h"

void CycleableDeckMenu::ConfigureAsDeckSelection(bool onlyOwnedDecks, bool showUseOpponentsDeck) {
    _deckOptions.clear();
    if (const CollectionDatas* collections = GameData::_pCollections()) {
        const CollectableDeckData* decks = collections->_pDecks();
        if (onlyOwnedDecks)
            _deckOptions = decks->_pOwnedItems();
        else
            for (const CollectableDeck& deck : decks->_pItems()) _deckOptions.push_back(&deck);
    }
    // The previews are pictures by name, ready as soon as they are asked for, so no late one can reach a menu that
    // has been set up again since.
    _deckPreviews.clear();
    // One preview per deck in the same order, so a single index serves both lists.
    for (const CollectableDeck* deck : _deckOptions) _deckPreviews.push_back(deck->_pPreviewForCurrentLocale());
    const int n = static_cast<int>(_deckOptions.size());
    // The special entries follow the decks. With 3 decks and the opponent's option, random is 3,
    // the opponent's deck is 4 and the count is 5. With 1 deck there is no random entry, so the
    // opponent's deck is 1 and the count is 2.
    _indexRandomDeck = n > 1 ? n : -1;
    int count = n + (n > 1 ? 1 : 0);
    _indexUseOpponentsDeck = showUseOpponentsDeck ? count++ : -1;
    Configure(
        std::max(count, 0), {}, [this](int index) { return OptionText(index); },
        [this](int index) { return OptionPicture(index); }, 0);
}

std::string CycleableDeckMenu::OptionText(int index) const {
    if (index == _indexRandomDeck) return ProjectLocalisationFacade::GetLocalisedText("General.Random");
    if (index == _indexUseOpponentsDeck) return ProjectLocalisationFacade::GetLocalisedText("General.UseOpponentsDeck");
    return index >= 0 && index < static_cast<int>(_deckOptions.size()) ? _deckOptions[index]->_pName() : std::string();
}

std::string CycleableDeckMenu::OptionPicture(int index) const {
    if (index == _indexRandomDeck) return UIData::_pSpriteRandomDeck();
    if (index == _indexUseOpponentsDeck) return UIData::_pSpriteUseOpponentsDeck();
    return index >= 0 && index < static_cast<int>(_deckPreviews.size()) ? _deckPreviews[index] : std::string();
}

void CycleableDeckMenu::SetSelectedDeck(const std::string& deckId, bool doSlideAnim) {
    for (size_t i = 0; i < _deckOptions.size(); ++i)
        if (_deckOptions[i]->_pId() == deckId) {
            SetIndex(static_cast<int>(i), doSlideAnim, 0);
            return;
        }
    // An unknown id leaves the current selection as it was.
    Log::Error("CycleableDeckMenu.SetSelectedDeck() - deck ID \"{}\" is not an option", deckId);
}

void CycleableDeckMenu::SetToRandomDeck() {
    if (_indexRandomDeck == -1) {
        Log::Error("CycleableDeckMenu.SetToRandomDeck() - can't set to random deck - it is not an option");
        return;
    }
    // The index is written directly, without SetIndex and its slide, so the change has to be
    // announced by the call that follows.
    _index = _indexRandomDeck;
    OnIndexChangedInternal();
}

void CycleableDeckMenu::SetToUseOpponentsDeck() {
    if (_indexUseOpponentsDeck == -1) {
        Log::Error(
            "CycleableDeckMenu.SetToUseOpponentsDeck() - can't set to use opponent's deck - it is not an option");
        return;
    }
    _index = _indexUseOpponentsDeck;
    OnIndexChangedInternal();
}

void CycleableDeckMenu::OnScreenExitComplete() {
    if (_image) _image->SetPicture("");
    // After this a plain deck selection has no id any more, so a screen must read the option id
    // before its exit completes. The menu needs configuring again before it is reused.
    _deckOptions.clear();
}

std::string CycleableDeckMenu::_pOptionId() const {
    if (_pIsRandomDeck()) return std::string(DECK_ID_RANDOM);
    if (_pIsUseOpponentsDeck()) return std::string(DECK_ID_USE_OPPONENTS);
    const CollectableDeck* deck = _pSelectedDeck();
    return deck ? deck->_pId() : std::string();
}

// Takes what the getter returns. The two reserved ids are tested first, so a deck with either of
// them could not be selected this way.
void CycleableDeckMenu::_pOptionId(const std::string& id) {
    if (id == DECK_ID_RANDOM)
        SetToRandomDeck();
    else if (id == DECK_ID_USE_OPPONENTS)
        SetToUseOpponentsDeck();
    else
        SetSelectedDeck(id, false);
}

const CollectableDeck* CycleableDeckMenu::_pSelectedDeck() const {
    // The special entries lie past the end of the deck list, so they give null, as does any index
    // once the list has been cleared.
    return _index >= 0 && _index < static_cast<int>(_deckOptions.size()) ? _deckOptions[_index] : nullptr;
}

const CollectableDeck* CycleableDeckMenu::GetEffectiveDeck() const {
    // Both special entries draw from the decks the player owns, even when the menu lists all
    // decks. No owned deck gives null, not the default deck.
    if (_pIsRandomDeck() || _pIsUseOpponentsDeck()) {
        const CollectionDatas* collections = GameData::_pCollections();
        if (!collections) return nullptr;
        const auto& owned = collections->_pDecks()->_pOwnedItems();
        return owned.empty() ? nullptr : owned[Random::Range(0, static_cast<int>(owned.size()))];
    }
    // The default deck stands in only when the index points at no deck, for instance after the
    // list has been cleared.
    if (const CollectableDeck* deck = _pSelectedDeck()) return deck;
    const CollectionDatas* collections = GameData::_pCollections();
    return collections ? collections->_pDecks()->_pDefaultItem() : nullptr;
}

eImageSet CycleableDeckMenu::GetEffectiveImageSet() const {
    // This makes its own draw when a special entry is selected, so the result can belong to a
    // different deck than an earlier GetEffectiveDeck call returned. A caller that needs both
    // should read the image set from the deck it already has.
    const CollectableDeck* deck = GetEffectiveDeck();
    return deck ? deck->_pImageSetType() : eImageSet::INVALID;
}
