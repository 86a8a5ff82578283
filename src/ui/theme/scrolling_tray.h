#pragma once
// A sunken tray whose rows scroll up and down inside it, as the friends, the mail and the boards list them: the
// rows go in a column hung from the tray's top, softly clipped at its top and bottom edges, and the tray takes the
// drags between and around them.
//
//     auto tray = SocialLayout::Band(popup.body, "Tray", 360, 1120, 1500);
//     auto list = theme::ScrollingTray(tray, 16, {1060, 216});
//     Templates::Instantiate(kRowTemplate, &list.rows.Object());
#include "platform/base/math.h"
#include "ui/theme/node.h"

class ScrollView;

namespace theme {

struct ScrollingTrayParts {
    ::ScrollView* scroll = nullptr;
    Node rows;  // `rowSize.x` across and a row high until its rows lay it out
};

ScrollingTrayParts ScrollingTray(const Node& tray, float spacing, Vector2 rowSize);

}  // namespace theme
