#include "features/rewards/screen_popup_rewards.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/reward_base.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/config/game_text_lookups.h"
#include "features/progress/medal_ui.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/ui_data.h"
#include "ui/layout/landscape_manager.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

#include <algorithm>

namespace {

bool IsCollectionItem(eRewardType type) {
    switch (type) {
        case eRewardType::CUSTOMISATION_AVATAR:
        case eRewardType::CUSTOMISATION_FRAME:
        case eRewardType::CUSTOMISATION_BANNER:
        case eRewardType::SOCIAL_EMOJI:
        case eRewardType::SOCIAL_PHRASE:
        case eRewardType::SOCIAL_CHAT_STYLE: return true;
        default: return false;
    }
}

}  // namespace

eBoxType ScreenPopupRewards::BoxForSource(eRewardSource source) {
    switch (source) {
        case eRewardSource::ALL_DAILY_QUESTS_COMPLETE:
        case eRewardSource::LEVEL_COMPLETED:
        case eRewardSource::BOSS_DEFEATED:
        case eRewardSource::TREASURE_VAULT: return eBoxType::CHEST;
        case eRewardSource::MYSTERY_BOX: return eBoxType::MYSTERY_BOX;
        case eRewardSource::DUEL_WINSTREAK_5: return eBoxType::WINSTREAK_BOX;
        default: return eBoxType::NONE;
    }
}

// --- Configuring ---

void ScreenPopupRewards::Configure(eRewardSource rewardSource, const std::string& titleOverride,
                                   eBoxType forceBoxType) {
    _showBox = false;
    if (eBoxType box = BoxForSource(rewardSource); box != eBoxType::NONE) _showBox = true, _boxType = box;
    if (forceBoxType != eBoxType::NONE) _showBox = true, _boxType = forceBoxType;
    _rewardSource = rewardSource;

    const std::string title =
        titleOverride.empty() ? ProjectLocalisationFacade::GetRewardPopupTitle(rewardSource) : titleOverride;
    if (_txtTitle && _txtTitle->Text() != title) _txtTitle->SetText(title);

    if (_panel) {
        _panel->SetActive(false);
        for (size_t i = _panel->ChildCount(); i-- > 0;) _panel->Child(i).Destroy();
    }
    if (_cgYouReceive) _cgYouReceive->SetAlpha(0);
    // The box is put back in every case, so that a popup opened with nothing pending never shows an open box.
    if (_imgTapToOpen) _imgTapToOpen->SetRaycastTarget(true);
    if (_tapToOpen) _tapToOpen->SetActive(true);
    if (_rectTransBox) _rectTransBox->SetAnchoredPosition({0, -200});
    SetBoxOpen(false);
    _numRewards = 0;
    if (RewardManager::_pNumCachedRewards() == 0) return;

    _customisationItem = _key = false;
    const ChestVisualData* chests = GameData::_pChestVisualData();
    for (const RewardDisplay& reward : RewardManager::GetCachedRewards(rewardSource)) {
        if (IsCollectionItem(reward._pRewardType())) _customisationItem = true;
        if (reward._pRewardType() == eRewardType::KEY) _key = true;
        if (_panel && UIData::GetRewardTemplateInstance(&reward, *_panel, true, true)) ++_numRewards;
        if (reward._pChestID().empty() || !chests) continue;
        if (const ChestVisual* chest = chests->GetChestVisual(reward._pChestID())) {
            _boxType = eBoxType::CHEST_VISUAL;
            _showBox = true;
            if (_imgChestVisualClosed) _imgChestVisualClosed->SetPicture(chest->_sprClosed);
            if (_imgChestVisualOpen) _imgChestVisualOpen->SetPicture(chest->_sprOpen);
        }
    }
    for (RewardBase* visual : RewardVisuals()) visual->InitMovement();
    SetBoxOpen(false);
}

void ScreenPopupRewards::_pMedal(const MedalTier* tier) {
    if (!_rectTransPanel || !_medalUI) return;
    ArrangeForMedal(tier != nullptr);
    if (tier) {
        _rectTransPanel->SetPivot({0.5f, 1});
        _medalUI->Object().SetActive(true);
        _medalUI->SetMedal(MedalUI::ParentMedal(*tier), true);
        _medalUI->SetTier(tier->_pTier);
    } else {
        _rectTransPanel->SetPivot({0.5f, 0.5f});
        _medalUI->Object().SetActive(false);
        _medalUI->UnloadIcon();
    }
}

