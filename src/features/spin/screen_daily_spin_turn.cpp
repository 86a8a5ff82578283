// The daily spin's turn of the wheel: the roll, the slow-down, the settling and the prize, and the bonus count of
// the local day.
#include "ads_analytics/ads/project_ad_facade.h"
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/controller_player_profile.h"
#include "core/routines/routine_helper.h"
#include "features/common/reward_reveal.h"
#include "features/spin/daily_spin_parts.h"
#include "features/spin/screen_daily_spin.h"
#include "flow/game_flow/controller_game_flow.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "services/time/internet_time.h"
#include "ui/buttons/project_button.h"
#include "ui/widgets/slow_spin.h"

#include <cmath>

namespace {

using P = ControllerPlayerProfile;

// fmod keeps the sign of its first argument, so a negative angle needs one more turn: -30 becomes
// 330.
float Repeat360(float angle) {
    float value = std::fmod(angle, 360.0f);
    return value < 0 ? value + 360 : value;
}

// The shorter signed way round from one angle to the other. From 350 to 10 the raw difference of
// -340 becomes 20, and from 10 to 350 the 340 becomes -20.
float DeltaAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return delta;
}

// A critically damped spring step, in which `exp` approximates e to the power -x. The velocity is
// carried between frames by the caller, who must pass the same variable each time and clear it
// before a new movement. The floor on smoothTime keeps the division finite.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    return target + (change + temp) * exp;
}

// Runs one after another: an advert, the rewards popup, a second advert, then the notifications.
// The flag is shared because both this routine and the advert's callback hold it.
Routine Reveal(eRewardSource source, bool chestBox) {
    auto done = std::make_shared<bool>(false);
    ProjectAdFacade::TryShowInterstitial(ProjectAdFacade::eInterstitialPlacement::POST_DAILYSPIN_PRE_REWARDS, 0,
                                         [done] { *done = true; });
    co_await Until([done] { return *done; });
    RewardReveal::Show(source, {}, chestBox);
    co_await While([] { return RewardReveal::IsShowing(); });
    *done = false;
    // The flag was lowered just before this call; left raised from the first advert, it would let
    // the wait below pass at once.
    ProjectAdFacade::TryShowInterstitial(ProjectAdFacade::eInterstitialPlacement::POST_DAILYSPIN_POST_REWARDS, 0,
                                         [done] { *done = true; });
    co_await Until([done] { return *done; });
    ControllerGameFlow::TryShowNotificationsPopup();
}

}  // namespace

// Commits the whole outcome before the wheel moves, and UpdateSpin then only plays it out. It
// needs _dailySpinData and filled stop positions. It doesn't test the day itself, so
// CheckUpdateSpinBonus has to have reset an old count beforehand.
void ScreenDailySpin::StartSpin(bool adSpin) {
    const int forBonus = GameData::_pDailySpinSpinsForBonus();
    const bool bonusWasOpen = _bonusActive;
    P::_pDailySpinLastSpin(InternetTime::_pFallbackTodayLocal());
    P::_pDailySpinCount(P::_pDailySpinCount() + 1);
    const int count = P::_pDailySpinCount();
    if (bonusWasOpen) {
        if (_title) Tweens::PunchScale(*_title, {0.25f, 0.25f, 0}, 0.5);
        // Equality, not "at least", so the celebration belongs to the one spin that reaches the
        // threshold.
        if (count == forBonus && _bonusPrize) {
            Tweens::PunchScale(*_bonusPrize, {1, 1, 0}, 1, 3, 0.3f).SetDelay(0.5).OnComplete([this] {
                if (!_bonusTick) return;
                _bonusTick->SetActive(true);
                // The tick starts invisible at double size and shrinks into place while it fades
                // in.
                _bonusTick->SetLocalScale(2);
                Tweens::Scale(*_bonusTick, 1, 0.3);
                if (auto* group = _bonusTick->GetComponent<CanvasGroup>()) {
                    group->SetAlpha(0);
                    Tweens::Fade(*group, 1, 0.3);
                }
                PlaySound("GUI_REWARD_EPIC");
            });
        }
        SetBonusBar(count, true);
    }
    // The wheel's own button stays live so that a tap can still lengthen the spin. UpdateSpin
    // enables the rest again once the result has been shown.
    ProjectButton::DisableAllButtonsExcept("DAILYSPIN_TAP");
    PlaySound("GAME_STARFIRED", 0.6f);
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(10);

    _rewardIndex = SegmentForRoll(Random::Range(0.0f, 100.0f));
    _finishAngle = _stopPositions[static_cast<size_t>(_rewardIndex)];
    // The aim is five degrees beyond the segment's stop position, which leaves the CENTRALISE
    // state a visible swing back. For a finish angle of 90 the wheel is sent to 95 and then eased
    // to 90.
    if (_slowSpin) _slowSpin->BeginSlowDown(_finishAngle + 5, 540, 4);
    _allowTap = true;
    // A video spin uses up neither allowance. Otherwise a held spin goes first and leaves the date
    // alone; with none held, the date moves to the next UTC day.
    if (!adSpin) {
        if (P::_pDailySpinExtraSpins() <= 0)
            P::_pDailySpinDate(InternetTime::_pFallbackTodayUtc().AddDays(1));
        else
            P::_pDailySpinExtraSpins(P::_pDailySpinExtraSpins() - 1);
    }
    _state = eState::SPINNING;
    _spinning = true;
    SetAllLights(EnumInt(DailySpinLight::eState::OFF));
    _lost = _applause = _chestBox = false;

    const std::string& rewardId = _dailySpinData->_rewards[static_cast<size_t>(_rewardIndex)];
    const Reward* reward = GameData::GetReward(rewardId, false);
    if (!reward)
        Log::Error("[ScreenDailySpin] Segment {} names the reward \"{}\", which does not exist", _rewardIndex,
                   rewardId);
    const auto* items = reward ? &reward->_pRewardItems() : nullptr;
    // A segment without a prize is lost, and a missing reward gives nothing as a lost segment does.
    _lost = !items || (items->size() == 1 && (*items)[0]._reward == eRewardType::COINS &&
                       (*items)[0]._numToAward._min == 0 && (*items)[0]._numToAward._max == 0);
    _applause = items && items->size() >= 2;
    // With a threshold of 5, the fifth spin of the day earns the bonus and the sixth doesn't.
    const bool bonus = count == forBonus;
    if (!_lost) {
        // The list is started afresh before anything is parsed into it, and the bonus joins the
        // same list, so one popup reveals both.
        RewardManager::InitRewards();
        RewardManager::ParseRewards(rewardId, eRewardSource::DAILY_SPIN);
        if (bonus) RewardManager::ParseRewards("DAILY_SPIN_PROGRESS", eRewardSource::DAILY_SPIN);
        _chestBox = _rewardIndex == 0;
    } else if (bonus) {
        // The segment itself is lost but the bonus is still due. This flag makes UpdateSpin open
        // the popup in spite of _lost.
        _gotFreeSpin = true;
        RewardManager::InitRewards();
        RewardManager::ParseRewards("DAILY_SPIN_PROGRESS", eRewardSource::DAILY_SPIN);
    }
    MedalsProgressManager::OnDailySpin();
    ProjectAnalyticsFacade::OnDailySpinPlayed();
}

