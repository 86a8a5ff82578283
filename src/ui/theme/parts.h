#pragma once
// The parts every screen is composed of, in the game's one style: rounded slabs with an ink outline, a darker lip
// beneath, a gloss and a soft shadow; ExtraBold white text outlined in ink on colour, SemiBold ink text on cream.
//
//     auto& play = theme::Button(column, "Play", theme::kLeaf, {.text = "Play", .width = 620});
//     auto popup = theme::Popup(root, {.title = "Settings"});
//     theme::Pill(topBar, "Coins", "noto/coin", "2,450");
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

#include <string>
#include <string_view>

class ProjectButton;
class Label;
class Picture;

namespace theme {

struct SlabOptions {
    float radius = 48;  // the corners' radius, in units
    float lip = 14;     // the height of the darker lip under the face
    bool outline = true;
    bool gloss = true;
    bool shadow = true;
};

// A slab filling the node, drawn behind whatever else the node holds.
void Slab(const Node& node, Tone tone, SlabOptions options = {});

struct ButtonOptions {
    std::string text;
    std::string id;    // the game button's id, for the tutorial and the driver; none by default
    std::string icon;  // a picture beside the text (or alone)
    float width = 520;
    float height = 180;
    float textSize = 76;
    float iconSize = 0;  // 0: sized to the button
};

// A slab game button (`ProjectButton`) that squashes when pressed. Its object is named `name`, as the tutorial and the
// driver find it.
::ProjectButton& Button(const Node& parent, std::string_view name, Tone tone, const ButtonOptions& options);
// A round button holding an icon: close, settings, mail.
::ProjectButton& RoundButton(const Node& parent, std::string_view name, Tone tone, std::string_view icon,
                             float size = 150);

// A veil over the whole window in `colour`, named "Veil" under `parent`: it dims what lies beneath and takes every
// press that reaches it.
::Picture& Veil(const Node& parent, Color colour, std::string_view name = "Veil");

struct PopupOptions {
    std::string title;
    bool ribbon = false;  // the title's ribbon even while its words are empty, for a title set when the popup opens
    float width = 1200;
    float height = 1500;
    bool close = true;
};

struct PopupParts {
    Node root;   // covers the window: the veil, then the panel
    Node panel;  // the cream panel
    Node body;   // inside the panel, below the title, padded
    ::ProjectButton* close = nullptr;
    ::Label* title = nullptr;
};

// A popup: a veil over everything, a cream panel that springs in, a teal title ribbon across its top edge and a
// coral close button at its corner, which is the popup's back button. Popups fit 1300 x 2300 units, so that they serve
// both orientations.
PopupParts Popup(const Node& root, const PopupOptions& options);

// A dark pill holding an icon and a number, with an optional plus button at its end (coins, keys).
struct PillParts {
    Node node;
    ::Label* value = nullptr;
    ::ProjectButton* plus = nullptr;
};
PillParts Pill(const Node& parent, std::string_view name, std::string_view icon, std::string_view value,
               bool withPlus = false, float width = 380);

// A bar that fills from the left; `Set` moves it.
class ProgressBar {
public:
    ProgressBar(const Node& parent, std::string_view name, float width, float height, Tone fill = kSun);
    void Set(float fraction);
    float Fraction() const { return _fraction; }
    const Node& GetNode() const { return _node; }

private:
    Node _node;
    Node _fill;
    float _fraction = 0;
};

// A sand row on a panel: an icon, a caption and a value at the right (the results' lines).
struct RowParts {
    Node node;
    ::Label* caption = nullptr;
    ::Label* value = nullptr;
};
RowParts InfoRow(const Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
                 std::string_view value, float width = 1020);

// A tab of the navigation bar: an icon over its caption, on a teal slab when it is the current one.
struct TabParts {
    ::ProjectButton* button = nullptr;
    Node selected;  // the teal slab shown behind the current tab
};
TabParts Tab(const Node& parent, std::string_view name, std::string_view icon, std::string_view caption,
             float width = 340);

// A player's portrait: their avatar in a disc ringed in cream (or sun for the player) and ink.
Node Portrait(const Node& parent, std::string_view name, std::string_view avatar, float size = 200,
              bool player = false);

}  // namespace theme
