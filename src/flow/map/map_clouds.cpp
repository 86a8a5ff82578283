/*
 * Draws two random noise offsets for each cloud when it is created, then places the cloud on every
 * update from noise sampled at those offsets and the elapsed time.
 */
#include "flow/map/map_clouds.h"

#include "platform/animation/noise.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"

namespace {

// The clouds' own numbers, so that their drift never moves the game's shared sequence.
RandomGenerator& CloudRandom() {
    static RandomGenerator random(0xC10Du);
    return random;
}

}  // namespace

void MapClouds::OnCreate() {
    _perlinX = CloudRandom().Range(0.0f, 100.0f);
    _perlinY = CloudRandom().Range(0.0f, 100.0f);
}

void MapClouds::OnUpdate() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const auto t = static_cast<float>(Time::Elapsed()) * 0.5f;
    // Noise of 0.8 puts the cloud (0.8 - 0.5) * 100 = 30 units from its anchor.
    rect->SetAnchoredPosition(
        {(Noise::Perlin(_perlinX + t, _perlinY) - 0.5f) * 100, (Noise::Perlin(_perlinX, _perlinY + t) - 0.5f) * 100});
}
