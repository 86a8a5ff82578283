#pragma once
// Smooth two-dimensional noise with values from 0 to 1: nearby points have nearby values, so it makes gentle
// wobbles, drifts and shimmers. The same point always gives the same value.
namespace Noise {

float Perlin(float x, float y);

}  // namespace Noise
