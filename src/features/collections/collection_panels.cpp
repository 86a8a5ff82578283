/*
 * Builds the item grids of the collection pages and decides what a tap on an item does. A page
 * builds its buttons once; each show then refreshes visibility, sort order, scroll target and
 * assets, and each completed hide unloads the assets. Taps reach a virtual handler whose base
 * version marks the item as seen, then splits locked items from owned ones. The look, equippable,
 * deck and medal pages wrap that base call with their own steps, so the order around it matters.
 * Unlocks and equips that finish later come back through callbacks, which repaint the buttons from
 * the items' current state.
 */
#include "features/collections/collection_panels.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_item_button_kinds.h"
#include "features/collections/deck_symbols_panel.h"
#include "features/collections/equip_panel.h"
#include "features/collections/screen_collections.h"
#include "features/deals/controller_featured_shop.h"
#include "features/progress/screen_popup_collection_item_locked.h"
#include "features/progress/screen_popup_medal_info.h"
#include "features/rewards/screen_popup_rewards.h"
#include "features/shop/screen_popup_power_ups.h"
#include "features/shop/shop_dialogues.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/panels/panel_manager.h"
#include "ui/screens/screen_facade.h"

// --- Every item page ---

void CollectionPanel::BuildButtons() {
    // The flag is set only once both the collection and the category template are found, so a call
    // that comes too early leaves the page unbuilt and a later one tries again. After that it
    // stops a second call from adding every button twice and subscribing to it twice.
    if (_buttonsBuilt) return;
    const CollectionDatas* collections = GameData::_pCollections();
    const CollectionData* collection = collections ? collections->GetCollection(_pCollectionType()) : nullptr;
    if (!collection || !_categoryTemplate) return;
    _buttonsBuilt = true;
    // Every item goes into the one built-in category.
    CollectionPanelCategory& category = *_categoryTemplate;
    category._parentCollectionPanel = this;
    category.SetCategory(CollectionItemCategory::_pMiscCategory());
    category.AddItems(collection->_pCollectionItems());
    _categories.push_back(&category);
    // The flat list repeats the category's buttons so that visibility, selection and asset passes
    // need not walk the categories.
    for (CollectionItemButton* button : category._pButtons()) {
        _buttons.push_back(button);
        // The lambda calls the virtual handler, so a tap lands in the derived page's override
        // first, and the override decides when the base version runs.
        button->_OnItemClicked.Subscribe(*this, [this](CollectionItemButton* b) { OnCollectionItemButtonClicked(b); });
    }
    // The header is hidden only for a category that exists and has no completion reward.
    if (category._pCategory() && category._pCategory()->_pCompletionReward().empty()) category.HideHeader();
    SetButtonsVisibility();
}

// Ownership plays no part here, so locked items stay listed unless they are hidden. A button
// without an item is not shown.
bool CollectionPanel::ShouldShowButton(const CollectionItemButton& button) const {
    const CollectionItem* item = button._pCollectionItem();
    return item && !item->_pIsHidden();
}

void CollectionPanel::SetButtonsVisibility() {
    // Buttons are switched on and off, not removed, so an item whose state changed between two
    // shows can appear or vanish without a rebuild.
    for (CollectionItemButton* button : _buttons) button->Object().SetActive(ShouldShowButton(*button));
}

void CollectionPanel::UpdateButtonsSelected(bool doAnimate) {
    for (CollectionItemButton* button : _buttons) button->UpdateSelected(doAnimate);
}

void CollectionPanel::OnPreShow(bool doAnimate) {
    Panel::OnPreShow(doAnimate);
    BuildButtons();
    // Visibility must be settled before the search below, which skips inactive buttons.
    SetButtonsVisibility();
    for (CollectionPanelCategory* category : _categories) category->SortButtons();
    // A target that was set beforehand wins. Otherwise the first visible button with a notifying
    // item is taken: with a hidden new item first, a seen one second and a new one third, the page
    // scrolls to the third.
    if (!_pButtonToScrollToOnNextShow())
        for (CollectionItemButton* button : _buttons)
            if (button->Object().IsActiveSelf() && button->_pCollectionItem() &&
                button->_pCollectionItem()->_pIsNotifying()) {
                _pButtonToScrollToOnNextShow(button);
                break;
            }
    // The target can still be null here, when nothing is notifying.
    CollectionItemButton::LoadAssetsOutwardFrom(_buttons, _pButtonToScrollToOnNextShow());
}

