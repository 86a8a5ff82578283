#pragma once
// The menu background shared by the splash, loading and other menu screens: a colour lit towards the top, a pattern
// of stars over it, two rows of rolling hills along its foot in a lighter and a darker shade of it with a few
// flowers on them, and clouds drifting across, in one of a few named colour schemes. It reaches the window's edges at
// any shape. The first colour ever set applies at once; later ones tween over `TWEEN_DURATION`, and only the images
// whose colour changes.
//
//     ScreenLayerBackground::_pInstance()->SetColor(ScreenLayerBackground::eColor::YELLOW);
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "ui/screens/screen_base_project.h"

#include <vector>

class Picture;

class ScreenLayerBackground : public ScreenBaseProject<ScreenLayerBackground> {
public:
    static constexpr float TWEEN_DURATION = 0.35f;
    QUIBBO_NESTED_ENUM(eColor, int, YELLOW = 0, BLUE = 1, PINK = 2, GREEN = 3, ORANGE = 4, PURPLE = 5)

    struct ColorSettings {
        eColor _color = eColor::YELLOW;
        Color _backgroundColor;
        Color _symbolsColor;
    };

    // The first scheme of that colour; a colour without one changes nothing.
    void SetColor(eColor color);
    void SetColor(const ColorSettings& settings, bool tween);
    void EnableImages(bool on);

    void BuildLayout();

private:
    Picture* _imgBackground = nullptr;
    Picture* _imgHillsBack = nullptr;   // a shade lighter than the background
    Picture* _imgHillsFront = nullptr;  // a shade darker
    std::vector<Picture*> _imgSymbols;
    std::vector<Picture*> _imgScenery;  // the light, the clouds and the flowers, which keep their own colours
    std::vector<ColorSettings> _colorSettings;
    bool _isFirstSetColor = true;
};
