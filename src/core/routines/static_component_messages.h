#pragma once
// A per-frame callback for code that lives outside every scene, relayed by one hidden component that is kept for
// the whole run. Its user calls `Init()` once, before the first scene loads; until then nothing is relayed.
//
//     StaticComponentMessages::_OnUpdate.Subscribe(*this, [this] { Tick(); });       // every frame
//     StaticComponentMessages::_OnNextUpdate.Subscribe([] { FlushLater(); });        // once, next frame
//
// Each frame the one-shot subscribers run first, then the every-frame ones; a one-shot subscriber added during
// the frame's calls waits for the next frame.
#include "core/events/auto_event.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class StaticComponentMessages {
public:
    static inline Event<> _OnUpdate;
    static inline OneShotEvent<> _OnNextUpdate;

    // Makes the relay's object, named after the class, and keeps it across scene loads.
    static void Init();

    class ComponentImpl : public Component {
    protected:
        void OnUpdate() override;
    };
};
