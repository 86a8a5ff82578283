#include "platform/widgets/label.h"

#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    _layout.reset();
}

void Label::SetPlain(bool plain) {
    _style.rich = !plain;
    _layout.reset();
}

void Label::SetFontSize(float size) {
    _style.size = size;
    _layout.reset();
}

void Label::SetAlignment(TextAlign align, TextVerticalAlign vertical) {
    _style.align = align;
    _style.verticalAlign = vertical;
    _layout.reset();
}

void Label::_pGeometrySortingOrder(VertexSortingOrder order) {
    if (order == _geometrySortingOrder) return;
    _geometrySortingOrder = order;
    _layout.reset();
}

const TextLayout& Label::Layout() {
    Vector2 box = Rect().Size();
    if (!_layout || box != _laidBox) {
        TextLayout layout = UiSystem::Current().FontSet().Layout(_text, _style, box);
        if (_geometrySortingOrder == VertexSortingOrder::Reverse)
            std::reverse(layout.glyphs.begin(), layout.glyphs.end());
        _layout = std::move(layout);
        _laidBox = box;
        _textInfo.reset();
        _meshCleared = false;
        // The layout is whole before anyone hears of it; a listener may read it again at once.
        if (!_OnTextRegenerated.Empty()) _OnTextRegenerated.Raise(_pTextInfo());
    }
    return *_layout;
}

const TextInfo& Label::_pTextInfo() {
    const TextLayout& layout = Layout();
    if (!_textInfo) _textInfo = TextInfo::Of(layout, _geometrySortingOrder);
    return *_textInfo;
}

void Label::PreRender() {
    // Laid out ahead only for those who follow its layouts; any other label lays out when it is first drawn, so a
    // window that draws nothing lays out nothing. A canvas made without fonts (to test pictures and layout
    // alone) lays out no text.
    if (!_OnTextRegenerated.Empty() && UiSystem::Current().HasFonts()) Layout();
}

std::optional<std::string> Label::LinkAt(Vector2 world) {
    ::Rect local = Rect().LocalRect();
    Vector2 point = Rect().WorldToLocal(world) - local.Min();
    auto link = Layout().LinkAt(point);
    if (!link) return std::nullopt;
    return std::string(*link);
}

float Label::PreferredSize(int axis) const {
    Fonts& fonts = UiSystem::Current().FontSet();
    if (axis == 0) return fonts.Measure(_text, _style).x;
    auto* rect = Object().GetComponent<RectTransform>();
    float width = rect ? rect->Size().x : 0;
    return fonts.Measure(_text, _style, _style.wrap ? width : 0).y;
}

void Label::Draw(DrawContext& context) {
    if (_text.empty()) return;
    Color tint = DrawnColor(context);
    if (tint.a <= 0) return;
    const TextLayout& layout = Layout();
    TextDraw draw;
    draw.corners = Rect().WorldCorners();
    draw.tint = tint;
    draw.clip = context.clip;
    if (const Material* shading = material()) shading->ApplyTo(draw);
    if (_meshCleared) return;
    UiSystem::Current().FontSet().Draw(context.batch, layout, draw);
}
