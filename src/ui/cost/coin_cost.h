#pragma once
// A coin price, drawn in the colour that tells whether the player can afford it, and kept so as the balance
// changes. The balance lives with the game; `app/` tells the widget how to read it (`SetHooks`).
//
//     auto& cost = object.AddComponent<CoinCost>();
//     cost._txtCost = &amount; cost._txtCost2 = &amount;
//     cost.SetCost(3000);
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/label.h"

#include <functional>

struct CoinCostHooks {
    std::function<bool(int cost)> canAfford;
    // Raised with the new balance whenever it changes.
    std::function<Event<int>&()> coinsChanged;
};

class CoinCost : public Component {
public:
    static void SetHooks(CoinCostHooks hooks);

    Ref<Label> _txtCost;
    Ref<Label> _txtCost2;
    Color _colorCanAfford = Color::White();
    Color _colorCantAfford = Color::Bytes(0xFF, 0x6B, 0x5E);
    bool _automaticallyUpdateColour = true;

    void SetCost(int cost);
    int _pCost() const { return _cost; }
    bool _pCanAfford() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateColour();

    int _cost = 0;
};
