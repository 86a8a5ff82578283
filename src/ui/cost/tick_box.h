#pragma once
// A tick box: its state is whether its tick shows.
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

class TickBox : public Component {
public:
    Ref<SceneObject> _tick;

    bool _pIsTicked() const { return _tick && _tick->IsActiveSelf(); }
    void _pIsTicked(bool ticked) {
        if (SceneObject* tick = _tick.Get(); tick && tick->IsActiveSelf() != ticked) tick->SetActive(ticked);
    }
    void Toggle() { _pIsTicked(!_pIsTicked()); }
};
