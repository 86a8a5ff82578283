/*
 * Runs the popup as a small state machine over two queues, texts and poses, that AddText fills in
 * step. Showing the screen puts up the first page and starts the way-in clip; a tap between pages
 * starts another clip, whose event calls SetNextText to take the next page off the queues.
 * OnUpdate watches for the end of a clip, to accept taps again or, after the last page, to end the
 * flow. Initialise empties the queues, so it comes before AddText, and both come before the popup
 * is shown.
 */
#include "tutorial/presentation/screen_popup_ftue.h"

#include "platform/animation/clip.h"
#include "platform/graphics/fonts.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "tutorial/presentation/ftue_text.h"

#include <algorithm>

namespace {

// Seconds until the tap indicator shows. The first, about 1.42, outlasts the way-in clip of 1.2;
// the next runs from the event 0.2 into a clip of 0.5, so the indicator comes at 0.75. Taps
// already count once the clip has ended.
constexpr float kFirstTapDelay = 17.0f / 12.0f;
constexpr float kNextTapDelay = 0.55f;

}  // namespace

void ScreenPopupFtue::OnCreate() {
    ScreenBaseProject<ScreenPopupFtue>::OnCreate();
}

void ScreenPopupFtue::Initialise(float fontSize, float yOffset, float xOffset) {
    if (_txtSpeech) _txtSpeech->SetFontSize(fontSize);
    if (_rectTrans) _rectTrans->SetAnchoredPosition({xOffset, yOffset});
    SetBubbleWidth(kBubbleWidth);
    SetCharacterX(kCharacterX);
    _strings.emplace();
    _poses.emplace();
    // ShowPage counts up as it shows a page, so the first page gets 0.
    _textNumber = -1;
}

void ScreenPopupFtue::SetBubbleWidth(float width) {
    if (_rectBubble) _rectBubble->SetSizeDelta({width, _rectBubble->SizeDelta().y});
    FitBubble();
    PlaceTail();
}

// The centre moves with the height so that the foot stays put: words 200 high give 200 + 60 + 90 =
// 350 and a centre at 80 + 175 = 255. An empty text gives 150, raised to 280. Run it again after a
// change of text, font size or width.
void ScreenPopupFtue::FitBubble() {
    if (!_rectBubble || !_txtSpeech || !UiSystem::Exists()) return;
    const float width = _rectBubble->SizeDelta().x;
    const float words =
        _txtSpeech->Text().empty()
            ? 0
            : UiSystem::Current().FontSet().Measure(_txtSpeech->Text(), _txtSpeech->Style(), width - 2 * kTextInsetX).y;
    const float height = std::max(kBubbleLeastHeight, words + kTextInsetTop + kTextInsetFoot);
    _rectBubble->SetSizeDelta({width, height});
    _rectBubble->SetAnchoredPosition({_rectBubble->AnchoredPosition().x, kBubbleFoot + height / 2});
}

void ScreenPopupFtue::SetCharacterX(float x) {
    if (_rectCharacter) _rectCharacter->SetAnchoredPosition({x, _rectCharacter->AnchoredPosition().y});
    PlaceTail();
}

// The tail is a child of the bubble, so its x counts from the bubble's centre. At the usual width
// the reach is 1180 / 2 - 130 = 460, and the character at -300 - 60 = -360 is within it; a bubble
// 800 wide stops the tail at -270. The reach is never negative, which keeps the clamp's bounds in
// order.
void ScreenPopupFtue::PlaceTail() {
    if (!_rectTail || !_rectBubble || !_rectCharacter) return;
    constexpr float kFromCorner = 130;
    const float reach = std::max(0.0f, _rectBubble->SizeDelta().x / 2 - kFromCorner);
    const float across = _rectCharacter->AnchoredPosition().x - _rectBubble->AnchoredPosition().x;
    _rectTail->SetAnchoredPosition({std::clamp(across, -reach, reach), _rectTail->AnchoredPosition().y});
}

void ScreenPopupFtue::AddText(const std::string& text, eFtueCharacter pose) {
    if (!_strings) _strings.emplace();
    if (!_poses) _poses.emplace();
    // Placeholders are filled here, so a page shows the values from when it was added.
    _strings->push_back(FtueText::Fill(text));
    _poses->push_back(pose);
}

int ScreenPopupFtue::_pTextNumber() {
    ScreenPopupFtue* popup = _pInstance();
    return popup ? popup->_textNumber : 0;
}

