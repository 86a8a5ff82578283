#include "flow/level_popup/screen_popup_level_info.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/config/level.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/results/screen_popup_results.h"
#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "flow/ui_data/ui_data.h"
#include "gameplay/opponent/ai_player.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <string>

namespace {

// The text that tells what a chaos ability does; none for no ability.
const char* ChaosDescription(eChaosAbility ability) {
    switch (ability) {
        case eChaosAbility::DARKCLOUDS: return "ChaosAbility.DARKCLOUDS.Desc";
        case eChaosAbility::BLIZZARD: return "ChaosAbility.BLIZZARD.Desc";
        case eChaosAbility::WHOOSH: return "ChaosAbility.WHOOSH.Desc";
        case eChaosAbility::LIGHTNING: return "ChaosAbility.LIGHTNING.Desc";
        case eChaosAbility::WHIRLPOOL: return "ChaosAbility.WHIRLPOOL.Desc";
        default: return nullptr;
    }
}

std::string Text(std::string_view key) {
    return ProjectLocalisationFacade::GetLocalisedText(key);
}

std::string Replace(std::string text, std::string_view token, std::string_view value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

int PowerUpCount() {
    return static_cast<int>(GlobalDefines::POWERUPNAMES.size());
}

}  // namespace

ScreenPopupLevelInfo::ScreenPopupLevelInfo() = default;
ScreenPopupLevelInfo::~ScreenPopupLevelInfo() = default;

// --- The statics the tutorial and the round read ---

bool ScreenPopupLevelInfo::_pPlay() {
    return _pInstance() && _pInstance()->_play;
}
int ScreenPopupLevelInfo::_pLevelNumber() {
    return _pInstance() && _pInstance()->_level ? _pInstance()->_level->_pLevelIndex() : -1;
}
bool ScreenPopupLevelInfo::_pExitingOrClosed() {
    return !_pInstance() || _pInstance()->_pIsPopupExitingOrClosed();
}
bool ScreenPopupLevelInfo::_pPowerUpSelected() {
    return !_pInstance() || _pInstance()->_powerUpSelected;
}
const Chapter* ScreenPopupLevelInfo::_pChapter() {
    return _pInstance() ? _pInstance()->_chapter : nullptr;
}
RectTransform* ScreenPopupLevelInfo::_pTransFtue() {
    return _pInstance() ? _pInstance()->_transFtue : nullptr;
}
eLevelType ScreenPopupLevelInfo::_pLevelType() {
    return _pInstance() && _pInstance()->_level ? _pInstance()->_level->_pLevelType() : eLevelType::INVALID;
}

// --- Configuring ---

void ScreenPopupLevelInfo::Configure(const Level* level, const Chapter* chapter) {
    _level = level;
    _chapter = chapter;
    if (!level) {
        Log::Error("ScreenPopupLevelInfo.Configue() - NULL LEVEL DATA");
        return;
    }
    if (_txtLevel)
        _txtLevel->SetText(
            Replace(Text("ScreenPopupLevelInfo.Level"), "{0}", std::to_string(level->_pLevelIndex() + 1)));
    ChapterSaveData* record = chapter ? &chapter->GetPlayerSaveData() : nullptr;
    const int stars = record ? record->GetLevelStars(level->_pLevelIndex()) : 0;
    for (size_t i = 0; i < _levelStars.size(); ++i)
        if (auto* picture = _levelStars[i]->GetComponent<Picture>())
            picture->SetPicture(static_cast<int>(i) < stars ? "art/stars/gold" : "art/stars/dark");
    const int cost = level->GetCoinCost(stars);
    for (ProjectButton* button : {_btnPlay, _btnPlayRV})
        if (button) button->SetCoinCost(cost, false);
    ControllerRound::_pLevelCoinCost(cost);
    if (ScreenPopupResults* results = ScreenPopupResults::_pInstance()) results->SetTryAgainCostOnButton(cost);
    ConfigurePanel();
    if (_hardLevelBadge) _hardLevelBadge->SetActive(level->_pHardLevel());
    const int score = record ? record->GetLevelScore(level->_pLevelIndex()) : 0;
    if (_highScore) _highScore->SetActive(score > 0);
    if (_txtScore) _txtScore->SetText(std::to_string(score));
    if (_btnPlayRV)
        _btnPlayRV->Object().SetActive(
            level->_pOfferRVRewardsMultiplier() && record &&
            !record->CheckLevelFlags(level->_pLevelIndex(), static_cast<int>(eLevelFlags::USED_RV_REWARD_MULTIPLIER)));
}

void ScreenPopupLevelInfo::ConfigurePanel() {
    const Level& level = *_level;
    std::string goal;
    bool versus = false;
    const std::string seconds =
        std::to_string(level._pRoundTime()) + " " + Text("ScreenPopupLevelInfo.SecondsShorthand");
    const std::string pairs =
        Replace(Text("ScreenPopupLevelInfo.FindPairs"), "{0}", std::to_string(level._pMatchesToWin()));
    switch (level._pLevelType()) {
        case eLevelType::REGULAR:
            goal = pairs;
            versus = true;
            break;
        case eLevelType::TIMED:
            goal = pairs + "\n" + seconds;
            versus = level._pIsAI();
            break;
        case eLevelType::SURVIVAL:
            goal = seconds;
            versus = level._pIsAI();
            break;
        case eLevelType::BOSS: versus = true; break;
        case eLevelType::MINI_GAME: {
            const int cards = level._pMemoryMatchNumCards();
            goal = Replace(Replace(Text("ScreenPopupLevelInfo.MemoryMatch"), "{0}", std::to_string(cards)), "{1}",
                           std::to_string(cards / 2));
            break;
        }
        default: break;
    }
    // The opponent's name and face, from its avatar.
    std::string name;
    std::string face;
    if (const AIPlayer* ai = GameData::GetAIPlayer(level._pAIPlayerID()); ai && GameData::_pCollections())
        if (const Avatar* avatar = GameData::_pCollections()->GetAvatar(ai->_avatarID, true)) {
            name = avatar->_pName();
            face = avatar->_pSpriteAssetRef();
        }
    std::string ability;
    if (level._pLevelType() == eLevelType::BOSS) {
        goal = Replace(Text("ScreenPopupLevelInfo.DefeatBoss"), "{BOSS}", name);
        // What the boss's chaos does to the player, beside its icon.
        if (const AIPlayer* ai = GameData::GetAIPlayer(level._pAIPlayerID()))
            if (const char* key = ChaosDescription(ai->_pChaosAbility())) {
                ability = Text(key);
                const std::vector<std::string>* icons = UIData::_pSprChaosIcons();
                const auto index = static_cast<size_t>(EnumInt(ai->_pChaosAbility()));
                if (_imgChaosIconBoss && icons && index < icons->size()) _imgChaosIconBoss->SetPicture((*icons)[index]);
            }
    }
    if (_txtBossAbility) _txtBossAbility->SetText(ability);
    if (_bossAbility) _bossAbility->SetActive(!ability.empty());
    if (_txtGoal) {
        _txtGoal->SetText(goal);
        _txtGoal->Object().SetActive(!goal.empty());
    }
    if (_txtOpponent) _txtOpponent->SetText(Replace(Text("ScreenPopupLevelInfo.VsAI"), "{AI}", name));
    if (_opponent) {
        _opponent->SetActive(versus);
        if (SceneObject* avatar = _opponent->Find("Portrait/Avatar"); avatar && !face.empty())
            if (auto* picture = avatar->GetComponent<Picture>()) picture->SetPicture(face);
    }
}

void ScreenPopupLevelInfo::OnShowScreen() {
    ScreenBaseProject<ScreenPopupLevelInfo>::OnShowScreen();
    UpdatePowerUpPanel();
    SetCharactersEnabled(true, false, false);
    _play = false;
    _powerUpSelected = false;
    if (_txtRVRewardsMulti)
        _txtRVRewardsMulti->SetText(Replace(Text("Button.RewardMultiplier"), "{MULTIPLIER}",
                                            std::to_string(GameData::_pStoryModePreGameRVCoinMulti())));
}

void ScreenPopupLevelInfo::SetCharactersEnabled(bool quibby, bool quibbyFtue, bool tamsiFtue) {
    if (_quibby) _quibby->SetActive(quibby);
    if (_quibbyFtue) _quibbyFtue->SetActive(quibbyFtue);
    if (_tamsiFtue) _tamsiFtue->SetActive(tamsiFtue);
}

void ScreenPopupLevelInfo::ShowCloseButton(bool show) {
    if (ScreenPopupLevelInfo* popup = _pInstance(); popup && popup->_btnClose)
        popup->_btnClose->Object().SetActive(show);
}

// --- Power-ups ---

void ScreenPopupLevelInfo::UpdatePowerUpPanel() {
    bool anyUnlocked = false;
    const int selected = ControllerPlayerProfile::_pSelectedPowerUp();
    for (int i = 0; i < PowerUpCount(); ++i) {
        const std::string id(GlobalDefines::POWERUPNAMES[static_cast<size_t>(i)]);
        const PowerUp* powerUp = GameData::GetPowerUp(id);
        if (!powerUp) continue;
        const bool unlocked = ControllerPermissions::CheckPermission(powerUp->_feature);
        anyUnlocked = anyUnlocked || unlocked;
        const auto slot = static_cast<size_t>(i);
        if (slot < _powerUpSelections.size()) _powerUpSelections[slot]->SetActive(i == selected);
        if (slot < _btnPowerUps.size()) _btnPowerUps[slot]->_pInteractable(unlocked);
        // A locked slot shows greyed.
        if (slot < _btnPowerUps.size())
            for (Picture* picture : _btnPowerUps[slot]->Object().GetComponentsInChildren<Picture>(true))
                picture->SetMaterial(unlocked ? UIData::_pMatUIRegular() : UIData::_pMatUIGreyScale());
        if (slot < _txtPowerUpCounts.size()) {
            _txtPowerUpCounts[slot]->Object().SetActive(unlocked);
            _txtPowerUpCounts[slot]->SetText(std::to_string(ControllerPlayerProfile::GetPowerUpCount(id)));
        }
    }
    if (_powerUps) _powerUps->SetActive(anyUnlocked && _level && _level->_pLevelType() != eLevelType::MINI_GAME);
}

void ScreenPopupLevelInfo::OnBtnPowerUpSelect(int index) {
    if (!IsPopupInteractable() || index < 0 || index >= PowerUpCount()) return;
    const bool deselect = index == ControllerPlayerProfile::_pSelectedPowerUp();
    ControllerPlayerProfile::_pSelectedPowerUp(deselect ? -1 : index);
    _powerUpSelected = !deselect;
    PlaySFX(deselect ? "GUI_UNEQUIP" : "GUI_EQUIP");
    UpdatePowerUpPanel();
}

void ScreenPopupLevelInfo::ForcePowerUpSelect(int index) {
    if (index == -1) {
        ControllerPlayerProfile::_pSelectedPowerUp(-1);
    } else {
        if (index < 0 || index >= PowerUpCount() || index == ControllerPlayerProfile::_pSelectedPowerUp()) return;
        ControllerPlayerProfile::_pSelectedPowerUp(index);
        PlaySFX("GUI_EQUIP");
    }
    UpdatePowerUpPanel();
}

// --- Playing ---

void ScreenPopupLevelInfo::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupLevelInfo::OnBtnPlay(bool isRV) {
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
        if (!reward || !popup || !popup->_pIsShowing() || popup->_pIsPopupExiting()) return;
        if (ProjectButton* accepted = pressed.Get()) accepted->AcceptCoinSpend();
        popup->Play(true);
    });
}

