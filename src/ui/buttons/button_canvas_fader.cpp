/*
 * Keeps a group's opacity in step with a button's interactable state: each update moves the alpha
 * towards 1 or `_disabledAlpha`, while the instant calls set state and alpha together. Nothing
 * happens until Initialise has filled both references.
 */
#include "ui/buttons/button_canvas_fader.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"

#include <cmath>

void ButtonCanvasFader::Initialise() {
    _btnParent = GetComponent<Button>();
    CanvasGroup* group = GetComponent<CanvasGroup>();
    _canvasGroup = group ? group : &Object().AddComponent<CanvasGroup>();
}

void ButtonCanvasFader::DisableInstant() {
    Button* button = _btnParent.Get();
    CanvasGroup* group = _canvasGroup.Get();
    if (!button || !group) return;
    button->SetInteractable(false);
    group->SetAlpha(_disabledAlpha);
}

void ButtonCanvasFader::EnableInstant() {
    Button* button = _btnParent.Get();
    CanvasGroup* group = _canvasGroup.Get();
    if (!button || !group) return;
    button->SetInteractable(true);
    group->SetAlpha(1);
}

void ButtonCanvasFader::OnUpdate() {
    Button* button = _btnParent.Get();
    CanvasGroup* group = _canvasGroup.Get();
    if (!button || !group) return;
    const float target = button->Interactable() ? 1.0f : _disabledAlpha;
    const float alpha = group->Alpha();
    if (alpha == target) return;
    if (_time <= 0) {
        group->SetAlpha(target);
        return;
    }
    // `_time` is the length of a full 0 to 1 fade, so shorter ways take less: with 0.4 and a delta
    // of 0.02 the step is 0.05, and going from 1 to 0.5 takes about ten frames, 0.2 s.
    const float step = Time::Delta() / _time;
    group->SetAlpha(std::fabs(target - alpha) <= step ? target : alpha + (target > alpha ? step : -step));
}
