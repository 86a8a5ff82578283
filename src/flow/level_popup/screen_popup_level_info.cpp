/*
 * Fills and runs the popup that introduces a level: stars, best score, coin cost, a centre panel
 * for the kind of level, the power-ups and the buttons that start it. Configure stores the level
 * and chapter that the rest reads, and OnShowScreen clears the answers left from the last visit.
 * Choosing a power-up writes to the player's profile and redraws the row, which fits the popup's
 * height again. Playing takes the cost, closes the popup and passes the level to the round hooks
 * and the transition cover. Static getters let other code ask the live instance, with a fallback
 * when there is none.
 */
#include "flow/level_popup/screen_popup_level_info.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/ai_player.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/config/level.h"
#include "content/lessons/lesson_hooks.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "core/text/placeholders.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/log.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "social/shared/profile_pic.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The text that tells what a chaos ability does; none for no ability.
const char* ChaosDescription(eChaosAbility ability) {
    // Gives a localisation key, not the text itself. An ability without a case here gets null, and
    // the boss panel then leaves its description empty.
    switch (ability) {
        case eChaosAbility::DARKCLOUDS: return "ChaosAbility.DARKCLOUDS.Desc";
        case eChaosAbility::BLIZZARD: return "ChaosAbility.BLIZZARD.Desc";
        case eChaosAbility::WHOOSH: return "ChaosAbility.WHOOSH.Desc";
        case eChaosAbility::LIGHTNING: return "ChaosAbility.LIGHTNING.Desc";
        case eChaosAbility::WHIRLPOOL: return "ChaosAbility.WHIRLPOOL.Desc";
        default: return nullptr;
    }
}

// A position in POWERUPNAMES is the number of a power-up throughout: for the slots, the button
// handlers and the selection in the profile.
int PowerUpCount() {
    return static_cast<int>(GlobalDefines::POWERUPNAMES.size());
}

}  // namespace

ScreenPopupLevelInfo::ScreenPopupLevelInfo() = default;
ScreenPopupLevelInfo::~ScreenPopupLevelInfo() = default;

// --- The statics the tutorial and the round read ---

bool ScreenPopupLevelInfo::_pPlay() {
    // True from the press that starts the level until the popup is next shown, so it still answers
    // after the popup has closed.
    return _pInstance() && _pInstance()->_play;
}
int ScreenPopupLevelInfo::_pLevelNumber() {
    // Counted from 0, unlike the number the player sees; -1 without a popup or a level.
    return _pInstance() && _pInstance()->_level ? _pInstance()->_level->_pLevelIndex() : -1;
}
bool ScreenPopupLevelInfo::_pExitingOrClosed() {
    return !_pInstance() || _pInstance()->_pIsPopupExitingOrClosed();
}
bool ScreenPopupLevelInfo::_pPowerUpSelected() {
    // Without a popup the answer is true, so that a wait for a choice ends rather than hangs. The
    // player's own press sets it; ForcePowerUpSelect leaves it alone.
    return !_pInstance() || _pInstance()->_powerUpSelected;
}
// Closing does not clear the chapter here, so it can still be asked after the round. The landing
// popups use it to find the deck of the new symbols.
const Chapter* ScreenPopupLevelInfo::_pChapter() {
    return _pInstance() ? _pInstance()->_chapter : nullptr;
}
RectTransform* ScreenPopupLevelInfo::_pTransFtue() {
    return _pInstance() ? _pInstance()->_transFtue : nullptr;
}
RectTransform* ScreenPopupLevelInfo::_pFtueFigure() {
    ScreenPopupLevelInfo* popup = _pInstance();
    if (!popup) return nullptr;
    // Quibby's figure comes first if both are active. SetCharactersEnabled decides which of them
    // are.
    for (SceneObject* figure : {popup->_quibbyFtue, popup->_tamsiFtue})
        if (figure && figure->IsActiveSelf()) return figure->GetComponent<RectTransform>();
    return nullptr;
}
eLevelType ScreenPopupLevelInfo::_pLevelType() {
    return _pInstance() && _pInstance()->_level ? _pInstance()->_level->_pLevelType() : eLevelType::INVALID;
}

