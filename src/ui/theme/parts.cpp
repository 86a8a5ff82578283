/*
 * Builds the shared controls out of nodes and pictures. `Slab` adds its layers as children from
 * back to front, so it is called before a control's icon and words, which then draw over it. The
 * layers and icons take no presses; on a button a clear picture on the node itself does, and
 * serves as its target graphic. `Button`, `RoundButton` and `Tab` finish with `Squash`, which
 * drives the press animation.
 */
#include "ui/theme/parts.h"

#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"

#include <algorithm>

namespace theme {

namespace {

constexpr const char* kRounded = "art/ui/rounded";
constexpr float kRoundedBorder = 64;  // the corner of the rounded picture, in its own units

// One layer of a slab: the rounded picture, sliced, stretched over the node with margins.
Picture& Layer(const Node& node, std::string_view name, const char* picture, Color color, float radius, float left,
               float bottom, float right, float top) {
    Node layer = node.Child(name);
    layer.Fill(left, bottom, right, top);
    auto& image = layer.Object().AddComponent<Picture>(picture);
    // The second value scales the sliced corner from the picture's 64 units to the radius wanted:
    // 32 draws it at 0.5.
    image.SetSliced({kRoundedBorder, kRoundedBorder, kRoundedBorder, kRoundedBorder}, radius / kRoundedBorder);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    auto* element = &layer.Object().AddComponent<LayoutElement>();
    // Keeps the layer where `Fill` put it, should the node also carry a layout group.
    element->SetIgnoreLayout(true);
    return image;
}

// Makes the node's press squash it and let go with a little spring. The squash takes the place of the game
// button's own shrink and pulse.
void Squash(::ProjectButton& button) {
    SceneObject& object = button.Object();
    button.SetTinting(false);
    button._doPressScale = false;
    button._doPunchScale = false;
    button._OnPressedChanged.Subscribe(button, [&object](bool pressed) {
        // The running tween goes first, or a quick release would leave two of them pulling at the
        // same scale.
        Tweens::Kill(object);
        Tweens::Scale(object, pressed ? 0.93f : 1.0f, pressed ? 0.06 : 0.18)
            .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
            .SetUnscaled(true);
    });
}

}  // namespace

void Slab(const Node& node, Tone tone, SlabOptions o) {
    // Small slabs rely on this floor: the fill of a progress bar 20 tall asks for a radius of 4
    // and gets 8.
    float radius = std::max(8.0f, o.radius);
    float outline = o.outline ? kOutline : 0;
    if (o.shadow) {
        // Negative margins reach outside the node. With the outline of 10 the shadow stands out 34
        // at the sides, 44 below and only 4 above, so it seems to fall downwards.
        Picture& shadow = Layer(node, "Shadow", "art/ui/shadow", Color::White(), radius * 1.4f, -outline - 24,
                                -outline - 34, -outline - 24, -outline + 6);
        shadow.SetColor(Color(1, 1, 1, 0.55f));
    }
    // The radius grows with the margin so that the ink keeps an even width round the corners: a
    // face of 52 gets an outline of 62.
    if (o.outline) Layer(node, "Outline", kRounded, kInk, radius + outline, -outline, -outline, -outline, -outline);
    Layer(node, "Lip", kRounded, tone.lip, radius, 0, 0, 0, 0);
    // The lip fills the whole node and the face starts `o.lip` above its bottom, so just that
    // strip of the lip stays in sight.
    Layer(node, "Face", kRounded, tone.face, radius, 0, o.lip, 0, 0);
    if (o.gloss) {
        Picture& gloss = Layer(node, "Gloss", "art/ui/gloss", Color::White(), radius * 0.7f, 14, 0, 14, 10);
        // The gloss covers the upper part of the face only.
        gloss.Rect().SetAnchors({0, 0.45f}, {1, 1});
        // Offsets are measured from the anchors, so they are given anew once the anchors have
        // moved.
        gloss.Rect().SetOffsetMin({14, 0});
        gloss.Rect().SetOffsetMax({-14, -10});
    }
}

::ProjectButton& Button(const Node& parent, std::string_view name, Tone tone, const ButtonOptions& options) {
    Node node = parent.Child(name);
    float height = std::max(options.height, kSmallestTarget);
    float width = std::max(options.width, kSmallestTarget);
    node.Size(width, height);
    // The corner grows with the height up to 52: a height of 140 gives 44.8, and from 162.5 the
    // cap holds. The lip at 140 is 12.6.
    Slab(node, tone, {.radius = std::min(52.0f, height * 0.32f), .lip = height * 0.09f});
    // The button takes the press over its whole face.
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = node.Object().AddComponent<::ProjectButton>();
    button._id = options.id;
    button.SetTargetGraphic(&hit);

    Node content = node.Row("Content", {.spacing = 24});
    // The bottom margin equals the lip, which centres the icon and words on the face rather than
    // on the whole slab.
    content.Fill(24, height * 0.09f, 24, 0);
    content.Object().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // No icon takes no room, a given size is used as it is, and otherwise the icon is 62% of the
    // height: 124 on a button of 200.
    const float iconSize = options.icon.empty() ? 0 : options.iconSize > 0 ? options.iconSize : height * 0.62f;
    if (!options.icon.empty()) content.Picture("Icon", options.icon, iconSize);
    if (!options.text.empty()) {
        auto& label = content.Label("Text", options.text, Title(options.textSize));
        // Long words shrink rather than overflow the slab, beside the icon as large as it is drawn.
        float room = width - 60 - (options.icon.empty() ? 0 : iconSize + 24);
        // At width 500 with an icon of 100 the room is 500 - 60 - 124 = 316; words that would take
        // 400 get a box of 316, and the style's automatic sizing shrinks them into it.
        label.Rect().SetSizeDelta({std::min(label.PreferredSize(0), room), height * 0.8f});
        // `Node::Label` adds no element when given no size, so the capped width is set here for
        // the row to read.
        auto* element = &label.Object().AddComponent<LayoutElement>();
        element->SetPreferredSize(std::min(label.PreferredSize(0), room), height * 0.8f);
    }
    Squash(button);
    return button;
}

::ProjectButton& RoundButton(const Node& parent, std::string_view name, Tone tone, std::string_view icon, float size) {
    size = std::max(size, kSmallestTarget);
    Node node = parent.Child(name);
    node.Size(size, size);
    Slab(node, tone, {.radius = size * 0.3f, .lip = size * 0.08f, .shadow = false});
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = node.Object().AddComponent<::ProjectButton>();
    button.SetTargetGraphic(&hit);
    Node glyph = node.Child("Icon");
    // Lifted towards the middle of the face, which lies half a lip above the node's own: at size
    // 140 the icon rises 4.2 and the face's middle is 5.6 up.
    glyph.Size(size * 0.58f, size * 0.58f).At(0, size * 0.03f);
    auto& picture = glyph.Object().AddComponent<Picture>(std::string(icon));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    Squash(button);
    return button;
}

::Picture& Veil(const Node& parent, Color colour, std::string_view name) {
    Node veil = parent.Child(name);
    // Covers the window rather than the parent's rectangle, and unlike the layers of a slab the
    // picture is left open to presses.
    veil.Rect().SetFillsWindow(true);
    auto& picture = veil.Object().AddComponent<Picture>();
    picture.SetColor(colour);
    return picture;
}

PopupParts Popup(const Node& root, const PopupOptions& options) {
    // A `Node` has no empty state, so panel and body start as the caller's root and are replaced
    // below.
    PopupParts parts{root.Child("Popup"), root, root};
    parts.root.Fill();
    Picture& veilPicture = Veil(parts.root, kVeil);  // takes every press that misses the panel

    float width = std::min(options.width, 1300.0f);
    float height = std::min(options.height, 2300.0f);
    parts.panel = parts.root.Child("Panel");
    parts.panel.Size(width, height);
    Slab(parts.panel, kCream, {.radius = 64, .lip = 22});
    auto& panelHit = parts.panel.Object().AddComponent<Picture>();
    panelHit.SetColor(Color::Clear());

    // The close stands out over the panel's top-right corner; on a narrow panel the ribbon is narrower, so that the
    // close keeps a gap from its end.
    constexpr float kCloseSize = 140, kCloseOut = 40, kCloseGap = 40;
    // The close reaches 100 into the panel and wants a gap of 40. The ribbon is centred, so 140 is
    // taken off both ends: a panel of 900 leaves 620, while at 1300 the ribbon's own limit of 880
    // decides.
    const float clearOfClose = options.close ? width - 2 * (kCloseSize - kCloseOut + kCloseGap) : width;
    float top = 60;
    // A ribbon can be asked for without a title, for words set later. `parts.title` and
    // `parts.close` are assigned only when their piece is made.
    if (!options.title.empty() || options.ribbon) {
        Node ribbon = parts.panel.Child("Title");
        ribbon.Pin({0.5f, 1}, {0, 70});
        ribbon.Size(std::min({width - 120, 880.0f, clearOfClose}), 170);
        Slab(ribbon, kTeal, {.radius = 46, .lip = 16});
        auto& title = ribbon.Label("Text", options.title, Title(96), {ribbon.Rect().SizeDelta().x - 80, 140});
        title.Rect().SetAnchoredPosition({0, 8});
        parts.title = &title;
        // The ribbon is 170 tall with 70 above the panel's edge, so it hangs 100 inside; the body
        // starts 50 below that.
        top = 150;
    }
    if (options.close) {
        auto& close = RoundButton(parts.panel, "Close", kCoral, "mingcute/close-fill", kCloseSize);
        // A popup's close is its back button: Escape and the device's back key click it.
        close._isDeviceBackButtonHandler = true;
        close._sound = ProjectButton::eSound::BACK;
        Node closeNode(close.Object());
        closeNode.Pin({1, 1}, {kCloseOut, kCloseOut});
        parts.close = &close;
    }
    parts.body = parts.panel.Child("Body");
    parts.body.Fill(70, 70, 70, top);

    // The panel springs in; the veil fades up beneath it.
    SceneObject& panel = parts.panel.Object();
    // Set before the tween so that it grows from 0.7. Only the panel is scaled, so the veil keeps
    // covering the window.
    panel.SetLocalScale(0.7f);
    Tweens::Scale(panel, 1.0f, 0.32).SetEase(Ease::OutBack).SetUnscaled(true);
    veilPicture.SetAlpha(0);
    // Fades to the veil colour's own alpha, 184 of 255, not to fully opaque. Unscaled time lets
    // the popup open while the game's time stands still.
    Tweens::Fade(veilPicture, kVeil.a, 0.2).SetUnscaled(true);
    return parts;
}

PillParts Pill(const Node& parent, std::string_view name, std::string_view icon, std::string_view value, bool withPlus,
               float width) {
    PillParts parts{parent.Child(name)};
    const float height = 110;
    parts.node.Size(width, height);
    // With no lip the two see-through layers cover the same area and add up: 0.55 drawn over 0.75
    // comes to about 0.89.
    Slab(parts.node, {kInk.WithAlpha(0.55f), kInk.WithAlpha(0.75f)},
         {.radius = height / 2, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    Node iconNode = parts.node.Child("Icon");
    iconNode.Pin({0, 0.5f}, {-30, 0}).Size(150, 150);
    auto& picture = iconNode.Object().AddComponent<Picture>(std::string(icon));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    // The plus is 140 wide and stands out by 20, so with its outline it takes 130 of the right
    // side, and 150 leaves a gap of 20.
    float right = withPlus ? 150 : 30;  // clear of the plus button and its outline
    Node text = parts.node.Child("Value");
    // Starts at 120, where the icon ends: it is 150 wide and begins 30 left of the pill.
    text.Fill(120, 0, right, 0);
    auto& label = text.Object().AddComponent<::Label>(std::string(value), Title(68));
    label.SetRaycastTarget(false);
    parts.value = &label;
    if (withPlus) {
        auto& plus = RoundButton(parts.node, "Plus", kLeaf, "mingcute/add-fill", 140);
        Node(plus.Object()).Pin({1, 0.5f}, {20, 0});
        parts.plus = &plus;
    }
    return parts;
}

// `_fill` starts as a copy of `_node`, which must therefore be declared before it, and gets its
// own child once the trough's slab is there to draw beneath it.
ProgressBar::ProgressBar(const Node& parent, std::string_view name, float width, float height, Tone fill)
    : _node(parent.Child(name)), _fill(_node) {
    _node.Size(width, height);
    Slab(_node, kInkTone, {.radius = height / 2, .lip = 0, .gloss = false, .shadow = false});
    _fill = _node.Child("Fill");
    Slab(_fill, fill, {.radius = height / 2 - 6, .lip = height * 0.18f, .outline = false, .shadow = false});
    Set(0);
}

void ProgressBar::Set(float fraction) {
    _fraction = Mathf::Clamp01(fraction);
    RectTransform& rect = _fill.Rect();
    rect.SetAnchors({0, 0}, {_fraction, 1});
    rect.SetOffsetMin({6, 6});
    rect.SetOffsetMax({-6, -6});
    _fill.Object().SetActive(_fraction > 0.01f);
}

RowParts InfoRow(const Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                 std::string_view value, float width) {
    RowParts parts{parent.Child(name)};
    const float height = 130;
    parts.node.Size(width, height);
    Slab(parts.node, {kSand, kSand}, {.radius = 32, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    Node iconNode = parts.node.Child("Icon");
    iconNode.Pin({0, 0.5f}, {28, 0}).Size(90, 90);
    auto& picture = iconNode.Object().AddComponent<Picture>(std::string(icon));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    Node captionNode = parts.node.Child("Caption");
    captionNode.Fill(150, 0, width * 0.4f, 0);
    parts.caption = &captionNode.Object().AddComponent<::Label>(std::string(caption), Body(58));
    Node valueNode = parts.node.Child("Value");
    // At width 1000 the caption's box runs from 150 to 600 and the value's from 550 to 964. They
    // share 50 units, but the words start from opposite ends.
    valueNode.Fill(width * 0.55f, 0, 36, 0);
    parts.value = &valueNode.Object().AddComponent<::Label>(std::string(value), Strong(64, TextAlign::Right));
    parts.caption->SetRaycastTarget(false);
    parts.value->SetRaycastTarget(false);
    return parts;
}

TabParts Tab(const Node& parent, std::string_view name, std::string_view icon, std::string_view caption, float width) {
    Node node = parent.Child(name);
    node.Size(width, 220);
    // Made before the icon and caption so that it draws behind them. It is left showing; the
    // caller gets it back to switch it with the selection.
    TabParts parts{nullptr, node.Child("Selected")};
    parts.selected.Fill(10, 0, 10, -20);
    Slab(parts.selected, kTeal, {.radius = 40, .lip = 0, .outline = false, .gloss = true, .shadow = false});
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    parts.button = &node.Object().AddComponent<::ProjectButton>();
    parts.button->SetTargetGraphic(&hit);
    Node iconNode = node.Child("Icon");
    iconNode.Pin({0.5f, 1}, {0, -18}).Size(120, 120);
    auto& picture = iconNode.Object().AddComponent<Picture>(std::string(icon));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    Node captionNode = node.Child("Caption");
    captionNode.Pin({0.5f, 0}, {0, 14}).Size(width - 20, 70);
    captionNode.Object().AddComponent<::Label>(std::string(caption), Title(52)).SetRaycastTarget(false);
    Squash(*parts.button);
    return parts;
}

Node Portrait(const Node& parent, std::string_view name, std::string_view avatar, float size, bool player) {
    Node node = parent.Child(name);
    node.Size(size, size);
    // Each disc is inset from the node and drawn over the one before, so only its rim stays
    // visible. At size 200 the ink stands out 10, the ring shows 18 wide and the inner disc is 164
    // across, with the avatar's 132 inside it.
    auto disc = [&](std::string_view layer, Color color, float inset) {
        Node ring = node.Child(layer);
        ring.Fill(inset, inset, inset, inset);
        auto& picture = ring.Object().AddComponent<Picture>("art/ui/circle");
        picture.SetColor(color);
        picture.SetRaycastTarget(false);
    };
    disc("Outline", kInk, -kOutline);
    disc("Ring", player ? kSun.face : kCream.face, 0);
    disc("Inner", kSky.face, size * 0.09f);
    Node face = node.Child("Avatar");
    face.Size(size * 0.66f, size * 0.66f);
    auto& picture = face.Object().AddComponent<Picture>(std::string(avatar));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    return node;
}

}  // namespace theme
