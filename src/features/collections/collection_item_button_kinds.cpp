#include "features/collections/collection_item_button_kinds.h"

#include "content/collections/collectable_deck.h"
#include "content/config/content_text.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/collection_item_extensions.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"

#include <string>

void CollectionItemButton_Deck::OnEnable() {
    CollectionItemButton::OnEnable();
    const auto* deck = dynamic_cast<const CollectableDeck*>(_pCollectionItem());
    if (deck && _txtNumSymbolsMatched)
        _txtNumSymbolsMatched->SetText(
            std::to_string(CollectionItemSaveData_Deck_Extensions::NumSymbolsMatched(*deck)) + "/" +
            std::to_string(deck->_pNumSymbolsTotal()));
}

void CollectionItemButton_Deck::UpdateOwned(bool doAnimate) {
    CollectionItemButton::UpdateOwned(doAnimate);
    if (_goNumSymbolsMatched) _goNumSymbolsMatched->SetActive(_pCollectionItem() && _pCollectionItem()->_pIsOwned());
}

void CollectionItemButton_Medal::SetCollectionItem(const CollectionItem* item) {
    if (item && !dynamic_cast<const Medal*>(item)) {
        Log::Error("{} ({}) must be of type {}! Disabling", "item", item->_pCollectionType(), "Medal");
        SetEnabled(false);
        return;
    }
    CollectionItemButton::SetCollectionItem(item);
}

const Medal* CollectionItemButton_Medal::_pMedal() const {
    return dynamic_cast<const Medal*>(_pCollectionItem());
}

bool CollectionItemButton_Medal::_pClaimOverlayShowing() const {
    return _claimOverlay && _claimOverlay->IsActiveSelf();
}

void CollectionItemButton_Medal::_pClaimOverlayShowing(bool showing) {
    if (_claimOverlay) _claimOverlay->SetActive(showing);
}

void CollectionItemButton_Medal::LoadAssets() {
    CollectionItemButton::LoadAssets();
    const Medal* medal = _pMedal();
    if (!medal) return;
    const bool claimable = CollectionItemSaveData_Medal_Extensions::CanClaim(*medal);
    _pClaimOverlayShowing(claimable);
    if (claimable && _claimOverlay) {
        Tweens::Kill(*_claimOverlay);
        _claimOverlay->SetLocalScale(1.0f);
        Tweens::Scale(*_claimOverlay, 1.08f, 0.5).SetLoops(-1, LoopType::Yoyo).SetUnscaled(true);
    }
    SetToHighestClaimedTier();
}

void CollectionItemButton_Medal::SetToHighestClaimedTier() {
    const Medal* medal = _pMedal();
    if (!medal) return;
    if (_txtName) _txtName->SetText(medal->_pName());
    const int tier = CollectionItemSaveData_Medal_Extensions::HighestClaimedTier(*medal);
    // An owned medal with no tier claimed shows the first, bronze.
    if (_txtTier)
        _txtTier->SetText(tier >= 0 || medal->_pIsOwned() ? ContentText::MedalTierName(std::max(tier, 0)) : "");
}

void CollectionItemButton_Medal::PunchClaimOverlay() {
    if (!_claimOverlay) return;
    Tweens::PunchScale(*_claimOverlay, Vector3(0.3f), 0.3, 8, 1).SetUnscaled(true);
}
