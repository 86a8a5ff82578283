/*
 * Keeps the daily deal button and the mystery box button in step with the shop's data. While the
 * deal button is enabled, UpdateDeal runs at once and then every second: it asks
 * ControllerFeaturedShop about the button's slot and hands the result to SetCollectionItem or
 * SetPowerUp, with null for the other. _shownItem remembers the item last drawn, so a tick with
 * the same item assigns no pictures again.
 */
#include "features/deals/daily_deal_button.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_visual.h"
#include "features/collections/phrase_bubble.h"
#include "features/deals/controller_featured_shop.h"
#include "features/shop/shop_dialogues.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/cost/coin_cost.h"

// All three conditions are needed. If one fails, UpdateDeal shows the same slot with its coin cost
// and percentage.
bool DailyDealButton::_pIsRV() const {
    return _dailyDealIdx == ControllerFeaturedShop::RV_DAILY_DEAL_IDX && ControllerPlayerProfile::_pIsPlayerAdult() &&
           ProjectAdFacade::_pAreAdsPossible();
}

void DailyDealButton::OnEnable() {
    ProjectButton::OnEnable();
    UpdateDeal();
    // The call above fills the button at once, because this repeat first fires after a second.
    InvokeRepeating(&DailyDealButton::UpdateDeal, 1, 1);
}

void DailyDealButton::OnDisable() {
    // Stopped before the item is cleared, so that no later tick draws it again on a disabled
    // button.
    CancelInvoke(&DailyDealButton::UpdateDeal);
    // The item's picture goes with the page; it is drawn again when the button next shows.
    SetCollectionItem(nullptr);
    ProjectButton::OnDisable();
}

void DailyDealButton::UpdateDeal() {
    const bool taken = ControllerFeaturedShop::HasPurchasedTodaysDeal(_dailyDealIdx);
    _pInteractable(!taken);
    if (_goPurchased) _goPurchased->SetActive(taken);
    if (_txtEndsIn)
        _txtEndsIn->SetText(Text("General.EndsIn") + " <#FFFFFF>" +
                            GlobalDefines::TimeSpanToFormattedTimeString(ControllerFeaturedShop::_pDailyDealEndsIn()));
    const CollectionItem* item = nullptr;
    const PowerUp* powerUp = nullptr;
    int cost = 0, percent = 0;
    // Fills the four locals above. The returned kind decides which of item and powerUp is used;
    // cost and percent serve both kinds.
    const auto kind = ControllerFeaturedShop::GetTodaysDeal(_dailyDealIdx, item, powerUp, cost, percent);
    if (_txtCost) _txtCost->SetCost(cost);
    const bool rv = _pIsRV();
    // The price and the video mark exclude each other, and both are set on each tick, so the
    // button follows a change in ad availability within a second.
    if (_goCost) _goCost->SetActive(!rv);
    if (_goRV) _goRV->SetActive(rv);
    if (_txtDiscount)
        _txtDiscount->SetText(rv ? Text("Shop.Free")
                                 : ShopDialogues::Format(Text("Shop.Discount"), std::to_string(percent)));
    // Given null, either setter returns before it touches _txtName, so clearing one side cannot
    // wipe the name the other side writes.
    if (kind == ControllerFeaturedShop::eDailyDealType::COLLECTION_ITEM) {
        SetCollectionItem(item);
        SetPowerUp(nullptr);
    } else {
        SetCollectionItem(nullptr);
        SetPowerUp(powerUp);
    }
}