void CollectionPanel::OnHideComplete(bool didAnimate) {
    Panel::OnHideComplete(didAnimate);
    // Unloading waits until the hide has finished, so the pictures last through the animation. The
    // buttons themselves are kept, and the next show loads their assets again.
    for (CollectionItemButton* button : _buttons) button->UnloadAssets();
}

void CollectionPanel::RefreshAfterUnlock(CollectionItemButton* button) {
    // The button may have gone by the time an unlock finishes, hence the null check; the category
    // counts are brought up to date either way.
    if (button) button->UpdateOwned(true);
    for (CollectionPanelCategory* category : _categories) category->UpdateNumUnlockedAndClaimState();
}

void CollectionPanel::OnCollectionItemButtonClicked(CollectionItemButton* button) {
    if (_pIsAnimatingOut() || !button || !button->_pCollectionItem()) return;
    const CollectionItem& item = *button->_pCollectionItem();
    // Both the pip on the button and the saved flag are cleared, before ownership is looked at, so
    // tapping a locked item also marks it as seen and it no longer attracts the scroll on the next
    // show.
    button->_pNotificationCount(0);
    CollectionItemSaveData_Extensions::SetNotifying(item, false);
    // The callbacks can run long after this tap, when a video or popup ends, so they hold
    // references that are tested before use and not a bare this pointer.
    Ref<CollectionPanel> self(this);
    Ref<CollectionItemButton> shown(button);
    auto onUnlocked = [self, shown] {
        if (self) self->RefreshAfterUnlock(shown.Get());
    };
    auto onEquipped = [self] {
        if (self) self->UpdateButtonsSelected(true);
    };
    // Every locked route ends in the return below, so a locked item never reaches the selection
    // toggle. The item's own video is tested before the daily deal and wins if a button is marked
    // as both.
    if (!item._pIsOwned()) {
        if (button->_pIsRVBasic()) {
            SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
            ProjectAdFacade::DoCollectionItemRV(item, onUnlocked, onEquipped);
        } else if (button->_pIsRVDailyDeal()) {
            SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
            // No item is passed: the shop controller settles which deal is meant, not the tapped
            // button.
            ControllerFeaturedShop::DoDailyDealRV(onUnlocked, onEquipped);
        } else {
            SoundFacade::PlayOneShot("GUI_BUTTON_DECLINE");
            if (ScreenPopupCollectionItemLocked* locked = ScreenPopupCollectionItemLocked::_pInstance()) {
                // The popup gets its item and callbacks before it is put on screen.
                locked->Configure(&item, onUnlocked, onEquipped);
                if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(locked);
            }
        }
        return;
    }
    // Pages that answer false, such as decks and medals, stop here with only the notification
    // cleared, and their overrides carry on from there.
    if (!_pToggleCollectionItemSelectedOnClicked()) return;
    item._pIsSelected(!item._pIsSelected());
    // The selection is read again after the write, so the sound matches the state the item really
    // ended in.
    SoundFacade::PlayOneShot(item._pIsSelected() ? "GUI_EQUIP" : "GUI_BUTTON_DECLINE");
    // All buttons are repainted, not just the tapped one, so any other item whose selection
    // changed along with it is also drawn correctly.
    UpdateButtonsSelected(true);
}

// --- Main and social ---

void CollectionPanel_Main::Show(int panelId) {
    if (_pIsAnimatingOut()) return;
    // The number is cast straight to the screen's panel enum: the decks button passes 5, for
    // example. The numbers in the header and the enum values must therefore change together.
    ScreenCollections::ShowPanelStatic(static_cast<ScreenCollections::ePanelId>(panelId), false);
}

