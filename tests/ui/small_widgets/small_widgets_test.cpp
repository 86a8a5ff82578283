// The small widgets: the progress bar's text and fill, the breathing scale and the flip-book.
#include "platform/animation/tweens.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/localisation_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "ui/widgets/image_sequence.h"
#include "ui/widgets/image_shatter.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scale_pulse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

class SmallWidgets : public FramesTest {
protected:
    void SetUp() override {
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        PlayerPrefsFacade::AttachStore(&store);
        LocalisationFacade::Instance().Initialise(Json::Parse(R"({"localisation": {
            "Languages": {"list": "EN-GB"}, "Spin": {"Title": {"EN-GB": "Spins"}}}})"));
    }
    void TearDown() override {
        // The frames are torn down while the store is still attached, so preferences can be read
        // until then. The detaching has to come before the fixture's own store is destroyed.
        FramesTest::TearDown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    SettingsStore store;
    SceneObject& object = SceneObject::Create("Widget");
};

TEST_F(SmallWidgets, AProgressBarShowsCurrentOverTotalAndAnUnclampedFill) {
    auto& bar = object.AddComponent<ProgressBar>();
    bar._txtProgress = &object.AddChild("Text").AddComponent<Label>("");
    bar._imgProgressFill = &object.AddChild("Fill").AddComponent<Picture>();
    // A total of zero must not be divided by: the fill stays at 0 while the text still shows the
    // numbers as given.
    bar.SetProgress(3, 0, false, 0);
    EXPECT_EQ(bar._txtProgress->Text(), "3/0");
    EXPECT_EQ(bar._imgProgressFill->Fill().amount, 0);
    bar.SetProgress(3, 2, false, 0);
    // 3 / 2 is passed on as 1.5, so keeping the fill within the picture is not the bar's doing.
    EXPECT_EQ(bar._imgProgressFill->Fill().amount, 1.5f);

    bar._strHeader = "Spin.Title";
    // The fill eases over one second from the 1.5 left above to 1 / 2, so half way it stands at
    // (1.5 + 0.5) / 2 = 1. The later update brings the time to 1.1 seconds, past the end, where
    // the value must be exactly 0.5.
    bar.SetProgress(1, 2, true, 1);
    EXPECT_EQ(bar._txtProgress->Text(), "Spins  1/2");
    TweenRunner::Update(0.5, 0.5);
    // Half way through an in-out-cubic ease is half way there.
    EXPECT_NEAR(bar._imgProgressFill->Fill().amount, 1.0f, 0.001f);
    TweenRunner::Update(0.6, 0.6);
    EXPECT_EQ(bar._imgProgressFill->Fill().amount, 0.5f);
}

TEST_F(SmallWidgets, AScalePulseBreathesWithinItsFactorAboutItsBaseScale) {
    using Direction = ScalePulse::eScaleDirection;
    struct Case {
        Direction direction;
        float low, high;
    };
    // The bounds are a tenth of the base scale of 2 to either side, 1.8 and 2.2. Pulsing one way
    // keeps the base itself as the other bound.
    for (const Case& c :
         {Case{Direction::OUTWARDS, 2, 2.2f}, Case{Direction::INWARDS, 1.8f, 2}, Case{Direction::BOTH, 1.8f, 2.2f}}) {
        SceneObject& pulsing = SceneObject::Create("Pulse");
        // Set before the pulse is added, so that the pulse takes 2 and not 1 as its base.
        pulsing.SetLocalScale(2.0f);
        auto& pulse = pulsing.AddComponent<ScalePulse>();
        pulse._scaleDirection = c.direction;
        // Both start outside the possible range, so the first frame replaces them.
        float low = 10, high = 0;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            low = std::min(low, pulsing.LocalScale().x);
            high = std::max(high, pulsing.LocalScale().x);
        }
        SCOPED_TRACE(static_cast<int>(c.direction));
        // Each bound is checked twice: the scale may not pass it, and within the 90 frames it has
        // to come within 0.005 of it. A pulse that hardly moved would meet the first check alone.
        EXPECT_GE(low, c.low - 1e-4f);
        EXPECT_NEAR(low, c.low, 0.005f);
        EXPECT_LE(high, c.high + 1e-4f);
        EXPECT_NEAR(high, c.high, 0.005f);
        pulsing.Destroy();
    }
}

TEST_F(SmallWidgets, AnImageSequenceShowsItsFrameAndNothingOutsideIt) {
    auto& image = object.AddComponent<Picture>();
    auto& sequence = object.AddComponent<ImageSequence>();
    sequence._sprites = {"fx/a", "fx/b"};
    sequence._frame = 1;
    Frames(2);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.PictureName(), "fx/b");
    // With two pictures the valid frames are 0 and 1, so these are the nearest misses on either
    // side. The picture is switched off instead of keeping its last frame, and a valid frame has
    // to switch it on again.
    for (int frame : {-1, 2}) {
        sequence._frame = frame;
        Frames(1);
        EXPECT_FALSE(image.IsEnabled()) << frame;
    }
    sequence._frame = 0;
    Frames(1);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_EQ(image.PictureName(), "fx/a");
}

TEST_F(SmallWidgets, AShatteredPictureFliesApartFallsFadesAndHidesItself) {
    SceneObject& shatter = SceneObject::Create("Shatter");
    shatter.SetActive(false);
    shatter.AddComponent<RectTransform>();
    std::vector<RectTransform*> pieces;
    // Two pieces lie off the centre on opposite sides, and one lies right on it. That last one has
    // no outward direction, so its x must stay exactly 0.
    for (const Vector2& at : {Vector2{100, 0}, Vector2{-50, 50}, Vector2{0, 0}}) {
        SceneObject& piece = shatter.AddChild("Piece");
        auto& rect = piece.AddComponent<RectTransform>();
        rect.Centre({50, 50}, at);
        piece.AddComponent<Picture>();
        pieces.push_back(&rect);
    }
    auto& effect = shatter.AddComponent<ImageShatter>();
    // Called once the pieces are in place. It also activates the object, which was left inactive,
    // so the caller need not do so.
    effect.Initialise();
    EXPECT_TRUE(shatter.IsActiveSelf());
    EXPECT_FALSE(effect._pFinished());
    Frames(2);
    // Outwards from the centre; the piece at the centre only falls.
    EXPECT_GT(pieces[0]->AnchoredPosition().x, 100);
    EXPECT_LT(pieces[1]->AnchoredPosition().x, -50);
    EXPECT_EQ(pieces[2]->AnchoredPosition().x, 0);
    EXPECT_LT(pieces[2]->AnchoredPosition().y, 0);
    RunSeconds(1.3);
    EXPECT_TRUE(effect._pFinished());
    EXPECT_FALSE(shatter.IsActiveSelf());
    // Again from the start, every piece back where the picture was whole.
    effect.Initialise();
    EXPECT_TRUE(shatter.IsActiveSelf());
    // The first run threw this piece to the left, so being near -50 shows that it was put back.
    // The wide tolerance leaves room for some movement since the restart.
    EXPECT_NEAR(pieces[1]->AnchoredPosition().x, -50, 25);
}

}  // namespace