void ScreenPopupRewards::ArrangeForMedal(bool medal) {
    _arrangedForMedal = medal;
    // A medal's title has three lines (unlocked or upgraded, the medal's name, what it asks for), the last at half
    // the title's size: the ribbon is as wide as the panel, its sides on the panel's, where it reached past them,
    // and is tall enough for the longest of them at the title's full size, never shrunk, so that the last line
    // stands at the smallest text's size; the medal, "You receive" and the rewards stand one under another beneath
    // it, clear of the collect button.
    SceneObject* ribbon = _txtTitle ? _txtTitle->Object().Parent() : nullptr;
    if (auto* rect = ribbon ? ribbon->GetComponent<RectTransform>() : nullptr) {
        rect->SetSizeDelta({medal ? 1240.0f : 1000.0f, medal ? 480.0f : 200.0f});
        rect->SetAnchoredPosition({0, medal ? -70.0f : -150.0f});
    }
    if (_txtTitle) {
        _txtTitle->Rect().SetSizeDelta({medal ? 1200.0f : 920.0f, medal ? 450.0f : 180.0f});
        TextStyle style = _txtTitle->Style();
        style.minSize = medal ? style.size : theme::kSmallestText;
        _txtTitle->SetStyle(style);
    }
    // The medal hangs a little below the ribbon's foot, and "You receive" a little below the medal's; with no medal,
    // "You receive" stands as far below the ribbon's foot as Collect stands below the cards.
    if (auto* rect = _medalUI->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, medal ? -580.0f : -420.0f});
    _medalUI->Object().SetLocalScale(medal ? 0.7f : 1.0f);
    if (auto* rect = _cgYouReceive ? _cgYouReceive->GetComponent<RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, medal ? 215.0f : 650.0f});
}

void ScreenPopupRewards::SetBoxOpen(bool open) {
    for (size_t i = 0; i < _boxes.size(); ++i) {
        const bool mine = static_cast<int>(i) == EnumInt(_boxType);
        if (_boxes[i].closed) _boxes[i].closed->SetActive(mine && !open);
        if (_boxes[i].open) _boxes[i].open->SetActive(mine && open);
    }
}

std::vector<RewardBase*> ScreenPopupRewards::RewardVisuals() const {
    std::vector<RewardBase*> visuals;
    if (!_panel) return visuals;
    for (size_t i = 0; i < _panel->ChildCount(); ++i)
        if (SceneObject& child = _panel->Child(i); !child.IsDestroyed())
            if (auto* visual = child.GetComponent<RewardBase>()) visuals.push_back(visual);
    return visuals;
}

// --- The tutorial's statics ---

void ScreenPopupRewards::_pShowQuibby(bool show) {
    if (ScreenPopupRewards* popup = _pInstance()) popup->_showQuibby = show;
}
RectTransform* ScreenPopupRewards::_pTransQuibby() {
    return _pInstance() ? _pInstance()->_transQuibby : nullptr;
}
bool ScreenPopupRewards::_pReceivedCustomisationItem() {
    return _pInstance() && _pInstance()->_receivedCustomisationItem;
}
bool ScreenPopupRewards::_pReceivedKey() {
    return _pInstance() && _pInstance()->_receivedKey;
}
bool ScreenPopupRewards::_pTapPromptShowing() const {
    return _tapPrompt && _tapPrompt->IsActiveSelf();
}

// --- Showing ---

void ScreenPopupRewards::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupRewards>::OnRegisterScreen();
    if (_medalUI) _medalUI->Object().SetActive(false);
}

void ScreenPopupRewards::OnShowScreen() {
    ScreenBaseProject<ScreenPopupRewards>::OnShowScreen();
    if (_tapPrompt) _tapPrompt->SetActive(false);
    if (_boxLayer) _boxLayer->SetActive(false);
    if (_animTitle) _animTitle->Sample("Title", 0);
    _boxTapped = _showQuibby = _receivedCustomisationItem = _receivedKey = false;
    if (_canvasGroupQuibby) _canvasGroupQuibby->SetAlpha(0);
    ArrangePanel();
    StopRoutine(_sequence);
    _sequence = StartRoutine(ShowTitle());
}

