/*
 * Switches a bubble on or off, through its clips when it has both and by plain activation
 * otherwise.
 */
#include "features/collections/chat_bubble_base.h"

#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "services/sound/sound_facade.h"

void ChatBubbleBase::Show(bool doAnimate, float forDuration) {
    // Must come before the new hide is scheduled, because SetShowing stops whatever hide is
    // pending.
    SetShowing(true, doAnimate);
    if (forDuration > 0)
        _delayedHideRoutine =
            ExtensionMethods::DoWithDelay(*this, [this, doAnimate] { SetShowing(false, doAnimate); }, forDuration);
}

void ChatBubbleBase::SetShowing(bool showing, bool doAnimate) {
    _delayedHideRoutine.Stop();
    _delayedHideRoutine = {};
    ClipPlayer* anim = _anim.Get();
    if (!doAnimate || !anim || _animShow.empty() || _animHide.empty()) {
        Object().SetActive(showing);
        return;
    }
    // The object must be active before its clip plays. Hiding by clip leaves it active.
    if (showing && !Object().IsActiveSelf()) Object().SetActive(true);
    anim->Stop(true);
    anim->Play(showing ? _animShow : _animHide);
    SoundFacade::PlayOneShot(ShowSound());
    OnAnimatedShowing(showing);
}
