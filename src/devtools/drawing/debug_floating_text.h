#pragma once
// A short coloured text at a point of the game's world for the one frame in which it is drawn; callers draw it
// again every frame for as long as it should stay. With a camera it is turned to face it.
//
//     DebugFloatingText::Draw(card.Position(), {0, 120, 0}, "x3", Color{1, 1, 0, 1}, nullptr);
//
// The texts come from a pool made on first use (the template "DebugFloatingText"), which takes them all back at
// the end of every frame; the developer tools draw the ones in use over the game.
#include "devtools/drawing/debug_render_template_pool.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Label;
class SceneObject;

class DebugFloatingText : public Component {
public:
    // Set by the template; optional.
    Ref<Label> _uiText;
    Ref<SceneObject> _cameraTrans;

    static void Draw(const Vector3& position, const Vector3& camSpaceOffset, const std::string& text,
                     const Color& colour, SceneObject* cameraTrans);
    void SetText(const std::string& newText);
    void SetColour(const Color& newColour);
    void SetCamera(SceneObject* newCameraTrans);

    const std::string& _pText() const { return _text; }
    const Color& _pColour() const { return _colour; }
    // Registers the template "DebugFloatingText".
    static void RegisterTemplate();
    // The texts drawn since the last call, which forgets them; the pool takes them back at the frame's end.
    static std::vector<Ref<DebugFloatingText>> TakeDrawn();

protected:
    void OnLateUpdate() override { FaceCamera(); }

private:
    void FaceCamera();
    std::string _text;
    Color _colour{1, 1, 1, 1};
};

class DebugFloatingTextPool : public DebugRenderTemplatePool<DebugFloatingTextPool, DebugFloatingText> {
protected:
    std::string _pTemplate() const override { return "DebugFloatingText"; }
};
