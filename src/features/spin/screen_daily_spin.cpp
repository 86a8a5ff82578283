/*
 * Builds the prize wheel from its data and runs the screen around it: layout, buttons, music, and
 * the slides in and out. Each showing resets the whole state and rebuilds the segments, after
 * which every frame refreshes the layout, the buttons and the spin. The coin button and the
 * rewarded ad both end in `StartSpin`, and both are accepted only while `_state` is WAITING.
 * Cumulative chances and stop angles sit in parallel lists indexed by segment. `_canInteract` and
 * `_exiting` bracket the time in which the back button is obeyed.
 */
#include "features/spin/screen_daily_spin.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/controller_player_profile.h"
#include "core/routines/routine_helper.h"
#include "features/common/reward_reveal.h"
#include "features/spin/daily_spin_parts.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/tweens.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "services/time/internet_time.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/layout/landscape_manager.h"
#include "ui/screens/screen_facade.h"
#include "ui/widgets/slow_spin.h"

#include <cmath>

namespace {

using P = ControllerPlayerProfile;

// Brings an angle into one turn from 0 to 360. `fmod` keeps the sign of its input, hence the
// correction: 750 gives 30, while -30 stays -30 and becomes 330.
float Repeat360(float angle) {
    float value = std::fmod(angle, 360.0f);
    return value < 0 ? value + 360 : value;
}

}  // namespace

// Names must match exactly, capitals included. An unknown name yields half-transparent black
// rather than an error.
Color ScreenDailySpin::GetColour(std::string_view colourName) {
    static const std::pair<std::string_view, std::string_view> kPalette[] = {
        {"PINK", "#FC559C"},     {"PURPLE", "#9D5DB8"}, {"BLUE", "#0CB0EC"},   {"CREAM", "#FFF6B6"},
        {"DARKBLUE", "#484FFF"}, {"WHITE", "#FFFFFF"},  {"BLACK", "#202020"},  {"GREEN", "#74C931"},
        {"RED", "#FF5D47"},      {"GREY", "#808080"},   {"ORANGE", "#FD8A3D"}, {"YELLOW", "#FFE83E"}};
    for (const auto& [name, hex] : kPalette)
        if (name == colourName)
            if (std::optional<Color> colour = Color::FromHex(hex)) return *colour;
    return Color(0, 0, 0, 0.5f);
}

bool ScreenDailySpin::_pSpinning() {
    ScreenDailySpin* screen = _pInstance();
    // With no screen instance the answer is true, so a caller has to read true as "spinning or not
    // there".
    return !screen || screen->_spinning;
}

void ScreenDailySpin::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenDailySpin>::OnNewScreensRegistered();
    // Each layer is added only if its instance exists, so the screen also works with some of them
    // absent.
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance()) AddLayer(strip);
    if (auto* navigation = ScreenLayerNavigation::_pInstance()) AddLayer(navigation);
}

void ScreenDailySpin::OnShowScreen() {
    ScreenBaseProject<ScreenDailySpin>::OnShowScreen();
    _isWatchingAd = false;
    // Runs at every showing, so segments left from the last visit are destroyed and laid out
    // afresh.
    InitialiseSegments(std::string(WHEEL_ID));
    _angle = _angleOld = _tickerAngle = 0;
    _oldShowButton = _musicPlayed = _allowTap = _extraSpin = _spinning = _lost = _gotFreeSpin = false;
    // Input stays locked until the delayed call in `AnimateIn` raises `_canInteract` a second
    // later.
    _exiting = _canInteract = false;
    // Holds the wheel's music back for at least half a second; `UpdateButtons` counts it down.
    _musicTimer = 0.5f;
    _state = eState::WAITING;
    _lightTimer = 0;
    _lightValue = 0;
    UpdateButtons(P::_pDailySpinExtraSpins());
    UpdateSpin();
    CheckUpdateSpinBonus(true);
    SetBonusBar(P::_pDailySpinCount(), false);
    if (auto* back = ScreenLayerBackButton::_pInstance()) {
        back->Configure([this] { OnBtnBack(); });
        const CanvasFrame* frame = _pUiCamera();
        // In a window wider than it is tall the back button sits 320 units lower; otherwise the
        // offset is put back to 0.
        back->SetYOffset(frame && frame->pixelWidth > frame->pixelHeight ? -320 : 0);
    }
    ArrangeForWindow();
    AnimateIn();
}

