#pragma once
// Splits a label into its characters: the label itself then draws nothing, and every character with ink shows as a
// child object of its own (a `TextSplitterCharacter` with a `CharacterMesh` below it), which animators and
// transformers move, turn, scale and colour one by one. The characters are built again whenever the splitter is
// enabled, its world scale changes or the label is laid out anew (at the end of that frame, from the layout the
// canvas finished before drawing it); character objects are pooled and reused, never destroyed.
//
//     auto& wave = title.AddComponent<TextAnimator_Animation>();   // on the label's object
//     wave._animClip = pop;
//     wave._stagger = 0.05f;
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <string>
#include <vector>

class CharacterMesh;
class Label;
struct TextInfo;

class TextSplitterCharacter : public Component {
public:
    // Places the object on character `charIdx` of the label and fills its mesh.
    void SetCharacter(Label& text, int charIdx, Vector2 pivot);

    const std::string& _pCharacter() const;
    CharacterMesh* _pCharacterMesh() const { return _characterMesh; }
    int _pIndex() const { return _index; }

private:
    CharacterMesh* _characterMesh = nullptr;
    int _index = 0;
};

class TextSplitter : public Component {
public:
    Vector2 _characterPivot{0.5f, 0.5f};

    void CreateCharacters();
    const std::vector<TextSplitterCharacter*>& _pCharacters() const { return _charactersInUse; }
    Label* _pText() const { return _text; }
    // Objects made so far, in use or pooled.
    int _pCharacterObjectCount() const { return static_cast<int>(_charactersInUse.size() + _characterPool.size()); }

    Event<TextSplitterCharacter&> _OnCharacterCreated;
    Event<TextSplitterCharacter&> _OnCharacterDestroyed;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    virtual void OnCharacterCreated(TextSplitterCharacter& /*character*/) {}
    virtual void OnCharacterDestroyed(TextSplitterCharacter& /*character*/) {}

private:
    // The label has just been laid out: it draws nothing, and its characters follow at the end of the frame.
    void OnPreRenderText(const TextInfo& textInfo);
    Routine CreateCharactersAtEndOfFrame();
    void ReturnAllCharacters();
    TextSplitterCharacter& AllocateCharacter();
    TextSplitterCharacter& InstantiateCharacter();
    void FreeCharacter(TextSplitterCharacter& character);

    Label* _text = nullptr;
    std::vector<TextSplitterCharacter*> _charactersInUse;
    std::vector<TextSplitterCharacter*> _characterPool;
    Vector3 _prevScale{1, 1, 1};
};

// The base of the animators: a splitter that moves its characters.
class TextAnimator : public TextSplitter {};
