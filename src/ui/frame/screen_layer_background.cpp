#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_canvas.h"

#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

void ScreenLayerBackground::SetColor(eColor color) {
    for (const ColorSettings& settings : _colorSettings) {
        if (settings._color != color) continue;
        SetColor(settings, _pIsShowing() && !_isFirstSetColor);
        return;
    }
}

void ScreenLayerBackground::SetColor(const ColorSettings& settings, bool tween) {
    std::vector<std::pair<Picture*, Color>> images{{_imgBackground, settings._backgroundColor}};
    for (Picture* symbol : _imgSymbols) images.emplace_back(symbol, settings._symbolsColor);
    for (auto [image, target] : images) {
        if (!image) continue;
        Tweens::Kill(*image);
        if (!tween)
            image->SetColor(target);
        else if (image->GetColor() != target)
            Tweens::ColorTo(*image, target, TWEEN_DURATION).SetUnscaled(true);
    }
    _isFirstSetColor = false;
}

void ScreenLayerBackground::EnableImages(bool on) {
    if (_imgBackground) _imgBackground->SetEnabled(on);
    for (Picture* symbol : _imgSymbols) symbol->SetEnabled(on);
}

void ScreenLayerBackground::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = ScreenDepth::kBackground;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto background = root.Child("Background");
    background.Rect().SetFillsWindow(true);
    _imgBackground = &background.Object().AddComponent<Picture>();
    _imgBackground->SetRaycastTarget(false);
    // The pattern: rows of stars, every other row shifted by half a step, turned a little each.
    auto symbols = root.Child("Symbols");
    constexpr int kColumns = 7, kRows = 13;
    constexpr float kStep = 520;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float x = (column - (kColumns - 1) / 2.0f + (row % 2 ? 0.5f : 0)) * kStep;
            const float y = (row - (kRows - 1) / 2.0f) * kStep * 0.55f;
            auto star = symbols.Child("Star").At(x, y).Size(150, 150);
            star.Object().SetLocalRotation(EulerDegrees(0, 0, static_cast<float>((row * 37 + column * 23) % 60 - 30)));
            auto& picture = star.Object().AddComponent<Picture>("mingcute/star-fill");
            picture.SetRaycastTarget(false);
            _imgSymbols.push_back(&picture);
        }
    }

    // Each scheme: a warm face colour and its pattern a shade lighter.
    auto scheme = [](eColor color, Color face, Color symbols) { return ColorSettings{color, face, symbols}; };
    _colorSettings = {
        scheme(eColor::YELLOW, theme::kSun.face, Color::Bytes(0xFF, 0xD8, 0x6E)),
        scheme(eColor::BLUE, theme::kSky.face, Color::Bytes(0x7A, 0xCB, 0xF8)),
        scheme(eColor::PINK, Color::Bytes(0xFF, 0x8F, 0xB8), Color::Bytes(0xFF, 0xB0, 0xCD)),
        scheme(eColor::GREEN, theme::kLeaf.face, Color::Bytes(0x7E, 0xD6, 0x74)),
        scheme(eColor::ORANGE, Color::Bytes(0xFF, 0x9A, 0x3C), Color::Bytes(0xFF, 0xB5, 0x70)),
        scheme(eColor::PURPLE, Color::Bytes(0x9B, 0x6B, 0xE8), Color::Bytes(0xB5, 0x92, 0xF0)),
    };
}
