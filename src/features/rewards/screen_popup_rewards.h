#pragma once
// The one popup through which every reward is revealed. A feature adds its rewards to the reward pipeline under
// one source, configures this popup for that source and opens it; the popup shows a title, for some sources a box
// or chest that the player taps open, then the source's pending rewards flying in one after another. Collect grants
// them (the pipeline adds them to the profile) and closes the popup; closing it any other way grants nothing, and
// the rewards stay pending for the landing popups of a later visit.
//
//     RewardManager::ParseRewards("FREE_FREEZE", eRewardSource::RESULTS_AD_FREE_POWERUP);
//     popup->Configure(eRewardSource::RESULTS_AD_FREE_POWERUP, "", eBoxType::NONE);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "content/collections/collection_enums.h"
#include "platform/base/enum.h"
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <array>
#include <string>

class CanvasGroup;
class ClipPlayer;
class Label;
class MedalUI;
class Picture;
class ProjectButton;
class RectTransform;
class RewardBase;
struct MedalTier;

QUIBBO_ENUM(eBoxType, int, NONE = -1, CHEST = 0, GOLDEN_BOX = 1, WINSTREAK_BOX = 2, MYSTERY_BOX = 3, CHEST_VISUAL = 4)

class ScreenPopupRewards : public ScreenBaseProject<ScreenPopupRewards> {
public:
    // The box a source's rewards come in when no box is forced; NONE for most sources.
    static eBoxType BoxForSource(eRewardSource source);

    void Configure(eRewardSource rewardSource, const std::string& titleOverride, eBoxType forceBoxType);
    // Shows that medal tier above the rewards; none hides the medal.
    void _pMedal(const MedalTier* tier);

    // --- The tutorial's view; neutral without a popup ---
    static void _pShowQuibby(bool show);
    static RectTransform* _pTransQuibby();
    static bool _pReceivedCustomisationItem();
    static bool _pReceivedKey();

    // --- Bound to the layout ---
    void OnBtnTapBox();
    void OnBtnCollect();
    void OnTitleAnimComplete();

    // --- For tests and the driver ---
    eRewardSource _pRewardSource() const { return _rewardSource; }
    bool _pShowBox() const { return _showBox; }
    eBoxType _pBoxType() const { return _boxType; }
    bool _pBoxTapped() const { return _boxTapped; }
    bool _pTapPromptShowing() const;
    std::vector<RewardBase*> RewardVisuals() const;

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnUpdate() override;

private:
    // Places the title ribbon, the medal, "You receive" and the rewards for a medal's popup or any other.
    void ArrangeForMedal(bool medal);
    // Stands the rows of cards and the collect button, and sizes the cream panel behind the reveal to what it holds
    // this time.
    void ArrangePanel();
    // How much of the map's own Quibby shows under the popup, from 0 to 1.
    static void ShowTheMapsQuibby(float alpha);
    // The cards' grid.
    static constexpr int kRewardColumns = 3;
    static constexpr float kRewardCellWidth = 340;
    static constexpr float kRewardCellHeight = 420;
    static constexpr float kRewardSpacing = 40;
    // The box's square and how far its layer stands above the popup's middle.
    static constexpr float kBoxHeight = 620;
    static constexpr float kBoxLayerRaise = 400;
    // How far the title ribbon reaches above the panel's top.
    static constexpr float kTitleRibbonRise = 100;
    struct BoxPair {
        SceneObject* closed = nullptr;
        SceneObject* open = nullptr;
    };

    void SetBoxOpen(bool open);
    void InitialiseRewardMovement(float initialDelay);
    void SpawnRewardParticle();
    void ShowTap();
    Routine Reveal();
    Routine ShowTitle();
    Routine OpenBox();
    Routine ShowTapAfter(float seconds);

    eRewardSource _rewardSource = eRewardSource::INVALID;
    bool _showBox = false;
    eBoxType _boxType = eBoxType::NONE;
    bool _boxTapped = false;
    bool _showQuibby = false;
    bool _customisationItem = false;
    bool _key = false;
    bool _receivedCustomisationItem = false;
    bool _receivedKey = false;
    bool _arrangedForMedal = false;
    int _numRewards = 0;
    // Where an opened box comes to rest in its layer, just below the collect button (ArrangePanel sets it).
    float _boxFloor = -1200;
    RoutineHandle _sequence;

    // Set by the layout.
    RectTransform* _rectPanelBack = nullptr;
    Label* _txtTitle = nullptr;
    ClipPlayer* _animTitle = nullptr;
    SceneObject* _panel = nullptr;
    RectTransform* _rectTransPanel = nullptr;
    CanvasGroup* _cgYouReceive = nullptr;
    SceneObject* _tapPrompt = nullptr;
    ProjectButton* _btnCollect = nullptr;
    SceneObject* _boxLayer = nullptr;
    RectTransform* _rectTransBox = nullptr;
    ClipPlayer* _animBox = nullptr;
    SceneObject* _tapToOpen = nullptr;
    std::array<BoxPair, 5> _boxes{};
    Picture* _imgChestVisualClosed = nullptr;
    Picture* _imgChestVisualOpen = nullptr;
    Picture* _imgTapToOpen = nullptr;
    std::string _psReward;
    CanvasGroup* _canvasGroupQuibby = nullptr;
    RectTransform* _transQuibby = nullptr;
    MedalUI* _medalUI = nullptr;
};
