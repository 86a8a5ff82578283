/*
 * Writes a phrase and a chat style into the bubble and fits the words around the style's icon. New
 * text or a new room first runs `GrowForWords`, which settles the bubble's height and the words'
 * room, and then `KeepWordsClearOfIcon`, which chooses the words' box inside that room. The order
 * matters, as the second step reads the bubble size and `_wordsRoom` that the first may have
 * changed. A style change runs the second step alone, since it alters only the words' colour and
 * the icon.
 */
#include "features/collections/phrase_bubble.h"

#include "content/collections/collection_item.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/text/text_animators.h"
#include "ui/theme/palette.h"

#include <array>
#include <string>
#include <tuple>

namespace {

// Where a piece pinned to one point of the bubble stands in the bubble's rectangle, as the words and the icon are.
std::optional<Rect> InBubble(const RectTransform& piece, Vector2 bubble) {
    // A piece stretched between two anchors has a size delta that is not its size, so no rectangle
    // can be told from it.
    if (piece.AnchorMin() != piece.AnchorMax()) return std::nullopt;
    const Vector2 at = piece.AnchorMin() * bubble + piece.OffsetMin();
    return Rect{at.x, at.y, piece.SizeDelta().x, piece.SizeDelta().y};
}

// Whether any letter laid out in `box` comes within `gap` of `icon`.
bool Touches(const TextLayout& layout, const Rect& box, const Rect& icon, float gap) {
    // Widening the icon by the gap on each side turns the distance test into a plain overlap test.
    const Rect keepOff{icon.x - gap, icon.y - gap, icon.width + 2 * gap, icon.height + 2 * gap};
    for (const LaidGlyph& glyph : layout.glyphs) {
        const Rect ink = Rect::FromMinMax(box.Min() + glyph.corners[0], box.Min() + glyph.corners[2]);
        if (ink.Overlaps(keepOff)) return true;
    }
    return false;
}

// How much taller at a time a bubble that may grow grows for its words.
constexpr float kGrowStep = 10;

}  // namespace

void PhraseBubble::_pPhrase(const SocialPhrase* phrase) {
    // A null phrase is remembered as none, but the words already in the bubble stay.
    _phrase = phrase;
    if (phrase) _pTextPhrase(phrase->_pName());
}

void PhraseBubble::_pTextPhrase(std::string_view text) {
    if (Label* title = _txtTitle.Get()) {
        // Drawn plain: what arrives is shown as it stands.
        title->SetPlain(true);
        title->SetText(std::string(text));
    }
    GrowForWords();
    KeepWordsClearOfIcon();
}

void PhraseBubble::SetStyle(const SocialChatStyle* style) {
    if (!style) return;
    if (Picture* fill = _imgBubbleFill.Get()) fill->SetColor(style->_pColorBubbleFill());
    const Color stroke = style->_pColorStroke();
    if (Picture* outline = _imgBubbleStroke.Get()) outline->SetColor(stroke);
    if (Label* title = _txtTitle.Get()) {
        TextStyle textStyle = title->Style();
        textStyle.color = stroke;
        title->SetStyle(textStyle);
    }
    const bool hasIcon = !style->_pIcon().empty();
    if (Picture* icon = _imgIcon.Get()) {
        icon->Object().SetActive(hasIcon);
        if (hasIcon) icon->SetPicture(style->_pIcon());
    }
    if (Picture* iconStroke = _imgIconStroke.Get()) {
        // The stroke shows only together with the icon, even if the style names a stroke picture.
        iconStroke->Object().SetActive(hasIcon && !style->_pIconStroke().empty());
        if (hasIcon && !style->_pIconStroke().empty()) {
            iconStroke->SetPicture(style->_pIconStroke());
            iconStroke->SetColor(stroke);
        }
    }
    KeepWordsClearOfIcon();
}

void PhraseBubble::SetWordsRoom(const Rect& room, float tallest) {
    auto* bubble = Object().GetComponent<RectTransform>();
    if (!bubble) return;
    _baseRoom = room;
    // The height the bubble has now becomes the one growth starts from, so the bubble must have
    // its new size before this call.
    _baseHeight = bubble->SizeDelta().y;
    _tallest = tallest;
    GrowForWords();
    KeepWordsClearOfIcon();
}