// --- Configuring ---

void ScreenPopupLevelInfo::Configure(const Level* level, const Chapter* chapter) {
    // Stored before the null check, so after a null level the other methods find no level rather
    // than the previous one.
    _level = level;
    _chapter = chapter;
    if (!level) {
        Log::Error("ScreenPopupLevelInfo.Configue() - NULL LEVEL DATA");
        return;
    }
    if (_txtLevel)
        _txtLevel->SetText(
            Replace(Text("ScreenPopupLevelInfo.Level"), "{0}", std::to_string(level->_pLevelIndex() + 1)));
    // Without a chapter there is no record, and stars and score count as 0.
    ChapterSaveData* record = chapter ? &chapter->GetPlayerSaveData() : nullptr;
    const int stars = record ? record->GetLevelStars(level->_pLevelIndex()) : 0;
    // With 2 stars the icons 0 and 1 turn gold and the rest dark. Both pictures are set each time,
    // because the icons keep the state of the level shown before.
    for (size_t i = 0; i < _levelStars.size(); ++i)
        if (auto* picture = _levelStars[i]->GetComponent<Picture>())
            picture->SetPicture(static_cast<int>(i) < stars ? "art/stars/gold" : "art/stars/dark");
    // The cost depends on the stars already won. The same figure goes to the play buttons, the
    // round and the try-again offer, so that they agree.
    const int cost = level->GetCoinCost(stars);
    for (ProjectButton* button : {_btnPlay, _btnPlayRV})
        if (button) button->SetCoinCost(cost, false);
    RoundHooks::Get().setLevelCoinCost(cost);
    FeatureHooks::Call(&FeatureHooks::setTryAgainCost, cost);
    // Has to come before FitCentre, which measures the panel chosen and filled here. The best
    // score's row is switched before it too, since it adds to the height.
    ConfigurePanel();
    if (_hardLevelBadge) _hardLevelBadge->SetActive(level->_pHardLevel());
    const int score = record ? record->GetLevelScore(level->_pLevelIndex()) : 0;
    if (_highScore) _highScore->SetActive(score > 0);
    if (_txtScore) _txtScore->SetText(std::to_string(score));
    FitCentre();
    // Offered once for each level: Play sets the flag tested here when the video has been watched.
    // Without a chapter record there is nowhere to keep that flag, so the button stays hidden.
    if (_btnPlayRV)
        _btnPlayRV->Object().SetActive(
            level->_pOfferRVRewardsMultiplier() && record &&
            !record->CheckLevelFlags(level->_pLevelIndex(), static_cast<int>(eLevelFlags::USED_RV_REWARD_MULTIPLIER)));
}

namespace {

// Each panel's row of the layout: where the close button sits, the panel's and the best score's heights and the
// room above the lines.
struct PanelLayout {
    Vector2 closeButtonPos;
    float panelYOffset;
    float highScoreYOffset;
    float topPadding;
};
constexpr Vector2 kClose{40, 40};
// The panel index picks the row, so the rows must stand in the order of the kPanel constants, and
// a new panel needs a row of its own.
constexpr PanelLayout kPanelLayouts[] = {
    {kClose, 0, 0, 20}, {kClose, 0, 0, 20}, {kClose, 0, 0, 20}, {kClose, 0, 0, 20}, {kClose, 0, 0, 20}};

// The popup's height around its centre: the ribbon, the stars and the play buttons, which stand a little below the
// centre.
constexpr float kPopupChrome = 775;
// Added to the height only while the best score shows.
constexpr float kHighScoreRow = 140;

}  // namespace

