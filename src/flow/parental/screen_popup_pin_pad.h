#pragma once
// The parental gate before a link out of the game, a share or the loosening of a parental setting: the sum of two
// random numbers from 5 to 20, typed on a number pad. Only the right answer closes it and runs the guarded action;
// a wrong one shakes the answer red, worries Quibby and lets the next digit start again, as often as needed.
//
//     ScreenPopupPinPad::_pInstance()->ConfigureOpenURL([url] { OpenUrl(url); });
//     ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupPinPad::_pInstance());
//
// Each configure call draws a new sum; showing the gate again without one asks the same sum.
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string>

class Label;
class Picture;
class ProjectButton;
class SceneObject;

class ScreenPopupPinPad : public ScreenBaseProject<ScreenPopupPinPad> {
public:
    using Action = std::function<void()>;
    static constexpr const char* _dashes = "--";

    void ConfigureOpenURL(Action onSuccess);
    void ConfigureShare(Action onSuccess);
    void ConfigureSettingsChange(Action onSuccess);

    void OnBtnPinPad(int digit);
    void OnBtnTick();
    void OnBtnCross();
    void OnBtnClose();

    const std::string& _pAnswer() const { return _answer; }
    const std::string& _pCorrectAnswer() const { return _correctAnswer; }
    const std::string& _pQuestion() const;
    bool _pIgnoreDisableAllButtons() const override { return true; }

    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    void Configure(Action onSuccess, const std::string& headingKey);
    void InitialiseQuestion();
    void StartAnswer();
    void SetQuibby(bool happy);
    // The panel ends as far below the pad whether the gate says why it asks or not.
    void FitPanel();
    // The title and the gap above the lines; the pad's lowest keys stand 5 units above the lines' foot, and the
    // panel ends 150 below them, as other popups end below their last piece.
    static constexpr float kAboveLines = 150 + 20, kBelowLines = 150 - 5;

    Ref<Label> _txtHeading, _txtQuestion, _txtAnswer;
    Ref<Picture> _imgQuibby;
    std::string _sprQuibbyHappy = "art/quibby/happy";
    std::string _sprQuibbyWorried = "art/quibby/sad";
    Ref<ProjectButton> _btnTick;
    SceneObject* _lines = nullptr;
    Action successAction;
    std::string _correctAnswer;
    std::string _answer = _dashes;
    bool _reset = false;
};
