#pragma once
// Text on a canvas, laid out in its rectangle: wrapped, aligned, auto-sized between two sizes, outlined, with the
// markup of rich text (colour, size, bold, fixed widths, links) unless it is plain. Text that comes from outside
// the game (a player's name) is shown plain, so it can never be read as markup:
//
//     auto& title = object.AddComponent<Label>("Level 7", TextStyle{.weight = FontWeight::ExtraBold, .size = 96});
//     name.SetPlain(true);
//     name.SetText(player.Name());
//
// The layout is kept until the text, the style or the rectangle's size changes. The canvas lays a label out anew
// before the frame draws it, and each new layout is announced by `_OnTextRegenerated`, so that an effect which
// takes the characters over (drawing them itself after `ClearMesh`) sees the finished layout in the same frame.
#include "platform/base/event.h"
#include "platform/graphics/text_info.h"
#include "platform/graphics/text_layout.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_group.h"

#include <optional>
#include <string>

class Label : public Graphic, public ILayoutElement {
public:
    Label() = default;
    explicit Label(std::string text, TextStyle style = {}) : _text(std::move(text)), _style(style) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    // Plain text reads no markup at all.
    void SetPlain(bool plain);
    void SetFontSize(float size);
    void SetAlignment(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle);

    // The layout for the rectangle's present size.
    const TextLayout& Layout();
    // The characters that show (markup removed), and whether they overflow the box even at the smallest size.
    const std::string& Shown() { return Layout().shown; }
    bool Overflows() { return Layout().overflows; }
    // The link under a world point, if any.
    std::optional<std::string> LinkAt(Vector2 world);

    // The present layout read character by character, in the label's drawing order.
    const TextInfo& _pTextInfo();
    // Raised whenever the text is laid out anew (its text, style or box changed), before it is drawn.
    Event<const TextInfo&> _OnTextRegenerated;
    // The order the glyphs are drawn in.
    VertexSortingOrder _pGeometrySortingOrder() const { return _geometrySortingOrder; }
    void _pGeometrySortingOrder(VertexSortingOrder order);

    // The label draws nothing until it is next laid out; its layout is kept.
    void ClearMesh() { _meshCleared = true; }
    // Lays the text out again at the next chance, even when nothing changed.
    void ForceRebuild() { _layout.reset(); }

    void PreRender() override;
    void Draw(DrawContext& context) override;

    // As a layout element: the width the text takes unwrapped, and the height it takes at the present width.
    float PreferredSize(int axis) const override;

private:
    std::string _text;
    TextStyle _style;
    std::optional<TextLayout> _layout;
    std::optional<TextInfo> _textInfo;
    Vector2 _laidBox{-1, -1};
    VertexSortingOrder _geometrySortingOrder = VertexSortingOrder::Normal;
    bool _meshCleared = false;
};
