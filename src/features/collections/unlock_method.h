#pragma once
// One way to unlock a locked collection item, as the locked-item popup lists them: a line of text, and either a
// button to the place in the game where the item is won, or the item's coin price to buy it with, and an "or"
// before the next way. The popup that holds it handles the presses and reads `_pCTA` to know where to send the
// player.
#include "content/config/game_enums.h"
#include "platform/scene/component.h"

#include <string>

class CoinCost;
class Label;
class ProjectButton;

class UnlockMethod : public Component {
public:
    Label* _txtUnlockMethod = nullptr;
    Label* _txtCTA = nullptr;
    Label* _txtOr = nullptr;
    ProjectButton* _btnCTA = nullptr;
    ProjectButton* _btnCoinPurchase = nullptr;
    CoinCost* _coinCost = nullptr;

    // The gap between its lines, which stand one above another in it.
    static constexpr float kSpacing = 8;

    void Configure(const std::string& unlockMethod, eCallToActionArea cta, bool showOr, int coinCost);
    eCallToActionArea _pCTA() const { return _cta; }

private:
    // As tall as the lines that show.
    void FitToLines();

    eCallToActionArea _cta = eCallToActionArea::NONE;
};