bool ScreenPopupFtue::_pExiting() {
    ScreenPopupFtue* popup = _pInstance();
    return popup && popup->_state == eState::EXIT;
}

bool ScreenPopupFtue::IsExitingOrExited() {
    ScreenPopupFtue* popup = _pInstance();
    return !popup || popup->_state == eState::EXIT || !popup->_pIsShowing();
}

RectTransform* ScreenPopupFtue::_pCharacterTransform() const {
    return _imgCharacter ? _imgCharacter->Object().GetComponent<RectTransform>() : nullptr;
}

bool ScreenPopupFtue::_pTapIndicatorShowing() const {
    return _sceneObjectTap && _sceneObjectTap->IsActiveSelf();
}

void ScreenPopupFtue::OnShowScreen() {
    ScreenBaseProject<ScreenPopupFtue>::OnShowScreen();
    if (_anim) {
        _anim->Stop(true);
        _anim->Play(kClipIn);
    }
    _state = eState::IN;
    _flowEnded = false;
    SetFirstText();
    SoundFacade::PlayOneShot("GUI_FTUE_CHARACTER_APPEAR");
    SoundFacade::PlayOneShot("GUI_FTUE_CHARACTER_LAND", 0.55f);
    SoundFacade::PlayOneShot("GUI_FTUE_SPEECH_BUBBLE", 1);
}

void ScreenPopupFtue::OnExitScreen() {
    ScreenBaseProject<ScreenPopupFtue>::OnExitScreen();
}

void ScreenPopupFtue::OnScreenShowComplete() {
    ScreenBaseProject<ScreenPopupFtue>::OnScreenShowComplete();
}

void ScreenPopupFtue::SetFirstText() {
    ShowPage(kFirstTapDelay);
}

void ScreenPopupFtue::SetNextText() {
    ShowPage(kNextTapDelay);
}

// Both queues lose their front together, which keeps each text with its pose. With nothing queued,
// the page, its number and the timer stay as they are.
void ScreenPopupFtue::ShowPage(float tapDelay) {
    if (!_strings || !_poses || _strings->empty() || _poses->empty()) return;
    _timerTap = tapDelay;
    ++_textNumber;
    _shownText = std::move(_strings->front());
    _strings->pop_front();
    if (_txtSpeech) _txtSpeech->SetText(_shownText);
    FitBubble();
    int pose = EnumInt(_poses->front());
    _poses->pop_front();
    // A pose with no picture keeps the one showing.
    if (_imgCharacter && pose >= 0 && pose < static_cast<int>(_sprPoses.size()) && !_sprPoses[pose].empty())
        _imgCharacter->SetPicture(_sprPoses[pose]);
}

void ScreenPopupFtue::OnUpdate() {
    ScreenBaseProject<ScreenPopupFtue>::OnUpdate();
    _timerTap -= Time::Delta();
    if (_sceneObjectTap) {
        bool show = _timerTap <= 0;
        if (_sceneObjectTap->IsActiveSelf() != show) _sceneObjectTap->SetActive(show);
    }
    if (!_anim) return;
    if (_state == eState::EXIT && !_anim->IsPlaying()) {
        // The state stays EXIT after the clip, so the flag lets EndFlow run only once per showing.
        if (!_flowEnded) {
            _flowEnded = true;
            EndFlow();
        }
    } else if (_state == eState::IN && !_anim->IsPlaying())
        _state = eState::WAIT;
}

// Leaving WAIT at once makes further taps do nothing while the clip plays.
void ScreenPopupFtue::OnBtnTap() {
    if (_state != eState::WAIT || !_strings) return;
    if (_strings->empty()) {
        if (_anim) {
            _anim->Stop(true);
            _anim->Play(kClipOut);
        }
        _state = eState::EXIT;
    } else {
        if (_anim) {
            _anim->Stop(true);
            _anim->Play(kClipNextText);
        }
        _state = eState::IN;
        SoundFacade::PlayOneShot("GUI_FTUE_SPEECH_BUBBLE", 0.5f);
    }
    SoundFacade::PlayOneShot("GUI_CLICK");
}

void ScreenPopupFtue::OnDeviceBackButtonPressed(bool& isHandled) {
    if (isHandled) return;
    // A back press is used up even when the tap does nothing because a clip is playing.
    isHandled = true;
    OnBtnTap();
}
