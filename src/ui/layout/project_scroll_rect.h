#pragma once
// A scroll view that shows its start again each time it is enabled (the top and the left), and that a drag does
// not move when its content is barely larger than its viewport: only 75 units and more to scroll count.
#include "platform/widgets/scroll_view.h"

class ProjectScrollRect : public ScrollView {
public:
    static constexpr float kDragTolerance = 75;

    bool _pResetScrollWhenEnabled() const { return _resetScrollWhenEnabled; }
    void _pResetScrollWhenEnabled(bool reset) { _resetScrollWhenEnabled = reset; }

    void OnBeginDrag(PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    bool _resetScrollWhenEnabled = true;
};
