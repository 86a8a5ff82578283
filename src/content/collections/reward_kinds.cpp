/*
 * Fills each kind of reward card from either a plain count or a collection item's ID. The item
 * kinds follow one path: look the item up in the game's collections, stop if it is not there, then
 * hand its picture, rarity and name to the helpers of the base class. The count kinds choose a
 * singular or plural word and write the number into a label. Labels go through a null-tolerant
 * setter, so a template may omit one.
 */
#include "content/collections/reward_kinds.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "core/text/placeholders.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/ui_data.h"

namespace {

// Lets a template leave out a label without each `Configure` having to test for it.
void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// May be null, so the item kinds test it before each lookup and treat it like an unknown item.
const CollectionDatas* Collections() {
    return GameData::_pCollections();
}

}  // namespace

// The singular is used for exactly 1; a count of 0 or 25 takes the plural. The amount and the word
// share one label, so hiding the name leaves the amount alone.
void RewardCoins::Configure(int count, bool showItemName) {
    SetText(_txtLabel,
            GetFormattedItemAmountAndName(count, Text(count == 1 ? "Reward.Coin" : "Reward.Coins"), showItemName));
}

// A count of 3 reads as a small "x" followed by a full-size 3. The name is shown at all times
// here, as there is no flag to hide it.
void RewardKey::Configure(int count) {
    SetText(_txtAmount, Replace("<size=60%>x</size>{0}", "{0}", std::to_string(count)));
    SetText(_txtName, Text(count == 1 ? "Reward.Key" : "Reward.Keys"));
}

// The amount is written before the icon and name are tested, so a template without those two still
// shows how many were won.
void RewardPowerUp::Configure(int count, const std::string& id, bool showItemName) {
    SetText(_txtAmount, Replace("<size=60%>x</size>{0}", "{0}", std::to_string(count)));
    if (!_imgIcon || !_txtName) return;
    // Start values for an ID that matches none of the three below; a known ID replaces both the
    // picture and the name together.
    std::string name = "UNKNOWN";
    std::string picture = _sprUnknown;
    if (id == "HAMMER") picture = _sprHammer, name = Text("PowerUps.Hammer.Name");
    if (id == "WAND") picture = _sprWand, name = Text("PowerUps.Wand.Name");
    if (id == "FREEZE") picture = _sprFreeze, name = Text("PowerUps.Freeze.Name");
    _imgIcon->SetPicture(picture);
    _txtName->SetText(
        GetFormattedItemNameAndType(name, Text(count == 1 ? "Reward.PowerUp" : "Reward.PowerUps"), showItemName));
}

// The early return comes before anything is changed, so an unknown ID leaves no half-filled card.
void RewardAvatar::Configure(const std::string& itemId, bool showItemName, bool showRarity) {
    const Avatar* avatar = Collections() ? Collections()->GetAvatar(itemId, true) : nullptr;
    if (!avatar) return;
    SetAssetAddressSprite(avatar->_pSpriteAssetRef(), _imgAvatar);
    // An avatar without a background of its own keeps the one the template draws.
    if (_imgBackground && !avatar->_pBackground().empty()) _imgBackground->SetPicture(avatar->_pBackground());
    SetRarity(showRarity, avatar->_pRarity());
    SetText(_txtName, GetFormattedItemNameAndType(avatar->_pName(), Text("Collections.Avatars.Single"), showItemName));
}

// Hands the picture to `SetAssetAddressSprite` instead of setting it directly, so the base class
// can show it again each time the card is enabled.
void RewardFrame::Configure(const std::string& itemId, bool showItemName, bool showRarity) {
    const Frame* frame = Collections() ? Collections()->GetFrame(itemId, true) : nullptr;
    if (!frame) return;
    SetAssetAddressSprite(frame->_pSpriteAssetRef(), _imgFrame);
    SetRarity(showRarity, frame->_pRarity());
    SetText(_txtName, GetFormattedItemNameAndType(frame->_pName(), Text("Collections.Frames.Single"), showItemName));
}

