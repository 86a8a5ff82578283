/*
 * Checks materials in two ways. The plain tests set properties by id and look at the values a
 * Material keeps and what ApplyTo writes into an ImageDraw or TextDraw. The fixture tests go the
 * whole way: pictures on a canvas are given materials, the UiSystem draws them into a SpriteBatch,
 * the renderer captures its list, and single pixels of the result are compared with expected
 * colours.
 */
#include "platform/graphics/material.h"

#include <gtest/gtest.h>

#include "graphics_fixture.h"
#include "platform/graphics/fonts.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

namespace {

// Asked for once and shared by the tests, which relies on an id staying the same for the whole
// run.
const int kGreyscale = Shader::PropertyToID("_Grayscale");
const int kOutlineWidth = Shader::PropertyToID("_OutlineWidth");
const int kOutlineColour = Shader::PropertyToID("_OutlineColor");
const int kColour = Shader::PropertyToID("_Color");

TEST(MaterialTest, PropertiesAreTheShadersOwnAndEachCopyKeepsItsValues) {
    EXPECT_EQ(Shader::PropertyToID("_Grayscale"), kGreyscale) << "one name, one id for the run";
    EXPECT_NE(kGreyscale, kOutlineWidth);
    EXPECT_EQ(Shader::PropertyName(kOutlineColour), "_OutlineColor");
    EXPECT_EQ(Shader::PropertyName(-1), "");
    EXPECT_EQ(Shader::Find("no such shader"), nullptr);

    const Shader* symbol = Shader::Find(Shader::kCardSymbol);
    // Fatal, unlike the checks around it, because the next line dereferences the pointer.
    ASSERT_NE(symbol, nullptr);
    Material shared(*symbol);
    EXPECT_EQ(shared.ShaderName(), Shader::kCardSymbol);
    EXPECT_TRUE(shared.HasProperty(kOutlineWidth));
    EXPECT_TRUE(shared.HasProperty(kGreyscale));

    Material own = shared;
    own.SetFloat(kGreyscale, 0.5f);
    own.SetColor(kOutlineColour, Color(1, 0, 0));
    EXPECT_FLOAT_EQ(own.GetFloat(kGreyscale), 0.5f);
    EXPECT_FLOAT_EQ(shared.GetFloat(kGreyscale), 0) << "a copy changes alone";
    EXPECT_FALSE(own == shared);

    // What the shader does not read is not there: setting it changes nothing, reading gives the neutral value.
    Material plain;
    EXPECT_EQ(plain.ShaderName(), Shader::kInterface);
    EXPECT_FALSE(plain.HasProperty(kOutlineWidth));
    plain.SetFloat(kOutlineWidth, 20);
    EXPECT_FLOAT_EQ(plain.GetFloat(kOutlineWidth), 0);
    plain.SetFloat(kColour, 3);  // a colour is not set as a number
    EXPECT_EQ(plain.GetColor(kColour), Color::White());
    // The grey interface shader starts fully grey with nothing set, while the card symbol's starts
    // at 0.
    EXPECT_FLOAT_EQ(Material(*Shader::Find(Shader::kInterfaceGrey)).GetFloat(kGreyscale), 1);
}

TEST(MaterialTest, ADrawTakesTheMaterialsTintGreyAndOutline) {
    // The draw gets values of its own first, so that what a material leaves alone can be told from
    // what it writes.
    ImageDraw draw;
    draw.tint = Color(1, 1, 1, 0.5f);
    draw.grey = 0.25f;
    draw.outlineWidth = 4;
    Material symbol(*Shader::Find(Shader::kCardSymbol));
    symbol.ApplyTo(draw);
    EXPECT_FLOAT_EQ(draw.grey, 0.25f) << "a material that does not grey leaves the draw's own grey";
    EXPECT_FLOAT_EQ(draw.outlineWidth, 4) << "nor an outline of nothing the draw's own";
    symbol.SetFloat(kGreyscale, 0.75f);
    symbol.SetFloat(kOutlineWidth, 12);
    symbol.SetColor(kOutlineColour, Color(0, 1, 0));
    symbol.SetColor(kColour, Color(1, 0, 0));
    symbol.ApplyTo(draw);
    EXPECT_FLOAT_EQ(draw.grey, 0.75f);
    EXPECT_FLOAT_EQ(draw.outlineWidth, 12);
    EXPECT_EQ(draw.outlineColor, Color(0, 1, 0));
    // The draw's half alpha outlives the material's opaque red: (1, 1, 1, 0.5) tinted by (1, 0, 0)
    // ends as (1, 0, 0, 0.5).
    EXPECT_EQ(draw.tint, Color(1, 0, 0, 0.5f));

    TextDraw text;
    Material words(*Shader::Find(Shader::kText));
    words.SetColor(kOutlineColour, Color(0, 0, 1));
    words.ApplyTo(text);
    // The optional must hold a colour before the next line reads it.
    ASSERT_TRUE(text.outlineColor.has_value());
    EXPECT_EQ(*text.outlineColor, Color(0, 0, 1));
}

// Pictures on a canvas, drawn by the renderer and read back.
class MaterialDrawTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // Skipping in the base class only returns from its own SetUp. Without this check the code
        // below would go on and use a window that was never opened.
        if (IsSkipped()) return;
        // Red on the left half, green on the right.
        BakePicture(_folder, "test/halves", 400, 400,
                    [](float u, float) { return u < 0.5f ? Color(1, 0, 0) : Color(0, 1, 0); });
        // A yellow disc on nothing.
        BakePicture(_folder, "test/disc", 400, 400, [](float u, float v) {
            float du = u - 0.5f, dv = v - 0.5f;
            // 0.16 is 0.4 squared, so the disc's radius is 0.4 of the picture: 240 units when it
            // is shown 600 wide.
            return du * du + dv * dv < 0.16f ? Color(1, 1, 0) : Color(0, 0, 0, 0);
        });
        _frame = CanvasFrame::Fit(_window->PixelWidth(), _window->PixelHeight(), CanvasOrientation::Portrait);
        // The same frame serves layout, the batch and At, so a canvas point is looked up where it
        // was drawn.
        _ui.SetFrame(_frame);
        _canvas = &SceneObject::Create("Canvas");
        _canvas->AddComponent<RectTransform>();
        _canvas->AddComponent<Canvas>();
    }

    // Shows the picture 600 x 600 units, centred on `at`. Centres at x = -400 and x = 400 leave a
    // gap of 200 units between neighbours.
    Picture& Add(const char* picture, Vector2 at) {
        SceneObject& object = _canvas->AddChild(picture);
        object.AddComponent<RectTransform>().Centre({600, 600}, at);
        return object.AddComponent<Picture>(picture);
    }

    // The objects go before the interface that lists them.
    void TearDown() override { _engine.reset(); }

    // Lays out, draws and captures, in that order: drawing needs the layout, and it is drawing
    // that fills the batch's list and loads pictures into the atlas that Capture is given. The
    // blue background shows wherever nothing was painted, which the outline checks rely on.
    Image Shoot() {
        _ui.Layout();
        _batch.Begin(_frame, Color(0, 0, 1));
        _ui.Draw(_batch);
        return _renderer->Capture(_batch.List(), _atlas);
    }

    Rgba At(const Image& image, Vector2 canvas) {
        Vector2 pixel = _frame.ToPixels(canvas);
        // The cast drops the fraction of a pixel, so sample points are best kept clear of edges.
        return PixelOf(image, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // The order of these members matters: the pictures are built from the folder and the atlas,
    // and the batch and the interface from the pictures.
    TempFolder _folder;
    Atlas _atlas;
    Pictures _pictures{_folder / "pictures", _atlas};
    SpriteBatch _batch{_pictures};
    CanvasFrame _frame;
    UiSystem _ui{_pictures};
    // Made together with the fixture, so it exists before SetUp creates the first scene object.
    std::unique_ptr<Engine> _engine = std::make_unique<Engine>();
    SceneObject* _canvas = nullptr;
};

TEST_F(MaterialDrawTest, AGreyedMaterialDrawsGreyAndASymbolMaterialOutlinesOnlyItsOwnPicture) {
    Picture& greyed = Add("test/halves", {-400, 800});
    Picture& regular = Add("test/halves", {400, 800});
    Material grey(*Shader::Find(Shader::kInterfaceGrey));
    greyed.SetMaterial(grey);
    regular.SetMaterial(grey);
    regular.SetMaterial(Material());  // back to the plain look

    Material symbol(*Shader::Find(Shader::kCardSymbol));
    Picture& outlined = Add("test/disc", {-400, -800});
    Picture& plain = Add("test/disc", {400, -800});
    outlined.SetMaterial(symbol);
    plain.SetMaterial(symbol);
    // Set through material(), which reaches this picture's own copy. Both discs were given the
    // same `symbol`, so a shared material would outline the two of them.
    outlined.material()->SetFloat(kOutlineWidth, 60);
    outlined.material()->SetColor(kOutlineColour, Color(0, 0, 0));

    Image image = Shoot();
    // Brightness is weighted by channel: red gives 0.299 x 255 = 76 and green 0.587 x 255 = 150. A
    // plain average would give 85 for both.
    EXPECT_PRED2(Near, At(image, {-550, 800}), (Rgba{76, 76, 76, 255}));     // red's brightness
    EXPECT_PRED2(Near, At(image, {-250, 800}), (Rgba{150, 150, 150, 255}));  // green's
    EXPECT_PRED2(Near, At(image, {250, 800}), (Rgba{255, 0, 0, 255}));
    EXPECT_PRED2(Near, At(image, {550, 800}), (Rgba{0, 255, 0, 255}));
    EXPECT_PRED2(Near, At(image, {-400, -800}), (Rgba{255, 255, 0, 255}));  // the disc's middle
    // 260 units from the centre at y = -800, so 20 past the disc's edge at 240 and inside its
    // outline.
    EXPECT_PRED2(Near, At(image, {-400, -540}), (Rgba{0, 0, 0, 255}));      // just beyond its edge: outline
    EXPECT_PRED2(Near, At(image, {400, -540}), (Rgba{0, 0, 255, 255}))
        << "the other symbol's copy of the material has no outline";

    // Greying in steps, as a panel turning to colour does.
    greyed.material()->SetFloat(kGreyscale, 0);
    // The material is not handed over again: a property changed in place must show in the next
    // shot.
    image = Shoot();
    EXPECT_PRED2(Near, At(image, {-550, 800}), (Rgba{255, 0, 0, 255}));
    // Null takes the material away altogether, unlike Material(), which puts a plain one in its
    // place.
    greyed.SetMaterial(nullptr);
    EXPECT_EQ(greyed.material(), nullptr);
}

}  // namespace
