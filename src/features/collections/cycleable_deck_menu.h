#pragma once
// A cycleable menu of decks: the player's decks (or all of them) with their pictures, then, when there are two or
// more, a random deck, and when asked, the opponent's deck. Screens store `_pOptionId` to remember the last choice.
//
//     _deckMenu->ConfigureAsDeckSelection(true, false);
//     _deckMenu->_pOptionId(savedId);
//     const CollectableDeck* deck = _deckMenu->GetEffectiveDeck();
#include "ui/cycleable/cycleable_menu.h"

#include <string>
#include <vector>

struct CollectableDeck;
enum class eImageSet : int;

class CycleableDeckMenu : public CycleableMenu, public IOnScreenExitComplete {
public:
    static constexpr std::string_view DECK_ID_RANDOM = "RANDOM_DECK";
    static constexpr std::string_view DECK_ID_USE_OPPONENTS = "USE_OPPONENTS_DECK";

    void ConfigureAsDeckSelection(bool onlyOwnedDecks, bool showUseOpponentsDeck);
    void SetSelectedDeck(const std::string& deckId, bool doSlideAnim);
    void SetToRandomDeck();
    void SetToUseOpponentsDeck();
    void OnScreenExitComplete() override;

    std::string _pOptionId() const;
    void _pOptionId(const std::string& id);
    const CollectableDeck* _pSelectedDeck() const;
    bool _pIsRandomDeck() const { return _index == _indexRandomDeck; }
    bool _pIsUseOpponentsDeck() const { return _index == _indexUseOpponentsDeck; }
    // The deck a game would use: a random owned one for the random and opponent's options, drawn afresh each call.
    const CollectableDeck* GetEffectiveDeck() const;
    // That deck's image set, or INVALID without a deck.
    eImageSet GetEffectiveImageSet() const;
    const std::vector<const CollectableDeck*>& _pDeckOptions() const { return _deckOptions; }

private:
    std::string OptionText(int index) const;
    std::string OptionPicture(int index) const;

    std::vector<const CollectableDeck*> _deckOptions;
    std::vector<std::string> _deckPreviews;
    int _indexRandomDeck = -1;
    int _indexUseOpponentsDeck = -1;
};
