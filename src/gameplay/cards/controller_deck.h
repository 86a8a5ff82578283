#pragma once
// The one deck of the current round and the used pile of cards that have left play. The round (or a networked
// match) builds the deck from a card set and a seed; the in-game screen deals from it and hands every card that
// leaves play back with `ReturnUsedCard`. A template is always in exactly one place: the deck, the used pile, or
// in play as a copy.
//
//     ControllerDeck::_pInstance()->CreateDeck(eCardSet::CLASSIC_8, seed);
//     Card* top = ControllerDeck::_pInstance()->DealCard();
#include "core/singletons/component_singleton.h"
#include "gameplay/cards/deck.h"

#include <string>

class ControllerDeck : public VornComponentSingleton<ControllerDeck> {
public:
    Deck& _pDeck() { return _deck; }
    Deck& _pUsedDeck() { return _usedDeck; }

    void CreateDeck(eCardSet cardSetType, int randomSeed);
    void CreateDeckWithoutDealtCards(eCardSet cardSetType, int randomSeed);
    // The top card; an empty deck is refilled from the used pile first (rebuilt, in a large networked match).
    Card* DealCard();
    // By template name; from the used pile too when asked and the deck has no such card.
    Card* DealCard(const std::string& name, bool searchUsedDeck);
    // By symbol count, from the deck or else from the used pile moved under it; when no card of that size
    // pairs with the base, any card that does; none (logged) when not even one does.
    Card* DealCard(int numSymbols, const Card* baseCard);
    void ReturnUsedCard(SceneObject* templateObject) { _usedDeck.ReturnCard(templateObject); }
    // An undo: puts the card being taken out of play back on top of the deck, then deals the named card from
    // the deck or the used pile. Returning first matters: a refill may have dealt the named card itself.
    Card* DealCardBack(SceneObject* replacedTemplate, const std::string& name);
    void ForceToTop(const std::string& cardName) { _deck.ForceToTop(cardName); }
    // "DECK: 3, 7, ..." and "USED: ..." on two lines.
    const std::string& LogDeckInfo();

    // A second deck controller logs and goes.
    bool OnResolveSingletonConflict(ControllerDeck* newInstance) override;

protected:
    void OnInitialise() override;

private:
    Deck _deck;
    Deck _usedDeck;
    std::string _sb;
};
