/*
 * Drives the first-time setup as one routine, Entry, started on each show, which parks the panels
 * off screen and brings them in as its waits are met. The button handlers run beside it and share
 * a few flags: _playButtonPressed stops a second press and a late pulse, and _leaving lets the
 * logo slide away without OnUpdate pulling it back. Pressing play writes the profile first, then
 * raises the transition cover and reports the setup. AnimateOut is the other end, sending the
 * panels off and closing the flow.
 */
#include "flow/player_setup/screen_player_setup.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "platform/base/random.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/ui_system.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/widgets/name_entry_validator.h"

#include <algorithm>

namespace {

// Where the panels wait off screen, from their resting places: right of the widest window, below the tallest.
constexpr float kOffRight = 2000;
constexpr float kOffBottom = -2400;

// Each slide takes 0.3 seconds after its delay and runs on unscaled time, so a changed game time
// scale does not slow or stop it. A missing panel is skipped.
void Slide(RectTransform* rect, Vector2 to, double delay, Ease ease) {
    if (!rect) return;
    Tweens::AnchorPosition(*rect, to, 0.3).SetDelay(delay).SetEase(ease).SetUnscaled(true);
}

}  // namespace

void ScreenPlayerSetup::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenPlayerSetup>::OnNewScreensRegistered();
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
    // The avatars every player owns from the start, in an order shuffled once a run.
    _avatars.clear();
    _avatarIds.clear();
    std::vector<const Avatar*> owned;
    if (const CollectionDatas* collections = GameData::_pCollections())
        owned = collections->_pAvatars()->_pItemsOwnedByDefault();
    // Shuffles from the back: with four avatars i runs 4, 3, 2, and slots 3, 2 and 1 are each
    // swapped with a random slot at or below them. Range's upper bound has to be exclusive here,
    // or the pick could fall outside the list.
    for (size_t i = owned.size(); i > 1; --i)
        std::swap(owned[i - 1], owned[static_cast<size_t>(Random::Range(0, static_cast<int>(i)))]);
    // Pictures and ids are split only after the shuffle, so one index names the same avatar in
    // both lists.
    for (const Avatar* avatar : owned) {
        _avatars.push_back(avatar->_pSpriteAssetRef());
        _avatarIds.push_back(avatar->_pId());
    }
    // Without any default avatars a single stand-by picture is used. Both lists still get one
    // entry each, so index 0 stays valid.
    if (_avatars.empty()) {
        _avatars = {"art/quibby/idle"};
        _avatarIds = {""};
    }
    // With one face to pick, the arrows would only turn it round to itself.
    for (ProjectButton* arrow : {_btnAvatarPrevious, _btnAvatarNext})
        if (arrow) arrow->Object().SetActive(_avatars.size() > 1);
    if (_transAge) _transAge->Object().SetActive(false);
}

void ScreenPlayerSetup::OnShowScreen() {
    ScreenBaseProject<ScreenPlayerSetup>::OnShowScreen();
    // Starts a fresh list for each showing. The validator reports names here, and OnBtnPlay passes
    // the list on to analytics.
    _filteredNames.clear();
    if (_nameValidator)
        _nameValidator->_pFilteredNameAction([this](const std::string& name) {
            // A name reported again is left out, so the list holds each one once, in the order
            // first seen.
            if (std::find(_filteredNames.begin(), _filteredNames.end(), name) == _filteredNames.end())
                _filteredNames.push_back(name);
        });
    _playButtonPressed = false;
    // Must be reset for a second showing: after AnimateOut the logo is off screen, and OnUpdate
    // puts it back at its rest only while this is false.
    _leaving = false;
    if (_txtName) _txtName->SetText("");
    // -1 stands for no age range chosen.
    OnBtnAgeRange(-1);
    // Goes back to the first avatar without the punch or the sound, which belong to a player's own
    // press.
    ShowAvatar(0, false);
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    StartRoutine(Entry());
}

void ScreenPlayerSetup::OnExitScreen() {
    ScreenBaseProject<ScreenPlayerSetup>::OnExitScreen();
}

