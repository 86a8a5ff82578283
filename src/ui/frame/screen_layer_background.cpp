#include "ui/frame/screen_layer_background.h"
#include "ui/frame/background_props.h"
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

namespace {

// The hills' shades, drawn from the scheme's own colour: paler behind, deeper in front (a shade of the colour
// itself, where a mix with ink would muddy it).
Color BackHills(Color face) {
    return Color::Lerp(face, theme::kWhite, 0.2f);
}
Color FrontHills(Color face) {
    return Color(face.r * 0.9f, face.g * 0.9f, face.b * 0.9f, face.a);
}

}  // namespace

void ScreenLayerBackground::SetColor(const ColorSettings& settings, bool tween) {
    std::vector<std::pair<Picture*, Color>> images{{_imgBackground, settings._backgroundColor},
                                                   {_imgHillsBack, BackHills(settings._backgroundColor)},
                                                   {_imgHillsFront, FrontHills(settings._backgroundColor)}};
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
    for (Picture* image : {_imgBackground, _imgHillsBack, _imgHillsFront})
        if (image) image->SetEnabled(on);
    for (Picture* image : _imgScenery) image->SetEnabled(on);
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
    // The light from above: the top of the window a shade lighter, fading out before the middle.
    auto light = root.Child("Light");
    light.Rect().SetFillsWindow(true);
    auto glow = light.Child("Glow");
    glow.Rect().SetAnchors({0, 0.45f}, {1, 1});
    glow.Rect().SetOffsetMin({0, 0});
    glow.Rect().SetOffsetMax({0, 0});
    auto& lightPicture = glow.Object().AddComponent<Picture>("art/ui/fade");
    lightPicture.SetColor(theme::kWhite.WithAlpha(0.3f));
    lightPicture.SetRaycastTarget(false);
    _imgScenery.push_back(&lightPicture);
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

    // Over the stars, clouds drift slowly across the upper half, each at its own pace.
    auto scenery = root.Child("Scenery");
    scenery.Rect().SetFillsWindow(true);
    struct Cloud {
        float x, y, size, drift, seconds;
    };
    static constexpr Cloud kClouds[] = {
        {-520, 1100, 520, 160, 14}, {480, 700, 420, -140, 17}, {-150, 300, 340, 120, 19}};
    for (const Cloud& cloud : kClouds) {
        auto node = scenery.Child("Cloud").Pin({0.5f, 0.5f}, {cloud.x, cloud.y}).Size(cloud.size, cloud.size * 0.62f);
        auto& picture = node.Object().AddComponent<Picture>("noto/cloud");
        picture.SetColor(theme::kWhite.WithAlpha(0.85f));
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        _imgScenery.push_back(&picture);
        Tweens::AnchorPosition(node.Rect(), {cloud.x + cloud.drift, cloud.y}, cloud.seconds)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetUnscaled(true);
    }
    // Two rows of rolling hills along the foot, as wide as the window.
    auto hills = [&scenery](std::string_view name, float height, bool mirrored) -> Picture& {
        auto row = scenery.Child(name);
        row.Rect().SetAnchors({0, 0}, {1, 0});
        row.Rect().SetPivot({0.5f, 0});
        row.Rect().SetOffsetMin({-40, 0});
        row.Rect().SetOffsetMax({40, height});
        if (mirrored) row.Object().SetLocalScale(Vector3(-1, 1, 1));
        auto& picture = row.Object().AddComponent<Picture>("art/ui/hills");
        picture.SetRaycastTarget(false);
        return picture;
    };
    _imgHillsBack = &hills("HillsBack", 1100, true);
    _imgHillsFront = &hills("HillsFront", 700, false);
    // A few flowers on the front hills, each pinned by its corner nearest the window's lower corner, clear of the
    // navigation bar and, on the narrowest phones, of the wide buttons that screens stand at their foot. They move
    // aside, or out of sight, for the tiles of a screen's grid (see BackgroundProps).
    auto& placing = scenery.Object().AddComponent<BackgroundProps>();
    struct Prop {
        const char* picture;
        Vector2 corner, offset;
        float size;
    };
    static constexpr Prop kProps[] = {{"noto/tulip", {0, 0}, {50, 540}, 170},
                                      {"noto/mushroom", {0, 0}, {190, 430}, 110},
                                      {"noto/sunflower", {1, 0}, {-110, 550}, 180}};
    for (const Prop& prop : kProps) {
        auto node = scenery.Child("Prop").Pin(prop.corner, prop.offset).Size(prop.size, prop.size);
        auto& picture = node.Object().AddComponent<Picture>(prop.picture);
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        _imgScenery.push_back(&picture);
        placing.Add({&node.Rect(), prop.corner, prop.offset, prop.size});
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