void ScreenDailySpin::ArrangeForWindow() {
    if (!_titlePlace || !_wheelPlace || !_spinPlace) return;
    // The column needs the height of an upright window: the wheel and its bonus bar over the buttons, under the
    // top bar and clear of the navigation bar.
    const bool beside = LandscapeManager::_pLaysOutLow();
    // Offsets from each part's upright place. Beside the wheel, the title and the spin buttons
    // move right and the wheel left; upright, all three return to zero. They go to the place
    // objects, not to the panels that `AnimateIn` slides.
    const std::pair<SceneObject*, Vector2> places[] = {{_titlePlace, beside ? Vector2(1000, -560) : Vector2(0, 0)},
                                                       {_wheelPlace, beside ? Vector2(-750, -90) : Vector2(0, 0)},
                                                       {_spinPlace, beside ? Vector2(1000, 790) : Vector2(0, 0)}};
    // This runs every frame, so a position is written only when it differs. The exact comparison
    // works because the stored values come from these same constants.
    for (const auto& [place, at] : places)
        if (auto* rect = place->GetComponent<RectTransform>(); rect && rect->AnchoredPosition() != at)
            rect->SetAnchoredPosition(at);
}

void ScreenDailySpin::OnUpdate() {
    ScreenBaseProject<ScreenDailySpin>::OnUpdate();
    if (!_pIsShowing()) return;
    // Repeated each frame so that resizing or turning the window rearranges an open screen.
    ArrangeForWindow();
    UpdateButtons(P::_pDailySpinExtraSpins());
    UpdateSpin();
    CheckUpdateSpinBonus(false);
    // Copied last, so the decoration takes up whatever rotation the wheel was given earlier in
    // this frame.
    if (_wheelDecoration && _wheel) _wheelDecoration->SetLocalRotation(_wheel->LocalRotation());
}

// --- The wheel ---

void ScreenDailySpin::DestroyOldSegments() {
    if (!_wheel) return;
    for (size_t i = 0; i < _wheel->ChildCount(); ++i) {
        SceneObject& child = _wheel->Child(i);
        // Only children carrying a segment or a reward go; anything else placed on the wheel
        // stays.
        if (child.GetComponent<DailySpinSegment>() || child.GetComponent<DailySpinReward>()) child.Destroy();
    }
    _rewards.clear();
}

void ScreenDailySpin::InitialiseSegments(const std::string& id) {
    if (_slowSpin) {
        _slowSpin->Initialise();
        _slowSpin->SetAngle(0);
    }
    DestroyOldSegments();
    // All results are emptied before the data is checked, so missing or invalid data leaves a
    // wheel with no segments instead of the previous one.
    _percentages.clear();
    _stopPositions.clear();
    _numSegments = 0;
    _dailySpinData = nullptr;
    const DailySpinData* data = GameData::_pDailySpinData();
    const DailySpin* wheel = data ? data->GetDailySpin(id) : nullptr;
    if (!wheel || !wheel->ValidateData()) return;
    _dailySpinData = wheel;
    _numSegments = static_cast<int>(wheel->_angles.size());
    float cumulative = 0;
    for (int i = 0; i < _numSegments; ++i) {
        const size_t at = static_cast<size_t>(i);
        // Running totals turn chances into thresholds for `SegmentForRoll`: chances of 10, 30 and
        // 60 become 10, 40 and 100.
        cumulative += wheel->_probabilities[at];
        _percentages.push_back(cumulative);
        // A segment starts where the one before it ends. Adding `_numSegments` before the modulo
        // lets segment 0 wrap round to the last angle instead of indexing -1.
        const float start = wheel->_angles[static_cast<size_t>((i - 1 + _numSegments) % _numSegments)];
        // Wrapping handles a segment that crosses zero: from 350 to 30 the difference is -320,
        // which becomes a span of 40 and a centre of 370. The centre is not wrapped back.
        float span = Repeat360(wheel->_angles[at] - start);
        // Takes the shorter way round, so the span is negative when angles run downwards: from 30
        // to 350 gives 320, then -40, and a centre of 10. A segment must therefore cover no more
        // than half the wheel.
        if (span > 180) span -= 360;
        const float centre = start + span / 2;
        _stopPositions.push_back(centre);
        SegmentsLayout(i, start, span, centre, GetColour(wheel->_colours[at]), wheel->_rewards[at], wheel->_scales[at],
                       wheel->_offsets[at]);
    }
}

