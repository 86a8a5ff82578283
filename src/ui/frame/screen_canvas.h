#pragma once
// Gives a screen its own canvas, sorted by depth above or below the other screens rather than in the order the
// screens were built: the menu background under everything, the layers over their screens, the covers on top.
class Canvas;
class SceneObject;

namespace ScreenDepth {

inline constexpr int kBackground = -100;
inline constexpr int kScreen = 0;
inline constexpr int kLayer = 100;
inline constexpr int kCover = 900;

Canvas& AddCanvas(SceneObject& screen, int depth);

}  // namespace ScreenDepth
