// The look of an item popup's header: a sand stage with one group of parts per kind of item, and the name beneath.
#include "features/collections/collection_item_popup_header.h"
#include "features/collections/collection_item_visual.h"
#include "features/collections/phrase_bubble.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/parts.h"

#include <algorithm>

namespace {

constexpr float kNameHeight = CollectionItemPopupHeader::kNameRoom - 10;

// A group filling the header, hidden until its kind is shown; `name` is its line beneath the stage.
theme::Node Group(const theme::Node& header, std::string_view group, Label** name, float width) {
    auto node = header.Child(group).Fill();
    if (name) {
        *name = &node.Label("Name", "", theme::Strong(76, TextAlign::Center), {width, kNameHeight});
        theme::Node((*name)->Object()).Pin({0.5f, 0});
    }
    node.Object().SetActive(false);
    return node;
}

// The middle of the stage, where a group's pictures stand.
theme::Node Middle(const theme::Node& group, float stageHeight) {
    return group.Child("Picture").Pin({0.5f, 1}).Size(stageHeight, stageHeight);
}

// A copy of a picture behind it, in ink, a little lower: the outline a deck's tin and card stand out by.
Picture& Outline(const theme::Node& node, std::string_view name, float size) {
    Picture& outline = CollectionItemVisual::Layer(node, name, "", size * 1.04f);
    outline.SetColor(theme::kInk);
    outline.Rect().SetAnchoredPosition({0, -8});
    return outline;
}

}  // namespace

CollectionItemPopupHeader& CollectionItemPopupHeader::Build(const theme::Node& column, float width, float stageHeight) {
    using CollectionItemVisual::Layer;
    auto header = column.Child("Item").Size(width, stageHeight + kNameRoom);
    auto stage = header.Child("Stage").Pin({0.5f, 1}).Size(width * 0.92f, stageHeight);
    theme::Slab(stage, {theme::kSand, theme::kCream.lip},
                {.radius = 56, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto& self = header.Object().AddComponent<CollectionItemPopupHeader>();
    self._stageHeight = stageHeight;
    const float size = stageHeight * 0.84f;

    auto avatar = Group(header, "Avatar", &self._txtAvatarName, width);
    auto avatarPicture = Middle(avatar, stageHeight);
    self._imgAvatarBG = &Layer(avatarPicture, "Background", "", size);
    self._imgAvatar = &Layer(avatarPicture, "Avatar", "", size * 0.86f);
    self._goAvatar = &avatar.Object();

    auto frame = Group(header, "Frame", &self._txtFrameName, width);
    auto framePicture = Middle(frame, stageHeight);
    self._imgFrameAvatarBG = &Layer(framePicture, "AvatarBackground", "", size * 0.8f);
    self._imgFrameAvatar = &Layer(framePicture, "Avatar", "", size * 0.7f);
    self._imgFrame = &Layer(framePicture, "Frame", "", size);
    self._goFrame = &frame.Object();

    auto banner = Group(header, "Banner", &self._txtBannerName, width);
    self._imgBanner = &Layer(Middle(banner, stageHeight), "Banner", "", size);
    self._goBanner = &banner.Object();

    auto emoji = Group(header, "Emoji", &self._txtEmojiName, width);
    self._imgEmoji = &Layer(Middle(emoji, stageHeight), "Emoji", "", size);
    self._goEmoji = &emoji.Object();

    auto fx = Group(header, "FX", &self._txtFXName, width);
    self._imgFX = &Layer(Middle(fx, stageHeight), "FX", "", size);
    self._goFX = &fx.Object();

    // A phrase's words are in its bubble; a line beneath would only repeat them.
    auto phrase = Group(header, "Phrase", nullptr, width);
    self._phraseBubble = &CollectionItemVisual::Bubble(Middle(phrase, stageHeight), size * 1.45f, "", false);
    self._txtPhrase = self._phraseBubble->_txtTitle.Get();
    self._goPhrase = &phrase.Object();

    auto chatStyle = Group(header, "ChatStyle", &self._txtChatStyleName, width);
    self._chatStyleBubble = &CollectionItemVisual::Bubble(Middle(chatStyle, stageHeight), size, "Aa", true);
    self._goChatStyle = &chatStyle.Object();

    // A deck: its tin with its biggest card leaning beside it, and what it holds written across the stage's foot.
    auto deck = Group(header, "Deck", nullptr, width);
    self._txtDeckName = &deck.Label("Name", "", theme::Title(76), {width, kNameHeight});
    theme::Node(self._txtDeckName->Object()).Pin({0.5f, 0});
    // Two lines of what it holds at the smallest size, a little above the stage's foot, and the tin and its card in
    // the middle of the room above them, whatever the stage's height.
    constexpr float kSubtitleHeight = 160, kSubtitleFoot = 14, kPictureGap = 10;
    TextStyle subtitle = theme::Strong(48, TextAlign::Center);
    subtitle.wrap = true;
    self._txtDeckSubtitle = &deck.Label("Subtitle", "", subtitle, {width * 0.84f, kSubtitleHeight});
    const float subtitleTop = stageHeight - kSubtitleFoot - kSubtitleHeight;
    theme::Node(self._txtDeckSubtitle->Object()).Pin({0.5f, 1}, {0, -subtitleTop});
    const float room = subtitleTop - kPictureGap;
    auto deckPicture = Middle(deck, stageHeight);
    deckPicture.Rect().SetAnchoredPosition({0, stageHeight / 2 - room / 2});
    const float tin = std::min(size * 0.72f, room * 0.92f);
    auto tinNode = deckPicture.Child("Tin").Size(tin, tin);
    tinNode.Rect().SetAnchoredPosition({-tin * 0.3f, 0});
    self._imgDeckTinOutline = &Outline(tinNode, "Outline", tin);
    self._imgDeckTin = &Layer(tinNode, "Picture", "", tin);
    auto cardNode = deckPicture.Child("Card").Size(tin * 0.8f, tin * 0.8f);
    cardNode.Rect().SetAnchoredPosition({tin * 0.5f, -tin * 0.05f});
    cardNode.Object().SetLocalRotation(EulerDegrees(0, 0, -10));
    self._imgDeckCardOutline = &Outline(cardNode, "Outline", tin * 0.8f);
    self._imgDeckCard = &Layer(cardNode, "Picture", "", tin * 0.8f);
    self._goDeck = &deck.Object();
    return self;
}