void ScreenPopupRewards::ArrangePanel() {
    // The cards stand in rows of three under "You receive" (under the medal when there is one), the collect button
    // just below the last row, and the panel reaches from under the title down past the collect button, and on down
    // to the floor the box lands on when there is one.
    if (!_rectPanelBack) return;
    // The cards of the last reveal are still going as this one's are made, so they are counted as they are made.
    const int rows = std::max(1, (_numRewards + kRewardColumns - 1) / kRewardColumns);
    const float rowsHeight = rows * kRewardCellHeight + (rows - 1) * kRewardSpacing;
    const float rowsTop = _arrangedForMedal ? 155.0f : 570.0f;
    if (_rectTransPanel) {
        _rectTransPanel->SetSizeDelta({_rectTransPanel->SizeDelta().x, rowsHeight + kRewardSpacing});
        // A medal's cards hang from their top; the others stand about their middle, where they fly out from.
        _rectTransPanel->SetAnchoredPosition({0, _arrangedForMedal ? rowsTop : rowsTop - rowsHeight / 2});
    }
    const float collect = rowsTop - rowsHeight - 220;
    if (auto* rect = _tapPrompt ? _tapPrompt->GetComponent<RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, collect});
    // An opened box rests just below the collect button, its top a little under the button's foot, and the panel
    // ends just below the box: a box that fell to a fixed floor left an empty band under the button and stood the
    // panel's foot on the navigation bar. The box's layer stands 400 units above the popup's middle.
    const float boxMiddle = collect - 110 - kBoxHeight / 2;
    _boxFloor = boxMiddle - kBoxLayerRaise;
    const float top = _arrangedForMedal ? 1080.0f : 1000.0f;
    const float bottom = _showBox ? boxMiddle - kBoxHeight / 2 - 20 : collect - 220;
    _rectPanelBack->SetSizeDelta({1240, top - bottom});
    _rectPanelBack->SetAnchoredPosition({0, (top + bottom) / 2});
    // A short reveal, a row of cards and Collect with no box to fall nor medal to show, stands with its title in the
    // window's middle rather than hanging from the popup's top, where its title ribbon came down just under the title
    // of a screen behind it (the daily spin's) and read as a second one. A landscape game's screen titles stand beside
    // the popup's top, where a lowered ribbon would come level with them.
    if (RectTransform* content = _rectPopup.Get()) {
        const float titleTop = top + kTitleRibbonRise;
        const bool lowered = !_showBox && !_arrangedForMedal && !LandscapeManager::_pLaysOutLow();
        const float lower = lowered ? std::max(0.0f, (titleTop + bottom) / 2) : 0.0f;
        content->SetAnchoredPosition({content->AnchoredPosition().x, -lower});
    }
    // Quibby peeks in at the panel's lower right, his head just over its foot; in a landscape game, too low for him
    // and a bubble below the panel, he stands beside it, with room above him for the lessons' bubble. A nearly square
    // landscape window has that room beside the panel too, and too little below it: the bubble came down on the
    // navigation bar.
    if (RectTransform* quibby = _canvasGroupQuibby ? _canvasGroupQuibby->GetComponent<RectTransform>() : nullptr) {
        if (LandscapeManager::_pLaysOutWide())
            theme::Node(quibby->Object()).Pin({1, 0.5f}, {740, -500});
        else
            theme::Node(quibby->Object()).Pin({1, 0}, {40, bottom + (_showBox ? 1250 : 660)});
    }
}

Routine ScreenPopupRewards::ShowTitle() {
    co_await Seconds(0.35);
    if (_animTitle && _txtTitle && !_txtTitle->Text().empty()) {
        // The clip's end event calls OnTitleAnimComplete.
        _animTitle->Play("Title");
        PlaySFX("GUI_REWARD_TITLE_APPEAR");
        co_await Seconds(1.5);
        PlaySFX("GUI_REWARD_TITLE_MOVE");
    } else {
        OnTitleAnimComplete();
    }
}

void ScreenPopupRewards::OnTitleAnimComplete() {
    if (!_showBox || !_boxLayer) {
        InitialiseRewardMovement(0);
        return;
    }
    _boxLayer->SetActive(true);
    _boxLayer->SetLocalScale(0.0f);
    Tweens::Scale(*_boxLayer, 1, 0.25).SetEase(Ease::OutBack);
    PlaySFX("GUI_FULLSCREEN_POPUP_APPEAR");
}

void ScreenPopupRewards::OnBtnTapBox() {
    if (!IsPopupInteractable() || _boxTapped) return;
    PlaySFX("GUI_CLICK");
    _boxTapped = true;
    if (_tapToOpen) _tapToOpen->SetActive(false);
    if (_imgTapToOpen) _imgTapToOpen->SetRaycastTarget(false);
    if (_rectTransBox) {
        StopRoutine(_sequence);
        _sequence = StartRoutine(OpenBox());
    }
}