void ScreenDailySpin::UpdateSpin() {
    const float dt = static_cast<float>(Time::Delta());
    // The pointer springs back to rest at 320 degrees a second, so a knock to -20 takes about 0.06
    // seconds to fade.
    _tickerAngle = _tickerAngle < 0 ? std::min(0.0f, _tickerAngle + 320 * dt) : _tickerAngle;
    _angleOld = _angle;
    _angle = _slowSpin ? _slowSpin->_pAngle() : 0;
    if (_dailySpinData) {
        const float before = Repeat360(_angleOld), now = Repeat360(_angle);
        // The lower end is excluded and the upper included, so a boundary the wheel lands on ticks
        // once: at 30, a move from 28 to 30 ticks, and the next from 30 to 33 doesn't.
        for (float end : _dailySpinData->_angles)
            if (before < end && end <= now) {
                PlaySound("GAME_DAILYSPIN_TICK");
                _tickerAngle = -20;
            }
    }
    if (_pointer) _pointer->SetLocalRotation(EulerDegrees(0, 0, _tickerAngle));

    const size_t lights = _lights.size();
    switch (_state) {
        case eState::WAITING:
            if (lights < 12) break;
            _lightTimer += dt;
            if (_lightTimer >= 0.2f) {
                _lightTimer = 0;
                // Flips between 0 and 1, so even and odd bulbs pulse in turn.
                _lightValue = 1 - _lightValue;
                for (int k = 0; k < 12; k += 2)
                    _lights[static_cast<size_t>(_lightValue + k) % lights]->SetState(DailySpinLight::eState::PULSE);
            }
            break;
        case eState::SPINNING: {
            if (lights > 0) {
                const double time = Time::Elapsed();
                // A light runs round the rim at 12 bulbs a second, or backwards at 20 in a
                // lengthened spin. At 0.5 seconds that is bulb 6, or 11 - 10 = bulb 1.
                const size_t index = _extraSpin ? 11 - static_cast<size_t>(std::floor(time * 20)) % 12
                                                : static_cast<size_t>(std::floor(time * 12)) % 12;
                if (index < lights) _lights[index]->SetState(DailySpinLight::eState::PULSE);
            }
            if (_slowSpin && !_slowSpin->_pIsSlowingDown()) _state = eState::INITIAL_STOP;
            break;
        }
        default: break;
    }
    // Tested after the switch, not inside it, so a wheel that has just stopped passes through this
    // state and takes its first centring step in the same frame.
    if (_state == eState::INITIAL_STOP) {
        PlaySound("GAME_DAILYSPIN_STOP");
        SetAllLights(EnumInt(DailySpinLight::eState::OFF));
        _curCentraliseVel = 0;
        _state = eState::CENTRALISE;
    }
    if (_state == eState::CENTRALISE && _slowSpin) {
        const float current = _slowSpin->_pAngle();
        // The target is put next to the current angle so the wheel never unwinds whole turns. At
        // 1085 with a finish angle of 0, the difference is -5 and the target 1080.
        const float target = current + DeltaAngle(current, _finishAngle);
        const float next = SmoothDamp(current, target, _curCentraliseVel, 0.2f, dt);
        _slowSpin->SetAngle(next);
        if (std::fabs(DeltaAngle(next, _finishAngle)) < 0.5f) {
            _state = eState::FINAL_STOP;
            _timer = 0;
            if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(0);
            PlaySound(_lost ? "GAME_DAILYSPIN_LOSE" : "GAME_DAILYSPIN_FANFARE");
            // SegmentsLayout leaves the picture null for a segment whose reward doesn't exist,
            // hence the second check.
            if (_rewardIndex < static_cast<int>(_rewards.size()) && _rewards[static_cast<size_t>(_rewardIndex)])
                if (auto* picture = _rewards[static_cast<size_t>(_rewardIndex)]->_imgReward)
                    Tweens::PunchScale(picture->Object(), {0.8f, 0.8f, 0}, _lost ? 1.2 : 0.6, _lost ? 4 : 0,
                                       _lost ? 0.6f : 0);
            if (_applause) Tweens::DelayedCall(1.5, [this] { PlaySound("GUI_APPLAUSE"); });
        }
    } else if (_state == eState::FINAL_STOP) {
        _timer += dt;
        _lightTimer += dt;
        if (_lightTimer >= 0.333f) {
            _lightTimer = 0;
            SetAllLights(EnumInt(DailySpinLight::eState::PULSE));
        }
        if (_timer > 2) {
            // A lost spin without a bonus has nothing to reveal and goes straight back to waiting.
            if (!_lost || _gotFreeSpin) {
                _gotFreeSpin = false;
                // Without a helper to run the routine, the prize is still revealed, but with no
                // adverts or notifications around it.
                if (RoutineHelper* helper = RoutineHelper::_pInstance())
                    helper->BeginRoutine(Reveal(eRewardSource::DAILY_SPIN, _chestBox));
                else
                    RewardReveal::Show(eRewardSource::DAILY_SPIN, {}, _chestBox);
            }
            Tweens::DelayedCall(0.5, [this] { RestartFrontEndMusic(); });
            _state = eState::WAITING;
            // Input returns as soon as the reveal has been started, without waiting for it to end.
            _canInteract = true;
            ProjectButton::EnableAllButtons();
        }
    }
}

