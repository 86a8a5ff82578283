#include "features/collections/collection_item_visual.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/phrase_bubble.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <cmath>

namespace CollectionItemVisual {

namespace {

Picture* FaceOf(SceneObject* slab) {
    SceneObject* face = slab ? slab->Find("Face") : nullptr;
    return face ? face->GetComponent<Picture>() : nullptr;
}

}  // namespace

Picture& Layer(const theme::Node& node, std::string_view name, const std::string& picture, float size) {
    auto child = node.Child(name);
    child.Size(size, size);
    auto& image = child.Object().AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    child.Object().SetActive(!picture.empty());
    return image;
}

void Assign(Picture* layer, const std::string& picture) {
    if (!layer) return;
    layer->SetPicture(picture);
    layer->Object().SetActive(!picture.empty());
}

PhraseBubble& Bubble(const theme::Node& node, float size, const std::string& words, bool iconBeforeWords) {
    const float height = size * 0.62f;
    auto tail = node.Child("Tail").Size(size * 0.22f, size * 0.22f);
    tail.Rect().SetAnchoredPosition({-size * 0.22f, -size * 0.2f});
    tail.Object().SetLocalRotation(EulerDegrees(0, 0, 45));
    theme::Slab(tail, {theme::kWhite, theme::kWhite}, {.radius = 10, .lip = 0, .gloss = false, .shadow = false});
    auto body = node.Child("Bubble").Size(size, height);
    body.Rect().SetAnchoredPosition({0, size * 0.06f});
    const float radius = size * 0.2f;
    theme::Slab(body, {theme::kWhite, theme::kWhite}, {.radius = radius, .lip = 0, .gloss = false});
    auto& bubble = body.Object().AddComponent<PhraseBubble>();
    bubble._imgBubbleFill = FaceOf(&body.Object());

    // A style's icon, outlined in the style's stroke: at the bubble's left before the words, or on its corner.
    const float icon = height * (iconBeforeWords ? 0.62f : 0.28f);
    auto iconNode = body.Child("Icon").Size(icon, icon);
    if (iconBeforeWords) {
        iconNode.Pin({0, 0.5f}, {size * 0.06f, 0});
    } else {
        // A badge on the middle of the bubble's rounded corner, standing out of it by little enough to stay inside
        // the card, the slot or the popup's tray the bubble is drawn on, and small enough that two lines of words
        // have room below it.
        const float onCorner = radius * (1 - 1 / std::sqrt(2.0f));
        iconNode.Pin({0, 1}, {onCorner - icon / 2, icon / 2 - onCorner});
    }
    auto& iconPicture = iconNode.Object().AddComponent<Picture>();
    iconPicture.SetPreserveAspect(true);
    iconPicture.SetRaycastTarget(false);
    bubble._imgIcon = &iconPicture;
    bubble._imgIconStroke = &Layer(iconNode, "Stroke", "", icon);
    iconNode.Object().SetActive(false);

    TextStyle text = theme::Title(std::max(theme::kSmallestText, size * (iconBeforeWords ? 0.24f : 0.2f)));
    text.color = theme::kInk;
    text.outlineWidth = 0;
    text.wrap = true;
    text.autoSize = true;
    text.minSize = theme::kSmallestText;
    text.rich = false;
    // A phrase's lines a little closer than the font's own, as an item's name: the words stand beside the icon in
    // the corner, below it, or around it when they pass it by, and a long phrase takes two lines below it.
    if (!iconBeforeWords) text.lineSpacing = 0.8f;
    const float iconRoom = iconBeforeWords ? icon + size * 0.06f : 0;
    auto& label = body.Label("Text", words, text, {size * 0.9f - iconRoom, height * (iconBeforeWords ? 0.86f : 0.94f)});
    theme::Node(label.Object()).Pin({0.5f, 0.5f}, {iconRoom * 0.5f, 0});
    label.SetRaycastTarget(false);
    bubble._txtTitle = &label;
    return bubble;
}

void StyleBubble(PhraseBubble& bubble, const SocialChatStyle* style) {
    if (!style) return;
    bubble.SetStyle(style);
    if (Picture* tail = FaceOf(bubble.Object().Parent() ? bubble.Object().Parent()->Find("Tail") : nullptr))
        tail->SetColor(style->_pColorBubbleFill());
}

std::string PictureOf(const CollectionItem& item) {
    if (const auto* deck = dynamic_cast<const CollectableDeck*>(&item)) return deck->_pPreviewForCurrentLocale();
    if (!item._pSpriteAssetRef().empty()) return item._pSpriteAssetRef();
    return "noto/speech-balloon";
}

void Show(const theme::Node& node, const CollectionItem& item, float size) {
    node.Size(size, size);
    for (size_t i = node.Object().ChildCount(); i-- > 0;) node.Object().Child(i).Destroy();
    switch (item._pCollectionType()) {
        case eCollectionType::AVATAR: {
            const auto& avatar = static_cast<const Avatar&>(item);
            if (!avatar._pBackground().empty()) Layer(node, "Background", avatar._pBackground(), size);
            Layer(node, "Picture", PictureOf(item), size * 0.86f);
            break;
        }
        case eCollectionType::FRAME: {
            // A frame is seen round the player's own avatar.
            if (const Avatar* avatar = ControllerPlayerProfile::_pPlayerAvatar()) {
                if (!avatar->_pBackground().empty())
                    Layer(node, "AvatarBackground", avatar->_pBackground(), size * 0.8f);
                Layer(node, "Avatar", PictureOf(*avatar), size * 0.7f);
            }
            Layer(node, "Picture", PictureOf(item), size);
            break;
        }
        case eCollectionType::SOCIAL_PHRASE:
            // The player's words in the player's own chat style, as the chat shows them.
            StyleBubble(Bubble(node, size, item._pName(), false), ControllerPlayerProfile::_pPlayerChatStyle());
            break;
        case eCollectionType::SOCIAL_CHAT_STYLE:
            StyleBubble(Bubble(node, size, "Aa", true), static_cast<const SocialChatStyle*>(&item));
            break;
        default: Layer(node, "Picture", PictureOf(item), size); break;
    }
}

}  // namespace CollectionItemVisual