Vector2 ScreenPlayerSetup::_pLogoRest() {
    // The logo's middle, and the room from the window's top to it: half its drawn height and a margin.
    constexpr float kUpright = 1080, kBelowTop = 252;
    // Positions count from the window's middle, so half the height is its top. The 252 is 172,
    // half of the 430 logo at its 0.8 scale, plus a margin of 80. A layout 2000 high has its top
    // at 1000 and puts the logo at 748; one 2664 or higher leaves it at 1080. With no UI system
    // the fallback also gives 1080.
    const float top = UiSystem::Exists() ? UiSystem::Current().Frame().layout.height / 2 : kUpright + kBelowTop;
    return {0, std::min(kUpright, top - kBelowTop)};
}

void ScreenPlayerSetup::OnUpdate() {
    ScreenBaseProject<ScreenPlayerSetup>::OnUpdate();
    // A window resized while the setup shows moves the logo's place with it; its slide off is left to run.
    if (_transLogo && !_leaving && _transLogo->AnchoredPosition() != _pLogoRest())
        _transLogo->SetAnchoredPosition(_pLogoRest());
    const bool focused = _txtName && _txtName->IsFocused();
    // Acts only on the frame the focus arrives; without the remembered state the sound would play
    // on every frame the field is focused.
    if (focused && !_nameWasFocused) OnNameSelect();
    _nameWasFocused = focused;
}

Routine ScreenPlayerSetup::Entry() {
    // Name and age wait to the right and are switched off as well; only the name is switched on
    // again below.
    for (RectTransform* panel : {_transName, _transAge}) {
        if (!panel) continue;
        panel->SetAnchoredPosition({kOffRight, panel->AnchoredPosition().y});
        panel->Object().SetActive(false);
    }
    for (RectTransform* panel : {_transAvatar, _transPlay})
        if (panel) panel->SetAnchoredPosition({panel->AnchoredPosition().x, kOffBottom});
    // Waits until neither transition covers the screen, so the name's slide is not played out
    // unseen behind it. A cover that does not exist counts as gone.
    co_await Until([] {
        auto* cover = ScreenPopupTransition::_pInstance();
        auto* clouds = ScreenPopupTransitionClouds::_pInstance();
        return !(cover && cover->_pIsShowing()) && !(clouds && clouds->_pIsShowing());
    });
    if (_transName) {
        _transName->Object().SetActive(true);
        Slide(_transName, {0, _transName->AnchoredPosition().y}, 0, Ease::OutCubic);
    }
    // The way on shows as soon as the name as typed will do, without the player having to leave the field first.
    co_await Until([this] { return IsNameValid(); });
    // The age step is skipped.
    if (_transAvatar) Slide(_transAvatar, {_transAvatar->AnchoredPosition().x, 0}, 0, Ease::OutCubic);
    // Play follows the avatar by half a second, once its 0.3 second slide has ended.
    co_await Seconds(0.5);
    if (_transPlay) Slide(_transPlay, {_transPlay->AnchoredPosition().x, 0}, 0, Ease::OutCubic);
    co_await Seconds(DELAY_BEFORE_PULSE_PLAY_BUTTON);
    // The player may have pressed play during the wait; a pulse started then would run on a button
    // already used.
    if (!_playButtonPressed && _animPlayButton) _animPlayButton->Play("Pulse");
}

bool ScreenPlayerSetup::IsNameValid() const {
    return _nameValidator && _nameValidator->_pIsNameValid();
}

void ScreenPlayerSetup::OnBtnAgeRange(int index) {
    _selectedAgeRangeIndex = index;
    // The age panel stays hidden while the age step is skipped; its buttons only remember the choice.
}

void ScreenPlayerSetup::OnNameSelect() {
    SoundFacade::PlayOneShot("GUI_SWITCH");
}

void ScreenPlayerSetup::OnNameChanged() {
    SoundFacade::PlayOneShot("GUI_CLICK");
}

void ScreenPlayerSetup::OnAvatarIndexChanged() {
    SoundFacade::PlayOneShot("GUI_PLAYER_SETUP_AVATAR");
}