Routine ScreenPopupRewards::OpenBox() {
    PlaySFX("GUI_CHEST_FALL");
    RectTransform* box = _rectTransBox;
    Tweens::To([box] { return box->AnchoredPosition().y; },
               [box](float y) { box->SetAnchoredPosition({box->AnchoredPosition().x, y}); }, _boxFloor, 0.4)
        .SetEase(Ease::InCubic)
        .SetTarget(box->Object());
    co_await Seconds(0.4);
    if (_animBox) {
        _animBox->Stop(true);
        _animBox->Play("BoxLand");
    }
    PlaySFX("GUI_CHEST_LAND");
    co_await Seconds(0.7);
    PlaySFX("GUI_CHEST_OPEN");
    SetBoxOpen(true);
    InitialiseRewardMovement(0.2f);
}

void ScreenPopupRewards::InitialiseRewardMovement(float initialDelay) {
    if (_panel) _panel->SetActive(true);
    // The slots stand in their rows only once the layout has run: before it they all stand at the row's middle, and
    // every card would grow in its own slot, over its neighbours, rather than in the middle of the panel.
    if (UiSystem::Exists()) UiSystem::Current().Layout();
    float delay = initialDelay;
    const Vector3 centre = _rectTransPanel ? _rectTransPanel->Object().Position() : Vector3(0);
    for (RewardBase* visual : RewardVisuals()) {
        RectTransform* moving = visual->_pRectTransAnim();
        if (!moving) continue;
        const Vector3 local = visual->Object().InverseTransformPoint(centre);
        const Vector2 hold{local.x, local.y};
        // Out of the box where it rests, when there is one.
        const float boxY = _rectTransBox ? visual->Object().InverseTransformPoint(_rectTransBox->Object().Position()).y
                                         : hold.y - 1000;
        const Vector2 start = _showBox ? Vector2(hold.x, boxY) : hold;
        visual->_onFlyInStarted = [this](RewardBase&) { SpawnRewardParticle(); };
        visual->StartMovement(start, hold, delay, _showBox);
        delay += 0.5f;
    }
    if (_cgYouReceive) Tweens::Fade(*_cgYouReceive, 1, 0.5);
    StopRoutine(_sequence);
    _sequence = StartRoutine(ShowTapAfter(delay));
}

Routine ScreenPopupRewards::ShowTapAfter(float seconds) {
    co_await Seconds(seconds);
    ShowTap();
    _receivedCustomisationItem = _customisationItem;
    _receivedKey = _key;
}

void ScreenPopupRewards::ShowTap() {
    if (_tapPrompt) _tapPrompt->SetActive(true);
}

void ScreenPopupRewards::SpawnRewardParticle() {
    if (_psReward.empty() || !_rectTransBox) return;
    Templates::Instantiate(_psReward, &_rectTransBox->Object());
}

void ScreenPopupRewards::OnUpdate() {
    ScreenBaseProject<ScreenPopupRewards>::OnUpdate();
    if (!_canvasGroupQuibby) return;
    const float target = _showQuibby ? 1.0f : 0.0f;
    const float step = 4 * Time::Delta();
    const float alpha = _canvasGroupQuibby->Alpha();
    _canvasGroupQuibby->SetAlpha(std::abs(target - alpha) <= step ? target : alpha + (target > alpha ? step : -step));
    // Ours talks in place of the map's own, who fades out as ours fades in, rather than stand beside or behind him
    // under the veil; he is back once the popup has gone, whose last update may come after its exit.
    ShowTheMapsQuibby(_pIsShowing() ? 1 - _canvasGroupQuibby->Alpha() : 1);
}

void ScreenPopupRewards::ShowTheMapsQuibby(float alpha) {
    const ScreenMap* map = ScreenMap::_pInstance();
    if (MapQuibbyMarker* quibby = map ? map->_pQuibbyMarker() : nullptr; quibby && quibby->_pAlpha() != alpha)
        quibby->_pAlpha(alpha);
}

void ScreenPopupRewards::OnBtnCollect() {
    if (!IsPopupInteractable()) return;
    PlaySFX("GUI_CLICK");
    RewardManager::FlushRewards(_rewardSource);
    ClosePopup();
}

void ScreenPopupRewards::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupRewards>::OnScreenExitComplete();
    ShowTheMapsQuibby(1);
    StopRoutine(_sequence);
    if (_imgChestVisualClosed) _imgChestVisualClosed->SetPicture("");
    if (_imgChestVisualOpen) _imgChestVisualOpen->SetPicture("");
    _pMedal(nullptr);
}
