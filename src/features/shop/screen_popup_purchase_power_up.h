#pragma once
// The purchase of a power-up with coins: its picture, name and description, how many to buy (1 to 10, when the
// counter shows) and the price of them all. Too few coins bring the not-enough-coins message and the popup stays;
// otherwise it closes and, once closed, the coins are spent in one go, the power-ups added and the new count told.
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>

class CoinCost;
class Label;
class Picture;
class ProjectButton;
struct PowerUp;
enum class eSpendCoinsPlacement : int;

class ScreenPopupPurchasePowerUp : public ScreenBaseProject<ScreenPopupPurchasePowerUp> {
public:
    static constexpr int MAX_COUNT = 10;

    void Configure(const PowerUp& powerUp, bool showCounter, std::optional<int> costPerPowerUpOverride,
                   std::function<void()> onPurchased, eSpendCoinsPlacement placement);
    void OnBtnMinus();
    void OnBtnPlus();
    void OnBtnPurchase();

    int _pCount() const { return _count; }
    int _pCost() const { return _cost; }

    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    void Refresh();
    void Purchase();

    Label* _txtName = nullptr;
    Picture* _imgPowerUpIcon = nullptr;
    CoinCost* _coinCost = nullptr;
    Label* _txtDescription = nullptr;
    Label* _txtCount = nullptr;
    SceneObject* _goCounter = nullptr;
    ProjectButton* _btnMinus = nullptr;
    ProjectButton* _btnPlus = nullptr;
    const PowerUp* _powerUp = nullptr;
    int _count = 1;
    int _costPerPowerUp = 0;
    int _cost = 0;
    std::function<void()> _onPurchased;
    int _placement = 0;
};
