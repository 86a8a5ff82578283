// The item card's look.
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_item_button_kinds.h"
#include "features/collections/collection_item_visual.h"
#include "features/shop/shop_layout_parts.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/notification_pip.h"
#include "ui/cost/coin_cost.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/theme/parts.h"

CollectionItemButton& MakeCollectionItemButton(const theme::Node& grid, std::string id, bool withPrice,
                                               eCollectionType type) {
    auto node = grid.Child(id);
    node.Size(400, 520);
    theme::Slab(node, theme::kCream, {.radius = 48, .lip = 16});
    node.Object().AddComponent<Picture>().SetColor(Color::Clear());
    CollectionItemButton* kind = nullptr;
    SceneObject& object = node.Object();
    switch (type) {
        case eCollectionType::AVATAR: kind = &object.AddComponent<CollectionItemButton_Avatar>(); break;
        case eCollectionType::FRAME: kind = &object.AddComponent<CollectionItemButton_Frame>(); break;
        case eCollectionType::BANNER: kind = &object.AddComponent<CollectionItemButton_Banner>(); break;
        case eCollectionType::SOCIAL_EMOJI: kind = &object.AddComponent<CollectionItemButton_Emoji>(); break;
        case eCollectionType::SOCIAL_PHRASE: kind = &object.AddComponent<CollectionItemButton_Phrase>(); break;
        case eCollectionType::SOCIAL_CHAT_STYLE: kind = &object.AddComponent<CollectionItemButton_ChatStyle>(); break;
        case eCollectionType::SOCIAL_FX: kind = &object.AddComponent<CollectionItemButton_FX>(); break;
        case eCollectionType::DECK: kind = &object.AddComponent<CollectionItemButton_Deck>(); break;
        case eCollectionType::MEDAL: kind = &object.AddComponent<CollectionItemButton_Medal>(); break;
    }
    // A kind this build does not know shows its picture alone.
    if (!kind) kind = &object.AddComponent<CollectionItemButton_Banner>();
    CollectionItemButton& button = *kind;
    button._id = std::move(id);
    button._sound = ProjectButton::eSound::NONE;
    // From the foot up: the price or the tick, the name, which may take two lines, and the stage, each a little apart.
    auto stage = node.Child("Stage").Pin({0.5f, 1}, {0, -18}).Size(340, 236);
    theme::Slab(stage, {theme::kSand, theme::kSand},
                {.radius = 40, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    constexpr float kPicture = 224, kPhrase = 300, kStyle = 240;
    // The width of a phrase's or a chat style's bubble, which stands on the stage in place of a picture.
    float bubbleSize = 0;
    auto visual = stage.Child("Visual").Size(kPicture, kPicture);
    using CollectionItemVisual::Layer;
    if (auto* avatar = dynamic_cast<CollectionItemButton_Avatar*>(&button)) {
        avatar->_imgBackground = &Layer(visual, "Background", "", kPicture);
        button._imgContent = &Layer(visual, "Picture", "", kPicture * 0.86f);
    } else if (auto* frame = dynamic_cast<CollectionItemButton_Frame*>(&button)) {
        // The player's avatar on its disc, inside the frame, which casts a soft shadow beneath.
        frame->_imgBackground = &Layer(visual, "AvatarBackground", "", kPicture * 0.8f);
        frame->_imgAvatar = &Layer(visual, "Avatar", "", kPicture * 0.7f);
        frame->_imgFrameShadow = &Layer(visual, "Shadow", "", kPicture);
        frame->_imgFrameShadow->SetColor(theme::kShadow.WithAlpha(0.25f));
        frame->_imgFrameShadow->Rect().SetAnchoredPosition({0, -8});
        button._imgContent = &Layer(visual, "Picture", "", kPicture);
    } else if (auto* phrase = dynamic_cast<CollectionItemButton_Phrase*>(&button)) {
        // Wider than the other pictures, so that a phrase of a few words stays large enough to read.
        phrase->_phraseBubble = &CollectionItemVisual::Bubble(visual, kPhrase, "", false);
        bubbleSize = kPhrase;
    } else if (auto* style = dynamic_cast<CollectionItemButton_ChatStyle*>(&button)) {
        style->_phraseBubble = &CollectionItemVisual::Bubble(visual, kStyle, "Aa", true);
        bubbleSize = kStyle;
    } else if (type == eCollectionType::BANNER) {
        // A banner is long and thin: at the stage's width it would be a sliver. Drawn twice as long, its decorated
        // end fills the stage, whose edge fades the rest out.
        stage.Object().AddComponent<RectClip>().SetSoftness({28, 0});
        constexpr float kBanner = kPicture * 2.4f;
        button._imgContent = &Layer(visual, "Picture", "", kBanner);
        button._imgContent->Rect().SetAnchoredPosition({-(kBanner - 340) / 2 + 10, 0});
    } else {
        button._imgContent = &Layer(visual, "Picture", "", kPicture);
    }
    // A long name takes two lines, set a little closer than the font's own spacing, so that they stand clear of the
    // stage above and of the price or the tick below, and as wide as about the stage, off the card's sides.
    TextStyle nameStyle = theme::Strong(48, TextAlign::Center);
    nameStyle.wrap = true;
    nameStyle.lineSpacing = 0.8f;
    button._txtName = &node.Label("Name", "", nameStyle, {348, 140});
    theme::Node(button._txtName->Object()).Pin({0.5f, 0}, {0, 126});
    button._txtName->SetRaycastTarget(false);

    auto owned = node.Child("Owned").Pin({0.5f, 0}, {0, 32}).Size(90, 90);
    // A medal's own picture shows that it is earned (below).
    if (type != eCollectionType::MEDAL)
        owned.Object().AddComponent<Picture>("noto/check-mark-button").SetRaycastTarget(false);
    button._transOwned = &owned.Object();
    auto notOwned = node.Child("NotOwned").Pin({0.5f, 0}, {0, 32}).Size(320, 90);
    button._transNotOwned = &notOwned.Object();
    if (withPrice) {
        theme::Slab(notOwned, theme::kLeaf, {.radius = 36, .lip = 8});
        button._coinCost = &ShopLayout::Price(notOwned, "Cost", 52, {280, 80});
    }
    // The lock, or the video that unlocks it, sits on the picture's corner.
    auto marks = node.Child("Marks").Pin({1, 1}, {-10, -10}).Size(100, 100);
    button._transNotOwnedMarks = &marks.Object();
    auto padlock = marks.Child("Padlock").Size(90, 90);
    padlock.Object().AddComponent<Picture>("noto/locked").SetRaycastTarget(false);
    button._goPadlock = &padlock.Object();
    auto rv = marks.Child("Video").Size(100, 100);
    rv.Object().AddComponent<Picture>("noto/clapper-board").SetRaycastTarget(false);
    button._goRV = &rv.Object();
    rv.Object().SetActive(false);

    auto selected = node.Child("Selected").Pin({1, 1}, {-20, -20}).Size(130, 90);
    theme::Slab(selected, theme::kTeal, {.radius = 36, .lip = 8});
    selected.Picture("Tick", "mingcute/check-fill", 60).SetRaycastTarget(false);
    button._transSelected = &selected.Object();
    if (bubbleSize > 0) {
        // A bubble reaches the stage's corners, where the marks would hide its edge and its words: they stand at the
        // card's foot instead, the lock right of the price, which gives them room, clear of the price's outline. The
        // equipped mark stands over the owned tick, so that an equipped card shows one tick, as the other cards do,
        // and not two side by side.
        selected.Pin({0.5f, 0}, {0, 32});
        marks.Pin({1, 0}, {-12, 20});
        if (withPrice) {
            notOwned.Pin({0, 0}, {22, 32}).Size(236, 90);
            if (button._coinCost) button._coinCost->Object().GetComponent<RectTransform>()->SetSizeDelta({216, 80});
        }
    }
    AddPip(button, {0, 1}, {40, -40});

    if (auto* deck = dynamic_cast<CollectionItemButton_Deck*>(&button)) {
        // How many of its symbols are found, on the tin's corner.
        auto matched = stage.Child("Matched").Pin({0.5f, 0}, {0, 10}).Size(200, 70);
        theme::Slab(matched, theme::kInkTone, {.radius = 34, .lip = 0, .gloss = false, .shadow = false});
        deck->_txtNumSymbolsMatched = &matched.Label("Text", "0/0", theme::Title(50), {190, 64});
        deck->_goNumSymbolsMatched = &matched.Object();
    }
    if (auto* medal = dynamic_cast<CollectionItemButton_Medal*>(&button)) {
        // A medal's name says its tier and often takes three lines: it has the card's foot to itself, as wide as
        // the stage and standing off the card's sides and foot, its lines a little closer than a paragraph's. Its
        // picture shows whether it is earned (a padlock on the corner when not), so it carries no owned tick, and
        // stands a little smaller and higher on its stage, with the collect button under it, across the stage's
        // foot just above the name, rather than over the picture's lower half.
        theme::Node(button._txtName->Object()).Pin({0.5f, 0}, {0, 30});
        button._txtName->Rect().SetSizeDelta({340, 210});
        TextStyle medalName = nameStyle;
        medalName.lineSpacing = 0.85f;
        button._txtName->SetStyle(medalName);
        visual.Object().SetLocalScale(0.78f);
        visual.At(0, 30);
        auto claim = stage.Child("Claim").Pin({0.5f, 0}, {0, -20}).Size(250, 84);
        theme::Slab(claim, theme::kLeaf, {.radius = 40, .lip = 10});
        claim.Label("Text", ProjectLocalisationFacade::GetLocalisedText("General.Collect"), theme::Title(54),
                    {230, 76});
        medal->_claimOverlay = &claim.Object();
        claim.Object().SetActive(false);
        // A gentle swell while a tier waits; a tap punches it bigger before it swells again.
        auto& clips = claim.Object().AddComponent<ClipPlayer>();
        clips.SetUnscaled(true);
        Clip pulse{.name = "ClaimOverlayPulse", .length = 1.0f, .loop = true};
        pulse.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.5f, 1.08f}, {1.0f, 1}})});
        clips.AddClip(pulse);
        Clip punch{.name = "ClaimOverlayPunch", .length = 0.3f};
        punch.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.08f, 1.3f}, {0.18f, 0.92f}, {0.3f, 1}})});
        clips.AddClip(punch);
        medal->_animClaimOverlay = &clips;
        medal->_animClipClaimOverlayPulse = pulse.name;
        medal->_animClipClaimOverlayPunch = punch.name;
    }
    return button;
}
