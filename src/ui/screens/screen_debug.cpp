/*
 * Turns the current state of the screen flows into positioned text boxes, and gives the developer
 * menu a switch for the input dispatcher's readout. The facade's `DebugRender` calls the
 * single-flow one for each active flow and joins the boxes into one list. Nothing is cached, so a
 * caller must ask again to see a change.
 */
#include "ui/screens/screen_debug.h"

#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/widgets/ui_system.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

namespace ScreenFlowDebugView {

std::vector<DebugBox> DebugRender(const ScreenFacade& facade, float leftX, float topY, float columnWidth,
                                  float lineHeight) {
    std::vector<DebugBox> boxes;
    boxes.push_back({Rect{leftX, topY, 4 * columnWidth, lineHeight}, facade._pCurrentLocation().value_or("")});
    float x = leftX;
    for (const ScreenFlow* flow : facade.ActiveFlows()) {
        // Columns start three lines below the top: with the default sizes at y 100, the first at x
        // 25 and the second at x 205.
        auto column = DebugRender(*flow, x, topY + 3 * lineHeight, columnWidth, lineHeight);
        boxes.insert(boxes.end(), column.begin(), column.end());
        x += columnWidth;
    }
    return boxes;
}

std::vector<DebugBox> DebugRender(const ScreenFlow& flow, float leftX, float topY, float columnWidth,
                                  float lineHeight) {
    std::vector<DebugBox> boxes;
    auto line = [&](float row, std::string text) {
        boxes.push_back({Rect{leftX, topY + row * lineHeight, columnWidth, lineHeight}, std::move(text)});
    };
    line(0, "SCREEN FLOW " + std::to_string(flow._pScreenFlowID()));
    const ScreenTransition& transition = flow._pTransitionManager();
    if (flow._pIsTransitioning()) {
        const ScreenBase<>* in = transition._pScreenIn();
        const ScreenBase<>* out = transition._pScreenOut();
        line(1.5f, in ? in->_pScreenName() : "");
        line(2.5f, out ? out->_pScreenName() : "");
    } else {
        const ScreenBase<>* current = flow._pCurrentScreen();
        line(2, current ? current->_pScreenName() : "");
    }
    const auto& history = flow._pScreenHistory();
    float row = 3;
    // Walks from the back, where the newest entry is. A null entry still takes a row, so gaps in
    // the history stay visible.
    for (auto it = history.rbegin(); it != history.rend(); ++it, ++row) line(row, *it ? (*it)->_pScreenName() : "null");
    return boxes;
}

}  // namespace ScreenFlowDebugView

void DebugEventSystemInfo::OnCreate() {
    _page = std::make_shared<VornDebugMenu>("UI Debug");
    // The page is shared with the menu manager, so its callbacks hold a Ref and not `this`. Once
    // the component is gone the label reads "Show" and a press does nothing.
    Ref<DebugEventSystemInfo> self(this);
    _page->AddButton(std::make_shared<VornDebugMenuButton>(
        *_page, VornDebugMenu::TextFunction([self] { return self && self->IsEnabled() ? "Hide" : "Show"; }), [self] {
            if (DebugEventSystemInfo* info = self.Get()) info->SetEnabled(!info->IsEnabled());
        }));
    VornDebugMenuManager::RegisterCoreDebugMenu(_page);
}

void DebugEventSystemInfo::OnDestroy() {
    if (_page) VornDebugMenuManager::UnregisterCoreDebugMenu(_page);
}

std::string DebugEventSystemInfo::_pLabelText() const {
    if (!UiSystem::Exists()) return "No UI input dispatcher";
    const CanvasFrame& frame = UiSystem::Current().Frame();
    return "UI input dispatcher: canvas " + std::to_string(frame.pixelWidth) + " x " +
           std::to_string(frame.pixelHeight) + " px";
}

int DebugEventSystemInfo::_pFontSize() const {
    // The fraction is cut off: a width of 1080 gives 32. Without a UI system the size is 0.
    return UiSystem::Exists() ? static_cast<int>(UiSystem::Current().Frame().pixelWidth * 0.03f) : 0;
}
