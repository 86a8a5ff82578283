#pragma once
// The base of the shop's pages, and the shop's buying flow, which other screens reuse: confirm a purchase, refuse
// when coins are short, and offer to equip what was just bought or unlocked.
//
//     if (ControllerPlayerProfile::CanAffordCoins(item._pCoinCost()))
//         ShopPanel::ShowPurchaseCollectionItemConfirm(item, true, std::nullopt, onBought, {},
//         eSpendCoinsPlacement::SHOP);
//     else
//         ShopPanel::ShowCantAffordPopup(item._pCoinCost());
#include "ui/panels/panel.h"

#include <functional>
#include <optional>
#include <string>

class CollectionItem;
struct PowerUp;
enum class eSpendCoinsPlacement : int;

class ShopPanel : public Panel {
public:
    // Opens the coin purchase of one item; after it, `onPurchased` runs, the post-purchase interstitial may show
    // and, with `offerToEquip`, the equip offer follows.
    static void ShowPurchaseCollectionItemConfirm(const CollectionItem& item, bool offerToEquip,
                                                  std::optional<int> costOverride, std::function<void()> onPurchased,
                                                  std::function<void()> onEquipped, eSpendCoinsPlacement placement);
    // Opens the purchase of a power-up, with the count selector when `showCounter`; the override is per power-up.
    static void ShowPurchasePowerUpConfirm(const PowerUp& powerUp, bool showCounter, std::optional<int> costOverride,
                                           std::function<void()> onPurchased, eSpendCoinsPlacement placement);
    static void ShowCantAffordPopup(int cost);
    static void OfferToEquipItem(const CollectionItem& item, const std::string& popupTitle,
                                 std::function<void()> onEquipped);
    // Whether a bought item's equip offer is on its way: between the purchase popup closing and the offer showing
    // no popup shows, and a lesson must not take that moment to open over the offer.
    static bool _pOfferingToEquip();
    // Avatars, frames and banners are equipped at once; other kinds open the collections screen on the item.
    static void EquipItem(const CollectionItem& item);
};