void CollectionPanel_Main::OnBtnPowerups() {
    if (_pIsAnimatingOut()) return;
    if (auto* popup = ScreenPopupPowerUps::_pInstance())
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
}

void CollectionPanel_Social::Show(int panelId) {
    if (_pIsAnimatingOut()) return;
    // The same enum as on the main page, with this page's buttons using 7 to 10.
    ScreenCollections::ShowPanelStatic(static_cast<ScreenCollections::ePanelId>(panelId), false);
}

// --- Avatars, frames and banners ---

template <eCollectionType Type>
void CollectionPanelLook<Type>::OnCollectionItemButtonClicked(CollectionItemButton* button) {
    // The base handler makes the same check but returns nothing, so without this one a dropped tap
    // would still schedule the strip refresh below.
    if (this->_pIsAnimatingOut()) return;
    CollectionPanel::OnCollectionItemButtonClicked(button);
    if constexpr (Type == eCollectionType::AVATAR || Type == eCollectionType::FRAME || Type == eCollectionType::BANNER)
        Tweens::DelayedCall(0.15, [] {
            // The strip is looked up when the delay ends and the lambda captures nothing, so the
            // call does not depend on this page still being there.
            ScreenLayerPlayerInfoStrip* strip = ScreenLayerPlayerInfoStrip::_pInstance();
            if (!strip) return;
            if constexpr (Type == eCollectionType::BANNER)
                strip->UpdateBanner(true);
            else
                strip->UpdateProfilePic(true);
        });
}

// The template's member bodies live in this source file, so each type that a page derives from
// needs its instantiation here, or the program will not link.
template class CollectionPanelLook<eCollectionType::AVATAR>;
template class CollectionPanelLook<eCollectionType::FRAME>;
template class CollectionPanelLook<eCollectionType::BANNER>;

// --- Emojis and phrases ---

template <eCollectionType Type>
void CollectionPanelEquippable<Type>::OnRegisterScreen() {
    CollectionPanel::OnRegisterScreen();
    // The slots can take an item off without a tap in the grid. The event is raised after the item
    // has been deselected, so the grid repaints from the final state.
    if (_equipPanel)
        _equipPanel->_OnSlotUnequipped.Subscribe(*this, [this](EquipSlot*) { this->UpdateButtonsSelected(true); });
}

template <eCollectionType Type>
void CollectionPanelEquippable<Type>::OnPreSetShowing(bool showing, bool doAnimate) {
    CollectionPanel::OnPreSetShowing(showing, doAnimate);
    if (_equipPanel) _equipPanel->SetShowing(showing, doAnimate);
}

template <eCollectionType Type>
void CollectionPanelEquippable<Type>::OnCollectionItemButtonClicked(CollectionItemButton* button) {
    // The item is dereferenced before the base handler runs, so its null checks are needed here
    // too.
    if (this->_pIsAnimatingOut() || !button || !button->_pCollectionItem()) return;
    const CollectionItem& item = *button->_pCollectionItem();
    const bool emojis = Type == eCollectionType::SOCIAL_EMOJI;
    // Only equipping is limited. Taking an item off, or tapping a locked one, goes straight to the
    // base handler.
    if (item._pIsOwned() && !item._pIsSelected()) {
        const CollectionDatas* collections = GameData::_pCollections();
        const int limit = !collections ? 0
                          : emojis     ? collections->_pEmojis()->_pMaxAllowedEquipped()
                                       : collections->_pPhrases()->_pMaxAllowedEquipped();
        const size_t equipped = emojis ? ControllerPlayerProfile::_pEquippedEmojiIDs().size()
                                       : ControllerPlayerProfile::_pEquippedPhraseIDs().size();
        // With a limit of 4, a player with 3 equipped may add one more, while one with 4 is
        // refused. Without collection data the limit is 0, so every equip is refused.
        if (static_cast<int>(equipped) >= limit) {
            SoundFacade::PlayOneShot("GUI_BUTTON_DECLINE");
            ShopDialogues::ShowOK("", ProjectLocalisationFacade::GetLocalisedText(emojis ? "Collections.Emojis.Full"
                                                                                         : "Collections.Phrases.Full"));
            return;
        }
    }
    CollectionPanel::OnCollectionItemButtonClicked(button);
    // This must follow the base call, which changes the selection that the slots are filled from.
    // Slots whose item stays the same ignore the update.
    if (_equipPanel) _equipPanel->PopulateSlotsFromPlayerProfile(true);
}

