#pragma once
// The confirmation of a mystery box: the box, its price and the buy button. Once the popup has closed, the price
// is spent, the box's contents are added to the pending rewards and granted at once, and the rewards popup reveals
// them: leaving it early loses nothing. The shop opens it only for a player who can afford the box.
#include "ui/screens/screen_base_project.h"

class CoinCost;

class ScreenPopupMysteryBoxPurchaseConfirm : public ScreenBaseProject<ScreenPopupMysteryBoxPurchaseConfirm> {
public:
    void OnBtnPurchase();
    void BuildLayout();

    // Spends the box's price and hands its contents to the player; what the buy button does once the popup is gone.
    static void BuyMysteryBox();

protected:
    void OnShowScreen() override;

private:
    CoinCost* _cost = nullptr;
};
