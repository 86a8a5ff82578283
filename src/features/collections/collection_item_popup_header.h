#pragma once
// The top of a popup about one collection item (buying it, or how to unlock it): a group of parts for each kind
// of item, of which the item's own is filled and shown, with the item's name. Given an item while hidden, it fills
// itself when it shows; hidden, it lets go of the pictures it loaded.
#include "platform/scene/component.h"
#include "ui/theme/node.h"

class CollectionItem;
class Label;
class PhraseBubble;
class Picture;
class SceneObject;
struct CollectableDeck;

class CollectionItemPopupHeader : public Component {
public:
    // --- Set by the layout ---
    SceneObject* _goAvatar = nullptr;
    Label* _txtAvatarName = nullptr;
    Picture* _imgAvatar = nullptr;
    Picture* _imgAvatarBG = nullptr;
    SceneObject* _goFrame = nullptr;
    Label* _txtFrameName = nullptr;
    Picture* _imgFrame = nullptr;
    Picture* _imgFrameAvatar = nullptr;
    Picture* _imgFrameAvatarBG = nullptr;
    SceneObject* _goBanner = nullptr;
    Label* _txtBannerName = nullptr;
    Picture* _imgBanner = nullptr;
    SceneObject* _goEmoji = nullptr;
    Label* _txtEmojiName = nullptr;
    Picture* _imgEmoji = nullptr;
    // The shop sells effects too, so their popups show them like an emoji.
    SceneObject* _goFX = nullptr;
    Label* _txtFXName = nullptr;
    Picture* _imgFX = nullptr;
    SceneObject* _goPhrase = nullptr;
    Label* _txtPhrase = nullptr;
    PhraseBubble* _phraseBubble = nullptr;
    SceneObject* _goChatStyle = nullptr;
    Label* _txtChatStyleName = nullptr;
    PhraseBubble* _chatStyleBubble = nullptr;
    SceneObject* _goDeck = nullptr;
    Label* _txtDeckName = nullptr;
    Label* _txtDeckSubtitle = nullptr;
    Picture* _imgDeckTin = nullptr;
    Picture* _imgDeckTinOutline = nullptr;
    Picture* _imgDeckCard = nullptr;
    Picture* _imgDeckCardOutline = nullptr;

    // Also sets the header's height for the item's kind at once, shown or not: a phrase, whose words are in its
    // bubble, has no name beneath the stage and no room kept for one.
    void SetCollectionItem(const CollectionItem* item);
    const CollectionItem* _pItem() const { return _item; }
    // The name's line beneath the stage and the gap above it.
    static constexpr float kNameRoom = 110 + 10;
    // The header's height with the name beneath the stage, as most kinds show it.
    float _pHeightWithName() const { return _stageHeight + kNameRoom; }

    // The header's look, `width` wide: a sand stage of `stageHeight` for the picture, the name beneath.
    static CollectionItemPopupHeader& Build(const theme::Node& column, float width, float stageHeight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    void HideGroups();

    const CollectionItem* _item = nullptr;
    const CollectableDeck* _deck = nullptr;
    float _stageHeight = 0;
};