template class CollectionPanelEquippable<eCollectionType::SOCIAL_EMOJI>;
template class CollectionPanelEquippable<eCollectionType::SOCIAL_PHRASE>;

// --- Decks ---

bool CollectionPanel_Decks::ShouldShowButton(const CollectionItemButton& button) const {
    const auto* deck = dynamic_cast<const CollectableDeck*>(button._pCollectionItem());
    if (!deck) return false;
    // Ownership is tested first, so an owned deck stays listed even if it is hidden or its season
    // has ended.
    if (deck->_pIsOwned()) return true;
    if (deck->_pIsHidden()) return false;
    // A season's deck shows only while its season is on.
    const EventSeason* season = deck->GetAssociatedEventSeason();
    return !season || season->_pIsActive();
}

void CollectionPanel_Decks::OnCollectionItemButtonClicked(CollectionItemButton* button) {
    if (_pIsAnimatingOut() || !button) return;
    CollectionPanel::OnCollectionItemButtonClicked(button);
    const auto* deck = dynamic_cast<const CollectableDeck*>(button->_pCollectionItem());
    // For a deck still locked, the base handler has already offered the video or popup, so the
    // symbols page is not opened.
    if (!deck || !deck->_pIsOwned()) return;
    // The deck is handed over before the page is shown, because the symbols page drops its deck
    // each time it finishes hiding.
    if (DeckSymbolsPanel* symbols = ScreenCollections::_pDeckSymbolsPanelStatic()) symbols->SetDeck(deck);
    ScreenCollections::ShowPanelStatic(ScreenCollections::ePanelId::DECK_SYMBOLS, false);
}

// --- Medals ---

void CollectionPanel_Medals::OnCollectionItemButtonClicked(CollectionItemButton* button) {
    if (_pIsAnimatingOut() || !button) return;
    CollectionPanel::OnCollectionItemButtonClicked(button);
    const auto* medal = dynamic_cast<const Medal*>(button->_pCollectionItem());
    if (!medal) return;
    auto* medalButton = dynamic_cast<CollectionItemButton_Medal*>(button);
    if (CollectionItemSaveData_Medal_Extensions::CanClaim(*medal)) {
        SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
        // The overlay goes before the claim, and the counts and tier are refreshed after it, so
        // that they include the tier just claimed.
        if (medalButton) medalButton->_pClaimOverlayShowing(false);
        CollectionItemSaveData_Medal_Extensions::Claim(*medal, true);
        RefreshAfterUnlock(button);
        if (medalButton) {
            medalButton->SetToHighestClaimedTier();
            StartRoutine(OfferNextTierAfterRewards(medalButton, medal));
        }
    } else {
        SoundFacade::PlayOneShot("GUI_SELECT");
        ScreenPopupMedalInfo::Show(*medal);
    }
}

// The button is held by a reference that can be tested after the wait, but the medal is a plain
// pointer and must stay valid until the routine ends.
Routine CollectionPanel_Medals::OfferNextTierAfterRewards(Ref<CollectionItemButton_Medal> button, const Medal* medal) {
    // Another tier may wait already: its overlay springs back once the rewards of this one have gone.
    co_await NextFrame();
    // The frame waited above gives the rewards popup time to appear; otherwise this condition
    // could hold at once. With no popup at all the wait ends immediately.
    co_await Until([] {
        const ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance();
        return !rewards || !rewards->_pIsShowing();
    });
    CollectionItemButton_Medal* shown = button.Get();
    // Whether a tier can be claimed is asked again after the wait, since the answer from before
    // the rewards may be out of date.
    if (!shown || !CollectionItemSaveData_Medal_Extensions::CanClaim(*medal)) co_return;
    shown->_pClaimOverlayShowing(true);
    shown->PunchClaimOverlay();
}
