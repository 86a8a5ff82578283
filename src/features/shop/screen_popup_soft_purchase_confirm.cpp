#include "features/shop/screen_popup_soft_purchase_confirm.h"

#include "content/collections/collection_item.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_popup_header.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/cost/coin_cost.h"

void ScreenPopupSoftPurchaseConfirm::Configure(const CollectionItem& item, std::optional<int> coinCostOverride,
                                               std::function<void()> onPurchased, eSpendCoinsPlacement placement) {
    _item = &item;
    if (_collectionItemHeader) {
        _collectionItemHeader->SetCollectionItem(&item);
        _collectionItemHeader->Object().SetActive(true);
        // The panel ends as far below the buy button whatever the header shows: one without the name's line is as
        // much shorter.
        const float header = _collectionItemHeader->Object().GetComponent<RectTransform>()->SizeDelta().y;
        if (RectTransform* panel = _pRectPopup())
            panel->SetSizeDelta(
                {panel->SizeDelta().x, kPanelHeight - (_collectionItemHeader->_pHeightWithName() - header)});
    }
    _cost = coinCostOverride.value_or(item._pCoinCost());
    if (_coinCost) _coinCost->SetCost(_cost);
    _onPurchased = std::move(onPurchased);
    _placement = EnumInt(placement);
}

void ScreenPopupSoftPurchaseConfirm::OnBtnPurchase() {
    // One purchase per showing: the first press closes the popup, so a second cannot buy again.
    if (!IsPopupInteractable() || !_item) return;
    MedalsProgressManager::OnStarItemPurchased();
    SoundFacade::PlayOneShot("GUI_SPEND_COINS");
    ControllerPlayerProfile::SpendCoins(_cost, static_cast<eSpendCoinsPlacement>(_placement), _item->_pId());
    _item->SetOwned(true, false);
    std::function<void()> onPurchased = std::move(_onPurchased);
    _onPurchased = nullptr;
    _item = nullptr;
    if (onPurchased) onPurchased();
    ClosePopup();
}