void ScreenPopupLevelInfo::Play(bool addRVMultiplier) {
    _play = true;
    ClosePopup();
    if (ControllerRound* round = ControllerRound::_pInstance()) round->ClearNewStickersEarned();
    // The freeze lesson runs in the first round that takes freeze along, so such a round always does.
    const eLevelType type = _level ? _level->_pLevelType() : eLevelType::INVALID;
    if (type != eLevelType::BOSS && type != eLevelType::MINI_GAME &&
        ControllerPermissions::CheckPermission(eFeature::POWERUP_FREEZE) &&
        !ControllerFtue::IsModuleComplete(FtueModuleBase::eModuleType::POWERUPFREEZEGAMEPLAY))
        ForcePowerUpSelect(GlobalDefines::GetIndexOfPowerUp("FREEZE"));
    int multiplier = 1;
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
    const eGameMode mode = miniGame ? eGameMode::MINI_GAME : eGameMode::SINGLE_PLAYER_STORY;
    const eGameFlowState next = miniGame ? eGameFlowState::MINI_GAME : eGameFlowState::GAME_ROUND;
    if (!miniGame)
        if (ScreenGame* game = ScreenGame::_pInstance())
            game->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, _level);
    if (ControllerRound* round = ControllerRound::_pInstance())
        round->Configure(mode, eGameRules::CLASSIC, _level->_pLevelIndex(), _level, 10, coinRewardMultiplier);
    ScreenMap::_pLastLevelPlayed(_level->_pLevelIndex());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(next, std::move(midTransitionAction), true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
    if (_chapter) _chapter->GetPlayerSaveData().IncreaseLevelAttempts(_level->_pLevelIndex(), true);
}
