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
    if (!_characterMesh) {
        SceneObject& child = Object().AddChild("CharacterMesh");
        auto& meshRect = child.AddComponent<RectTransform>();
        meshRect.SetAnchors({0, 0}, {1, 1});
        meshRect.SetSizeDelta({0, 0});
        meshRect.SetAnchoredPosition({0, 0});
        _characterMesh = &child.AddComponent<CharacterMesh>();
    }
    const std::vector<CharacterInfo> characters = CharacterInfo::Of(text.Layout());
    if (charIdx < 0 || charIdx >= static_cast<int>(characters.size())) return;
    const CharacterInfo& record = characters[static_cast<size_t>(charIdx)];
    Object().SetName(record.character);
    const Vector2 origin = record.BottomLeft();
    const Vector2 size = record.TopRight() - origin;
    // Pinned to the label's bottom-left corner, where the layout's box begins.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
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
    _prevScale = Object().LossyScale();
}

void TextSplitter::OnEnable() {
    if (!_text) return;
    // The label's own glyphs are drawn by the characters instead.
    _text->SetGlyphEffect([](TextLayout& layout) { layout.glyphs.clear(); });
    CreateCharacters();
    StartRoutine(WatchLayout());
}

void TextSplitter::OnDisable() {
    if (_text) _text->SetGlyphEffect({});
}

void TextSplitter::OnUpdate() {
    const Vector3 scale = Object().LossyScale();
    const Vector3 change = scale - _prevScale;
    if (glm::dot(change, change) >= 1e-10f) {
        CreateCharacters();
        _prevScale = scale;
    }
}

Routine TextSplitter::WatchLayout() {
    while (true) {
        co_await EndOfFrame();
        // Asking for the layout makes it when the text or its box has changed.
        if (_text && (_text->Layout(), _text->LayoutCount() != _builtLayout)) CreateCharacters();
    }
}

void TextSplitter::CreateCharacters() {
    ReturnAllCharacters();
    if (!_text) _text = GetComponent<Label>();
    if (!_text) return;
    const TextLayout& layout = _text->Layout();
    _builtLayout = _text->LayoutCount();
    const std::vector<CharacterInfo> characters = CharacterInfo::Of(layout);
    for (const CharacterInfo& record : characters) {
        if (!record.isVisible) continue;
        TextSplitterCharacter& character = AllocateCharacter();
        character.SetCharacter(*_text, record.index, _characterPivot);
        character.Object().SetAsLastSibling();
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
