/*
 * Fills in the parts of an item button that differ by collection kind, on top of what the shared
 * base does. What depends on the item alone is set in SetCollectionItem; what depends on the
 * player, such as the avatar, chat style or symbols found, is read again in OnEnable or
 * LoadAssets. The overrides call the base first, since the item they read back through
 * _pCollectionItem is held there. The medal adds a claim overlay, whose state also decides whether
 * its new mark shows.
 */
#include "features/collections/collection_item_button_kinds.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"
#include "content/config/content_text.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_visual.h"
#include "features/collections/phrase_bubble.h"
#include "platform/animation/clip.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"

#include <string>

// --- Avatar ---

void CollectionItemButton_Avatar::SetCollectionItem(const CollectionItem* item) {
    CollectionItemButton::SetCollectionItem(item);
    // The cast gives null for a null item as well as for another kind, and the disc is then left
    // as it was.
    if (const auto* avatar = dynamic_cast<const Avatar*>(item))
        CollectionItemVisual::Assign(_imgBackground, avatar->_pBackground());
}

// --- Chat style ---

void CollectionItemButton_ChatStyle::SetCollectionItem(const CollectionItem* item) {
    CollectionItemButton::SetCollectionItem(item);
    if (_phraseBubble) CollectionItemVisual::StyleBubble(*_phraseBubble, dynamic_cast<const SocialChatStyle*>(item));
}

// --- Frame ---

void CollectionItemButton_Frame::OnEnable() {
    CollectionItemButton::OnEnable();
    const Avatar* avatar = ControllerPlayerProfile::_pPlayerAvatar();
    CollectionItemVisual::Assign(_imgBackground, avatar ? avatar->_pBackground() : "");
}

// The extra pictures are assigned only on the call that turns the loaded flag from false to true,
// so the flag is read before the base call can change it. A second call finds wasLoaded true and
// stops; a call where the base loaded nothing stops too, before the item is dereferenced.
void CollectionItemButton_Frame::LoadAssets() {
    const bool wasLoaded = _pAssetsLoaded();
    CollectionItemButton::LoadAssets();
    if (wasLoaded || !_pAssetsLoaded()) return;
    CollectionItemVisual::Assign(_imgFrameShadow, CollectionItemVisual::PictureOf(*_pCollectionItem()));
    const Avatar* avatar = ControllerPlayerProfile::_pPlayerAvatar();
    CollectionItemVisual::Assign(_imgAvatar, avatar ? CollectionItemVisual::PictureOf(*avatar) : "");
}

// The disc is left alone here, because OnEnable sets it and not LoadAssets.
void CollectionItemButton_Frame::UnloadAssets() {
    CollectionItemButton::UnloadAssets();
    CollectionItemVisual::Assign(_imgFrameShadow, "");
    CollectionItemVisual::Assign(_imgAvatar, "");
}

// --- Phrase ---

void CollectionItemButton_Phrase::SetCollectionItem(const CollectionItem* item) {
    // Only the words are set here; the bubble's style waits for OnEnable.
    CollectionItemButton::SetCollectionItem(item);
    if (_phraseBubble) _phraseBubble->_pPhrase(dynamic_cast<const SocialPhrase*>(item));
}

void CollectionItemButton_Phrase::OnEnable() {
    CollectionItemButton::OnEnable();
    // The player may have put on another style since the page last showed.
    if (_phraseBubble) CollectionItemVisual::StyleBubble(*_phraseBubble, ControllerPlayerProfile::_pPlayerChatStyle());
}

// --- Deck ---

void CollectionItemButton_Deck::OnEnable() {
    CollectionItemButton::OnEnable();
    // Found over total, so 3 symbols of 12 reads "3/12". It is rebuilt on each enable because the
    // count found can grow between showings.
    const auto* deck = dynamic_cast<const CollectableDeck*>(_pCollectionItem());
    if (deck && _txtNumSymbolsMatched)
        _txtNumSymbolsMatched->SetText(
            std::to_string(CollectionItemSaveData_Deck_Extensions::NumSymbolsMatched(*deck)) + "/" +
            std::to_string(deck->_pNumSymbolsTotal()));
}

