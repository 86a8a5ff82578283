/*
 * Keeps the cost even when no label is bound, and prints zero as a localised word instead of a
 * number.
 */
#include "ui/cost/coins_on_button.h"

#include "services/localisation/project_localisation_facade.h"

#include <string>

void CoinsOnButton::SetCoinCost(int coinCost) {
    _coinCost = coinCost;
    if (Label* text = _txtCost.Get())
        text->SetText(coinCost == 0 ? ProjectLocalisationFacade::GetLocalisedText("Shop.Free")
                                    : std::to_string(coinCost));
}
