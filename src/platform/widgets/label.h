#pragma once
// Text on a canvas, laid out in its rectangle: wrapped, aligned, auto-sized between two sizes, outlined, with the
// markup of rich text (colour, size, bold, fixed widths, links) unless it is plain. Text that comes from outside
// the game (a player's name) is shown plain, so it can never be read as markup:
//
//     auto& title = object.AddComponent<Label>("Level 7", TextStyle{.weight = FontWeight::ExtraBold, .size = 96});
//     name.SetPlain(true);
//     name.SetText(player.Name());
//
// The layout is kept until the text, the style or the rectangle's size changes. A text effect may move and
// recolour the glyphs of each frame's copy through `SetGlyphEffect`.
#include "platform/graphics/text_layout.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_group.h"

#include <cstdint>
#include <functional>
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

    // Counts the layouts made: it moves whenever the text is laid out anew, which effects that follow the glyphs
    // watch for.
    std::uint64_t LayoutCount() const { return _layoutCount; }

    using GlyphEffect = std::function<void(TextLayout&)>;
    void SetGlyphEffect(GlyphEffect effect) { _effect = std::move(effect); }

    void Draw(DrawContext& context) override;

    // As a layout element: the width the text takes unwrapped, and the height it takes at the present width.
    float PreferredSize(int axis) const override;

private:
    std::string _text;
    TextStyle _style;
    GlyphEffect _effect;
    std::optional<TextLayout> _layout;
    Vector2 _laidBox{-1, -1};
    std::uint64_t _layoutCount = 0;
};
