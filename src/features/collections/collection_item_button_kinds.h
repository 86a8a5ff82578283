#pragma once
// The item buttons that show more than a picture: a deck with how many of its symbols are found, and a medal with
// its highest claimed tier and the overlay that says a tier waits to be claimed. A medal stays new until it is
// tapped or claimed, not only seen.
#include "features/collections/collection_item_button.h"

class Label;
struct CollectableDeck;
struct Medal;

class CollectionItemButton_Deck : public CollectionItemButton {
public:
    SceneObject* _goNumSymbolsMatched = nullptr;
    Label* _txtNumSymbolsMatched = nullptr;

    void UpdateOwned(bool doAnimate) override;

protected:
    void OnEnable() override;
};

class CollectionItemButton_Medal : public CollectionItemButton {
public:
    SceneObject* _claimOverlay = nullptr;
    Label* _txtTier = nullptr;

    bool _pStopItemNotifyingOnShow() const override { return false; }
    // Only a medal: anything else is logged and the button switched off.
    void SetCollectionItem(const CollectionItem* item) override;
    const Medal* _pMedal() const;
    bool _pClaimOverlayShowing() const;
    void _pClaimOverlayShowing(bool showing);
    void SetToHighestClaimedTier();
    void PunchClaimOverlay();
    void LoadAssets() override;
};
