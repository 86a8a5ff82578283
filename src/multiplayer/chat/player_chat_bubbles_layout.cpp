#include "features/collections/phrase_bubble.h"
#include "multiplayer/chat/emoji_bubble.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/text/text_animators.h"
#include "ui/theme/node.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr const char* kShow = "ChatBubble_Show";
// The emoji's bubble beside its picture: its size and its emoji's, how far up its left edge the tail stands, and how
// far from the picture's edge it stands, leaving the tail's tip a little room.
constexpr Vector2 kBesideSize{200, 180};
constexpr float kBesideEmoji = 140, kBesideTail = 0.7f, kBesideAway = 52, kBesideTailInside = 8;
constexpr const char* kHide = "ChatBubble_Hide";
// The phrase's bubble whole: its size, its style's icon's size and place from its left edge, and the room its words
// keep from its right edge and from its top and foot.
constexpr Vector2 kPhraseWhole{520, 190};
constexpr float kWholeIcon = 100, kWholeIconAt = 30, kWholeWordsRight = 20, kWholeWordsEdge = 15;
// Narrower than whole: the smaller icon and its place, the room between it and the words, and the room the words
// keep from the bubble's other edges. Beside the picture under the name's pill the bubble ends just past the pill,
// short of the foot's messages beside it, and is as tall as the room under the pill; there its words take the longest
// phrase on two lines at a size that can be read.
constexpr float kNarrowIcon = 70, kNarrowIconAt = 14, kNarrowIconGap = 8, kNarrowWordsEdge = 12;
constexpr Vector2 kPhraseBesideSize{382, 185};
// In a room, how near a corner the tail may stand: its middle this far from the bubble's top and foot, so that the
// turned square stays within the bubble's height.
constexpr float kTailFromCorner = 64;

// Springs up from the tail's end; shrinks back into it and goes.
void AddClips(ChatBubbleBase& bubble) {
    auto& anim = bubble.Object().AddComponent<ClipPlayer>();
    Clip show{.name = kShow, .length = 0.3f};
    show.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.18f, 1.12f}, {0.3f, 1}})});
    anim.AddClip(show);
    Clip hide{.name = kHide, .length = 0.2f};
    hide.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.2f, 0}})});
    hide.tracks.push_back({"", ClipProperty::Active, Curve({{0, 1}, {0.19f, 1}, {0.2f, 0}})});
    anim.AddClip(hide);
    bubble._anim = &anim;
    bubble._animShow = kShow;
    bubble._animHide = kHide;
}

// The body of a speech bubble and its tail, turned towards the picture it speaks for.
struct BubbleBody {
    Picture* fill = nullptr;
    Picture* stroke = nullptr;
};

BubbleBody Body(const theme::Node& node, Vector2 side, Color fill) {
    theme::Node tail = node.Child("Tail");
    tail.Size(70, 70).Pin({side.x < 0 ? 0.78f : 0.22f, side.y < 0 ? 1 : 0}, {0, side.y < 0 ? -12 : 12});
    tail.Object().SetLocalRotation(EulerDegrees(0, 0, 45));
    theme::Slab(tail, {fill, fill}, {.radius = 14, .lip = 0, .gloss = false, .shadow = false});
    theme::Node body = node.Child("Body");
    body.Fill();
    theme::Slab(body, {fill, fill}, {.radius = 56, .lip = 0, .gloss = false});
    BubbleBody parts;
    for (Picture* picture : body.Object().GetComponentsInChildren<Picture>(true)) {
        if (picture->Object().Name() == "Face") parts.fill = picture;
        if (picture->Object().Name() == "Outline") parts.stroke = picture;
    }
    return parts;
}

}  // namespace

