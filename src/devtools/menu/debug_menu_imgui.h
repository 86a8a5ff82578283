#pragma once
// The developer pages' GUI over Dear ImGui: the cells, labels and scroll views that a page draws itself with, and
// the toggles and fields of exposed members. One lives for one ImGui frame's pass.
#include "core/debug_menu/debug_menu_gui.h"
#include "core/expose/expose_immediate_gui.h"

#include "platform/graphics/immediate_gui.h"

#include <map>
#include <vector>

class DebugMenuImGui : public IDebugMenuGui, public ExposeImmediateGui::IImmediateGui {
public:
    explicit DebugMenuImGui(::ImmediateGui& host) : _host(host), _previous(CurrentHolder()) { CurrentHolder() = this; }
    ~DebugMenuImGui() override { CurrentHolder() = _previous; }
    DebugMenuImGui(const DebugMenuImGui&) = delete;
    DebugMenuImGui& operator=(const DebugMenuImGui&) = delete;
    ExposeImmediateGui::IImmediateGui& FieldGui() override { return *this; }

    void Label(const Rect& rect, std::string_view text, const TextStyle& style) override;
    bool Button(const Rect& rect, bool enabled) override;
    void ButtonText(const Rect& rect, std::string_view text, const TextStyle& style) override;
    void BeginScrollView(const Rect& area, const Rect& content, Vector2& scroll) override;
    void EndScrollView() override;

    bool Toggle(bool state, std::string_view label) override;
    void Label(std::string_view text) override;
    std::string TextField(std::string_view text) override;
    int KeyboardControlId() const override;

    ::ImmediateGui& Host() { return _host; }
    // The titles and buttons use the game's typeface (the extra-bold styles); info texts a fixed-width one.
    static ::ImmediateGui::Face FaceOf(const TextStyle& style);
    // The scroll offsets as the GUI last wrote them, so that a page's own reset is noticed.
    static void ForgetScrolls() { _written.clear(); }

private:
    ::ImmediateGui& _host;
    IDebugMenuGui* _previous;
    int _nextId = 0;
    std::vector<Vector2*> _scrolls;
    static inline std::map<const Vector2*, Vector2> _written;
};
