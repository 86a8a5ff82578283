/*
 * Builds the shared pieces of the set-up screens out of theme nodes. Panel returns the node that
 * callers fill, and BuildNameField puts a complete text field under such a node, with its labels,
 * caret, character check and name check. The scene objects keep the components; the returned
 * NameField merely points at them.
 */
#include "flow/player_setup/setup_parts.h"

#include "flow/player_setup/screen_popup_invalid_char_entered.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "ui/theme/parts.h"
#include "ui/widgets/name_entry_validator.h"

#include <string>

namespace SetupParts {

theme::Node Panel(const theme::Node& root, std::string_view name, float y, float height, std::string_view heading) {
    auto holder = root.Child(std::string(name) + "Place").At(0, y).Size(1240, height);
    // The panel sits at its holder's origin, so sliding it back to zero returns it to its place
    // whatever y is.
    auto panel = holder.Child(name).Size(1240, height);
    theme::Slab(panel, theme::kCream, {.radius = 56, .lip = 18});
    panel.Label("Heading", std::string(heading), theme::Strong(68, TextAlign::Center), {1100, 100})
        .Rect()
        .SetAnchoredPosition({0, height / 2 - 90});
    return panel;
}

NameField BuildNameField(const theme::Node& parent, std::string_view placeholder, int characterLimit) {
    auto node = parent.Child("Field").At(0, -50).Size(1000, 170);
    theme::Slab(node, {theme::kWhite, theme::kSand}, {.radius = 40, .lip = 8, .gloss = false, .shadow = false});
    auto& typed = node.Label("Text", "", theme::Strong(80, TextAlign::Center), {940, 140});
    typed.SetPlain(true);
    auto& hint = node.Label("Placeholder", placeholder, theme::Body(64, TextAlign::Center), {940, 140});
    hint.SetColor(theme::kInk.WithAlpha(0.45f));
    auto& caret = node.Child("Caret").Size(8, 100).Object().AddComponent<Picture>();
    caret.SetColor(theme::kInk);
    // A fully transparent picture gives the field's own node a graphic without changing how the
    // field looks.
    node.Object().AddComponent<Picture>().SetColor(Color::Clear());
    NameField parts;
    // The text field is given both labels and the caret, so they have to be built before it.
    parts.field = &node.Object().AddComponent<TextField>(&typed, &hint, &caret);
    parts.field->SetCharacterLimit(characterLimit);
    // The field and the character check each hold the limit, so both must be given the same
    // number.
    MeshTextInputValidator_Name::Attach(*parts.field, characterLimit);
    parts.validator = &node.Object().AddComponent<NameEntryValidator>();
    return parts;
}

}  // namespace SetupParts
