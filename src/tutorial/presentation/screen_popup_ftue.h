#pragma once
// The tutorial's character popup: the mascot (or Tamsi) speaks a queue of pages, each in its own pose, and the
// player taps anywhere to go on. A lesson fills it and opens it above everything as a popup overlay:
//
//     ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
//     popup->Initialise(60, {0, -300});
//     popup->AddText("Ftue.HomeScreen.01", eFtueCharacter::QUIBBY_JOY);
//     popup->AddText("Ftue.HomeScreen.02", eFtueCharacter::QUIBBY_STANDARD);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
//     co_await Until([] { return ScreenPopupFtue::_pTextNumber() == 1; });    // the second page shows
//     co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
//
// The tap area, the button "FTUE_CLOSE", covers the whole window, so lessons that hold every other button keep
// that one. A tap counts only while the popup waits (`WAIT`): it turns to the next page, or on the last page plays
// the popup out. The back button acts as a tap when the running lesson lets it through. Texts are filled as
// `FtueText` describes.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "ui/screens/screen_base_project.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class ClipPlayer;
class Label;
class Picture;
class ProjectButton;
class RectTransform;
class SceneObject;

QUIBBO_ENUM(eFtueCharacter, int, QUIBBY_STANDARD = 0, QUIBBY_JOY = 1, QUIBBY_OOPS = 2, QUIBBY_CONCERNED = 3,
            TAMSI_STANDARD = 4)

class ScreenPopupFtue : public ScreenBaseProject<ScreenPopupFtue> {
public:
    QUIBBO_NESTED_ENUM(eState, int, IN = 0, WAIT = 1, EXIT = 2)

    static constexpr const char* kClipIn = "ScreenPopupFtue_In";
    static constexpr const char* kClipNextText = "ScreenPopupFtue_NextText";
    static constexpr const char* kClipOut = "ScreenPopupFtue_Out";
    // The bubble's width and where its centre stands across the panel, whose centre the offset places.
    static constexpr float kBubbleWidth = 1180, kBubbleX = 60;
    // The bubble's foot stands this far up the panel, just over the character's head, and the bubble grows up from
    // it as tall as its page's words need, never shorter than the least height. Its words stand this far inside
    // it, above the tap indicator at its foot.
    static constexpr float kBubbleFoot = 80, kBubbleLeastHeight = 280;
    static constexpr float kTextInsetX = 70, kTextInsetTop = 60, kTextInsetFoot = 90;
    // Where the character's centre stands across and up the panel, and half its width and height.
    static constexpr float kCharacterX = -300, kCharacterHalfWidth = 380;
    static constexpr float kCharacterY = -330, kCharacterHalfHeight = 380;

    void BuildLayout();

    // Also gives the bubble its usual width back.
    void Initialise(float fontSize, Vector2 offset) { Initialise(fontSize, offset.y, offset.x); }
    void Initialise(float fontSize, float yOffset, float xOffset);
    // A narrower bubble for where the usual one has no room; its words take more lines.
    void SetBubbleWidth(float width);
    // The character further across the panel, for where its usual place is taken; reset by Initialise.
    void SetCharacterX(float x);
    void AddText(const std::string& text, eFtueCharacter pose);

    // The page showing, from 0; 0 without a popup.
    static int _pTextNumber();
    static bool _pExiting();
    static bool IsExitingOrExited();

    RectTransform* _pCharacterTransform() const;
    eState _pState() const { return _state; }
    const std::string& _pShownText() const { return _shownText; }
    bool _pTapIndicatorShowing() const;

    void SetFirstText();
    void SetNextText();
    void OnBtnTap();

    void OnDeviceBackButtonPressed(bool& isHandled) override;

protected:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnScreenShowComplete() override;
    void OnUpdate() override;

private:
    void ShowPage(float tapDelay);
    // Makes the bubble as tall as the page's words need at its width and size.
    void FitBubble();
    // Stands the bubble's tail over the character's head, as near it as the bubble's rounded corners let it.
    void PlaceTail();

    // --- Set by the layout ---
    Ref<ClipPlayer> _anim;
    Ref<RectTransform> _rectTrans;
    Ref<RectTransform> _rectBubble;
    Ref<RectTransform> _rectCharacter;
    Ref<RectTransform> _rectTail;
    Ref<Label> _txtSpeech;
    Ref<Picture> _imgCharacter;
    std::vector<std::string> _sprPoses;
    Ref<SceneObject> _sceneObjectTap;
    Ref<ProjectButton> _btnTap;

    eState _state = eState::WAIT;
    std::optional<std::deque<std::string>> _strings;
    std::optional<std::deque<eFtueCharacter>> _poses;
    int _textNumber = -1;
    float _timerTap = 0;
    std::string _shownText;
    bool _flowEnded = false;
};
