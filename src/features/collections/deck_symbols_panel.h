#pragma once
// The page of one deck's symbols: each matched symbol in colour, each still to find in grey, and the count found.
// The symbols come from a pool that is returned whole before each deck shows.
#include "ui/panels/panel.h"

#include <vector>

class Label;
class Picture;
struct CollectableDeck;
struct ImageDefinition;

class CollectableDeckSymbol : public Component {
public:
    Picture* _imgUnlocked = nullptr;
    Picture* _imgLocked = nullptr;
    void Configure(const ImageDefinition& image, bool isOwned);
    void Clear();
};

class DeckSymbolsPanel : public Panel {
public:
    std::string _pId() const override { return "DECK_SYMBOLS"; }
    std::optional<std::string> _pPrevPanelId() const override { return "DECKS"; }
    std::function<CollectableDeckSymbol&()> _makeSymbol;
    Label* _txtTitle = nullptr;

    void SetDeck(const CollectableDeck* deck);
    const CollectableDeck* _pDeck() const { return _deck; }
    int _pNumSymbolsShown() const { return _numShown; }

protected:
    void OnHideComplete(bool didAnimate) override;

private:
    std::vector<CollectableDeckSymbol*> _symbolPool;
    const CollectableDeck* _deck = nullptr;
    int _numShown = 0;
};