PlayerChatBubbles& PlayerChatBubbles::Build(const theme::Node& portrait, Vector2 side, Vector2 away) {
    auto& chat = portrait.Object().AddComponent<PlayerChatBubbles>();
    // Above whatever else the portrait's screen draws, so that a bubble is never hidden under a card.
    theme::Node holder = portrait.Child("Chat");
    holder.Fill();
    chat._transHolder = &holder.Rect();
    Canvas& canvas = holder.Object().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(45);
    canvas.SetRaycasts(false);
    // Off the portrait's corner towards `side`, pivoting on the tail so that the bubble springs out of it.
    const Vector2 corner{side.x < 0 ? 0.0f : 1.0f, side.y < 0 ? 0.0f : 1.0f};

    theme::Node emojiNode = holder.Child("EmojiBubble");
    emojiNode.Size(230, 210).Pin(corner, side * away);
    emojiNode.Rect().SetPivot({side.x < 0 ? 0.78f : 0.22f, side.y < 0 ? 1.0f : 0.0f});
    auto& emoji = emojiNode.Object().AddComponent<EmojiBubble>();
    Body(emojiNode, side, theme::kWhite);
    theme::Node face = emojiNode.Child("Emoji");
    face.Size(160, 160);
    auto& picture = face.Object().AddComponent<Picture>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    emoji._imgEmoji = &picture;
    AddClips(emoji);
    emojiNode.Object().SetActive(false);
    chat._emojiBubble = &emoji;

    theme::Node phraseNode = holder.Child("PhraseBubble");
    phraseNode.Size(520, 190).Pin(corner, side * away);
    phraseNode.Rect().SetPivot({side.x < 0 ? 0.78f : 0.22f, side.y < 0 ? 1.0f : 0.0f});
    auto& phrase = phraseNode.Object().AddComponent<PhraseBubble>();
    BubbleBody body = Body(phraseNode, side, theme::kWhite);
    phrase._imgBubbleFill = body.fill;
    phrase._imgBubbleStroke = body.stroke;
    theme::Node iconNode = phraseNode.Child("Icon");
    // The style's icon stands at the bubble's left, before the words.
    iconNode.Size(100, 100).Pin({0, 0.5f}, {30, 0});
    auto& iconStroke = iconNode.Child("Stroke").Object().AddComponent<Picture>();
    iconStroke.SetRaycastTarget(false);
    auto& icon = iconNode.Object().AddComponent<Picture>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    iconNode.Object().SetActive(false);
    phrase._imgIcon = &icon;
    phrase._imgIconStroke = &iconStroke;
    TextStyle style = theme::Title(60);
    style.outlineWidth = 0;
    style.autoSize = true;
    style.wrap = true;
    style.minSize = theme::kSmallestText;
    style.rich = false;
    phrase._txtTitle = &phraseNode.Label("Text", "", style, {370, 160});
    theme::Node(phrase._txtTitle->Object()).Pin({0.5f, 0.5f}, {55, 0});
    // Each letter springs up a little after the one before it.
    auto& letters = phrase._txtTitle->Object().AddComponent<TextAnimator_Animation>();
    letters._animClip = Clip{.name = "LetterPop", .length = 0.3f};
    letters._animClip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0.3f}, {0.15f, 1.25f}, {0.3f, 1}})});
    letters._stagger = 0.025f;
    letters._delay = 0.05f;
    phrase._titleTextAnimator = &letters;
    AddClips(phrase);
    phraseNode.Object().SetActive(false);
    chat._phraseBubble = &phrase;
    return chat;
}

namespace {

// A bubble of `size` whose tail stands out of its left edge, `tail` of the way up it, and which springs out of it.
void TailOnTheLeft(ChatBubbleBase& bubble, Vector2 size, float tail) {
    theme::Node node(bubble.Object());
    node.Size(size.x, size.y);
    node.Rect().SetPivot({0, tail});
    if (SceneObject* tip = bubble.Object().FindChild("Tail")) {
        RectTransform& rect = *tip->GetComponent<RectTransform>();
        rect.SetAnchors({0, tail}, {0, tail});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({kBesideTailInside, 0});
    }
}

// The phrase's bubble laid out `width` across and `height` up: whole, with the larger icon, where it is as wide as
// whole, else narrower; up to `tallest` up where its words need it.
void ShapePhrase(PhraseBubble& phrase, float width, float height, float tallest) {
    theme::Node(phrase.Object()).Size(width, height);
    const bool whole = width >= kPhraseWhole.x;
    const float icon = whole ? kWholeIcon : kNarrowIcon, iconAt = whole ? kWholeIconAt : kNarrowIconAt;
    if (Picture* picture = phrase._imgIcon.Get()) {
        theme::Node(picture->Object()).Size(icon, icon).Pin({0, 0.5f}, {iconAt, 0});
        if (SceneObject* stroke = picture->Object().FindChild("Stroke")) theme::Node(*stroke).Size(icon, icon);
    }
    const float left = whole ? kWholeIconAt + kWholeIcon : kNarrowIconAt + kNarrowIcon + kNarrowIconGap;
    const float right = whole ? kWholeWordsRight : kNarrowWordsEdge, edge = whole ? kWholeWordsEdge : kNarrowWordsEdge;
    phrase.SetWordsRoom({left, edge, width - left - right, height - 2 * edge}, tallest);
}

}  // namespace

