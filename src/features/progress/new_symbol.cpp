/*
 * Runs one symbol's reveal and flight. StartAnimation resets the symbol at once, hidden and at
 * zero size, then a single delayed callback queues the pop-up, the flight and the landing effects.
 * The flight's tweens carry their own two-second wait, so they are timed from the pop-up and not
 * from the call.
 */
#include "features/progress/new_symbol.h"

#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

void NewSymbol::SetImage(const std::string& symbol, const std::string& outline) {
    if (_imgSymbol) _imgSymbol->SetPicture(symbol);
    if (_imgOutline) _imgOutline->SetPicture(outline);
}

void NewSymbol::StartAnimation(float delay, Vector2 destPos) {
    Object().SetActive(true);
    if (_fadeGroup) _fadeGroup->SetAlpha(0);
    if (!_rectSymbol) return;
    RectTransform* rect = _rectSymbol;
    SceneObject& moving = rect->Object();
    // Stops tweens left from an earlier run, which would otherwise fight the reset position and
    // scale below.
    Tweens::Kill(moving);
    rect->SetAnchoredPosition({0, 0});
    moving.SetLocalScale(0.0f);
    Ref<NewSymbol> self(this);
    Tweens::DelayedCall(delay, [self, destPos] {
        NewSymbol* symbol = self.Get();
        // The symbol may be gone by the time the delay ends, so the callback looks it up again
        // through the Ref.
        if (!symbol || !symbol->_rectSymbol) return;
        RectTransform* rect = symbol->_rectSymbol;
        SceneObject& moving = rect->Object();
        SoundFacade::PlayOneShot("GUI_NEW_SYMBOL_APPEAR");
        if (symbol->_fadeGroup) Tweens::Fade(*symbol->_fadeGroup, 1, 0.25);
        Tweens::Scale(moving, 1, 0.35).SetEase(Ease::OutBack);
        // The point under the window pixel, in the symbol's parent space.
        Vector2 local{0, 0};
        if (SceneObject* parent = moving.Parent()) {
            Vector2 world{0, 0};
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ScreenToCanvasWorldPoint(destPos, world);
            // Anchored positions are relative to the parent, so the window point goes through
            // canvas world space first.
            const Vector3 point = parent->InverseTransformPoint({world.x, world.y, 0});
            local = {point.x, point.y};
        }
        SoundFacade::PlayOneShot("GUI_NEW_SYMBOL_MOVE", 2);
        // Aims 150 units above the converted point. With a delay of 1 the symbol pops up at 1 s,
        // leaves at 3 s and lands at 3.5 s, when the button punches.
        Tweens::AnchorPosition(*rect, local + Vector2(0, 150), 0.5)
            .SetDelay(2)
            .SetEase(Ease::InCubic)
            .SetTarget(moving)
            .OnComplete([] {
                ProjectButton::PunchScale("CHAPTERINFO_STICKERS", 0.2f, 0.2f);
                SoundFacade::PlayOneShot("GUI_NEW_SYMBOL_BUTTON_PULSE");
            });
        Tweens::Scale(moving, 0.4f, 0.5).SetDelay(2).SetEase(Ease::InCubic);
    });
}
