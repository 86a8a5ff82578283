// Parallax backgrounds: layers placed by depth, zoom and drift; the zoom and drift tweens; copies that scroll and
// wrap round their band.
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"
#include "ui/parallax/parallax_images.h"
#include "ui/parallax/parallax_manager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Parallax : public FramesTest {
protected:
    ParallaxLayer& Layer(float depth, Vector3 at) {
        SceneObject& object = root.AddChild("Layer");
        object.SetLocalPosition(at);
        auto& layer = object.AddComponent<ParallaxLayer>();
        layer._parallaxScale = depth;
        return layer;
    }
    void Register() {
        for (ParallaxLayer* layer : root.GetComponentsInChildren<ParallaxLayer>(false)) layer->OnRegisterScreen();
        manager.OnRegisterScreen();
    }
    SceneObject& root = SceneObject::Create("Background");
    ParallaxManager& manager = root.AddComponent<ParallaxManager>();
};

TEST_F(Parallax, LayersMoveByTheirDistanceFromTheFocalDepth) {
    ParallaxLayer& near = Layer(1, {100, 50, 0});
    ParallaxLayer& still = Layer(0.5f, {-200, 0, 0});
    SceneObject& hidden = root.AddChild("Hidden");
    hidden.SetLocalPosition({7, 7, 0});
    hidden.AddComponent<ParallaxLayer>();
    hidden.SetActive(false);
    Register();
    EXPECT_EQ(manager._pLayers().size(), 2u) << "an inactive layer is not collected";

    // No drift and no zoom: every layer where it registered, at scale 1.
    manager._driftMagnitude = {100, 100};
    manager.SetDriftEnabled(false, 0);
    TweenRunner::Update(0.01, 0.01);
    Frames(2);
    EXPECT_EQ(near.Object().LocalPosition(), Vector3(100, 50, 0));
    EXPECT_EQ(near.Object().LocalScale(), Vector3(1));

    // Zoom 1 about depth 0: a layer of depth 1 is twice as large and twice as far out.
    manager._pZoom(1);
    manager._pFocalDist(0);
    Frames(1);
    EXPECT_EQ(near.Object().LocalScale(), Vector3(2));
    EXPECT_EQ(near.Object().LocalPosition(), Vector3(200, 100, 0));
    // The layer at the focal depth holds still.
    manager._pFocalDist(0.5f);
    Frames(1);
    EXPECT_EQ(still.Object().LocalPosition(), Vector3(-200, 0, 0));
    EXPECT_EQ(still.Object().LocalScale(), Vector3(1));
    EXPECT_TRUE(hidden.LocalPosition() == Vector3(7, 7, 0));
}

TEST_F(Parallax, TheDriftFollowsItsEllipseInProportionToDepth) {
    ParallaxLayer& layer = Layer(1, {0, 0, 0});
    Register();
    manager._driftMagnitude = {100, 40};
    manager._driftFrequency = {0.25f, 0.25f};
    Frames(1);
    // At game time t the view is (100 sin(πt/2), 40 cos(πt/2)); a layer of depth 1 moves against it.
    const float t = static_cast<float>(Time::Elapsed());
    EXPECT_NEAR(layer.Object().LocalPosition().x, -100 * std::sin(Mathf::kPi * t / 2), 0.01f);
    EXPECT_NEAR(layer.Object().LocalPosition().y, -40 * std::cos(Mathf::kPi * t / 2), 0.01f);
}

TEST_F(Parallax, ZoomAndDriftAreTweensThatTheScreensExitStops) {
    bool zoomed = false;
    manager.Zoom(0.5f, 0, 1, Ease::Linear, [&] { zoomed = true; });
    EXPECT_EQ(manager._pZoom(), 0.5f);
    TweenRunner::Update(0.5, 0.5);
    EXPECT_NEAR(manager._pZoom(), 0.25f, 1e-4f);
    TweenRunner::Update(0.6, 0.6);
    EXPECT_TRUE(zoomed);
    manager.SetDriftEnabled(false, 1);
    TweenRunner::Update(0.5, 0.5);
    EXPECT_NEAR(manager._pDriftMultiplier(), 0.5f, 1e-4f);
    manager.OnScreenExitComplete();
    TweenRunner::Update(1, 1);
    EXPECT_NEAR(manager._pDriftMultiplier(), 0.5f, 1e-4f) << "the exit stopped the drift's tween";
}

TEST_F(Parallax, CopiesScrollFasterWhenLargerAndWrapRoundTheirBand) {
    Templates::Register("Flake", [](SceneObject& copy) {
        copy.AddComponent<RectTransform>().Centre({20, 20});
        copy.AddComponent<Picture>();
    });
    SceneObject& host = SceneObject::Create("Snow");
    host.SetActive(false);
    host.AddComponent<RectTransform>();
    auto& images = host.AddComponent<ParallaxImages>();
    images._templates = {"Flake"};
    images._numCopies = 1;
    images._scaleCurve = Curve({{0, 2}, {1, 5}});
    images._alphaCurve = Curve({{0, 0.4f}, {1, 1}});
    images._minY = -200, images._maxY = 200;
    images._ySpeed = 300;
    host.SetActive(true);
    ASSERT_EQ(images._pItems().size(), 1u);
    const ParallaxImages::ParallaxItem& item = images._pItems()[0];
    EXPECT_EQ(item._sc, 2) << "one copy takes the curves at 0";
    EXPECT_FLOAT_EQ(item._rt->GetComponent<Picture>()->Alpha(), 0.4f);
    float last = item._y;
    bool wrapped = false;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        // 300 units a second at scale 2: 10 units a frame, and back by the band's height past the top.
        const float moved = item._y - last;
        if (moved < 0) {
            wrapped = true;
            EXPECT_NEAR(moved, 10 - 400, 0.01f);
        } else {
            EXPECT_NEAR(moved, 10, 0.01f);
        }
        EXPECT_LE(item._y, 200);
        last = item._y;
    }
    EXPECT_TRUE(wrapped);
}

}  // namespace
