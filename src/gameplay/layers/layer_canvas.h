#pragma once
// The drawing orders of the in-game screen and its layers, each on a canvas of its own: the background under
// everything, the table, the cards above it, the finger over the cards, the panels and bars, the flying match
// images, then the countdown and the banner. The menu's own layers stay above them all.
class Canvas;
class SceneObject;

namespace LayerCanvas {

inline constexpr int kBackground = -50;
inline constexpr int kTable = 0;
inline constexpr int kCards = 20;
inline constexpr int kFinger = 26;
inline constexpr int kPanels = 30;
inline constexpr int kMatchImages = 35;
inline constexpr int kBanners = 40;

// Gives the object a canvas drawn at `order`, whatever its parents draw at.
Canvas& Add(SceneObject& object, int order);

}  // namespace LayerCanvas
