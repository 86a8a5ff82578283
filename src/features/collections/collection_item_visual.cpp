#include "features/collections/collection_item_visual.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"
#include "content/profile/controller_player_profile.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/palette.h"

namespace CollectionItemVisual {

namespace {

Color ChatStyleColour(eChatStyleColor colour) {
    switch (colour) {
        case eChatStyleColor::YELLOW: return theme::kSun.face;
        case eChatStyleColor::BLUE: return theme::kSky.face;
        case eChatStyleColor::PINK: return Color::Bytes(0xFF, 0x9E, 0xC7);
        case eChatStyleColor::ORANGE: return Color::Bytes(0xFF, 0x9F, 0x43);
        case eChatStyleColor::GREEN: return theme::kLeaf.face;
        case eChatStyleColor::PURPLE: return Color::Bytes(0xA9, 0x7B, 0xF0);
        default: return Color::White();
    }
}

Picture& Layer(const theme::Node& node, std::string_view name, const std::string& picture, float size) {
    auto child = node.Child(name);
    child.Size(size, size);
    auto& image = child.Object().AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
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
            Layer(node, "Bubble", "noto/speech-balloon", size);
            auto& text = node.Label("Text", item._pName(), theme::Strong(size * 0.16f, TextAlign::Center),
                                    {size * 0.8f, size * 0.5f});
            text.Rect().SetAnchoredPosition({0, size * 0.06f});
            text.SetRaycastTarget(false);
            break;
        }
        case eCollectionType::SOCIAL_CHAT_STYLE: {
            auto& bubble = Layer(node, "Bubble", "noto/speech-balloon", size);
            bubble.SetColor(ChatStyleColour(static_cast<const SocialChatStyle&>(item)._color));
            break;
        }
        default: Layer(node, "Picture", PictureOf(item), size); break;
    }
}

}  // namespace CollectionItemVisual