void ScreenPopupLevelInfo::SetMainPanel(int index, Vector2 closeButtonPos, float panelYOffset, float highScoreYOffset,
                                        float topPadding) {
    // Switches on the chosen panel but switches off no other; ConfigurePanel has done that before.
    // A negative index changes only the positions and the padding.
    if (index >= 0) {
        const auto at = static_cast<size_t>(index);
        if (_imgPanel && at < _sprPanels.size()) {
            _imgPanel->SetPicture(_sprPanels[at]);
            // After the picture, because the size taken is that of the picture just set.
            _imgPanel->SetNativeSize();
        }
        if (at < _centrePanels.size()) {
            if (_centrePanels[at].panel) _centrePanels[at].panel->SetActive(true);
            if (_centrePanels[at].avatars) _centrePanels[at].avatars->SetActive(true);
        }
    }
    if (_layoutPanel) {
        // Read first and written back whole, so the other three sides keep their values.
        Padding padding = _layoutPanel->GetPadding();
        padding.top = topPadding;
        _layoutPanel->SetPadding(padding);
    }
    if (_rectTransPanel) _rectTransPanel->SetAnchoredPosition({0, panelYOffset});
    if (_rectTransHighScore) _rectTransHighScore->SetAnchoredPosition({0, highScoreYOffset});
    if (_btnClose)
        if (auto* rect = _btnClose->GetComponent<RectTransform>()) rect->SetAnchoredPosition(closeButtonPos);
}

std::string ScreenPopupLevelInfo::ShowOpponent(const CentrePanel& panel) const {
    // Needs _level to be set. The name comes from the avatar, and it is empty when the computer
    // player, the collections or the avatar cannot be found; the face is then left as it was.
    const AIPlayer* ai = GameData::GetAIPlayer(_level->_pAIPlayerID());
    const CollectionDatas* collections = GameData::_pCollections();
    const Avatar* avatar = ai && collections ? collections->GetAvatar(ai->_avatarID, true) : nullptr;
    if (avatar && panel.profilePic) panel.profilePic->Configure(ai->_avatarID, ai->_frameID, "");
    const std::string name = avatar ? avatar->_pName() : std::string();
    if (panel.vsAI) panel.vsAI->SetText(Replace(Text("ScreenPopupLevelInfo.VsAI"), "{AI}", name));
    return name;
}