void CollectionItemButton_Deck::UpdateOwned(bool doAnimate) {
    CollectionItemButton::UpdateOwned(doAnimate);
    // The counter shows only on an owned deck; with no item set it is hidden.
    if (_goNumSymbolsMatched) _goNumSymbolsMatched->SetActive(_pCollectionItem() && _pCollectionItem()->_pIsOwned());
}

// --- Medal ---

void CollectionItemButton_Medal::SetCollectionItem(const CollectionItem* item) {
    // Null passes this check and goes on to the base. An item of another kind returns before the
    // base sees it, so it is never stored and _pMedal cannot return it.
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
    // The new mark depends on the overlay, so the overlay should be switched through this setter;
    // switching the object directly would leave the mark out of date.
    ShowNewMark();
}

void CollectionItemButton_Medal::OnEnable() {
    CollectionItemButton::OnEnable();
    // Runs after the base, so that the medal's own rule has the last word on the count.
    ShowNewMark();
}

void CollectionItemButton_Medal::ShowNewMark() {
    if (!_notificationPip) return;
    const CollectionItem* item = _pCollectionItem();
    // A medal that is notifying counts 0 while the overlay is up and 1 once it is hidden.
    _pNotificationCount(_showNotifications && item && item->_pIsNotifying() && !_pClaimOverlayShowing() ? 1 : 0);
}

// Nothing here stops a repeat call, so calling it again brings the overlay, the new mark and the
// name up to date with the medal's claims.
void CollectionItemButton_Medal::LoadAssets() {
    CollectionItemButton::LoadAssets();
    const Medal* medal = _pMedal();
    if (!medal) return;
    const bool claimable = CollectionItemSaveData_Medal_Extensions::CanClaim(*medal);
    _pClaimOverlayShowing(claimable);
    // The overlay is made active before its clip plays, as the layout puts the clip player on the
    // overlay's own object.
    if (claimable && _animClaimOverlay) _animClaimOverlay->Play(_animClipClaimOverlayPulse);
    SetToHighestClaimedTier();
}

void CollectionItemButton_Medal::SetToHighestClaimedTier() {
    const Medal* medal = _pMedal();
    if (!medal) return;
    // The name shown is that of the highest claimed tier, the first's until one is claimed; the tier itself is drawn
    // by the medal's picture.
    const int tier = CollectionItemSaveData_Medal_Extensions::HighestClaimedTier(*medal);
    // With three tiers, 0 to 2 pick a tier's name, while -1 or 3 falls back to the medal's name.
    // The sign is tested before the cast, since a negative number cast to size_t would become a
    // huge index.
    const std::vector<MedalTier>& tiers = medal->_pTiers();
    const bool claimed = tier >= 0 && static_cast<size_t>(tier) < tiers.size();
    if (_txtName)
        _txtName->SetText(claimed ? ContentText::Localised(tiers[static_cast<size_t>(tier)]._pNameLocNode())
                                  : medal->_pName());
}

void CollectionItemButton_Medal::PunchClaimOverlay() {
    if (!_animClaimOverlay) return;
    // The flag means that the handler is subscribed, not that a pulse is pending, and it is never
    // reset. Without it each tap would add another handler, and one punch ending would start the
    // pulse several times.
    if (!_pulseQueued) {
        _pulseQueued = true;
        // The pulse comes back once a punch has played out.
        _animClaimOverlay->_OnClipEnd.Subscribe(*this, [this](const std::string& clip) {
            // Other clips ending are ignored, and so is a punch that ends after the overlay was
            // hidden, as when the tier was claimed meanwhile.
            if (clip == _animClipClaimOverlayPunch && _pClaimOverlayShowing())
                _animClaimOverlay->Play(_animClipClaimOverlayPulse);
        });
    }
    _animClaimOverlay->Play(_animClipClaimOverlayPunch);
}
