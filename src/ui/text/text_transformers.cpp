#include "ui/text/text_transformers.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/text/canvas_mesh.h"
#include "ui/text/text_animators.h"
#include "ui/text/text_splitter.h"

#include <cmath>

void TextTransformer::OnCreate() {
    _textSplitter = GetComponent<TextSplitter>();
}

void TextTransformer::OnLateUpdate() {
    if (!_textSplitter) return;
    for (TextSplitterCharacter* character : _textSplitter->_pCharacters()) TransformCharacter(*character);
}

void TextTransformer_Arc::TransformCharacter(TextSplitterCharacter& character) {
    CharacterMesh* mesh = character._pCharacterMesh();
    if (!mesh) return;
    const Vector3 at = character.Object().LocalPosition();
    const float reach = _radius + at.y;
    const float angle = reach != 0 ? at.x / reach : 0;
    // The point on the circle, in this object's space, then in the character's.
    const Vector3 onCircle{std::sin(angle) * reach, -_radius + std::cos(angle) * reach, 0};
    const Vector3 world = Vector3(Object().LocalToWorld() * Vector4(onCircle, 1));
    const Vector3 local = Vector3(character.Object().WorldToLocal() * Vector4(world, 1));
    // A character scaled to nothing (a clip's first frame) has no space of its own to place the mesh in.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    SetCharacterLocalPosition(mesh->Object(), Vector2(local));
    mesh->Object().SetLocalRotation(glm::angleAxis(-angle, Vector3(0, 0, 1)));
}

void TurnTextOnOff::OnStart() {
    _text = GetComponent<Label>();
    StartRoutine(Flicker());
}

Routine TurnTextOnOff::Flicker() {
    while (true) {
        co_await Seconds(_interval);
        if (_text) _text->SetEnabled(false);
        co_await NextFrame();
        if (_text) _text->SetEnabled(true);
    }
}
