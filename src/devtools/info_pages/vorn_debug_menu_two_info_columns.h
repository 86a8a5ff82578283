#pragma once
// A developer page whose info area shows two texts side by side, each in its own scroll view over half the area.
#include "core/debug_menu/vorn_debug_menu.h"

class VornDebugMenu_TwoInfoColumns : public VornDebugMenu {
public:
    explicit VornDebugMenu_TwoInfoColumns(std::string menuName) : VornDebugMenu(std::move(menuName)) {}

    // Both columns' functions; "Refresh Info" too when asked.
    void AddInfoTextFunction(TextFunction textAreaFunction, TextFunction secondTextAreaFunction,
                             bool addTextRefreshButton);
    void RefreshText() override;

    const std::string& _pSecondColumnDebugInfo() const { return _secondColumnDebugInfo; }
    const Rect& _pLeftSide() const { return _leftSide; }
    const Rect& _pRightSide() const { return _rightSide; }

protected:
    void OnPreShow() override;
    void DrawInfoText(IDebugMenuGui& gui) override;

private:
    TextFunction _secondColoumTextFunction;
    std::string _secondColumnDebugInfo;
    bool _hasDefinedSecondColoumn = false;
    Rect _leftSide, _rightSide;
    Vector2 _leftScrollPosition{0, 0};
    Rect _leftTextContentRect;
    Vector2 _rightScrollPosition{0, 0};
    Rect _rightTextContentRect;
};
