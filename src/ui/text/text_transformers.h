#pragma once
// Shapes of a split label (see `TextSplitter`). A `TextTransformer` reshapes every character each frame;
// `TextTransformer_Arc` bends the line round a circle whose centre lies `_radius` below the object's origin (a
// negative radius puts it above, so the ends rise). `TurnTextOnOff` switches a label off for one frame every
// interval, a flicker.
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class Label;
class TextSplitter;
class TextSplitterCharacter;

class TextTransformer : public Component {
public:
    TextSplitter* _pTextSplitter() const { return _textSplitter; }
    virtual void TransformCharacter(TextSplitterCharacter& character) = 0;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    TextSplitter* _textSplitter = nullptr;
};

class TextTransformer_Arc : public TextTransformer {
public:
    float _pRadius() const { return _radius; }
    void _pRadius(float radius) { _radius = radius; }
    void TransformCharacter(TextSplitterCharacter& character) override;

private:
    float _radius = 500;
};

class TurnTextOnOff : public Component {
public:
    float _interval = 1;

protected:
    void OnStart() override;

private:
    Routine Flicker();
    Label* _text = nullptr;
};