// Picks the first segment whose running total reaches the roll. With totals of 10, 40 and 100, a
// roll of 10 gives segment 0 and a roll of 10.5 gives segment 1.
int ScreenDailySpin::SegmentForRoll(float roll) const {
    for (size_t i = 0; i < _percentages.size(); ++i)
        if (_percentages[i] >= roll) return static_cast<int>(i);
    // A roll above the final total, as rounding can produce, falls to the last segment. An empty
    // wheel answers 0, which is then not a valid index.
    return std::max(0, static_cast<int>(_percentages.size()) - 1);
}

void ScreenDailySpin::SetAllLights(int state) {
    // The cast is unchecked, so the number must be one of the light's states: 0 off, 1 on, 2
    // pulse.
    for (DailySpinLight* light : _lights) light->SetState(static_cast<DailySpinLight::eState>(state));
}

void ScreenDailySpin::PlaySound(const std::string& id, float pitch) {
    SoundFacade* sound = SoundFacade::_pInstance();
    if (!sound) return;
    // The pitch is touched only when it differs from 1 and a voice was actually returned.
    if (Voice* voice = sound->PlayOneShotSFX(id); voice && pitch != 1) voice->SetPitch(pitch);
}

void ScreenDailySpin::RestartFrontEndMusic() {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN_MENUS", 0.5f);
    // Lets `UpdateButtons` start the wheel's music again once the buttons are back.
    _musicPlayed = false;
}

// --- Buttons ---

void ScreenDailySpin::UpdateButtons(int extraSpins) {
    // Comes before the ad-watch count is read below, so that the button and the counter both use
    // the value left by this check.
    P::CheckResetSpinsAdDate();
    // Time left until the free spin; zero or less means it is due.
    const TimeSpan toFree = P::_pDailySpinDate() - InternetTime::_pFallbackNowUtc();
    const bool freeDue = toFree <= TimeSpan::Zero();
    const bool slowing = _slowSpin && _slowSpin->_pIsSlowingDown();
    const bool showButtons = !slowing && _state == eState::WAITING && !RewardReveal::IsShowing();
    // Called every frame, so it switches an object only on a real change, and it accepts null for
    // parts the layout lacks.
    auto show = [](SceneObject* object, bool on) {
        if (object && object->IsActiveSelf() != on) object->SetActive(on);
    };
    show(_btnSpin ? &_btnSpin->Object() : nullptr, showButtons);
    // Hidden once the day's ad spins are used up; when only the ads are unavailable, the button
    // stays visible but can't be pressed.
    show(_btnSpinAd ? &_btnSpinAd->Object() : nullptr,
         showButtons && P::_pSpinsAdWatches() < GameData::_pMaxDailyAdSpinx());
    if (_btnSpinAd) _btnSpinAd->_pInteractable(ProjectAdFacade::_pAreAdsPossible());
    show(_extraSpinsBadge, extraSpins > 0 && showButtons);
    if (_txtExtraSpins) _txtExtraSpins->SetText("<size=75%>+</size>" + std::to_string(extraSpins));
    // The price applies only when neither a free nor an extra spin is left. With two extra spins
    // in hand the cost is 0, and the button shows the free text.
    const int cost = !freeDue && extraSpins <= 0 ? GameData::_pDailySpinCost() : 0;
    if (_btnSpin) {
        _btnSpin->_pRequiresCoins(cost > 0);
        _btnSpin->SetCoinCost(cost, false);
    }
    if (_txtSpin)
        _txtSpin->SetText(ProjectLocalisationFacade::GetLocalisedText(cost > 0 ? "ScreenDailySpin.Spin"
                                                                               : "ScreenDailySpin.SpinFree"));
    _musicTimer -= static_cast<float>(Time::Delta());
    // Needs the buttons shown in two frames running, as `_oldShowButton` still holds the last
    // frame's value here. `_musicPlayed` keeps the track from being started again every frame, and
    // `_exiting` keeps it from replacing the menu music on the way out.
    if (_musicTimer <= 0 && showButtons && _oldShowButton && !_musicPlayed && !_exiting) {
        if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_DAILYSPIN");
        _musicPlayed = true;
    }
    _oldShowButton = showButtons;
    const bool waiting = !freeDue && extraSpins <= 0 && showButtons;
    show(_waitingPanel, waiting);
    if (waiting && _txtWaiting) {
        std::string text = ProjectLocalisationFacade::GetLocalisedText("ScreenDailySpin.NextSpin");
        const std::string time = "\n<#FFc0FF>" + GlobalDefines::TimeSpanToFormattedTimeString(toFree);
        // The 6 is the length of "{TIME}". A translation without the placeholder is shown as it
        // stands.
        if (size_t at = text.find("{TIME}"); at != std::string::npos) text.replace(at, 6, time);
        _txtWaiting->SetText(text);
    }
    if (_txtAdCount) _txtAdCount->SetText(fmt::format("{}/{}", P::_pSpinsAdWatches(), GameData::_pMaxDailyAdSpinx()));
}