void PhraseBubble::GrowForWords() {
    Label* words = _txtTitle.Get();
    auto* bubble = Object().GetComponent<RectTransform>();
    // Until `SetWordsRoom` has been called there is no base room, and the bubble keeps its height.
    if (!words || !bubble || !_baseRoom) return;
    RectTransform& placed = words->Rect();
    const auto standAt = [&](float height) {
        bubble->SetSizeDelta({bubble->SizeDelta().x, height});
        Rect room = *_baseRoom;
        // The room gains just what the bubble gains, with its lower left corner fixed: a bubble
        // going from 300 to 320 makes a room of 100 one of 120.
        room.height += height - _baseHeight;
        placed.SetAnchors({0, 0}, {0, 0});
        placed.SetSizeDelta(room.Size());
        placed.SetAnchoredPosition(room.Min() + room.Size() * placed.Pivot());
        _wordsRoom = room;
    };
    float height = _baseHeight;
    // Starting again from the base height lets the bubble shrink back when shorter words follow
    // longer ones.
    standAt(height);
    if (!UiSystem::Exists() || !UiSystem::Current().HasFonts()) return;
    Fonts& fonts = UiSystem::Current().FontSet();
    // With a base of 300 and `_tallest` 325 the heights tried are 300, 310 and 320; the last is
    // kept unmeasured, as 330 would pass the limit.
    while (height + kGrowStep <= _tallest) {
        const TextLayout laid = fonts.Layout(words->Text(), words->Style(), _wordsRoom->Size());
        if (!laid.overflows && laid.fontSize >= theme::kSmallestText) break;
        height += kGrowStep;
        standAt(height);
    }
}

void PhraseBubble::KeepWordsClearOfIcon() {
    Label* words = _txtTitle.Get();
    Picture* icon = _imgIcon.Get();
    auto* bubble = Object().GetComponent<RectTransform>();
    // Both rectangles are worked out in the bubble's own space, which holds only for its direct
    // children.
    if (!words || !icon || !bubble || words->Object().Parent() != &Object() || icon->Object().Parent() != &Object())
        return;
    const Vector2 size = bubble->SizeDelta();
    RectTransform& placed = words->Rect();
    // Taken once, before the label is first moved; read again later, a box narrowed for one icon
    // would pass for the whole room.
    if (!_wordsRoom) _wordsRoom = InBubble(placed, size);
    const std::optional<Rect> iconAt = InBubble(*icon->Object().GetComponent<RectTransform>(), size);
    if (!_wordsRoom || !iconAt) return;
    const Rect room = *_wordsRoom;
    Rect box = room;
    const bool measurable = UiSystem::Exists() && UiSystem::Current().HasFonts();
    if (icon->Object().IsActiveSelf() && iconAt->Overlaps(room) && measurable) {
        Fonts& fonts = UiSystem::Current().FontSet();
        const float gap = iconAt->height * 0.12f;
        const TextLayout whole = fonts.Layout(words->Text(), words->Style(), room.Size());
        if (whole.overflows || Touches(whole, room, *iconAt, gap)) {
            // The parts of the room right of, left of, below and above the icon, each a little apart from it.
            const Rect& i = *iconAt;
            // In a room of 400 by 200 at 0, 0, with an 80 square icon at 0, 120 and so a gap of
            // 9.6, the right part is 310.4 wide, the lower one 110.4 tall, and the other two come
            // out negative and are skipped.
            const std::array<Rect, 4> parts = {
                Rect::FromMinMax({i.x + i.width + gap, room.y}, room.Max()),
                Rect::FromMinMax(room.Min(), {i.x - gap, room.y + room.height}),
                Rect::FromMinMax(room.Min(), {room.x + room.width, i.y - gap}),
                Rect::FromMinMax({room.x, i.y + i.height + gap}, room.Max()),
            };
            // Those that fit first, then the larger words, then the larger part.
            std::tuple<bool, float, float> best{false, -1.0f, -1.0f};
            for (const Rect& part : parts) {
                if (part.width <= 0 || part.height <= 0) continue;
                const TextLayout laid = fonts.Layout(words->Text(), words->Style(), part.Size());
                const std::tuple<bool, float, float> score{!laid.overflows, laid.fontSize, part.width * part.height};
                // Tuples compare from the first field on, so size counts only between parts that
                // fit alike. The start value lies below any real score, so a part is chosen even
                // if the words overflow all of them.
                if (score > best) {
                    best = score;
                    box = part;
                }
            }
        }
    }
    placed.SetSizeDelta(box.Size());
    // The anchored position runs from the anchor to the pivot: in a bubble 300 wide with anchor
    // and pivot at 0.5, a box from 40, 200 wide, gives 40 - 150 + 100 = -10.
    placed.SetAnchoredPosition(box.Min() - placed.AnchorMin() * size + box.Size() * placed.Pivot());
}

void PhraseBubble::OnAnimatedShowing(bool showing) {
    (void)showing;
    if (TextAnimator_Animation* animator = _titleTextAnimator.Get()) animator->Play();
}