void PlayerChatBubbles::StandPhraseBeside(float below) {
    PhraseBubble* phrase = _phraseBubble.Get();
    if (!phrase) return;
    TailOnTheLeft(*phrase, kPhraseBesideSize, kBesideTail);
    RectTransform& rect = *phrase->Object().GetComponent<RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({kBesideAway, -below - (1 - kBesideTail) * kPhraseBesideSize.y});
    ShapePhrase(*phrase, kPhraseBesideSize.x, kPhraseBesideSize.y, 0);
}

void PlayerChatBubbles::StandBesideIn(std::function<std::optional<Rect>()> room) {
    _room = std::move(room);
    StandInRoom();
}

void PlayerChatBubbles::StandInRoom() {
    RectTransform* holder = _transHolder.Get();
    ChatBubbleBase* bubble = Showing();
    if (!_room || !holder || !bubble) return;
    const std::optional<Rect> room = _room();
    if (!room) return;
    // The holder's place at rest, unraised, and the scale of its units in the canvas's.
    const Rect over = holder->WorldBounds();
    const Vector2 size = holder->LocalRect().Size();
    const float scale = size.x > 0 ? over.width / size.x : 1;
    if (scale <= 0) return;
    const Vector2 rest{over.x, over.y - holder->AnchoredPosition().y * scale};
    Vector2 shape = kBesideSize;
    if (auto* phrase = dynamic_cast<PhraseBubble*>(bubble)) {
        // As wide as whole where the room allows, and as tall as its words need there.
        const Vector2 shapeFor{std::min(kPhraseWhole.x, room->width / scale - kBesideAway), room->height / scale};
        if (shapeFor != _phraseShapedFor) {
            _phraseShapedFor = shapeFor;
            ShapePhrase(*phrase, shapeFor.x, shapeFor.x >= kPhraseWhole.x ? kPhraseWhole.y : kPhraseBesideSize.y,
                        shapeFor.y);
        }
        shape = phrase->Object().GetComponent<RectTransform>()->SizeDelta();
    } else if (SceneObject* face = bubble->Object().FindChild("Emoji")) {
        theme::Node(*face).Size(kBesideEmoji, kBesideEmoji);
    }
    // Level with the picture's middle, as near as the room allows, the tail pointing at it.
    const float middle = (over.y + over.height / 2 - rest.y) / scale;
    const float low = (room->y - rest.y) / scale, high = (room->y + room->height - rest.y) / scale;
    const float foot = std::clamp(middle - shape.y / 2, low, std::max(low, high - shape.y));
    const float tail = std::clamp(middle - foot, std::min(kTailFromCorner, shape.y / 2),
                                  std::max(shape.y - kTailFromCorner, shape.y / 2));
    TailOnTheLeft(*bubble, shape, tail / shape.y);
    RectTransform& rect = *bubble->Object().GetComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition({(room->x - rest.x) / scale + kBesideAway, foot + tail});
}

void PlayerChatBubbles::StandEmojiBeside(float below) {
    EmojiBubble* emoji = _emojiBubble.Get();
    if (!emoji) return;
    theme::Node node(emoji->Object());
    node.Size(kBesideSize.x, kBesideSize.y);
    // Pivoting on the tail, so that the bubble springs out of it.
    RectTransform& rect = node.Rect();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({0, kBesideTail});
    rect.SetAnchoredPosition({kBesideAway, -below - (1 - kBesideTail) * kBesideSize.y});
    if (SceneObject* tail = emoji->Object().FindChild("Tail")) {
        RectTransform& tip = *tail->GetComponent<RectTransform>();
        tip.SetAnchors({0, kBesideTail}, {0, kBesideTail});
        tip.SetPivot({0.5f, 0.5f});
        tip.SetAnchoredPosition({kBesideTailInside, 0});
    }
    if (SceneObject* face = emoji->Object().FindChild("Emoji")) theme::Node(*face).Size(kBesideEmoji, kBesideEmoji);
}
