/*
 * Shows one collection item at the top of a popup by filling the group of parts for its kind and
 * hiding the other groups. SetCollectionItem stores the item and sizes the header, then fills it
 * at once if it is active; otherwise OnEnable fills it later. OnDisable empties the pictures but
 * keeps the item, so showing the header again fills it anew. The stage height has to be set before
 * an item is given, because the header's height is worked out from it.
 */
#include "features/collections/collection_item_popup_header.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_visual.h"
#include "features/collections/phrase_bubble.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

using CollectionItemVisual::Assign;
using CollectionItemVisual::PictureOf;

namespace {

void SetName(Label* label, const CollectionItem& item) {
    if (label) label->SetText(item._pName());
}

// A colour that is not set leaves the label's present colour. The style is copied, changed and
// handed back whole, so that its size and alignment stay as the layout chose.
void SetColour(Label* label, const ContentColour& colour) {
    if (!label || !colour._pIsSet()) return;
    TextStyle style = label->Style();
    style.color = colour._pColor();
    label->SetStyle(style);
}

}  // namespace

void CollectionItemPopupHeader::SetCollectionItem(const CollectionItem* item) {
    // Stored before the fill below, which reads it. A null item is stored too, but changes neither
    // the size nor the groups on show.
    _item = item;
    if (auto* rect = Object().GetComponent<RectTransform>(); rect && item) {
        const bool named = item->_pCollectionType() != eCollectionType::SOCIAL_PHRASE;
        // Only the height changes. A stage of 400 gives 400 + 110 + 10 = 520 with a name, and 400
        // for a phrase.
        theme::Node(Object()).Size(rect->SizeDelta().x, named ? _pHeightWithName() : _stageHeight);
    }
    // While the header is inactive the fill is left to OnEnable, so no pictures are assigned for a
    // header that is not on show.
    if (Object().IsActiveInHierarchy()) Fill();
}

void CollectionItemPopupHeader::OnEnable() {
    Fill();
}

void CollectionItemPopupHeader::OnDisable() {
    // All eight are emptied whatever the kind, because the header may have shown several kinds in
    // turn before it was hidden.
    for (Picture* picture :
         {_imgAvatar, _imgAvatarBG, _imgFrame, _imgFrameAvatar, _imgFrameAvatarBG, _imgBanner, _imgEmoji, _imgFX})
        Assign(picture, "");
    // The deck's four pictures are only ever loaded for a deck.
    if (_deck)
        for (Picture* picture : {_imgDeckTin, _imgDeckTinOutline, _imgDeckCard, _imgDeckCardOutline})
            Assign(picture, "");
    // Cleared only here. A fill for another kind leaves it set, so a deck replaced while the
    // header stayed open still has its pictures let go.
    _deck = nullptr;
}

void CollectionItemPopupHeader::HideGroups() {
    for (SceneObject* group : {_goAvatar, _goFrame, _goBanner, _goEmoji, _goFX, _goPhrase, _goChatStyle, _goDeck})
        if (group) group->SetActive(false);
}

void CollectionItemPopupHeader::Fill() {
    // Reached with no item when the header is enabled before it is given one; the groups then stay
    // as they are.
    if (!_item) return;
    // Every group is hidden first and the chosen one shown last, so its parts are filled out of
    // sight and two kinds never stand together.
    HideGroups();
    const CollectionItem& item = *_item;
    SceneObject* shown = nullptr;
    switch (item._pCollectionType()) {
        case eCollectionType::AVATAR:
            SetName(_txtAvatarName, item);
            Assign(_imgAvatar, PictureOf(item));
            // The unchecked cast relies on the item's collection type matching its class, as do
            // the casts for chat styles and decks below.
            Assign(_imgAvatarBG, static_cast<const Avatar&>(item)._pBackground());
            shown = _goAvatar;
            break;
        case eCollectionType::FRAME: {
            // Round the player's own avatar, on its disc.
            SetName(_txtFrameName, item);
            Assign(_imgFrame, PictureOf(item));
            // Fetched once, so that the picture and the disc come from the same avatar.
            const Avatar* avatar = ControllerPlayerProfile::_pPlayerAvatar();
            Assign(_imgFrameAvatar, avatar ? PictureOf(*avatar) : "");
            Assign(_imgFrameAvatarBG, avatar ? avatar->_pBackground() : "");
            shown = _goFrame;
            break;
        }
        case eCollectionType::BANNER:
            SetName(_txtBannerName, item);
            Assign(_imgBanner, PictureOf(item));
            shown = _goBanner;
            break;
        case eCollectionType::SOCIAL_EMOJI:
            SetName(_txtEmojiName, item);
            Assign(_imgEmoji, PictureOf(item));
            shown = _goEmoji;
            break;
        case eCollectionType::SOCIAL_FX:
            SetName(_txtFXName, item);
            Assign(_imgFX, PictureOf(item));
            shown = _goFX;
            break;
        case eCollectionType::SOCIAL_PHRASE:
            // The words, drawn as they stand, in the player's own chat style.
            if (_phraseBubble) {
                _phraseBubble->_pTextPhrase(item._pName());
                CollectionItemVisual::StyleBubble(*_phraseBubble, ControllerPlayerProfile::_pPlayerChatStyle());
            } else if (_txtPhrase) {
                _txtPhrase->SetPlain(true);
                _txtPhrase->SetText(item._pName());
            }
            shown = _goPhrase;
            break;
        case eCollectionType::SOCIAL_CHAT_STYLE:
            SetName(_txtChatStyleName, item);
            // Styled by the item itself, not by the style the player has on.
            if (_chatStyleBubble)
                CollectionItemVisual::StyleBubble(*_chatStyleBubble, static_cast<const SocialChatStyle*>(&item));
            shown = _goChatStyle;
            break;
        case eCollectionType::DECK: {
            const auto& deck = static_cast<const CollectableDeck&>(item);
            // Remembered so that OnDisable knows there are deck pictures to let go.
            _deck = &deck;
            SetName(_txtDeckName, item);
            SetColour(_txtDeckName, deck._colorTitle);
            if (_txtDeckSubtitle) _txtDeckSubtitle->SetText(deck._pDescription());
            SetColour(_txtDeckSubtitle, deck._colorSubtitle);
            // Each outline takes the same picture as the part it surrounds, so the two must change
            // together. The tin's picture follows the locale at the time of the fill.
            Assign(_imgDeckTin, deck._pPreviewForCurrentLocale());
            Assign(_imgDeckTinOutline, deck._pPreviewForCurrentLocale());
            Assign(_imgDeckCard, deck._cardPreviewLarge);
            Assign(_imgDeckCardOutline, deck._cardPreviewLarge);
            shown = _goDeck;
            break;
        }
        // Returns with every group already hidden, so an unknown kind shows an empty stage, not
        // the previous item.
        default: Log::Error("Unhandled collection type: {}", item._pCollectionType()); return;
    }
    if (shown) shown->SetActive(true);
}
