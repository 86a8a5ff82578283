#pragma once
// The game's one message box: a heading, a body in the title face or the body face, and yes and no buttons, an OK
// button or a white button with a label of its own. Every part of the game shows its confirmations and notices
// through it; each Show reconfigures the one instance.
//
//     ScreenPopupDialogue::ShowYesNo(Text("Quit.App.Title"), Text("Quit.App.Body"), [] { QuitApp(); }, {});
//     ScreenPopupDialogue::ShowOK("", Text("NameTooShortMessage"), {});
//
// A button that closes the popup runs its action once the popup has gone; one that does not runs it at once and
// leaves the popup up, so that the action itself must move on. The dialogue stays usable while a lesson holds
// every other button.
//
// The body reads the markup of rich text (a size, a highlighted name), so text from outside the game that goes into
// it, such as another player's name, goes in as a `RichTextLiteral`.
#include "platform/base/enum.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string>

class Label;
class ProjectButton;

class ScreenPopupDialogue : public ScreenBaseProject<ScreenPopupDialogue> {
public:
    using Action = std::function<void()>;
    QUIBBO_NESTED_ENUM(eFont, int, LUCKIEST_GUY = 0, PASSION_ONE = 1)

    static void ShowYesNo(const std::string& heading, const std::string& body, Action yesAction, Action noAction,
                          bool closeOnYes = true, bool closeOnNo = true, eFont font = eFont::PASSION_ONE);
    static void ShowOK(const std::string& heading, const std::string& body, Action okAction, bool closeOnOk = true,
                       eFont font = eFont::PASSION_ONE);

    void ConfigureYesNo(const std::string& heading, const std::string& body, Action yesAction, Action noAction,
                        bool closeOnYes = true, bool closeOnNo = true, eFont font = eFont::PASSION_ONE);
    void ConfigureOK(const std::string& heading, const std::string& body, Action okAction, bool closeOnOk = true,
                     eFont font = eFont::PASSION_ONE);
    void Configure(const std::string& heading, const std::string& body, bool showYesNo, Action yesAction,
                   bool closeOnYes, Action noAction, bool closeOnNo, bool showOk, Action okAction, bool closeOnOk,
                   Action closeAction, bool showWhiteButton, const std::string& whiteButtonText,
                   Action whiteButtonAction, eFont font);

    void OnBtnYes();
    void OnBtnNo();
    void OnBtnOk();
    void OnBtnClose();
    void OnBtnWhite();

    bool _pIgnoreDisableAllButtons() const override { return true; }
    const std::string& _pHeading() const { return _heading; }
    const std::string& _pBody() const { return _body; }

    void BuildLayout();

private:
    // The panel's measures, in units: the body's width and its tallest, the band between the heading's ribbon and
    // the body, the body and the buttons, and the buttons and the panel's foot (as wide as the panel's edge without a
    // heading), and the buttons' height.
    static constexpr float kBodyWidth = 1000, kLongestBody = 1300, kBand = 150, kRibbonFoot = 100;
    static constexpr float kButtonsFoot = 150, kButtonsHeight = 200;

    // Hangs the shown body below the heading, or the panel's top without one, and makes the panel as tall as the
    // heading, the body and the buttons, with a band of one height between them.
    void FitPanel(Label* body);
    // Closes and then runs the action, or runs it at once and stays.
    void Answer(const Action& action, bool close);

    Ref<Label> _txtHeading, _txtBody_LuckiestGuy, _txtBody_PassionOne, _txtWhiteButtonLabel;
    Ref<SceneObject> _headingGroup, _yesNoGroup, _okGroup, _whiteButtonGroup;
    Action _yesAction, _noAction, _okAction, _closeAction, _whiteButtonAction;
    bool _closeOnYes = true, _closeOnNo = true, _closeOnOk = true;
    std::string _heading, _body;
};