// Works as the frame card does, with the banner collection and its own type word under the name.
void RewardBanner::Configure(const std::string& itemId, bool showItemName, bool showRarity) {
    const Banner* banner = Collections() ? Collections()->GetBanner(itemId, true) : nullptr;
    if (!banner) return;
    SetAssetAddressSprite(banner->_pSpriteAssetRef(), _imgBanner);
    SetRarity(showRarity, banner->_pRarity());
    SetText(_txtName, GetFormattedItemNameAndType(banner->_pName(), Text("Collections.Banners.Single"), showItemName));
}

// Works as the frame card does; the emoji's picture likewise goes through the base class.
void RewardEmoji::Configure(const std::string& itemId, bool showItemName, bool showRarity) {
    const SocialEmoji* emoji = Collections() ? Collections()->GetEmoji(itemId, true) : nullptr;
    if (!emoji) return;
    SetAssetAddressSprite(emoji->_pSpriteAssetRef(), _imgEmoji);
    SetRarity(showRarity, emoji->_pRarity());
    SetText(_txtName, GetFormattedItemNameAndType(emoji->_pName(), Text("Collections.Emojis.Single"), showItemName));
}

// The phrase itself is the picture, so there is no name flag and no type line: its text is set
// between curly quotation marks.
void RewardPhrase::Configure(const std::string& itemId, bool showRarity) {
    const SocialPhrase* phrase = Collections() ? Collections()->GetPhrase(itemId, true) : nullptr;
    if (!phrase) return;
    SetRarity(showRarity, phrase->_pRarity());
    SetText(_txtPhrase, "\u201C" + phrase->_pName() + "\u201D");
}

// Draws a sample chat bubble: the style's colour value selects a fill and a stroke colour, and the
// optional icons are laid over it.
void RewardChatStyle::Configure(const std::string& itemId, bool showItemName, bool showRarity) {
    const SocialChatStyle* style = Collections() ? Collections()->GetChatStyle(itemId, true) : nullptr;
    if (!style) return;
    SetRarity(showRarity, style->_pRarity());
    const UIData::ChatStyleColors colours = UIData::GetChatStyleColors(style->_color);
    if (_imgBubbleFill) _imgBubbleFill->SetColor(colours._bubbleFill);
    if (_imgBubbleStroke) _imgBubbleStroke->SetColor(colours._stroke);
    if (_imgIcon && !style->_pIcon().empty()) {
        _imgIcon->SetPicture(style->_pIcon());
        // Replaces any colour the template gave the icon, while the icon's stroke takes the same
        // colour as the bubble's stroke.
        _imgIcon->SetColor(Color::White());
    }
    if (_imgIconStroke && !style->_pIconStroke().empty()) {
        _imgIconStroke->SetPicture(style->_pIconStroke());
        _imgIconStroke->SetColor(colours._stroke);
    }
    SetText(_txtName,
            GetFormattedItemNameAndType(style->_pName(), Text("Collections.ChatStyles.Single"), showItemName));
}

// The picture is chosen for the language in use at this moment; after a language change the card
// needs configuring again. Decks pass no rarity on.
void RewardDeck::Configure(const std::string& itemId, bool showItemName) {
    const CollectableDeck* deck = Collections() ? Collections()->GetDeck(itemId, true) : nullptr;
    if (!deck) return;
    SetAssetAddressSprite(deck->_pTinRenderForCurrentLocale(), _imgDeck);
    SetText(_txtName, GetFormattedItemNameAndType(deck->_pName(), Text("Collections.Decks.Single"), showItemName));
}

// Shows extra spins as an addition: 2 reads as a small plus sign followed by a full-size 2.
void RewardDailySpin::Configure(int count) {
    SetText(_txtAmount, Replace("<size=75%>+</size>{0}", "{0}", std::to_string(count)));
}