void ScreenDailySpin::OnBtnSpin() {
    if (!InputAllowed() || _state != eState::WAITING) return;
    // The coin spend is accepted before the spin starts. The false passed to `StartSpin` tells
    // this spin from one earned with an ad.
    _btnSpin->AcceptCoinSpend();
    StartSpin(false);
}

void ScreenDailySpin::OnBtnSpinAd() {
    if (!InputAllowed() || _state != eState::WAITING || _isWatchingAd) return;
    _isWatchingAd = true;
    // The ad can end after the screen has been destroyed; the callback then does nothing.
    Ref<ScreenDailySpin> self(this);
    ProjectAdFacade::ShowRewardVideoAd(std::string(AD_ID), [self](bool rewarded) {
        if (!self) return;
        // Cleared whether or not the ad was rewarded, so a player who skipped it can try again.
        // Only a rewarded one counts towards the daily limit and starts a spin.
        self->_isWatchingAd = false;
        if (!rewarded) return;
        P::_pSpinsAdWatches(P::_pSpinsAdWatches() + 1);
        self->StartSpin(true);
    });
}

void ScreenDailySpin::OnBtnTapWheel() {
    if (!_allowTap || !_slowSpin || !_slowSpin->_pIsSlowingDown() || !_slowSpin->_pIsTappable()) return;
    // Lowered at once so that a second tap can't restart the slowdown. A tap counts only while the
    // wheel is slowing and still tappable.
    _allowTap = false;
    _slowSpin->BeginSlowDown(_finishAngle + 5, 720, 3);
    _extraSpin = true;
    PlaySound("GAME_STARPOP_1");
}

// --- Coming and going ---

