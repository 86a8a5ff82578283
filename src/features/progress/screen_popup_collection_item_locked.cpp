/*
 * Fills a fixed set of unlock rows from an item's messages and handles the row buttons. The rows
 * are created once at registration, and Configure then shows, hides and refills them and resizes
 * the panel to match. A purchase closes the popup and passes on the caller's callback, while a
 * call to action closes it, navigates away and arranges for the popup to come back when the player
 * returns.
 */
#include "features/progress/screen_popup_collection_item_locked.h"

#include "content/collections/collection_item.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_popup_header.h"
#include "features/collections/screen_collections.h"
#include "features/collections/unlock_method.h"
#include "features/shop/shop_panel.h"
#include "flow/router/screen_helper.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/panels/panel_manager.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

void ScreenPopupCollectionItemLocked::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupCollectionItemLocked>::OnRegisterScreen();
    // Needs the container and factory that BuildLayout sets. The check for existing rows keeps a
    // second registration from adding three more.
    if (!_unlockMethodContainer || !_makeUnlockMethod || !_unlockMethods.empty()) return;
    for (int i = 0; i < MAX_UNLOCK_METHODS_TO_SHOW; ++i) {
        UnlockMethod& method = _makeUnlockMethod(*_unlockMethodContainer);
        method.Object().SetActive(false);
        _unlockMethods.push_back(&method);
    }
}

void ScreenPopupCollectionItemLocked::Configure(const CollectionItem* item, std::function<void()> onPurchased,
                                                std::function<void()> onEquipped) {
    _item = item;
    _onPurchased = std::move(onPurchased);
    _onEquipped = std::move(onEquipped);
    // A null item is still stored, which makes OnBtnCoinPurchase do nothing, but the header and
    // rows keep their earlier contents.
    if (!item) return;
    if (_header) _header->SetCollectionItem(item);
    const auto& messages = item->GetUnlockMessagesAndCTAs();
    if (_toUnlock) _toUnlock->SetActive(!messages.empty());
    // Walks the rows rather than the messages, so leftover rows are hidden too. With two messages,
    // rows 0 and 1 are filled and row 2 is switched off.
    for (size_t i = 0; i < _unlockMethods.size(); ++i) {
        UnlockMethod& method = *_unlockMethods[i];
        const bool shown = i < messages.size();
        method.Object().SetActive(shown);
        // Beyond the shown methods, a separator still shows after any that is not the item's last.
        if (shown) method.Configure(messages[i].first, messages[i].second, i + 1 < messages.size(), item->_pCoinCost());
    }
    // Comes last because the heights depend on which rows were just made active.
    FitToWays();
}

void ScreenPopupCollectionItemLocked::FitToWays() {
    RectTransform* panel = _rectPopup.Get();
    SceneObject* lines = _toUnlock ? _toUnlock->Parent() : nullptr;
    auto* rect = _toUnlock ? _toUnlock->GetComponent<RectTransform>() : nullptr;
    if (!panel || !lines || !rect) return;
    const theme::Node ways(*_toUnlock);
    // The inner column is resized first, since its height is part of the outer column measured
    // next.
    ways.Size(rect->SizeDelta().x, ways.ColumnHeight());
    panel->SetSizeDelta({panel->SizeDelta().x, kAboveLines + theme::Node(*lines).ColumnHeight() + kBelowLines});
}

int ScreenPopupCollectionItemLocked::ShownMethods() const {
    int shown = 0;
    for (const UnlockMethod* method : _unlockMethods) shown += method->Object().IsActiveSelf();
    return shown;
}

void ScreenPopupCollectionItemLocked::OnBtnCoinPurchase() {
    if (!_item) return;
    const CollectionItem* item = _item;
    if (ControllerPlayerProfile::CanAffordCoins(item->_pCoinCost())) {
        const eCollectionType type = item->_pCollectionType();
        // Only these three types get the offer to equip straight after the purchase.
        const bool offerToEquip =
            type == eCollectionType::AVATAR || type == eCollectionType::FRAME || type == eCollectionType::BANNER;
        Ref<ScreenPopupCollectionItemLocked> self(this);
        ShopPanel::ShowPurchaseCollectionItemConfirm(
            *item, offerToEquip, std::nullopt,
            [self] {
                ScreenPopupCollectionItemLocked* popup = self.Get();
                if (!popup) return;
                // Copies the callback out of the popup, so the close works with its own copy
                // whatever happens to the member meanwhile.
                auto onPurchased = popup->_onPurchased;
                popup->ClosePopup(onPurchased);
            },
            _onEquipped, eSpendCoinsPlacement::SHOP);
        PlaySFX("GUI_BUTTON_ACCEPT");
    } else {
        ShopPanel::ShowCantAffordPopup(item->_pCoinCost());
        PlaySFX("GUI_BUTTON_DECLINE");
    }
}

void ScreenPopupCollectionItemLocked::ShowAgain() {
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(this);
}

// Reads the area before closing, then navigates from the close callback so that the popup is out
// of the way first.
void ScreenPopupCollectionItemLocked::OnBtnCallToAction(UnlockMethod* unlockMethod) {
    if (!IsPopupInteractable() || !unlockMethod) return;
    const eCallToActionArea area = unlockMethod->_pCTA();
    Ref<ScreenPopupCollectionItemLocked> self(this);
    ClosePopup([self, area] {
        ScreenCollections* collections = ScreenCollections::_pInstance();
        // The collections panel has to be noted before navigation, which may change the current
        // one.
        const auto remembered = collections ? collections->_pCurrentPanelID() : std::nullopt;
        ScreenHelper::GoToCallToActionArea(
            area,
            [self] {
                if (ScreenPopupCollectionItemLocked* popup = self.Get()) popup->ShowAgain();
            },
            [remembered] {
                if (ScreenCollections* screen = ScreenCollections::_pInstance(); screen && remembered)
                    screen->_pPanelToShowOnNextShowScreen(*remembered);
            });
        // If the collections screen is still the one showing, the move was between its own panels.
        // The return then goes through the panel manager's previous-panel step, which is pointed
        // at the remembered panel and reopens the popup.
        if (collections && remembered && ScreenHelper::IsScreenShowing(collections))
            if (PanelManager* panels = collections->_pPanelManager()) {
                panels->_pForceNextPrevPanelID = std::string(EnumName(*remembered));
                panels->_pOnNextShowPrevPanel = [self] {
                    ScreenPopupCollectionItemLocked* popup = self.Get();
                    if (!popup) return;
                    // Rebuilds the rows from the item's current messages before reopening.
                    // Configure takes the callbacks by value, so passing the popup's own members
                    // is fine.
                    popup->Configure(popup->_item, popup->_onPurchased, popup->_onEquipped);
                    popup->ShowAgain();
                };
            }
    });
}

void ScreenPopupCollectionItemLocked::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
