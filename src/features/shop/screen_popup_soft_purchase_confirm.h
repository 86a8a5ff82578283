#pragma once
// The confirmation of a collection item bought with coins: the item, its price and the buy button. Buying spends
// the coins, makes the item the player's (without the new-item badge), runs the caller's callback and closes. The
// callers open it only for a player who can afford the price.
//
//     popup->Configure(item, std::nullopt, [] { Refresh(); }, eSpendCoinsPlacement::SHOP);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>

class CoinCost;
class CollectionItem;
class CollectionItemPopupHeader;
class ProjectButton;
enum class eSpendCoinsPlacement : int;

class ScreenPopupSoftPurchaseConfirm : public ScreenBaseProject<ScreenPopupSoftPurchaseConfirm> {
public:
    void Configure(const CollectionItem& item, std::optional<int> coinCostOverride, std::function<void()> onPurchased,
                   eSpendCoinsPlacement placement);
    void OnBtnPurchase();
    int _pCost() const { return _cost; }

    void BuildLayout();

private:
    // The panel's height with a header that shows the item's name: it ends 150 units below Buy, as other popups end
    // below their last piece.
    static constexpr float kPanelHeight = 1270;

    CollectionItemPopupHeader* _collectionItemHeader = nullptr;
    CoinCost* _coinCost = nullptr;
    ProjectButton* _btnPurchase = nullptr;
    const CollectionItem* _item = nullptr;
    int _cost = 0;
    std::function<void()> _onPurchased;
    int _placement = 0;
};
