#pragma once
// The tutorial's speech bubble: a cream bubble with a text, placed on any anchor and brought to the front of the
// popup layer, and kept inside the window however near its edge the anchor stands. It springs in when shown and
// shrinks away when dismissed; then it is gone. Hiding its anchor destroys it.
//
//     FtueSpeech* bubble = FtueSpeech::Show(&button->Object(), {0, 260}, "Ftue.HomeScreen.02", 56, 900, false, false);
//     bubble->AppendText("Ftue.HomeScreen.03");
//     ...
//     bubble->Dismiss();
//
// Its text is filled as the tutorial popup's is; flipping turns the bubble (and its text with it) about either
// axis, so that its tail points the other way. A bubble told whom it speaks for points its tail at them instead,
// from whichever of its edges faces them, wherever the bubble ends up:
//
//     bubble->TailToward(quibby, {0.5f, 0.7f});     // at Quibby's head
//
// Each bubble is a clone of the game's template ("FtueSpeech").
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>

class ClipPlayer;
class Label;
class RectTransform;
class SceneObject;

class FtueSpeech : public Component {
public:
    static constexpr const char* kTemplate = "FtueSpeech";
    // A lesson's bubble keeps what it draws, its outline and all, this far inside every edge of the window.
    static constexpr float kWindowMargin = 30;
    // How far the tail's point stands out of the bubble's edge, and how near a corner its middle may come, in the
    // bubble's units.
    static constexpr float kTailOut = 40, kTailFromCorner = 110;

    // None without an anchor or a template.
    static FtueSpeech* Show(SceneObject* trans, Vector2 offset, const std::string& text, float fontSize, float width,
                            bool flipX, bool flipY);
    static void BuildTemplate(SceneObject& root);

    void Dismiss();
    // Adds a blank line and the localised text of the key; the added text is not filled.
    void AppendText(const std::string& str);
    void _pOffset(Vector2 offset);
    // The bubble's width in its own units; it grows or shrinks in height to hold its text.
    void SetWidth(float width);
    // Points the tail at a point of the target's rectangle (0 to 1 across and up it) from then on.
    void TailToward(RectTransform* target, Vector2 at = {0.5f, 0.5f});

    bool _pActive() const { return _active; }
    const std::string& _pText() const { return _text; }

    // --- Set by the template ---
    Ref<ClipPlayer> _anim;
    Ref<RectTransform> _rectTransPosition;
    Ref<RectTransform> _rectTransSpeechBubble;
    Ref<RectTransform> _rectTransTxtSpeech;
    Ref<RectTransform> _rectTransTail;
    Ref<Label> _txtSpeech;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    static constexpr float kBubbleHeight = 320;
    static constexpr float kTextInsetX = 50, kTextInsetY = 40;
    static constexpr float kTailSize = 100;

    void SetText(const std::string& text);
    // Makes the bubble tall enough for its text at its width and size.
    void FitHeight();
    void SetFontSize(float size);
    void SetOrientation(bool flipX, bool flipY);
    void KeepInsideTheWindow();
    void PlaceTail();

    bool _active = false;
    bool _done = false;
    std::string _text;
    Ref<RectTransform> _tailTarget;
    Vector2 _tailAt{0.5f, 0.5f};
};
