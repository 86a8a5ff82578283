/*
 * Runs the vault while it shows: entering it closes the chests and writes the key count, and a tap
 * on a chest spends one key, draws a random reward and hands it to the rewards popup. The number
 * of opened chests links the taps to the per-frame update, which resets the row once three are
 * open and the rewards popup is on its way out. The keys themselves live in the player's profile,
 * whose change event drives the text.
 */
#include "features/chests/screen_popup_vault.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/controller_player_profile.h"
#include "features/rewards/screen_popup_rewards.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/cost/vault_chest.h"
#include "ui/frame/screen_popup_dialogue.h"

#include <algorithm>
#include "ui/screens/screen_facade.h"

void ScreenPopupVault::OnShowScreen() {
    ScreenBaseProject<ScreenPopupVault>::OnShowScreen();
    InitialiseChests(0.15f);
    // Writes the present count without waiting for a change; later changes arrive through the
    // event.
    UpdateKeysRemaining(ControllerPlayerProfile::_pKeys());
    ControllerPlayerProfile::_OnKeysChanged().Subscribe(*this, [this](int keys) { UpdateKeysRemaining(keys); });
}

void ScreenPopupVault::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupVault>::OnScreenExitComplete();
    // Pairs with the subscription in OnShowScreen, so that handlers don't pile up from one showing
    // to the next.
    ControllerPlayerProfile::_OnKeysChanged().UnsubscribeAll(*this);
}

void ScreenPopupVault::InitialiseChests(float baseDelay) {
    for (size_t i = 0; i < _chestButtons.size(); ++i) {
        _chestButtons[i]->SetClosed();
        // Each chest starts 0.1 s after the one before it: a base of 0.15 gives 0.15, 0.25 and
        // 0.35 s.
        _chestButtons[i]->AnimateIn(baseDelay + 0.1f * static_cast<float>(i));
    }
    _numOpened = 0;
}

void ScreenPopupVault::UpdateKeysRemaining(int numKeys) {
    if (!_txtKeysRemaining) return;
    std::string text = Text(numKeys == 1 ? "ScreenPopupVault.KeyRemaining" : "ScreenPopupVault.KeysRemaining");
    // Fills the first {0} only; a text without one is shown as it stands.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(numKeys));
    _txtKeysRemaining->SetText(text);
}

std::string ScreenPopupVault::KeysText() const {
    return _txtKeysRemaining ? _txtKeysRemaining->Text() : std::string();
}

void ScreenPopupVault::OnBtnChest(VaultChest* chest) {
    if (!IsPopupInteractable() || !chest) return;
    // Without a key the chest stays closed and isn't counted as opened.
    if (!ControllerPlayerProfile::CanAffordKeys(1)) {
        ScreenPopupDialogue::ShowOK(Text("ScreenPopupVault.NotEnoughKeys.Title"),
                                    Text("ScreenPopupVault.NotEnoughKeys.Message"), {});
        return;
    }
    ClaimChest(chest);
    ++_numOpened;
}

void ScreenPopupVault::ClaimChest(VaultChest* chest) {
    chest->Open(0.5f);
    ControllerPlayerProfile::SpendKeys(1, eSpendKeysPlacement::OPEN_TREASURE_CHEST, "");
    const std::string reward = GameData::GetRandomVaultRewardID();
    // Whatever waited is granted first, so that the vault's popup shows the vault's reward alone.
    RewardManager::InitRewards();
    RewardManager::ParseRewards(reward, eRewardSource::TREASURE_VAULT);
    // A reward that leaves nothing cached brings up no popup, though the key is spent and the
    // opening is still reported.
    if (RewardManager::_pNumCachedRewards() > 0)
        if (ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance()) {
            rewards->Configure(eRewardSource::TREASURE_VAULT, "", eBoxType::NONE);
            if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(rewards);
        }
    const auto at = std::find(_chestButtons.begin(), _chestButtons.end(), chest);
    // The reported position counts from 1, so the first chest in the row is 1, not 0.
    ProjectAnalyticsFacade::OnVaultChestOpened(static_cast<int>(at - _chestButtons.begin()) + 1);
    MedalsProgressManager::OnVaultChestOpened();
}

void ScreenPopupVault::OnUpdate() {
    ScreenBaseProject<ScreenPopupVault>::OnUpdate();
    const ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance();
    // InitialiseChests sets the count back to 0, so this fires once per round and not on each
    // frame of the popup's exit.
    if (_numOpened >= 3 && rewards && rewards->_pIsShowing() && rewards->_pIsPopupExiting()) InitialiseChests(0.5f);
}

void ScreenPopupVault::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
