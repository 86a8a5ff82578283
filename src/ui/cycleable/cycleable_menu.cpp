/*
 * Steps through a fixed number of options with a left and a right button, and separately keeps a
 * label's text and style in line with its parent's. Registration hooks up the buttons and records
 * where the content rests; `Configure` then sets the count and the callbacks. Each accepted change
 * goes through `OnIndexChangedInternal`, which refreshes buttons, text and picture and raises the
 * event. In a slide that call waits until the old value has moved out.
 */
#include "ui/cycleable/cycleable_menu.h"

#include "core/maths/math_helper.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"

CanvasGroup& CycleableMenu::GroupOf(ProjectButton& button) {
    CanvasGroup* group = button.Object().GetComponent<CanvasGroup>();
    return group ? *group : button.Object().AddComponent<CanvasGroup>();
}

void CycleableMenu::OnRegisterScreen() {
    // A second registration would subscribe the clicks again, and one press would then move two
    // options.
    if (_registered) return;
    _registered = true;
    if (_btnLeft) {
        _btnLeft->_OnClick.Subscribe(*this, [this] { SetIndex(_index - 1, true, 0); });
        _cgBtnLeft = &GroupOf(*_btnLeft);
    }
    if (_btnRight) {
        _btnRight->_OnClick.Subscribe(*this, [this] { SetIndex(_index + 1, true, 0); });
        _cgBtnRight = &GroupOf(*_btnRight);
    }
    if (_content) {
        // Read once, while the content is at rest, because the slides move it.
        _initContentLocalX = _content->Object().LocalPosition().x;
        _initContentScale = _content->Object().LocalScale();
    }
}

void CycleableMenu::Configure(int numOptions, std::function<void(int)> onIndexChanged,
                              std::function<std::string(int)> getValueText,
                              std::function<std::string(int)> getImageSprite, int index) {
    if (numOptions < 1) {
        Log::Error("{} ({}) must be >= 1", "numOptions", numOptions);
        return;
    }
    // Taken as given, without wrapping, so it has to lie between 0 and `numOptions` - 1.
    _index = index;
    if (_btnLeft) _btnLeft->Object().SetActive(numOptions > 1);
    if (_btnRight) _btnRight->Object().SetActive(numOptions > 1);
    _numOptions = numOptions;
    if (onIndexChanged) _OnIndexChanged.Subscribe(std::move(onIndexChanged));
    _getValueText = std::move(getValueText);
    _getImageSprite = std::move(getImageSprite);
    // The new listener hears the starting index at once, from within `Configure`.
    OnIndexChangedInternal();
}

void CycleableMenu::SetIndex(int index, bool doSlideAnim, float slideDirectionOverride) {
    const int old = _index;
    // The index changes here, even when the text and the event still wait for the slide.
    _index = _numOptions > 0 ? MathHelper::Wrap(index, 0, _numOptions) : 0;
    if (!doSlideAnim || !_content) {
        OnIndexChangedInternal();
        return;
    }
    SceneObject& area = _content->Object();
    if (Sequence* running = _slideSequence.Get()) running->Kill(false);
    // The horizontal place comes from the recorded value, since a slide cut short may have left
    // the content anywhere between.
    const Vector3 rest{_initContentLocalX, area.LocalPosition().y, area.LocalPosition().z};
    area.SetLocalPosition(rest);
    area.SetLocalScale(_initContentScale);
    // Stepping to a higher option moves the old value out to the left and brings the new one in from the right.
    const float direction = slideDirectionOverride != 0 ? slideDirectionOverride : (old < index ? -1.0f : 1.0f);
    // For content 300 wide, going from option 1 to 2 gives -350: the old value leaves to 350 left
    // of rest and the new one enters from 350 right of it. The direction compares the index as
    // passed in, so a step past the last option still slides forwards.
    const float offset = (_content->Size().x + 50) * direction;
    // The punch takes the change in scale, not the scale itself: an override of 1.2 becomes 0.2.
    // An override of 0 picks the default.
    const float amount = (_punchScaleOverride == 0 ? PUNCH_SCALE : _punchScaleOverride) - 1;
    Sequence& sequence = Tweens::MakeSequence();
    sequence.Append(Tweens::LocalMove(area, rest + Vector3(offset, 0, 0), 0.1).SetEase(Ease::Linear));
    // The menu may be gone by the time the callback runs, so it is held by a reference that can be
    // tested.
    Ref<CycleableMenu> self(this);
    sequence.AppendCallback([self, rest, offset] {
        if (CycleableMenu* menu = self.Get()) {
            menu->_content->Object().SetLocalPosition(rest - Vector3(offset, 0, 0));
            menu->OnIndexChangedInternal();
        }
    });
    sequence.Append(Tweens::LocalMove(area, rest, 0.12).SetEase(Ease::OutQuad));
    sequence.Append(Tweens::PunchScale(area, Vector3(amount), 0.3, 5, 1));
    sequence.SetUnscaled(true);
    _slideSequence = &sequence;
}

void CycleableMenu::OnIndexChangedInternal() {
    // `SetIndex` wraps, but the buttons stop at both ends; only a direct call can go round.
    const bool canLeft = _index != 0;
    const bool canRight = _index + 1 != _numOptions;
    if (_btnLeft) _btnLeft->_pInteractable(canLeft);
    if (_cgBtnLeft) _cgBtnLeft->SetAlpha(canLeft ? 1 : 0.5f);
    if (_btnRight) _btnRight->_pInteractable(canRight);
    if (_cgBtnRight) _cgBtnRight->SetAlpha(canRight ? 1 : 0.5f);
    if (_txtValue && _getValueText) _txtValue->SetText(_getValueText(_index));
    if (_image && _getImageSprite) {
        const std::string sprite = _getImageSprite(_index);
        _image->SetPicture(sprite);
        // An empty name hides the picture.
        _image->SetEnabled(!sprite.empty());
    }
    _OnIndexChanged.Raise(_index);
}

bool CopyParentText::FindTexts() {
    // Found labels are kept; a failed search is tried, and logged, again at the next copy.
    if (!_parentTextField) {
        SceneObject* parent = Object().Parent();
        _parentTextField = parent ? parent->GetComponent<Label>() : nullptr;
        if (!_parentTextField) {
            Log::Error("No text field found on parent object");
            return false;
        }
    }
    if (!_ourTextField) {
        _ourTextField = Object().GetComponent<Label>();
        if (!_ourTextField) {
            Log::Error("No text field found on this object");
            return false;
        }
    }
    return true;
}

void CopyParentText::Copy() {
    if (!FindTexts()) return;
    std::string text = _parentTextField->Text();
    // Turns a backslash followed by the letter n, as typed in a text, into a real line break. Two
    // characters become one, so the search goes on at the very next place.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    TextStyle style = _parentTextField->Style();
    // The whole style is copied over below, so our own colour has to be put into it first.
    if (!_copyColor) style.color = _ourTextField->Style().color;
    // This runs at every late update, so the text is set only when it differs.
    if (_ourTextField->Text() != text) _ourTextField->SetText(text);
    _ourTextField->SetStyle(style);
    if (_copyColor) _ourTextField->SetColor(_parentTextField->GetColor());
}

void CopyParentText::OnEnable() {
    Copy();
}

void CopyParentText::OnLateUpdate() {
    Copy();
}