const std::string& ScreenPlayerSetup::_pSelectedAvatarId() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return static_cast<size_t>(_avatarIndex) < _avatarIds.size() ? _avatarIds[static_cast<size_t>(_avatarIndex)] : none;
}

void ScreenPlayerSetup::ShowAvatar(int index, bool animate) {
    if (_avatars.empty()) return;
    const int count = static_cast<int>(_avatars.size());
    // The second step is for negative indices, since % keeps the sign in C++. With five avatars,
    // -1 gives -1, then 4, so previous on the first shows the last; index 5 gives 0.
    const int wrapped = ((index % count) + count) % count;
    const bool changed = wrapped != _avatarIndex;
    _avatarIndex = wrapped;
    if (_avatarPortrait) {
        if (SceneObject* face = _avatarPortrait->Find("Avatar"))
            if (auto* picture = face->GetComponent<Picture>())
                picture->SetPicture(_avatars[static_cast<size_t>(wrapped)]);
        if (animate) Tweens::PunchScale(*_avatarPortrait, Vector3(0.12f), 0.3).SetUnscaled(true);
    }
    // With a single avatar the index wraps to itself, nothing has changed and no sound plays.
    if (changed && animate) OnAvatarIndexChanged();
}

void ScreenPlayerSetup::OnBtnPlay() {
    if (_playButtonPressed) return;
    // Checked again here, because Entry tests the name only once: the button stays in view if the
    // name is edited into an invalid one afterwards.
    if (!IsNameValid()) {
        if (_nameValidator) _nameValidator->DoInvalidAnim();
        return;
    }
    // Set only after the name has passed, so a refused press can be tried again.
    _playButtonPressed = true;
    if (_animPlayButton) {
        // Stopping alone could leave the button at a size from the middle of the pulse; sampling
        // time 0 puts its scale back to 1.
        _animPlayButton->Stop(true);
        _animPlayButton->Sample("Pulse", 0);
    }
    ControllerPlayerProfile::_pPlayerName(_txtName->Text());
    // Every player set up here counts as 18, whatever age range they chose.
    ControllerPlayerProfile::_pPlayerDoB(Clock::Current().UtcNow().AddYears(-18));
    if (!_pSelectedAvatarId().empty()) ControllerPlayerProfile::_pPlayerAvatarID(_pSelectedAvatarId());
    // Runs after the name, date of birth and avatar are stored, so they are in the profile when
    // setup is completed.
    ControllerPlayerProfile::PlayerSetup();
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenHome::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        // The cover is told where it leads before it is shown.
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
    // The age is read back from the profile, so this has to follow the date of birth set above.
    ProjectAnalyticsFacade::OnPlayerProfileSetup(ControllerPlayerProfile::_pPlayerAge(), _pSelectedAvatarId(),
                                                 _filteredNames);
}

void ScreenPlayerSetup::AnimateOut() {
    // Set before the logo's slide starts, or OnUpdate would move the logo back to its rest on the
    // next frame.
    _leaving = true;
    if (_transLogo) Slide(_transLogo, {_transLogo->AnchoredPosition().x, -kOffBottom}, 0, Ease::InQuad);
    if (_transName) Slide(_transName, {kOffRight, _transName->AnchoredPosition().y}, 0.1, Ease::InQuad);
    if (_transAge) Slide(_transAge, {kOffRight, _transAge->AnchoredPosition().y}, 0.2, Ease::InQuad);
    if (_transAvatar) Slide(_transAvatar, {_transAvatar->AnchoredPosition().x, kOffBottom}, 0.1, Ease::InQuad);
    if (_transPlay) Slide(_transPlay, {_transPlay->AnchoredPosition().x, kOffBottom}, 0, Ease::InQuad);
    Ref<ScreenPlayerSetup> self(this);
    // The last slide starts at 0.2 and ends at 0.5 seconds, so the flow ends with all panels gone.
    // The call holds a Ref and tests it, in case the screen no longer exists by then.
    Tweens::DelayedCall(1,
                        [self] {
                            if (self) self->EndFlow();
                        })
        .SetUnscaled(true)
        .SetTarget(*this);
}
