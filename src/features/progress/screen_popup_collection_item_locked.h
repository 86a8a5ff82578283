#pragma once
// How a collection item the player does not own can be had: the item at the top, then up to three ways to unlock
// it, each with a button there or the coin price to buy it at once.
//
//     popup->Configure(item, [] { Refresh(); }, [] { Wear(); });
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <vector>

class CollectionItem;
class CollectionItemPopupHeader;
class SceneObject;
class UnlockMethod;

class ScreenPopupCollectionItemLocked : public ScreenBaseProject<ScreenPopupCollectionItemLocked> {
public:
    static constexpr int MAX_UNLOCK_METHODS_TO_SHOW = 3;

    void Configure(const CollectionItem* item, std::function<void()> onPurchased, std::function<void()> onEquipped);
    void OnBtnClose();
    void OnBtnCallToAction(UnlockMethod* unlockMethod);
    void OnBtnCoinPurchase();

    const CollectionItem* _pItem() const { return _item; }
    int ShownMethods() const;

    void BuildLayout();

protected:
    void OnRegisterScreen() override;

private:
    // The ways' column and the panel as tall as the ways that show, with no empty band below the last.
    void FitToWays();
    void ShowAgain();

    const CollectionItem* _item = nullptr;
    std::function<void()> _onPurchased, _onEquipped;
    std::vector<UnlockMethod*> _unlockMethods;

    // Set by the layout.
    CollectionItemPopupHeader* _header = nullptr;
    SceneObject* _toUnlock = nullptr;
    // The panel's room above its column of lines (the title and a gap) and below it.
    static constexpr float kAboveLines = 150 + 40, kBelowLines = 70 + 50;
    SceneObject* _unlockMethodContainer = nullptr;
    std::function<UnlockMethod&(SceneObject& container)> _makeUnlockMethod;
};
