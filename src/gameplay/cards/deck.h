#pragma once
// A deck: a shuffled order of one card set's templates, position 0 on top. Building a deck numbers its cards in
// the order they were drawn (the deck index), and neither a reshuffle nor a refill renumbers them, so a deck
// index names a card for the whole round, on every peer.
//
// Every draw comes from the shared random generator: peers that share a seed build, and refill, the same deck
// without exchanging cards.
#include "content/config/card_set_types.h"
#include "platform/base/ref.h"

#include <optional>
#include <string>
#include <vector>

class Card;
class SceneObject;

// What a networked match tells the deck. None is set in a local round.
class IOnlineDeckMatch {
public:
    virtual ~IOnlineDeckMatch() = default;
    // The seed that every draw of a refill is made right after.
    virtual int ShuffleSeed() const = 0;
    // A match of three or more players rebuilds its deck rather than refilling it from the used pile.
    virtual bool RebuildsWhenEmpty() const = 0;
    virtual eCardSet CardSet() const = 0;
    virtual int CreationSeed() const = 0;
    // The deck indices of the cards in play, and the log line that lists them.
    virtual std::vector<int> CardsInPlay(std::string& description) const = 0;
};

class Deck {
public:
    // The networked match, while one exists.
    static IOnlineDeckMatch* _pOnlineMatch();
    static void _pOnlineMatch(IOnlineDeckMatch* match);

    const std::vector<Ref<Card>>& _pCards() const { return _cards; }

    void Initialise(int maxCapacity);
    void CreateDeck(eCardSet cardSetType, int randomSeed);
    void CreateDeckWithoutDealtCards(eCardSet cardSetType, int randomSeed);
    void Clear() { _cards.clear(); }

    Card* DealCard();
    // The first card from the top whose template is named `name`.
    Card* DealCard(const std::string& name);
    // A random one of the cards with that many symbols that share exactly one symbol with `baseCard` (any card,
    // when there is no base).
    Card* DealCard(int numSymbols, const Card* baseCard);

    // Refills this deck from `srcDeck`, drawing each card at random; `srcDeck` ends empty.
    void ShuffleDeckFrom(Deck& srcDeck);
    // Moves all of `srcDeck`'s cards, in order, onto the end of this deck.
    void MoveDeckFrom(Deck& srcDeck);

    void ReturnCard(SceneObject* templateObject);
    void ReturnCard(Card* card);
    // Puts a template's card back on top.
    void ReturnCardToTop(SceneObject* templateObject);
    // Puts every card whose template's name contains `name` on top.
    void ForceToTop(const std::string& name);
    int DeckSize() const { return static_cast<int>(_cards.size()); }

private:
    Card* TakeAt(size_t position);

    std::vector<Ref<Card>> _cards;
};