void ScreenDailySpin::AnimateIn() {
    const bool freeDue = P::_pIsDailySpinReady();
    if (freeDue && !(_slowSpin && _slowSpin->_pIsSlowingDown()))
        if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(1);
    // Starting offsets across the screen: the title and the spin panel come from the left, the
    // wheel from the right, and all settle at x = 0.
    const std::pair<SceneObject*, float> parts[] = {{_title, -1000}, {_wheelPanel, 1000}, {_spinPanel, -1000}};
    double delay = 0;
    for (const auto& [part, from] : parts) {
        if (!part) continue;
        auto* rect = part->GetComponent<RectTransform>();
        auto* group = part->GetComponent<CanvasGroup>();
        // The tweens below name the part as their target, so this finds any still running from an
        // earlier showing before new ones move the same part.
        Tweens::Kill(*part);
        if (rect) {
            rect->SetAnchoredPosition({from, rect->AnchoredPosition().y});
            Tweens::AnchorPosition(*rect, {0, rect->AnchoredPosition().y}, 0.35)
                .SetEase(Ease::InOutCubic)
                .SetDelay(delay)
                .SetTarget(*part);
        }
        if (group) {
            group->SetAlpha(0);
            Tweens::Fade(*group, 1, 0.35).SetEase(Ease::InOutCubic).SetDelay(delay).SetTarget(*part);
        }
        // The parts start at 0, 0.2 and 0.4 seconds, so the last settles at 0.75, ahead of the
        // unlock at 1 second. A missing part is skipped without leaving a gap.
        delay += 0.2;
    }
    SoundFacade::PlayOneShot("GUI_BUTTON_SLIDE_IN", 0.2f);
    Ref<ScreenDailySpin> self(this);
    Tweens::DelayedCall(1, [self] {
        if (self) self->_canInteract = true;
    });
}

void ScreenDailySpin::AnimateOut(std::function<void()> onComplete) {
    const std::tuple<SceneObject*, float, double> parts[] = {
        {_title, 1000, 0.15}, {_wheelPanel, -1000, 0.35}, {_spinPanel, 1000, 0.55}};
    SoundFacade::PlayOneShot("GUI_BUTTON_SLIDE_OUT", 0.35f);
    for (size_t i = 0; i < std::size(parts); ++i) {
        auto [part, to, delay] = parts[i];
        if (!part) continue;
        if (auto* group = part->GetComponent<CanvasGroup>())
            Tweens::Fade(*group, 0, 0.35).SetEase(Ease::InOutCubic).SetDelay(delay);
        if (auto* rect = part->GetComponent<RectTransform>()) {
            auto& move = Tweens::AnchorPosition(*rect, {to, rect->AnchoredPosition().y}, 0.35)
                             .SetEase(Ease::InOutCubic)
                             .SetDelay(delay);
            // Only the last part's slide reports completion. It ends at 0.9 seconds, after the
            // others at 0.5 and 0.7, so the callback finds everything gone. It depends on the spin
            // panel existing with a RectTransform.
            if (i + 1 == std::size(parts)) move.OnComplete(onComplete);
        }
    }
}

void ScreenDailySpin::OnBtnBack() {
    // Ignores the button during the first second and after the first accepted press, so leaving
    // can't be started twice.
    if (!_canInteract || _exiting) return;
    if (SoundFacade* sound = SoundFacade::_pInstance()) {
        sound->FadeMusicOut(0.5f);
        sound->PlayMusic("MUSIC_MAIN_MENUS", 0.5f);
    }
    _exiting = true;
    ScreenFacade* facade = ScreenFacade::Instance();
    // The conditional produces a temporary optional, which the const reference keeps alive to the
    // end of the method.
    const auto& previous = facade ? facade->_pPreviousLocation() : std::optional<std::string>();
    // A value here implies the facade exists, so it is used below without another check. Coming
    // from the map, the clouds cover the change of screen; if they are absent, the ordinary
    // slide-out below is used.
    if (previous && previous->ends_with("ScreenMap")) {
        if (auto* clouds = ScreenPopupTransitionClouds::_pInstance()) {
            clouds->Configure(
                std::nullopt,
                [] {
                    // The facade is looked up again because this runs later, during the
                    // transition.
                    if (ScreenFacade* f = ScreenFacade::Instance())
                        f->ShowScreen(ScreenMap::_pInstance(), false, false);
                },
                true);
            facade->ShowPopupOverlay(clouds);
            return;
        }
    }
    Ref<ScreenDailySpin> self(this);
    // Navigation waits for the panels to slide away, and is dropped if the screen has been
    // destroyed by then.
    AnimateOut([self] {
        if (self) self->NavigateBack();
    });
}
