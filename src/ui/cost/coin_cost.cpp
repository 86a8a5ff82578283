/*
 * Prints a price and colours it by asking the hooks whether it can be paid, on each new cost, on
 * enabling and, if set to, on balance changes.
 */
#include "ui/cost/coin_cost.h"

#include <string>

namespace {

CoinCostHooks& Hooks() {
    static CoinCostHooks hooks;
    return hooks;
}

}  // namespace

void CoinCost::SetHooks(CoinCostHooks hooks) {
    Hooks() = std::move(hooks);
}

void CoinCost::SetCost(int cost) {
    if (Label* text = _txtCost.Get()) text->SetText(std::to_string(cost));
    // Stored before the colour is updated, which reads it.
    _cost = cost;
    UpdateColour();
}

bool CoinCost::_pCanAfford() const {
    // Without a hook, every price counts as affordable.
    return !Hooks().canAfford || Hooks().canAfford(_cost);
}

void CoinCost::UpdateColour() {
    if (Label* text = _txtCost2.Get()) text->SetColor(_pCanAfford() ? _colorCanAfford : _colorCantAfford);
}

void CoinCost::OnEnable() {
    UpdateColour();
    if (_automaticallyUpdateColour && Hooks().coinsChanged)
        Hooks().coinsChanged().Subscribe(*this, [this](int) { UpdateColour(); });
}

void CoinCost::OnDisable() {
    if (Hooks().coinsChanged) Hooks().coinsChanged().UnsubscribeAll(*this);
}
