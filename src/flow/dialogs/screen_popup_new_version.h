#pragma once
// The greeting after an update, shown at a landing while the profile asks for it. Tickets, which this version no
// longer has, turn into coins before the player's eyes: a player with four or fewer is topped up to five first,
// then one ticket a fifth of a second flies into the coin and the coins count up. Continue pays the coins (none
// with the full game, whose players only see its panel) and clears the tickets.
#include "platform/base/ref.h"
#include "ui/screens/screen_base_project.h"

class Label;
class ProjectButton;
class ProjectHorizontalOrVerticalLayoutGroup;
class RectTransform;

class ScreenPopupNewVersion : public ScreenBaseProject<ScreenPopupNewVersion> {
public:
    static constexpr float kTicketInterval = 0.2f;

    // Called by each ticket as it reaches the coin.
    void AddCoins();
    void OnBtnContinue();

    int _pTickets() const { return _tickets; }
    float _pCoins() const { return _coins; }
    bool _pCanContinue() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    Routine ConvertTickets();
    // A ticket that flies from the tickets' panel into the coin, which then counts it.
    void FlyTicket();

    Ref<SceneObject> _transTicketToCoin, _transCoinEffect;
    Ref<ProjectButton> _btnContinue;
    Ref<Label> _txtTickets, _txtCoins;
    Ref<RectTransform> _rectTransCoin;
    Ref<SceneObject> _panelConverted, _panelTickets, _panelFullGame, _plusSign;
    // The tickets over the coins in portrait, beside them in landscape.
    Ref<ProjectHorizontalOrVerticalLayoutGroup> _contentLayoutGroup;
    bool _doTicketToCoins = false;
    bool _conversionStarted = false;
    float _coins = 0, _coinsDesired = 0;
    int _tickets = 0;
    float _ticketTimer = 0;
};
