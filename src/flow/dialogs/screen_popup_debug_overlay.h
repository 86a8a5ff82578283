#pragma once
// Lines of developer text over the game, for one frame each: whoever wants a line shown adds it every frame.
#include "ui/screens/screen_base_project.h"

#include <string>

class Label;

class ScreenPopupDebugOverlay : public ScreenBaseProject<ScreenPopupDebugOverlay> {
public:
    void AddText(const std::string& text);
    const std::string& _pShownText() const { return _shown; }

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnLateUpdate() override;

private:
    // The lines stand where the window's shape leaves the cards clear, if it leaves such a place.
    void PlaceLines();
    // The plate behind the words takes their size, and goes while there are none.
    void FitPlate();

    Ref<Label> _text;
    Ref<SceneObject> _lines, _plate;
    std::string _gathered, _shown;
};
