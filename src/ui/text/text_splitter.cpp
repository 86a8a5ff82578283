/*
 * Shows a label's visible glyphs as child objects and keeps them in step with its layout. A new
 * layout reaches `OnPreRenderText`, which blanks the label and leaves the rebuild to the end of
 * the frame; enabling the splitter or changing its world scale rebuilds at once. Either way
 * `CreateCharacters` first returns the characters in use to the pool, then takes out one for each
 * visible record. Between calls an object sits in just one of the two lists, in use or pooled.
 */
#include "ui/text/text_splitter.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "ui/text/canvas_mesh.h"

void TextSplitterCharacter::SetCharacter(Label& text, int charIdx, Vector2 pivot) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) rect = &Object().AddComponent<RectTransform>();
    _index = charIdx;
    // The mesh child is made once and stays with the object through the pool, so a reused
    // character only refills it.
    if (!_characterMesh) {
        SceneObject& child = Object().AddChild("CharacterMesh");
        auto& meshRect = child.AddComponent<RectTransform>();
        meshRect.SetAnchors({0, 0}, {1, 1});
        meshRect.SetSizeDelta({0, 0});
        meshRect.SetAnchoredPosition({0, 0});
        _characterMesh = &child.AddComponent<CharacterMesh>();
    }
    const TextInfo& textInfo = text._pTextInfo();
    if (charIdx < 0 || charIdx >= textInfo.characterCount) return;
    const CharacterInfo& record = textInfo.characterInfo[static_cast<size_t>(charIdx)];
    Object().SetName(record.character);
    const Vector2 origin = record.BottomLeft();
    const Vector2 size = record.TopRight() - origin;
    // Pinned to the label's bottom-left corner, where the layout's box begins.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    // The anchored position is where the pivot lies: a box from (100, 20) of size (40, 60) with
    // pivot (0.5, 0.5) goes to (120, 50).
    rect->SetAnchoredPosition(origin + size * pivot);
    _characterMesh->Rect().SetPivot(pivot);
    _characterMesh->SetCharacter(text, charIdx);
}

const std::string& TextSplitterCharacter::_pCharacter() const {
    static const std::string none;
    return _characterMesh ? _characterMesh->_pCharacterInfo().character : none;
}

void TextSplitter::OnCreate() {
    _text = GetComponent<Label>();
    if (!_text) {
        Log::Error("No text component found ({})", Object().Path());
        SetEnabled(false);
        return;
    }
    // Subscribed before the rebuild is asked for, so that the layout it brings is not missed.
    _text->_OnTextRegenerated.Subscribe(this, &TextSplitter::OnPreRenderText);
    _text->ForceRebuild();
    _prevScale = Object().LossyScale();
}

void TextSplitter::OnEnable() {
    CreateCharacters();
}

void TextSplitter::OnDisable() {
    // The label draws its own glyphs again from its next layout.
    if (_text) _text->ForceRebuild();
}

void TextSplitter::OnUpdate() {
    const Vector3 scale = Object().LossyScale();
    const Vector3 change = scale - _prevScale;
    // A squared length, so the threshold is a change of 0.00001. Smaller changes leave
    // `_prevScale` alone and add up until they pass it.
    if (glm::dot(change, change) >= 1e-10f) {
        CreateCharacters();
        _prevScale = scale;
    }
}

void TextSplitter::OnPreRenderText(const TextInfo& /*textInfo*/) {
    // A disabled splitter must not blank the label: the rebuild asked for in `OnDisable` brings
    // the label's own glyphs back.
    if (!IsActiveAndEnabled()) return;
    _text->ClearMesh();
    StartRoutine(CreateCharactersAtEndOfFrame());
}

Routine TextSplitter::CreateCharactersAtEndOfFrame() {
    co_await EndOfFrame();
    CreateCharacters();
}

void TextSplitter::CreateCharacters() {
    ReturnAllCharacters();
    if (!_text) _text = GetComponent<Label>();
    if (!_text) return;
    // A copy: a listener of the characters may change the text, which lays it out anew.
    const std::vector<CharacterInfo> records = _text->_pTextInfo().characterInfo;
    const bool reversed = _text->_pGeometrySortingOrder() == VertexSortingOrder::Reverse;
    for (const CharacterInfo& record : records) {
        // Records without ink get no object, so a position in the list is not a character index:
        // in "A B" the B is entry 1 with index 2.
        if (!record.isVisible) continue;
        TextSplitterCharacter& character = AllocateCharacter();
        character.SetCharacter(*_text, record.index, _characterPivot);
        // Drawn in the label's order: a reversed label draws its later characters first.
        if (reversed)
            character.Object().SetAsFirstSibling();
        else
            character.Object().SetAsLastSibling();
        // Raised once the character is placed, filled and ordered; outside listeners hear of it
        // before the subclass hook.
        _OnCharacterCreated.Raise(character);
        OnCharacterCreated(character);
    }
}

void TextSplitter::ReturnAllCharacters() {
    while (!_charactersInUse.empty()) FreeCharacter(*_charactersInUse.back());
}

TextSplitterCharacter& TextSplitter::AllocateCharacter() {
    if (_characterPool.empty()) _characterPool.push_back(&InstantiateCharacter());
    TextSplitterCharacter* character = _characterPool.back();
    _characterPool.pop_back();
    character->Object().SetActive(true);
    _charactersInUse.push_back(character);
    return *character;
}

TextSplitterCharacter& TextSplitter::InstantiateCharacter() {
    SceneObject& object = Object().AddChild("");
    object.SetLayer(Object().Layer());
    object.AddComponent<RectTransform>();
    return object.AddComponent<TextSplitterCharacter>();
}

// Scale and rotation go back to neutral here because `SetCharacter` sets neither. Listeners are
// told last, when the object is already inactive and in the pool.
void TextSplitter::FreeCharacter(TextSplitterCharacter& character) {
    SceneObject& object = character.Object();
    object.SetActive(false);
    object.SetLocalScale(1);
    object.SetLocalRotation(Quaternion{1, 0, 0, 0});
    std::erase(_charactersInUse, &character);
    _characterPool.push_back(&character);
    _OnCharacterDestroyed.Raise(character);
    OnCharacterDestroyed(character);
}
