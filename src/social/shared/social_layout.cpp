/*
 * Assembles the shared widgets from theme nodes and returns handles for the caller to wire up.
 * Field layers a slab, the typed text, a hint, a caret and a transparent hit picture, then joins
 * them in one TextField. Search builds on Field and adds an icon and a clear button, whose press
 * is left to the caller.
 */
#include "social/shared/social_layout.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/theme/parts.h"

namespace SocialLayout {

FieldParts Field(const theme::Node& parent, std::string_view name, std::string_view placeholder, float width,
                 float height) {
    auto node = parent.Child(name);
    node.Size(width, height);
    theme::Slab(node, {theme::kWhite, theme::kSand}, {.radius = 40, .lip = 8, .gloss = false, .shadow = false});
    // The text is 200 narrower and 30 lower than the field, so a 600 by 160 field gets a 400 by
    // 130 text area. The hint uses the same size and alignment, so it sits exactly where the typed
    // text will appear.
    auto& typed = node.Label("Text", "", theme::Strong(66, TextAlign::Center), {width - 200, height - 30});
    typed.SetPlain(true);
    typed.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
    auto& hint = node.Label("Placeholder", std::string(placeholder), theme::Body(58, TextAlign::Center),
                            {width - 200, height - 30});
    hint.SetColor(theme::kInk.WithAlpha(0.45f));
    hint.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
    // The caret scales with the field: a height of 160 gives 88.
    auto caret = node.Child("Caret").Size(8, height * 0.55f);
    auto& caretPicture = caret.Object().AddComponent<Picture>();
    caretPicture.SetColor(theme::kInk);
    auto& hit = node.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    FieldParts parts{node};
    // Created last because it takes pointers to the typed text, the hint and the caret.
    parts.field = &node.Object().AddComponent<TextField>(&typed, &hint, &caretPicture);
    parts.text = &typed;
    return parts;
}

SearchParts Search(const theme::Node& parent, std::string_view placeholder, float width) {
    // Passes 150 explicitly, a little lower than Field's default height of 160.
    SearchParts parts{Field(parent, "Search", placeholder, width, 150)};
    auto icon = parts.field.node.Child("Icon");
    icon.Pin({0, 0.5f}, {36, 0}).Size(80, 80);
    parts.icon = &icon.Object().AddComponent<Picture>("noto/magnifying-glass-tilted-left");
    parts.icon->SetRaycastTarget(false);
    parts.clear = &theme::RoundButton(parts.field.node, "Clear", theme::kCoral, "mingcute/close-fill", 140);
    theme::Node(parts.clear->Object()).Pin({1, 0.5f}, {-6, 0});
    return parts;
}

theme::Node Band(const theme::Node& parent, std::string_view name, float top, float width, float height) {
    auto node = parent.Child(name);
    node.Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    // With anchor and pivot both at the top centre, the offset measures from top edge to top edge.
    // A band with `top` 200 and height 150 sits at y -200 and covers 200 to 350 below the parent's
    // top.
    node.Rect().SetPivot({0.5f, 1});
    node.Rect().SetSizeDelta({width, height});
    node.Rect().SetAnchoredPosition({0, -top});
    return node;
}

ProjectButton& TabButton(const theme::Node& parent, std::string_view name, std::string_view id, std::string_view text,
                         std::string_view icon, float width) {
    auto& button = theme::Button(parent, name, theme::kSky,
                                 {.text = std::string(text),
                                  .id = std::string(id),
                                  .icon = std::string(icon),
                                  .width = width,
                                  .height = 160,
                                  .textSize = 64});
    AddPip(button, {1, 1}, {10, 10});
    // The open page's tab is teal and takes no press; the others are sky.
    SceneObject* face = button.Object().FindChild("Face");
    SceneObject* lip = button.Object().FindChild("Lip");
    // The colours follow the interactable state, so a page switch only has to change that. The
    // button starts sky and is repainted when the event fires. A missing face or lip is skipped,
    // but one that exists must carry a Picture.
    button._OnInteractableChanged.Subscribe(button, [face, lip](bool interactable) {
        const theme::Tone tone = interactable ? theme::kSky : theme::kTeal;
        if (face) face->GetComponent<Picture>()->SetColor(tone.face);
        if (lip) lip->GetComponent<Picture>()->SetColor(tone.lip);
    });
    return button;
}

}  // namespace SocialLayout
