#pragma once
// What a developer page asks of the immediate-mode GUI that draws it, during one pass. Rectangles are in the
// GUI's pixels, from the top left; inside a scroll view they are relative to its content. The developer tools
// implement it over their drawing library.
#include "core/expose/expose_immediate_gui.h"
#include "platform/base/math.h"
#include "platform/graphics/text_layout.h"

#include <string_view>

class IDebugMenuGui {
public:
    virtual ~IDebugMenuGui() = default;
    virtual void Label(const Rect& rect, std::string_view text, const TextStyle& style) = 0;
    // Draws a button cell; true when it was pressed in this pass. A disabled one is drawn at half opacity.
    virtual bool Button(const Rect& rect, bool enabled) = 0;
    // A label over a button cell, in the button style.
    virtual void ButtonText(const Rect& rect, std::string_view text, const TextStyle& style) = 0;
    // A scroll view over `area`, whose content is `content` (its size counts), scrolled by `scroll`, which the
    // view updates.
    virtual void BeginScrollView(const Rect& area, const Rect& content, Vector2& scroll) = 0;
    virtual void EndScrollView() = 0;
    // The rows of exposed members, drawn where the cursor stands in the current view.
    virtual ExposeImmediateGui::IImmediateGui& FieldGui() = 0;

    // The GUI of the pass being drawn, for a page's own info area; none outside a pass.
    static IDebugMenuGui* Current() { return CurrentHolder(); }

protected:
    static IDebugMenuGui*& CurrentHolder() {
        static IDebugMenuGui* current = nullptr;
        return current;
    }
};
