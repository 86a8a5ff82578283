/*
 * Each drawing pass closes the profiler's frame, draws it and begins the next, so the text covers
 * the time since the previous pass. The app-wide instance is made on first request.
 */
#include "devtools/profiler/debug_profiler_base.h"

#include "platform/graphics/gui_calls.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ui_system.h"

void DebugProfilerBase::OnImmediateGui() {
    if (!_profiler || !Object().IsActiveInHierarchy()) return;
    _profiler->FinalizeFrame();
    const Vector2 screen = Gui::DisplaySize();
    // A negative width or height is allowed: x 0.75 with width -0.5 gives left 0.25 and right
    // 0.75, so the drawn size is never negative.
    const float left = std::min(_outputRectNorm.x, _outputRectNorm.x + _outputRectNorm.width);
    const float right = std::max(_outputRectNorm.x, _outputRectNorm.x + _outputRectNorm.width);
    const float top = std::min(_outputRectNorm.y, _outputRectNorm.y + _outputRectNorm.height);
    const float bottom = std::max(_outputRectNorm.y, _outputRectNorm.y + _outputRectNorm.height);
    _outputRectScreen = {left * screen.x, top * screen.y, (right - left) * screen.x, (bottom - top) * screen.y};
    _profiler->RenderGui(_outputRectScreen);
    _profiler->Reset();
}

MainProfiler* MainProfiler::_pInstance() {
    Ref<MainProfiler>& instance = _instance();
    // Must be read before EnsureInstance fills the reference, so that only a new object is marked
    // as kept.
    const bool made = !instance;
    MainProfiler& profiler = EnsureInstance<MainProfiler>(instance);
    if (made) Scenes::KeepAcrossScenes(profiler.Object());
    return &profiler;
}
