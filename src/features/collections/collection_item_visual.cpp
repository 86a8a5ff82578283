#include "features/collections/collection_item_visual.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"
#include "content/profile/controller_player_profile.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

#include <algorithm>

namespace CollectionItemVisual {

namespace {

Picture& Layer(const theme::Node& node, std::string_view name, const std::string& picture, float size) {
    auto child = node.Child(name);
    child.Size(size, size);
    auto& image = child.Object().AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A speech bubble: a rounded slab with a little tail beneath its left side.
theme::Node Bubble(const theme::Node& node, float size, Color colour) {
    auto tail = node.Child("Tail").Size(size * 0.22f, size * 0.22f);
    tail.Rect().SetAnchoredPosition({-size * 0.22f, -size * 0.2f});
    tail.Object().SetLocalRotation(EulerDegrees(0, 0, 45));
    theme::Slab(tail, {colour, colour}, {.radius = 10, .lip = 0, .gloss = false, .shadow = false});
    auto bubble = node.Child("Bubble").Size(size, size * 0.62f);
    bubble.Rect().SetAnchoredPosition({0, size * 0.06f});
    theme::Slab(bubble, {colour, colour}, {.radius = size * 0.2f, .lip = 0, .gloss = false});
    return bubble;
}

}  // namespace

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
        case eCollectionType::SOCIAL_PHRASE: {
            // The player's words in a white bubble, as the chat shows them.
            auto bubble = Bubble(node, size, Color::White());
            TextStyle style = theme::Strong(std::max(theme::kSmallestText, size * 0.17f), TextAlign::Center);
            style.wrap = true;
            bubble.Label("Text", item._pName(), style, {size * 0.86f, size * 0.5f}).SetRaycastTarget(false);
            break;
        }
        case eCollectionType::SOCIAL_CHAT_STYLE: {
            // The style's own bubble: its fill, its icon outlined in its stroke, and words in that stroke.
            const auto& style = static_cast<const SocialChatStyle&>(item);
            const Color stroke = style._pColorStroke();
            auto bubble = Bubble(node, size, style._pColorBubbleFill());
            float textLeft = 0;
            if (!style._pIcon().empty()) {
                auto icon = bubble.Child("Icon").Size(size * 0.42f, size * 0.42f).Pin({0, 0.5f}, {size * 0.06f, 0});
                Layer(icon, "Picture", style._pIcon(), size * 0.42f);
                if (!style._pIconStroke().empty())
                    Layer(icon, "Stroke", style._pIconStroke(), size * 0.42f).SetColor(stroke);
                textLeft = size * 0.22f;
            }
            TextStyle text = theme::Title(size * 0.24f);
            text.color = stroke;
            text.outlineWidth = 0;
            auto& words = bubble.Label("Text", "Aa", text, {size * 0.5f, size * 0.4f});
            words.SetRaycastTarget(false);
            theme::Node(words.Object()).Pin({0.5f, 0.5f}, {textLeft, 0});
            break;
        }
        default: Layer(node, "Picture", PictureOf(item), size); break;
    }
}

}  // namespace CollectionItemVisual
