#pragma once
// Developer aids of the screen framework. They say what to draw; the developer tools draw it in their
// immediate-mode pass.
//
// `ScreenFlowDebugView` lays out the facade's view of its flows: the location in a wide box, then one column per
// active flow with its id, the screen it shows (or, during a transition, the incoming and the outgoing one) and its
// history, newest first.
//
// `DebugEventSystemInfo` adds the "UI Debug" page to the developer menu, whose one button hides and shows it; while
// enabled it describes the pointer's dispatcher over the whole screen.
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <vector>

class ScreenFacade;
class ScreenFlow;
class VornDebugMenu;

struct DebugBox {
    Rect rect;  // pixels from the top left
    std::string text;
};

namespace ScreenFlowDebugView {

std::vector<DebugBox> DebugRender(const ScreenFacade& facade, float leftX = 25, float topY = 25,
                                  float columnWidth = 180, float lineHeight = 25);
// One flow's column.
std::vector<DebugBox> DebugRender(const ScreenFlow& flow, float leftX, float topY, float columnWidth, float lineHeight);

}  // namespace ScreenFlowDebugView

class DebugEventSystemInfo : public Component {
public:
    // The text over the screen, and its size: 3 % of the screen's width.
    std::string _pLabelText() const;
    int _pFontSize() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<VornDebugMenu> _page;
};
