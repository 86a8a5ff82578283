#pragma once
// The tutorial's pointing hand: the mascot's or Tamsi's hand tapping, or a pointer bobbing, placed on any anchor
// (usually a button) and brought to the front of the popup layer. It fades in over a quarter of a second and,
// once dismissed, out in an eighth; then it is gone. Hiding its anchor destroys it, so a finger on a popup goes
// with the popup.
//
//     FtueFinger* finger = FtueFinger::Show(button->Object(), {0, -120}, 0, eFtueFingerMode::QUIBBY_CLICK);
//     ...
//     if (finger) finger->Dismiss();
//
// Each finger is a clone of the game's finger template ("FtueFinger").
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class CanvasGroup;
class ClipPlayer;
class Picture;
class RectTransform;
class SceneObject;

QUIBBO_ENUM(eFtueFingerMode, int, QUIBBY_CLICK = 0, TAMSI_CLICK = 1, POINTER = 2)

class FtueFinger : public Component {
public:
    static constexpr const char* kTemplate = "FtueFinger";

    // None when there is no template or no anchor.
    static FtueFinger* Show(SceneObject* transform, Vector2 offset, float rotation, eFtueFingerMode mode);
    // Builds the template; the app registers it under `kTemplate`.
    static void BuildTemplate(SceneObject& root);

    void Dismiss();
    void AnimClickQuibby();
    void AnimClickTamsi();
    void AnimPointer();
    void _pOffset(Vector2 offset);
    // Degrees about the screen's axis.
    void _pRotation(float degrees);

    float _pAlpha() const { return _alpha; }
    bool _pActive() const { return _active; }

    // --- Set by the template ---
    Ref<ClipPlayer> _animFinger;
    Ref<RectTransform> _rectTransPosition;
    Ref<RectTransform> _rectTransRoot;
    Ref<RectTransform> _rectTransRootShadow;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Picture> _imgFinger;
    Ref<Picture> _imgFingerShadow;
    std::string _sprFinger = "art/fingers/quibby";
    std::string _sprFingerTamsi = "art/fingers/tamsi";
    std::string _sprPointer = "noto/backhand-index-pointing-down";

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Play(const char* clip, const std::string& picture);

    bool _active = true;
    bool _done = false;
    float _alpha = 0;
};
