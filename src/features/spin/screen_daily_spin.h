#pragma once
// The daily spin: a prize wheel with a free spin every UTC day, spins the player holds, spins bought with coins and
// a few spins a local day for watching a video. The prize is rolled before the wheel moves; the wheel slows onto it
// (a tap in time makes it spin longer), settles with a fanfare or a "lose" sound, and two seconds later the rewards
// popup reveals the prize. The fifth spin of a local day adds a bonus prize.
//
//     ScreenFacade::Instance()->ShowScreen(ScreenDailySpin::_pInstance(), false, true);
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "ui/screens/screen_base_project.h"

#include <string>
#include <string_view>
#include <vector>

class DailySpinLight;
class DailySpinReward;
class Label;
class ProjectButton;
class RectTransform;
class SlowSpin;
struct DailySpin;

class ScreenDailySpin : public ScreenBaseProject<ScreenDailySpin> {
public:
    static constexpr std::string_view AD_ID = "daily_spin";
    static constexpr std::string_view WHEEL_ID = "DAILY_SPIN_REGULAR";
    QUIBBO_NESTED_ENUM(eState, int, WAITING = 0, SPINNING = 1, INITIAL_STOP = 2, CENTRALISE = 3, FINAL_STOP = 4)

    // The palette of the segments by name; black at half alpha for a name it lacks.
    static Color GetColour(std::string_view colourName);
    // Whether a spin is under way since the screen last showed; true when there is no screen.
    static bool _pSpinning();

    void BuildLayout();

    void OnBtnSpin();
    void OnBtnSpinAd();
    void OnBtnTapWheel();
    void OnBtnBack();

    eState _pState() const { return _state; }
    int _pRewardIndex() const { return _rewardIndex; }
    const std::vector<float>& _pPercentages() const { return _percentages; }
    // The segment a roll in [0, 100] wins.
    int SegmentForRoll(float roll) const;

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void InitialiseSegments(const std::string& id);
    void DestroyOldSegments();
    // Makes segment `index`'s slice and prize widgets (the layout's part of building the wheel).
    void SegmentsLayout(int index, float start, float span, float centre, Color colour, const std::string& rewardId,
                        float scale, float offset);
    void UpdateButtons(int extraSpins);
    void UpdateSpin();
    void CheckUpdateSpinBonus(bool onShow);
    void StartSpin(bool adSpin);
    void AnimateIn();
    // Stands the title, the wheel and the buttons one over another, or, in a window too low for that, the wheel
    // on the left beside the title over the buttons.
    void ArrangeForWindow();
    void AnimateOut(std::function<void()> onComplete);
    void SetAllLights(int state);
    void RestartFrontEndMusic();
    void PlaySound(const std::string& id, float pitch = 1);
    void SetBonusBar(int count, bool smooth);
    bool InputAllowed() const { return _canInteract && !_exiting && _dailySpinData; }

    // --- Layout ---
    SceneObject* _wheel = nullptr;
    SlowSpin* _slowSpin = nullptr;
    SceneObject* _wheelDecoration = nullptr;
    SceneObject* _pointer = nullptr;
    SceneObject* _titlePlace = nullptr;
    SceneObject* _wheelPlace = nullptr;
    SceneObject* _spinPlace = nullptr;
    SceneObject* _title = nullptr;
    SceneObject* _wheelPanel = nullptr;
    SceneObject* _spinPanel = nullptr;
    ProjectButton* _btnSpin = nullptr;
    ProjectButton* _btnSpinAd = nullptr;
    ProjectButton* _btnTapWheel = nullptr;
    SceneObject* _extraSpinsBadge = nullptr;
    Label* _txtExtraSpins = nullptr;
    Label* _txtSpin = nullptr;
    Label* _txtAdCount = nullptr;
    SceneObject* _waitingPanel = nullptr;
    Label* _txtWaiting = nullptr;
    std::vector<DailySpinLight*> _lights;
    SceneObject* _bonusPrize = nullptr;
    SceneObject* _bonusTick = nullptr;
    RectTransform* _bonusFill = nullptr;
    Label* _txtBonus = nullptr;
    std::string _sprCoin = "noto/coin", _sprKey = "noto/key", _sprChest = "art/chests/golden-closed",
                _sprLose = "noto/cross-mark", _sprUnknown = "noto/wrapped-gift";

    // --- The wheel and its spin ---
    eState _state = eState::WAITING;
    const DailySpin* _dailySpinData = nullptr;
    int _numSegments = 0;
    std::vector<float> _percentages;
    std::vector<float> _stopPositions;
    std::vector<DailySpinReward*> _rewards;
    int _rewardIndex = 0;
    float _finishAngle = 0;
    float _angle = 0, _angleOld = 0;
    float _tickerAngle = 0;
    float _curCentraliseVel = 0;
    bool _allowTap = false, _extraSpin = false;
    float _timer = 0, _lightTimer = 0;
    int _lightValue = 0;
    float _musicTimer = 0;
    bool _musicPlayed = false, _oldShowButton = false;
    bool _exiting = false, _canInteract = false, _isWatchingAd = false;
    bool _bonusActive = false;
    bool _lost = false, _gotFreeSpin = false, _applause = false;
    bool _spinning = false;
    bool _chestBox = false;
    float _bonusShown = 0;
};
