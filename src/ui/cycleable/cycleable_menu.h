#pragma once
// An option picker: a value area between a left and a right arrow. The arrows step through the options and stop at
// the ends; the value area shows the option's text and picture, and slides out and back in with a small punch each
// time the option changes. Set up by the screen that holds it:
//
//     _symbols->Configure(5, [this](int i) { OnSymbols(i); }, [](int i) { return std::to_string(3 + i); }, {}, 0);
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

#include "platform/animation/tween.h"
#include "platform/base/ref.h"

#include <functional>
#include <string>

class CanvasGroup;
class Label;
class Picture;
class ProjectButton;
class RectTransform;

class CycleableMenu : public Component, public IOnRegisterScreen {
public:
    static constexpr float PUNCH_SCALE = 1.35f;

    ProjectButton* _btnLeft = nullptr;
    ProjectButton* _btnRight = nullptr;
    Label* _txtValue = nullptr;
    Picture* _image = nullptr;
    RectTransform* _content = nullptr;
    float _punchScaleOverride = 0;
    Event<int> _OnIndexChanged;

    void OnRegisterScreen() override;
    void Configure(int numOptions, std::function<void(int)> onIndexChanged,
                   std::function<std::string(int)> getValueText, std::function<std::string(int)> getImageSprite,
                   int index);
    void SetIndex(int index, bool doSlideAnim, float slideDirectionOverride = 0);
    int _pIndex() const { return _index; }
    int _pNumOptions() const { return _numOptions; }

protected:
    void OnIndexChangedInternal();

    int _numOptions = 0;
    int _index = 0;
    std::function<std::string(int)> _getValueText;
    std::function<std::string(int)> _getImageSprite;

private:
    CanvasGroup& GroupOf(ProjectButton& button);

    Ref<Sequence> _slideSequence;
    float _initContentLocalX = 0;
    Vector3 _initContentScale{0};
    CanvasGroup* _cgBtnLeft = nullptr;
    CanvasGroup* _cgBtnRight = nullptr;
    bool _registered = false;
};

// A text that keeps its own text and style the same as the text on its parent object, every time the parent's is
// drawn; a backslash and an "n" in the parent's text become a line break in the copy.
class CopyParentText : public Component {
public:
    bool _copyColor = false;
    Label* _ourTextField = nullptr;
    Label* _parentTextField = nullptr;

    void Copy();

protected:
    void OnEnable() override;
    // Labels draw what they hold at the end of the frame, so the copy is made after every frame's updates.
    void OnLateUpdate() override;

private:
    bool FindTexts();
};
