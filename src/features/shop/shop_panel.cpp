/*
 * Carries a purchase from its confirmation popup to the offer to equip. Each step runs in a
 * callback of the one before: the popup's purchase callback tries an interstitial, whose callback
 * waits on a routine and then asks the yes/no question that ends in EquipItem. One process-wide
 * flag marks the gap between the purchase and that question, and has to be lowered on each path
 * that ends the chain. Items travel through the callbacks as plain pointers.
 */
#include "features/shop/shop_panel.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collection_item.h"
#include "content/config/game_tables.h"
#include "content/profile/controller_player_profile.h"
#include "core/extensions/extension_methods_scene.h"
#include "core/routines/routine_helper.h"
#include "features/collections/screen_collections.h"
#include "features/shop/screen_popup_purchase_power_up.h"
#include "features/shop/screen_popup_soft_purchase_confirm.h"
#include "features/shop/shop_dialogues.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/screens/screen_facade.h"

namespace {

// Returns a reference to a function-local static, so callers both read and assign it. Every
// purchase in the process shares this one flag.
bool& OfferPending() {
    static bool pending = false;
    return pending;
}

}  // namespace

// With no popup or no screen facade this returns at once, and neither callback ever runs.
void ShopPanel::ShowPurchaseCollectionItemConfirm(const CollectionItem& item, bool offerToEquip,
                                                  std::optional<int> costOverride, std::function<void()> onPurchased,
                                                  std::function<void()> onEquipped, eSpendCoinsPlacement placement) {
    auto* popup = ScreenPopupSoftPurchaseConfirm::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade) return;
    // The callbacks keep only this pointer and run long after this call has returned, so the item
    // must outlive the popup, the ad and the delay.
    const CollectionItem* bought = &item;
    popup->Configure(
        item, costOverride,
        [bought, offerToEquip, onPurchased, onEquipped] {
            // Runs ahead of the ad and the offer, so the caller's own bookkeeping waits for
            // neither of them.
            if (onPurchased) onPurchased();
            // Raised before the ad is tried so that it covers both the ad and the delay after it.
            // Assigning `offerToEquip` rather than true also lowers a flag left up earlier when no
            // offer will follow.
            OfferPending() = offerToEquip;
            ProjectAdFacade::TryShowInterstitial(
                ProjectAdFacade::eInterstitialPlacement::POST_COIN_PURCHASE, 0, [bought, offerToEquip, onEquipped] {
                    if (!offerToEquip) return;
                    RoutineHelper* runner = RoutineHelper::_pInstance();
                    // Without a runner the delayed offer can't happen, so the flag is lowered
                    // here; otherwise `_pOfferingToEquip` would go on answering true.
                    if (!runner) return void(OfferPending() = false);
                    ExtensionMethods::DoWithDelay(
                        *runner,
                        [bought, onEquipped] {
                            OfferToEquipItem(*bought, ProjectLocalisationFacade::GetLocalisedText("Shop.ItemPurchased"),
                                             onEquipped);
                        },
                        0.45f);
                });
        },
        placement);
    facade->ShowPopupOverlay(popup);
}

void ShopPanel::ShowPurchasePowerUpConfirm(const PowerUp& powerUp, bool showCounter, std::optional<int> costOverride,
                                           std::function<void()> onPurchased, eSpendCoinsPlacement placement) {
    auto* popup = ScreenPopupPurchasePowerUp::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade) return;
    // There is no equip step for power-ups, so the callback goes straight to the popup and the
    // pending flag is left alone.
    popup->Configure(powerUp, showCounter, costOverride, std::move(onPurchased), placement);
    facade->ShowPopupOverlay(popup);
}

void ShopPanel::ShowCantAffordPopup(int cost) {
    ShopDialogues::ShowNotEnoughCoins(cost);
}

bool ShopPanel::_pOfferingToEquip() {
    return OfferPending();
}

// Serves both the end of a purchase and a tap on an item already owned. Answering no leaves the
// item unequipped, and `onEquipped` is not called.
void ShopPanel::OfferToEquipItem(const CollectionItem& item, const std::string& popupTitle,
                                 std::function<void()> onEquipped) {
    // The wait is over once the question is about to open. After a direct call, with no purchase
    // before it, this changes nothing.
    OfferPending() = false;
    const CollectionItem* offered = &item;
    ShopDialogues::ShowYesNo(popupTitle, ProjectLocalisationFacade::GetLocalisedText("Shop.EquipItemMessage"),
                             [offered, onEquipped] {
                                 EquipItem(*offered);
                                 if (onEquipped) onEquipped();
                             });
}

void ShopPanel::EquipItem(const CollectionItem& item) {
    switch (item._pCollectionType()) {
        case eCollectionType::AVATAR:
        case eCollectionType::FRAME:
        case eCollectionType::BANNER:
            item._pIsSelected(true);
            // The strip is redrawn only while it shows. Avatars and frames both refresh the
            // profile picture; a banner has its own update.
            if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance(); strip && strip->_pIsShowing()) {
                if (item._pCollectionType() == eCollectionType::BANNER)
                    strip->UpdateBanner(true);
                else
                    strip->UpdateProfilePic(true);
            }
            break;
        default: ScreenCollections::ShowCollectionItem(item, true); break;
    }
    // Reached from both branches, so the sound also plays when the collections screen is opened
    // instead.
    SoundFacade::PlayOneShot("GUI_EQUIP");
}
