#pragma once
// The page of one deck's symbols: each matched symbol in colour, each still to find in grey, and the count found.
// The symbols are copies of one model symbol from a pool, all returned before each deck shows.
#include "ui/panels/panel.h"

#include <vector>

class Label;
class Picture;
class TemplatePool;
struct CollectableDeck;
struct ImageDefinition;

class CollectableDeckSymbol : public Component {
public:
    // The symbol's silhouette, as a light outline and a soft shadow, behind its picture.
    Picture* _imgOutline = nullptr;
    Picture* _imgShadow = nullptr;
    Picture* _imgUnlocked = nullptr;
    Picture* _imgLocked = nullptr;
    void Configure(const ImageDefinition& image, bool isOwned);
    void Clear();
};

class DeckSymbolsPanel : public Panel {
public:
    static constexpr int kInitialPoolSize = 5;

    std::string _pId() const override { return "DECK_SYMBOLS"; }
    std::optional<std::string> _pPrevPanelId() const override { return "DECKS"; }
    // The model the pool copies; set by the layout, hidden once the pool is made.
    CollectableDeckSymbol* _symbolTemplate = nullptr;
    Label* _txtTitle = nullptr;

    void SetDeck(const CollectableDeck* deck);
    const CollectableDeck* _pDeck() const { return _deck; }
    int _pNumSymbolsShown() const { return static_cast<int>(_shown.size()); }

protected:
    void OnHideComplete(bool didAnimate) override;

private:
    TemplatePool* _symbolPool = nullptr;
    std::vector<CollectableDeckSymbol*> _shown;
    const CollectableDeck* _deck = nullptr;
};
