// Where the chaos banner stands, and in which form: whole, with the ability's icon at both ends, wherever it fits at
// a size that can be read; a narrower form of its words alone, wrapped to the room, in an upright phone's foot.
#include "gameplay/chaos/chaos_blizzard.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/multiplayer_game.h"
#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/text/wrapped_words.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

#include <algorithm>
#include <optional>

namespace {

// Where the banner stands below the middle when the cards stand side by side: their feet are 750 units below it, and
// the window's foot at least 1250.
constexpr float kBelowSideBySideCards = -1000.0f;
// The banner's smaller words are 56 units tall: whole, it shrinks no further than keeps them readable.
constexpr float kSmallestScale = theme::kSmallestText / 56.0f;
// The banner whole: its size, the room its icons leave its words, and the boxes of its two lines.
constexpr Vector2 kWhole{1100, 260};
constexpr float kIconsRoom = 230, kEdge = 20;
constexpr Vector2 kLine{640, 100};
// The narrow form: the room its words keep from its edges, and the lip under its face.
constexpr float kNarrowEdge = 16, kLip = 16;
// The words' largest sizes, as the banner whole shows them.
constexpr float kNameSize = 64, kTypeSize = 56;

}  // namespace

void MultiplayerGame::ShapeChaosEvent(bool whole) {
    SceneObject* banner = _animChaosEvent.Get();
    Label* name = _txtChaosName.Get();
    Label* type = _txtChaosType.Get();
    Label* copy = _txtChaosTypeCopy.Get();
    if (!banner || !name || !type || !copy || !name->Object().Parent() || !type->Object().Parent()) return;
    for (const Ref<Picture>& icon : _imgChaosEventIcons)
        if (icon) icon->Object().SetActive(whole);
    if (!whole) return;
    theme::Node(*banner).Size(kWhole.x, kWhole.y);
    theme::Node(*name->Object().Parent()).Fill(kIconsRoom, kEdge, kIconsRoom, kEdge);
    theme::Node(name->Object()).Size(kLine.x, kLine.y);
    theme::Node(*type->Object().Parent()).Size(kLine.x, kLine.y);
    for (Label* words : {name, type, copy}) {
        TextStyle style = words->Style();
        style.size = words == name ? kNameSize : kTypeSize;
        style.minSize = theme::kSmallestText;
        style.wrap = false;
        style.lineSpacing = 1;
        words->SetStyle(style);
        if (words != name) theme::Node(words->Object()).Size(kLine.x, kLine.y);
    }
}

bool MultiplayerGame::NarrowChaosEvent(const Rect& room) {
    SceneObject* banner = _animChaosEvent.Get();
    Label* name = _txtChaosName.Get();
    Label* type = _txtChaosType.Get();
    Label* copy = _txtChaosTypeCopy.Get();
    if (!banner || !name || !type || !copy || !name->Object().Parent() || !type->Object().Parent()) return false;
    const float across = room.width - 2 * kNarrowEdge;
    const float up = room.height - 2 * kNarrowEdge - kLip;
    // The name on one line and what happened under it, as many lines as it takes: the name gives up size first, so
    // that what happened keeps as much of the room as it can.
    for (float nameSize = kNameSize; nameSize >= theme::kSmallestText; nameSize -= 8) {
        TextStyle style = name->Style();
        style.size = style.minSize = nameSize;
        style.wrap = false;
        const Vector2 line = UiSystem::Current().FontSet().Measure(name->Text(), style);
        if (line.x > across && nameSize > theme::kSmallestText) continue;
        const std::optional<Vector2> lines = WrappedWords::Fit(*copy, across, up - line.y, kTypeSize, 2);
        if (!lines) continue;
        WrappedWords::Fit(*type, across, up - line.y, kTypeSize, 2);
        ShapeChaosEvent(false);
        name->SetStyle(style);
        const float wide = std::min(across, std::max(line.x, lines->x));
        theme::Node(*banner).Size(wide + 2 * kNarrowEdge, line.y + lines->y + 2 * kNarrowEdge + kLip);
        theme::Node(*name->Object().Parent()).Fill(kNarrowEdge, kNarrowEdge + kLip, kNarrowEdge, kNarrowEdge);
        theme::Node(name->Object()).Size(wide, line.y);
        theme::Node(*type->Object().Parent()).Size(wide, lines->y);
        theme::Node(type->Object()).Size(lines->x, lines->y);
        theme::Node(copy->Object()).Size(lines->x, lines->y);
        return true;
    }
    return false;
}

void MultiplayerGame::PlaceChaosEvent() {
    SceneObject* banner = _animChaosEvent.Get();
    if (!banner) return;
    ScreenGame* screen = ScreenGame::_pInstance();
    const bool sideBySide = screen && screen->IsLandscape();
    RectTransform& place = *banner->GetComponent<RectTransform>();
    // Side by side it stands below the cards, where across the middle it covered both cards' inner symbols.
    ShapeChaosEvent(true);
    place.SetAnchoredPosition({0, sideBySide ? kBelowSideBySideCards : 0});
    banner->SetLocalScale(1);
    const std::optional<Rect> room = screen ? screen->UprightFootRoom() : std::nullopt;
    if (!room) return;
    // Upright it stands at the window's foot beside the player's panel, clear of both cards: whole where that has
    // room for it (a window of 3:4 or wider), and on a phone, whose foot is narrow, in its narrow form.
    if (!ScreenGame::FitInto(place, *room, kSmallestScale)) {
        if (!NarrowChaosEvent(*room)) {
            ShapeChaosEvent(true);
            return;
        }
        ScreenGame::FitInto(place, *room, kSmallestScale);
    }
    // The foot holds one message at a time: a frozen player's prompt waits while the banner says who froze them.
    if (ChaosBlizzard* blizzard = screen->_pChaosBlizzard(); blizzard && blizzard->_pActive())
        blizzard->GiveWayFor(_chaosEventTimer);
}