void ScreenPopupLevelInfo::ConfigurePanel() {
    // Relies on Configure having turned away a null level.
    const Level& level = *_level;
    // All panels go off first, or the one of the level shown before would stay beside the new one.
    for (CentrePanel& panel : _centrePanels) {
        if (panel.panel) panel.panel->SetActive(false);
        if (panel.avatars) panel.avatars->SetActive(false);
    }
    // Stays -1 for a mini game other than memory match and for types without a case. The panel
    // picture is then hidden, and FitCentre leaves the size alone.
    int index = -1;
    switch (level._pLevelType()) {
        case eLevelType::REGULAR: index = kPanelRegular; break;
        case eLevelType::TIMED: index = kPanelTimed; break;
        case eLevelType::SURVIVAL: index = kPanelSurvival; break;
        case eLevelType::BOSS: index = kPanelBoss; break;
        case eLevelType::MINI_GAME:
            if (level._pMiniGameType() == eMiniGameType::MEMORY_MATCH) index = kPanelMemoryMatch;
            break;
        default: break;
    }
    // Set before the early return, so that FitCentre does not measure the panel of an earlier
    // level.
    _panelIndex = index;
    if (_imgPanel) _imgPanel->Object().SetActive(index >= 0);
    if (index < 0) return;
    const PanelLayout& row = kPanelLayouts[index];
    SetMainPanel(index, row.closeButtonPos, row.panelYOffset, row.highScoreYOffset, row.topPadding);
    const CentrePanel& panel = _centrePanels[static_cast<size_t>(index)];

    const std::string pairs =
        Replace(Text("ScreenPopupLevelInfo.FindPairs"), "{0}", std::to_string(level._pMatchesToWin()));
    // The size tag makes the unit smaller than the number: 60 seconds reads as a full-size 60 with
    // the shorthand at two thirds of its height.
    const std::string time =
        std::to_string(level._pRoundTime()) + "<size=66%>" + Text("ScreenPopupLevelInfo.SecondsShorthand");
    auto set = [](Label* label, const std::string& text) {
        if (label) label->SetText(text);
    };
    // Against no computer player, a timed or survival level shows no opponent.
    auto versusOnlyWithAI = [&] {
        // Switched both ways, since the same panel serves level after level: one with a computer
        // player must bring back what one without has hidden.
        const bool shown = level._pIsAI();
        if (panel.vsAI) panel.vsAI->Object().SetActive(shown);
        if (panel.profilePic) panel.profilePic->Object().SetActive(shown);
        if (shown) ShowOpponent(panel);
    };
    switch (index) {
        case kPanelRegular:
            set(_txtFindPairsRegular, pairs);
            ShowOpponent(panel);
            break;
        case kPanelTimed:
            set(_txtFindPairsTimed, pairs);
            set(_txtTimeTimed, time);
            versusOnlyWithAI();
            break;
        case kPanelSurvival:
            // The time alone says nothing of how the level is won: the goal stands over it.
            set(_txtGoalSurvival,
                Replace(Replace(Text("ScreenPopupLevelInfo.Survival"), "{0}", std::to_string(level._pMatchesToWin())),
                        "{1}", std::to_string(level._pExtraTimePerMatch())));
            set(_txtTimeSurvival, time);
            versusOnlyWithAI();
            break;
        case kPanelBoss: {
            // ShowOpponent also sets the face. Its returned name goes into both defeat lines,
            // which differ only in the colour put before the name in the second.
            const std::string name = ShowOpponent(panel);
            // The boss takes the versus line's place below the faces, which stand together.
            if (panel.vsAI) panel.vsAI->Object().SetActive(false);
            const std::string defeat = Text("ScreenPopupLevelInfo.DefeatBoss");
            set(_txtDefeatBoss, Replace(defeat, "{BOSS}", name));
            set(_txtDefeatBossCopy, Replace(defeat, "{BOSS}", "<#A9E32C>" + name));
            // Stays empty without a computer player or a described ability, and setting it below
            // then wipes the last boss's words.
            std::string ability;
            if (const AIPlayer* ai = GameData::GetAIPlayer(level._pAIPlayerID()))
                if (const char* key = ChaosDescription(ai->_pChaosAbility())) {
                    ability = Text(key);
                    const std::vector<std::string>* icons = UIData::_pSprChaosIcons();
                    // The enum's integer value picks the icon, so the list must follow the order
                    // of eChaosAbility. A value past the end leaves the icon unchanged.
                    const auto at = static_cast<size_t>(EnumInt(ai->_pChaosAbility()));
                    if (_imgChaosIconBoss && icons && at < icons->size()) _imgChaosIconBoss->SetPicture((*icons)[at]);
                }
            set(_txtBossAbility, ability);
            // The words take only the width they wrap to, so that the icon and the words stand together in the
            // middle of the plate, where a wide box left the row's right end empty.
            if (_txtBossAbility && !ability.empty()) {
                // Measured in the label's own style and within its widest box, so the lines break
                // as they will when drawn. A measured width of 300.2 becomes 301, and with 4 to
                // spare 305, never more than kBossAbilityWidest.
                const TextLayout wrapped = UiSystem::Current().FontSet().Layout(
                    ability, _txtBossAbility->Style(), {kBossAbilityWidest, kBossAbilityHeight});
                theme::Node(_txtBossAbility->Object())
                    .Size(std::min(kBossAbilityWidest, std::ceil(wrapped.bounds.width) + 4), kBossAbilityHeight);
            }
            break;
        }
        case kPanelMemoryMatch: {
            // The text names the cards and the pairs they make: 12 cards give 6 pairs.
            const int cards = level._pMemoryMatchNumCards();
            set(_txtFindPairsMemoryMatch,
                Replace(Replace(Text("ScreenPopupLevelInfo.MemoryMatch"), "{0}", std::to_string(cards)), "{1}",
                        std::to_string(cards / 2)));
            set(_txtTimeMemoryMatch, time);
            break;
        }
        default: break;
    }
    // The panel's own figures and lesson anchor become the ones in use.
    _quibby = panel.quibby;
    // Kept in members because _pTransFtue and SetCharactersEnabled read them later without knowing
    // which panel is in use.
    _transFtue = panel.ftue;
    _panelIndex = index;
}

