/*
 * Deals cards from a deck and keeps a second deck as the used pile, deciding when cards flow from
 * one to the other. A plain deal refills only an empty deck, while a deal by symbol count pulls in
 * the used pile as soon as the deck has no fitting card. Building a deck empties the used pile.
 * `OnInitialise` sizes both piles for the largest card set.
 */
#include "gameplay/cards/controller_deck.h"

#include "content/config/card_set_catalogue.h"
#include "gameplay/cards/card.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

#include <vector>

void ControllerDeck::OnInitialise() {
    int capacity = CardSets::GetMaxCardSetCount();
    _deck.Initialise(capacity);
    _usedDeck.Initialise(capacity);
}

bool ControllerDeck::OnResolveSingletonConflict(ControllerDeck* newInstance) {
    Log::Warning("ControllerDeck - Controller already exists, deleting this duplicate: {}",
                 newInstance->Object().Name());
    return false;
}

void ControllerDeck::CreateDeck(eCardSet cardSetType, int randomSeed) {
    _deck.CreateDeck(cardSetType, randomSeed);
    // The new deck draws on the whole set again, so cards left in the used pile would be
    // duplicates.
    _usedDeck.Clear();
}

void ControllerDeck::CreateDeckWithoutDealtCards(eCardSet cardSetType, int randomSeed) {
    _deck.CreateDeckWithoutDealtCards(cardSetType, randomSeed);
    _usedDeck.Clear();
}

Card* ControllerDeck::DealCard() {
    IOnlineDeckMatch* online = Deck::_pOnlineMatch();
    if (_deck.DeckSize() == 0) {
        if (online && online->RebuildsWhenEmpty())
            CreateDeckWithoutDealtCards(online->CardSet(), online->CreationSeed());
        else
            _deck.ShuffleDeckFrom(_usedDeck);
    }
    // Still null when the used pile had nothing to give either.
    return _deck.DealCard();
}

Card* ControllerDeck::DealCard(const std::string& name, bool searchUsedDeck) {
    Card* card = _deck.DealCard(name);
    if (!card && searchUsedDeck) card = _usedDeck.DealCard(name);
    return card;
}

Card* ControllerDeck::DealCard(int numSymbols, const Card* baseCard) {
    if (Card* card = _deck.DealCard(numSymbols, baseCard)) return card;
    // The used cards go under the deck unshuffled and stay there even if the second search fails
    // too.
    _deck.MoveDeckFrom(_usedDeck);
    if (Card* card = _deck.DealCard(numSymbols, baseCard)) return card;
    // No card of that size fits: any card that makes a pair with the base will do, so the round goes on.
    std::vector<Card*> fitting;
    // Candidates are gathered first and dealt afterwards, since dealing erases from the list being
    // walked.
    for (const Ref<Card>& ref : _deck._pCards())
        if (Card* card = ref.Get(); card && (!baseCard || Card::SharesOneMatch(card, baseCard)))
            fitting.push_back(card);
    if (fitting.empty()) {
        Log::Error("ControllerDeck - No card of {} symbols, nor any other, makes a pair with the card in play",
                   numSymbols);
        return nullptr;
    }
    // Dealing by name also takes the chosen card out of the deck.
    return _deck.DealCard(fitting[Random::Range(0, static_cast<int>(fitting.size()))]->Object().Name());
}

Card* ControllerDeck::DealCardBack(SceneObject* replacedTemplate, const std::string& name) {
    _deck.ReturnCardToTop(replacedTemplate);
    return DealCard(name, true);
}

// The result refers to a member string that the next call overwrites. A card that no longer exists
// is listed as "N".
const std::string& ControllerDeck::LogDeckInfo() {
    _sb.clear();
    auto append = [this](const Deck& deck) {
        for (const Ref<Card>& ref : deck._pCards()) {
            if (Card* card = ref.Get())
                _sb += std::to_string(card->_pDeckIndex()) + ", ";
            else
                _sb += "N,";
        }
    };
    _sb += "DECK: ";
    append(_deck);
    _sb += "\n";
    _sb += "USED: ";
    append(_usedDeck);
    return _sb;
}
