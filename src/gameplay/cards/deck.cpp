/*
 * Keeps an ordered list of references to card templates and draws, returns and reorders them.
 * Creation numbers the cards as it draws them from a seeded generator, and later moves leave those
 * numbers alone, which lets networked peers name cards and sort piles alike. Dealing removes the
 * entry from the list, so whoever deals a card must return it if it is to come round again.
 */
#include "gameplay/cards/deck.h"

#include "content/config/card_set_catalogue.h"
#include "gameplay/cards/card.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace {
// One pointer shared by all decks and not owned here, so it must be cleared before the match it
// points to is destroyed.
IOnlineDeckMatch*& OnlineMatch() {
    static IOnlineDeckMatch* match = nullptr;
    return match;
}
}  // namespace

IOnlineDeckMatch* Deck::_pOnlineMatch() {
    return OnlineMatch();
}
void Deck::_pOnlineMatch(IOnlineDeckMatch* match) {
    OnlineMatch() = match;
}

void Deck::Initialise(int maxCapacity) {
    _cards.clear();
    // A negative capacity becomes zero, as the cast would otherwise turn it into a huge size.
    _cards.reserve(static_cast<size_t>(std::max(maxCapacity, 0)));
}

// `position` must be within the deck. The entry is removed even when its card no longer exists, in
// which case the result is null.
Card* Deck::TakeAt(size_t position) {
    Card* card = _cards[position].Get();
    _cards.erase(_cards.begin() + static_cast<std::ptrdiff_t>(position));
    return card;
}

void Deck::CreateDeck(eCardSet cardSetType, int randomSeed) {
    _cards.clear();
    CardSet* set = CardSets::Get(cardSetType);
    if (!set) return;
    std::vector<Ref<Card>> remaining = set->GetCardsFromSceneObjects();
    // Seeded once, straight before the draws, so the same seed and the same template order give
    // the same deck.
    Random::InitState(static_cast<std::uint32_t>(randomSeed));
    for (int index = 0; !remaining.empty(); ++index) {
        // Draws without replacement: from A, B, C, draws of 1, 1 and 0 give the deck B, C, A with
        // indices 0, 1, 2.
        int r = Random::Range(0, static_cast<int>(remaining.size()));
        Ref<Card> card = remaining[r];
        remaining.erase(remaining.begin() + r);
        if (Card* drawn = card.Get()) drawn->_pDeckIndex(index);
        _cards.push_back(card);
    }
}

void Deck::CreateDeckWithoutDealtCards(eCardSet cardSetType, int randomSeed) {
    _cards.clear();
    Log::Info("Creating New deck without cards in play.");
    // The full deck is built and numbered before any card is removed, so the cards that remain
    // keep the indices they have in the full deck.
    CreateDeck(cardSetType, randomSeed);
    IOnlineDeckMatch* online = OnlineMatch();
    if (!online) return;
    std::string description;
    std::vector<int> inPlay = online->CardsInPlay(description);
    Log::Info("{}", description);
    // Walks backwards so that an erase shifts only positions already visited.
    for (int position = DeckSize() - 1; position >= 0; --position) {
        Card* card = _cards[position].Get();
        if (card && std::find(inPlay.begin(), inPlay.end(), card->_pDeckIndex()) != inPlay.end())
            _cards.erase(_cards.begin() + position);
    }
}

Card* Deck::DealCard() {
    return _cards.empty() ? nullptr : TakeAt(0);
}

Card* Deck::DealCard(const std::string& name) {
    for (size_t i = 0; i < _cards.size(); ++i) {
        Card* card = _cards[i].Get();
        SceneObject* templateObject = card ? &card->Object() : nullptr;
        if (templateObject && templateObject->Name() == name) return TakeAt(i);
    }
    return nullptr;
}

Card* Deck::DealCard(int numSymbols, const Card* baseCard) {
    if (_cards.empty()) return nullptr;
    std::vector<size_t> fitting;
    for (size_t i = 0; i < _cards.size(); ++i) {
        Card* card = _cards[i].Get();
        if (!card || card->SymbolCount() != numSymbols) continue;
        if (baseCard && !Card::SharesOneMatch(card, baseCard)) continue;
        fitting.push_back(i);
    }
    // Returns before drawing, so a search without a fit does not advance the shared random
    // generator.
    if (fitting.empty()) return nullptr;
    int r = Random::Range(0, static_cast<int>(fitting.size()));
    return TakeAt(fitting[r]);
}

void Deck::ShuffleDeckFrom(Deck& srcDeck) {
    IOnlineDeckMatch* online = OnlineMatch();
    std::vector<Ref<Card>>& src = srcDeck._cards;
    if (online)
        std::stable_sort(src.begin(), src.end(), [](const Ref<Card>& a, const Ref<Card>& b) {
            return (a ? a->_pDeckIndex() : -1) < (b ? b->_pDeckIndex() : -1);
        });
    size_t count = src.size();
    // The count is fixed beforehand because `src` shrinks by one on each pass.
    for (size_t i = 0; i < count; ++i) {
        // Seeding anew before each draw keeps the refill independent of whatever else has used the
        // shared generator.
        if (online) Random::InitState(static_cast<std::uint32_t>(online->ShuffleSeed()));
        int r = Random::Range(0, static_cast<int>(src.size()));
        _cards.push_back(src[r]);
        src.erase(src.begin() + r);
    }
}

void Deck::MoveDeckFrom(Deck& srcDeck) {
    for (Ref<Card>& card : srcDeck._cards) _cards.push_back(card);
    srcDeck._cards.clear();
}

void Deck::ReturnCard(SceneObject* templateObject) {
    if (!templateObject) return;
    if (Card* card = templateObject->GetComponent<Card>()) _cards.emplace_back(card);
}

void Deck::ReturnCard(Card* card) {
    if (card) _cards.emplace_back(card);
}

void Deck::ReturnCardToTop(SceneObject* templateObject) {
    if (!templateObject) return;
    if (Card* card = templateObject->GetComponent<Card>()) _cards.insert(_cards.begin(), Ref<Card>(card));
}

// Matches by substring, and each match goes above the one before, so several end up in reverse
// order: A1, B, A2 with "A" becomes A2, A1, B. Moving an entry forward shifts only those before
// it, so the loop skips none.
void Deck::ForceToTop(const std::string& name) {
    for (size_t i = 0; i < _cards.size(); ++i) {
        Card* card = _cards[i].Get();
        if (!card || card->Object().Name().find(name) == std::string::npos) continue;
        // Copied before the erase, which destroys the entry in the list.
        Ref<Card> moved = _cards[i];
        _cards.erase(_cards.begin() + static_cast<std::ptrdiff_t>(i));
        _cards.insert(_cards.begin(), moved);
    }
}