void ScreenPopupLevelInfo::FitCentre() {
    // Without a chosen panel, or something to measure it by, the last size stays.
    if (_panelIndex < 0 || !_layoutElementCentre) return;
    const CentrePanel& panel = _centrePanels[static_cast<size_t>(_panelIndex)];
    if (!panel.layout) return;
    // The power-ups' room is kept only while they show (a memory match takes none along).
    const float powerUps =
        _layoutElementPowerUps && _powerUps && _powerUps->IsActiveSelf() ? _layoutElementPowerUps->PreferredSize(1) : 0;
    // With a panel of 420 and power-ups of 180 the centre is 600 high. The popup then gets 775 +
    // 600 = 1375, or 1515 with the best score's 140. Its width is left as it is.
    const float height = panel.layout->PreferredSize(1) + powerUps;
    _layoutElementCentre->SetPreferredSize(1040, height);
    if (RectTransform* popup = _pRectPopup())
        popup->SetSizeDelta({popup->SizeDelta().x,
                             kPopupChrome + height + (_highScore && _highScore->IsActiveSelf() ? kHighScoreRow : 0)});
}

void ScreenPopupLevelInfo::OnShowScreen() {
    ScreenBaseProject<ScreenPopupLevelInfo>::OnShowScreen();
    // Redrawn on each show, since permissions, counts and the selection in the profile may have
    // changed since the last time. It fits the height again as well.
    UpdatePowerUpPanel();
    // Each visit starts with the panel's own Quibby and without the lesson figures, whatever a
    // lesson left behind.
    SetCharactersEnabled(true, false, false);
    // Reset here and not on closing, so that the statics can still tell how the last visit ended
    // until the next one starts.
    _play = false;
    _powerUpSelected = false;
    if (_txtRVRewardsMulti)
        _txtRVRewardsMulti->SetText(Replace(Text("Button.RewardMultiplier"), "{MULTIPLIER}",
                                            std::to_string(GameData::_pStoryModePreGameRVCoinMulti())));
}

void ScreenPopupLevelInfo::SetCharactersEnabled(bool quibby, bool quibbyFtue, bool tamsiFtue) {
    // This is the Quibby of the panel in use, so ConfigurePanel must have picked it first. The two
    // lesson figures do not change with the panel.
    if (_quibby) _quibby->SetActive(quibby);
    if (_quibbyFtue) _quibbyFtue->SetActive(quibbyFtue);
    if (_tamsiFtue) _tamsiFtue->SetActive(tamsiFtue);
}

void ScreenPopupLevelInfo::ShowCloseButton(bool show) {
    // Static, so a caller needs no instance; without a popup it does nothing.
    if (ScreenPopupLevelInfo* popup = _pInstance(); popup && popup->_btnClose)
        popup->_btnClose->Object().SetActive(show);
}

// --- Power-ups ---

