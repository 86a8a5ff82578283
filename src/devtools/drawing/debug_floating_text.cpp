/*
 * Puts short texts into the world for one frame by borrowing pooled instances. Draw takes an
 * instance from the pool, places and fills it, and records it in a list local to this file.
 * TakeDrawn empties that list for whoever paints the texts, while the late update keeps each text
 * that has a camera turned like it.
 */
#include "devtools/drawing/debug_floating_text.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"

namespace {

std::vector<Ref<DebugFloatingText>>& Drawn() {
    static std::vector<Ref<DebugFloatingText>> drawn;
    return drawn;
}

}  // namespace

std::vector<Ref<DebugFloatingText>> DebugFloatingText::TakeDrawn() {
    // Handing over the list and leaving an empty one is a single step, so a text is given out
    // once.
    return std::exchange(Drawn(), {});
}

void DebugFloatingText::RegisterTemplate() {
    Templates::Register("DebugFloatingText", [](SceneObject& root) { root.AddComponent<DebugFloatingText>(); });
}

void DebugFloatingText::Draw(const Vector3& position, const Vector3& camSpaceOffset, const std::string& text,
                             const Color& colour, SceneObject* cameraTrans) {
    if (!Templates::Exists("DebugFloatingText")) return;
    DebugFloatingText* floating = DebugFloatingTextPool::_pInstance()->InstantiateTyped();
    if (!floating) return;
    // With an unturned camera of scale 2, an offset of {0, 10, 0} puts the text 20 units above the
    // position; without a camera the offset is ignored.
    Vector3 at = position;
    // The offset turns and scales with the camera, as a direction, without its position.
    if (cameraTrans) at += cameraTrans->Rotation() * (camSpaceOffset * cameraTrans->LossyScale());
    floating->Object().SetPosition(at);
    floating->SetText(text);
    floating->SetColour(colour);
    floating->SetCamera(cameraTrans);
    Drawn().emplace_back(floating);
}

void DebugFloatingText::SetText(const std::string& newText) {
    _text = newText;
    if (Label* label = _uiText.Get()) label->SetText(newText);
}

void DebugFloatingText::SetColour(const Color& newColour) {
    _colour = newColour;
    if (Label* label = _uiText.Get()) label->SetColor(newColour);
}

void DebugFloatingText::SetCamera(SceneObject* newCameraTrans) {
    // The same camera again needs no work, since the late update repeats the turn anyway.
    if (newCameraTrans == _cameraTrans.Get()) return;
    _cameraTrans.Reset(newCameraTrans);
    FaceCamera();
}

void DebugFloatingText::FaceCamera() {
    // Looking along the camera's forward with its up is taking the camera's own rotation.
    if (SceneObject* camera = _cameraTrans.Get()) Object().SetRotation(camera->Rotation());
}