void DailyDealButton::SetCollectionItem(const CollectionItem* item) {
    // The same item is skipped only while its group is still switched on; a group turned off
    // elsewhere makes it draw again. OnDisable sets _shownItem back to null, so the first refresh
    // after enabling draws the item in full.
    if (item == _shownItem && (!item || (_goCollectionItem && _goCollectionItem->IsActiveSelf()))) return;
    _shownItem = item;
    if (_goCollectionItem) _goCollectionItem->SetActive(false);
    for (SceneObject* group : {_goAvatar, _goFrame, _goBanner, _goEmoji, _goPhrase, _goChatStyle})
        if (group) group->SetActive(false);
    if (!item) {
        // The pictures go with the deal; the next one loads its own.
        for (Picture* picture :
             {_imgAvatar, _imgAvatarBG, _imgFrame, _imgFrameAvatar, _imgFrameAvatarBG, _imgBanner, _imgEmoji})
            CollectionItemVisual::Assign(picture, "");
        return;
    }
    if (_goCollectionItem) _goCollectionItem->SetActive(true);
    SceneObject* shown = nullptr;
    using CollectionItemVisual::Assign;
    using CollectionItemVisual::PictureOf;
    switch (item->_pCollectionType()) {
        case eCollectionType::AVATAR:
            Assign(_imgAvatar, PictureOf(*item));
            // The casts in this switch are unchecked: they rely on the collection type matching
            // the item's class.
            Assign(_imgAvatarBG, static_cast<const Avatar*>(item)->_pBackground());
            shown = _goAvatar;
            break;
        case eCollectionType::FRAME: {
            Assign(_imgFrame, PictureOf(*item));
            // The player may have no avatar, so both pictures behind the frame have an empty
            // fallback. The avatar is read only when the frame is drawn, not on each tick.
            const Avatar* avatar = ControllerPlayerProfile::_pPlayerAvatar();
            Assign(_imgFrameAvatar, avatar ? PictureOf(*avatar) : "");
            Assign(_imgFrameAvatarBG, avatar ? avatar->_pBackground() : "");
            shown = _goFrame;
            break;
        }
        case eCollectionType::BANNER:
            Assign(_imgBanner, PictureOf(*item));
            shown = _goBanner;
            break;
        case eCollectionType::SOCIAL_EMOJI:
            Assign(_imgEmoji, PictureOf(*item));
            shown = _goEmoji;
            break;
        case eCollectionType::SOCIAL_PHRASE:
            // The bubble wins when both widgets are set, and takes the player's own chat style;
            // the plain label is the fallback.
            if (_phraseBubble) {
                _phraseBubble->_pTextPhrase(item->_pName());
                CollectionItemVisual::StyleBubble(*_phraseBubble, ControllerPlayerProfile::_pPlayerChatStyle());
            } else if (_txtPhrase) {
                _txtPhrase->SetPlain(true);
                _txtPhrase->SetText(item->_pName());
            }
            shown = _goPhrase;
            break;
        case eCollectionType::SOCIAL_CHAT_STYLE:
            if (_chatStyleBubble)
                CollectionItemVisual::StyleBubble(*_chatStyleBubble, static_cast<const SocialChatStyle*>(item));
            shown = _goChatStyle;
            break;
        // No group is shown for an unknown type, but the name below is still set. With the
        // container on, the next tick returns early, so the error is not logged every second.
        default: Log::Error("Unhandled collection type: {}", item->_pCollectionType()); break;
    }
    if (shown) shown->SetActive(true);
    // A phrase's words are in its bubble already; the line beneath names its kind.
    if (_txtName)
        _txtName->SetText(item->_pCollectionType() == eCollectionType::SOCIAL_PHRASE
                              ? Text("Collections.Phrases.Single")
                              : item->_pName());
}

void DailyDealButton::SetPowerUp(const PowerUp* powerUp) {
    if (_goPowerUp) _goPowerUp->SetActive(false);
    // No power-up is remembered here, so a power-up deal is applied afresh on each refresh.
    if (!powerUp) return;
    if (_goPowerUp) _goPowerUp->SetActive(true);
    // A power-up has its own name label; without this the previous item's name would stay on
    // screen.
    if (_txtName) _txtName->SetText("");
    if (_txtPowerUpName) _txtPowerUpName->SetText(powerUp->_pName());
    CollectionItemVisual::Assign(_imgPowerUpBackground, powerUp->_pSprButton());
    if (_imgPowerUpIcon) _imgPowerUpIcon->SetPicture(powerUp->_pSprIcon());
}

void DailyDealButton::OnBtnInfo() {
    // The size tag is left open so that it covers the whole body text.
    ShopDialogues::ShowInfo(Text("Shop.DailyDeal.Title"), "<size=75%>" + Text("Shop.DailyDeal.Info"));
}

void MysteryBoxButton::OnEnable() {
    ProjectButton::OnEnable();
    // The price is read once per enable; a later change shows at the next enable or call to
    // UpdateCost.
    UpdateCost();
}

void MysteryBoxButton::UpdateCost() {
    if (_txtCost) _txtCost->SetCost(GameData::_pMysteryBoxCoinCost());
}

void MysteryBoxButton::OnBtnInfo() {
    ShopDialogues::ShowInfo(Text("Shop.MysteryBox.Title"), "<size=75%>" + Text("Shop.MysteryBox.Info"));
}
