#pragma once
// Pieces the social popups share: a band hung from the top of a body, a text field on a white slab, a search field with
// its magnifier and clear button, and a pair of tab buttons across the top of a popup's body.
#include "ui/theme/node.h"

#include <string>
#include <string_view>

class Label;
class Picture;
class ProjectButton;
class TextField;

namespace SocialLayout {

// A band `width` by `height` hung from the top centre of its parent, `top` units down.
theme::Node Band(const theme::Node& parent, std::string_view name, float top, float width, float height);

struct FieldParts {
    theme::Node node;
    TextField* field = nullptr;
    Label* text = nullptr;
};
// A field `width` across; what the player types shows as plain text.
FieldParts Field(const theme::Node& parent, std::string_view name, std::string_view placeholder, float width,
                 float height = 160);

struct SearchParts {
    FieldParts field;
    Picture* icon = nullptr;
    ProjectButton* clear = nullptr;
};
SearchParts Search(const theme::Node& parent, std::string_view placeholder, float width);

// A tab button: teal while its page is open (not pressable then), sky otherwise, with a count pip.
ProjectButton& TabButton(const theme::Node& parent, std::string_view name, std::string_view id, std::string_view text,
                         std::string_view icon, float width);

}  // namespace SocialLayout