void ScreenPopupLevelInfo::UpdatePowerUpPanel() {
    // Goes through the power-ups by number and sets each slot's mark, button, greying and count,
    // then decides whether the row shows at all. One unlocked power-up is enough to show it, with
    // the locked ones greyed.
    bool anyUnlocked = false;
    const int selected = ControllerPlayerProfile::_pSelectedPowerUp();
    for (int i = 0; i < PowerUpCount(); ++i) {
        const std::string id(GlobalDefines::POWERUPNAMES[static_cast<size_t>(i)]);
        const PowerUp* powerUp = GameData::GetPowerUp(id);
        // A name without data leaves its slot as it is and does not count as unlocked.
        if (!powerUp) continue;
        const bool unlocked = ControllerPermissions::CheckPermission(powerUp->_feature);
        anyUnlocked = anyUnlocked || unlocked;
        const auto slot = static_cast<size_t>(i);
        // With nothing selected the profile holds -1, which matches no slot, so all the marks go
        // off.
        if (slot < _powerUpSelections.size()) _powerUpSelections[slot]->SetActive(i == selected);
        if (slot < _btnPowerUps.size()) _btnPowerUps[slot]->_pInteractable(unlocked);
        // A locked slot's power-up shows greyed.
        if (slot < _imgPowerUps.size() && _imgPowerUps[slot])
            _imgPowerUps[slot]->SetMaterial(unlocked ? UIData::_pMatUIRegular() : UIData::_pMatUIGreyScale());
        if (slot < _txtPowerUpCounts.size()) {
            _txtPowerUpCounts[slot]->Object().SetActive(unlocked);
            _txtPowerUpCounts[slot]->SetText(std::to_string(ControllerPlayerProfile::GetPowerUpCount(id)));
        }
    }
    // Must be settled before FitCentre, which makes room for the row only while it is active. Mini
    // games take no power-ups along.
    if (_powerUps) _powerUps->SetActive(anyUnlocked && _level && _level->_pLevelType() != eLevelType::MINI_GAME);
    FitCentre();
}

void ScreenPopupLevelInfo::OnBtnPowerUpSelect(int index) {
    if (!IsPopupInteractable() || index < 0 || index >= PowerUpCount()) return;
    // A press on the selected power-up takes it off: with 2 selected, pressing 2 stores -1 and
    // pressing 0 stores 0.
    const bool deselect = index == ControllerPlayerProfile::_pSelectedPowerUp();
    ControllerPlayerProfile::_pSelectedPowerUp(deselect ? -1 : index);
    _powerUpSelected = !deselect;
    PlaySFX(deselect ? "GUI_UNEQUIP" : "GUI_EQUIP");
    UpdatePowerUpPanel();
}

void ScreenPopupLevelInfo::ForcePowerUpSelect(int index) {
    // Unlike a press, this never toggles: an index already selected is left selected, without a
    // sound. It does not ask whether the popup is interactable either, so Play can call it after
    // closing has begun. -1 clears the selection silently.
    if (index == -1) {
        ControllerPlayerProfile::_pSelectedPowerUp(-1);
    } else {
        if (index < 0 || index >= PowerUpCount() || index == ControllerPlayerProfile::_pSelectedPowerUp()) return;
        ControllerPlayerProfile::_pSelectedPowerUp(index);
        PlaySFX("GUI_EQUIP");
    }
    UpdatePowerUpPanel();
}

void ScreenPopupLevelInfo::OnBtnPowerUpInfo(int index) {
    if (!IsPopupInteractable() || index < 0 || index >= PowerUpCount()) return;
    // Shows the information without touching the selection. Without data or a popup from the hook,
    // nothing opens.
    const PowerUp* powerUp = GameData::GetPowerUp(std::string(GlobalDefines::POWERUPNAMES[static_cast<size_t>(index)]));
    if (!powerUp) return;
    ScreenBase<>* info = FeatureHooks::Call(&FeatureHooks::powerUpInfoPopup, powerUp);
    if (!info) return;
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(info);
}

// --- Playing ---