void ScreenDailySpin::CheckUpdateSpinBonus(bool onShow) {
    const DateTime last = P::_pDailySpinLastSpin();
    // An unset date means no spin since the last reset. The reset unsets it again, so it runs once
    // and not on every call.
    if (last != ControllerPlayerProfile::UNSET_DATE && (InternetTime::_pFallbackTodayLocal() - last).TotalDays() >= 1) {
        P::_pDailySpinCount(0);
        P::_pDailySpinLastSpin(ControllerPlayerProfile::UNSET_DATE);
        SetBonusBar(0, true);
        if (_bonusTick) {
            Tweens::Kill(*_bonusTick);
            _bonusTick->SetLocalScale(1);
            if (auto* group = _bonusTick->GetComponent<CanvasGroup>()) group->SetAlpha(0);
        }
    }
    // Worked out after the reset, so a new day opens the bonus again.
    _bonusActive = P::_pDailySpinCount() < GameData::_pDailySpinSpinsForBonus();
    // The tick is set outright only when the screen shows; during play StartSpin animates it in.
    if (onShow && _bonusTick)
        if (auto* group = _bonusTick->GetComponent<CanvasGroup>()) group->SetAlpha(_bonusActive ? 0 : 1);
}

void ScreenDailySpin::SetBonusBar(int count, bool smooth) {
    // At least 1, to keep the division below valid. Extra spins are capped: 7 of 5 reads "5/5"
    // with a full bar, while 2 of 5 fills 0.4 of it.
    const int total = std::max(1, GameData::_pDailySpinSpinsForBonus());
    const float target = std::min(1.0f, static_cast<float>(count) / static_cast<float>(total));
    if (_txtBonus) _txtBonus->SetText(fmt::format("{}/{}", std::min(count, total), total));
    auto apply = [this](float value) {
        _bonusShown = value;
        if (_bonusFill) _bonusFill->SetAnchors({0, 0}, {value, 1});
    };
    // Stops a fill still under way, which would otherwise go on overwriting the new value. It is
    // found by the target set on the tween below, and _bonusShown lets the next one start from
    // where the bar stands.
    Tweens::Kill(*this);
    if (!smooth) {
        apply(target);
        return;
    }
    Tweens::To([this] { return _bonusShown; }, apply, target, 0.5).SetTarget(*this);
}
