#pragma once
// The coin cost printed on a game button, or the word for free at no cost. The button reads and sets its cost
// through it.
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/label.h"
#include "ui/buttons/project_button.h"

class CoinsOnButton : public Component, public ICoinsOnButton {
public:
    Ref<Label> _txtCost;

    int _pCoinCost() const override { return _coinCost; }
    void SetCoinCost(int coinCost) override;

private:
    int _coinCost = 350;
};
