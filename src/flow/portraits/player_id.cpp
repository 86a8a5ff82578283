/*
 * Shows the player's id in a label and copies it to the clipboard on request. The label is filled
 * when the screen shows and again at each change of the id, until the screen's exit completes and
 * the subscription ends.
 */
#include "flow/portraits/player_id.h"

#include "platform/device/clipboard.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/friends/vorn_friends_manager.h"
#include "ui/frame/screen_popup_dialogue.h"

void PlayerID::OnShowScreen() {
    ShowID();
    VornFriendsManager::_OnPlayerIDChanged().Subscribe(*this, [this] { ShowID(); });
}

void PlayerID::OnScreenExitComplete() {
    VornFriendsManager::_OnPlayerIDChanged().UnsubscribeAll(*this);
}

void PlayerID::ShowID() {
    if (_txtPlayerID) _txtPlayerID->SetText(VornFriendsManager::_pPlayerID());
}

void PlayerID::OnBtnCopyPlayerID() {
    // Read from the manager and not from the label, so copying works without a label too.
    Clipboard::SetText(VornFriendsManager::_pPlayerID());
    ScreenPopupDialogue::ShowOK("", ProjectLocalisationFacade::GetLocalisedText("General.PlayerIDCopied"), {}, true,
                                ScreenPopupDialogue::eFont::LUCKIEST_GUY);
}