void ScreenPopupLevelInfo::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupLevelInfo::OnBtnPlay(bool isRV) {
    // Also stops a second press once the popup is closing, which would otherwise spend and start
    // again.
    if (!IsPopupInteractable()) return;
    ProjectButton* button = isRV ? _btnPlayRV : _btnPlay;
    if (!isRV) {
        // The cost is taken only now that the press starts the level.
        if (button) button->AcceptCoinSpend();
        Play(false);
        return;
    }
    // The video's reward is the level played with its score multiplied: only a video watched to its end plays,
    // and only then is the cost taken.
    Ref<ScreenPopupLevelInfo> self(this);
    Ref<ProjectButton> pressed(button);
    ProjectAdFacade::ShowRewardVideoAd("play_storymode_score_multi", [self, pressed](bool reward) {
        ScreenPopupLevelInfo* popup = self.Get();
        // A popup closed or closing in the meantime neither takes the cost nor starts the level.
        if (!reward || !popup || !popup->_pIsShowing() || popup->_pIsPopupExiting()) return;
        if (ProjectButton* accepted = pressed.Get()) accepted->AcceptCoinSpend();
        popup->Play(true);
    });
}

void ScreenPopupLevelInfo::Play(bool addRVMultiplier) {
    // Set before closing, so that code which sees the popup exit can tell a start from a cancel.
    _play = true;
    ClosePopup();
    // Emptied before the round, so that the landing after it announces only what this round
    // earned.
    RoundHooks::Get().clearNewStickers();
    // The freeze lesson runs in the first round that takes freeze along, so such a round always does.
    const eLevelType type = _level ? _level->_pLevelType() : eLevelType::INVALID;
    // Boss levels and mini games are left out. If freeze is already selected, the call changes
    // nothing, as it does not toggle.
    if (type != eLevelType::BOSS && type != eLevelType::MINI_GAME &&
        ControllerPermissions::CheckPermission(eFeature::POWERUP_FREEZE) &&
        !LessonHooks::Get().isComplete(eFtueModuleType::POWERUPFREEZEGAMEPLAY))
        ForcePowerUpSelect(GlobalDefines::GetIndexOfPowerUp("FREEZE"));
    int multiplier = 1;
    // The flag set here hides the video button the next time this level is configured. A plain
    // start keeps the multiplier at 1.
    if (addRVMultiplier && _level && _chapter) {
        _chapter->GetPlayerSaveData().SetFlags(_level->_pLevelIndex(),
                                               static_cast<int>(eLevelFlags::USED_RV_REWARD_MULTIPLIER), true);
        multiplier = GameData::_pStoryModePreGameRVCoinMulti();
    }
    StartMapLevel({}, multiplier);
}

void ScreenPopupLevelInfo::StartMapLevel(std::function<void()> midTransitionAction, int coinRewardMultiplier) {
    if (!_level) return;
    const bool miniGame = _level->_pLevelType() == eLevelType::MINI_GAME;
    // A mini game differs in both its mode and the state the flow goes to; the other level types
    // share the story mode and the round state.
    const eGameMode mode = miniGame ? eGameMode::MINI_GAME : eGameMode::SINGLE_PLAYER_STORY;
    const eGameFlowState next = miniGame ? eGameFlowState::MINI_GAME : eGameFlowState::GAME_ROUND;
    // The round gets its level before the cover is shown, so it is ready when the cover leads to
    // the next state.
    RoundHooks::Get().configureLevel(mode, _level, _level->_pLevelIndex(), coinRewardMultiplier);
    ScreenMap::_pLastLevelPlayed(_level->_pLevelIndex());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        // This method does not change the game state itself: the cover is given the state to go to
        // and the action for the middle of the transition.
        cover->Configure(next, std::move(midTransitionAction), true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
    // Counted at the start and not at the end, so a level that is given up counts as an attempt
    // too.
    if (_chapter) _chapter->GetPlayerSaveData().IncreaseLevelAttempts(_level->_pLevelIndex(), true);
}
