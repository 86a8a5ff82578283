#pragma once
// A part of the chapter select that comes and goes by animation: the Go button, or the note of what a locked
// chapter waits for. Hidden, it shrinks away but its object stays active; its button, when it has one, is only
// usable while it shows.
//
//     auto& go = ChapterSelectScreenElement::Add(buttonObject);
//     go.SetShowing(!locked, true);
#include "platform/scene/component.h"

#include <optional>
#include <string>

class Button;
class ClipPlayer;

class ChapterSelectScreenElement : public Component {
public:
    // Gives the object an element with its own pop-in and shrink-away clips.
    static ChapterSelectScreenElement& Add(SceneObject& object);

    void SetShowing(bool showing, bool doAnimate);
    std::optional<bool> _pShowing() const { return _showing; }

    ClipPlayer* _animation = nullptr;
    std::string _animClipShow;
    std::string _animClipHide;

private:
    std::optional<bool> _showing;
    Button* _button = nullptr;
};
