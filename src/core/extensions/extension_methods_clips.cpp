// The clip helpers of ExtensionMethods.
#include "core/extensions/extension_methods_scene.h"

#include "platform/animation/clip.h"

namespace ExtensionMethods {

void SetToFirstFrameOfAnim(ClipPlayer& anim, const std::optional<std::string>& animName) {
    // An unknown name returns before the stop, so whatever is playing carries on.
    if (!animName || !anim.Find(*animName)) return;
    anim.Stop();
    anim.Sample(*animName, 0);
}

void SetToLastFrameOfAnim(ClipPlayer& anim, const std::optional<std::string>& animName) {
    // A clip is found only when a name was given, so `*animName` can be read below.
    const Clip* clip = animName ? anim.Find(*animName) : nullptr;
    if (!clip) return;
    anim.Stop();
    anim.Sample(*animName, clip->length);
}

void RewindAndPlay(ClipPlayer& anim, const Clip* clip) {
    if (clip) RewindAndPlay(anim, clip->name);
}

void RewindAndPlay(ClipPlayer& anim, const std::optional<std::string>& animName) {
    // The name is not looked up here: any given name stops the current clip before `Play` receives
    // it.
    if (!animName) return;
    anim.Stop();
    anim.Play(*animName);
}

void SetToFirstFrame(ClipPlayer& anim, const Clip* animClip) {
    if (animClip) SetToFirstFrameOfAnim(anim, animClip->name);
}

}  // namespace ExtensionMethods
