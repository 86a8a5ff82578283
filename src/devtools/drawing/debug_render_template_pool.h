#pragma once
// An on-demand template pool whose instances last one frame: at the end of every frame it takes all of them back,
// so that debug markers need no clean-up by their users.
#include "platform/scene/routine.h"
#include "ui/pools/template_pool_helper.h"

template <typename T, typename U>
class DebugRenderTemplatePool : public OnDemandTemplatePool<T, U> {
protected:
    void OnEnable() override { this->StartRoutine(ReturnAtEndOfFrame()); }

private:
    // Stops with the component: disabling it ends the routine, enabling it starts a new one.
    Routine ReturnAtEndOfFrame() {
        while (true) {
            co_await _waitForEndOfFrame;
            this->ReturnAllToPool();
        }
    }

    // One wait, awaited again every frame.
    routine_detail::TimedWait _waitForEndOfFrame = EndOfFrame();
};
