/*
 * Runs the redeem popup from typing to reward. Each change of the text sets whether the redeem
 * button can be pressed; a press hands the text to RedeemCodes::Redeem, which answers with a
 * message key, or with nothing when the code was accepted. A refusal is shown in a dialogue and
 * remembered in _lastMessage, while success clears it and opens the rewards.
 */
#include "flow/parental/screen_popup_redeem_code.h"

#include "flow/game_flow/feature_hooks.h"
#include "ui/screens/screen_facade.h"

#include "content/collections/reward.h"
#include "content/config/game_data.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_popup_dialogue.h"

void ScreenPopupRedeemCode::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupRedeemCode>::OnRegisterScreen();
    if (_txtCode)
        _txtCode->_OnValueChanged.Subscribe(*this, [this](const std::string& text) { OnTxtCodeTextChanged(text); });
}

void ScreenPopupRedeemCode::OnShowScreen() {
    ScreenBaseProject<ScreenPopupRedeemCode>::OnShowScreen();
    if (_txtCode) _txtCode->SetText("");
    // Sets the button's state directly, so an empty field starts with a faded, disabled button
    // whether or not SetText reports a change.
    OnTxtCodeTextChanged("");
}

void ScreenPopupRedeemCode::OnTxtCodeTextChanged(const std::string& text) {
    // One character is enough to enable the button; whether the code is any good is settled only
    // in OnBtnRedeem.
    if (_btnRedeem) _btnRedeem->_pInteractable(!text.empty());
    if (_btnRedeemCanvasGroup) _btnRedeemCanvasGroup->SetAlpha(text.empty() ? 0.5f : 1);
}

void ScreenPopupRedeemCode::ShowMessage(const std::string& key) {
    // The key is kept, not the translated text, so _pLastMessage reads the same in every language.
    _lastMessage = key;
    ScreenPopupDialogue::ShowOK("", ProjectLocalisationFacade::GetLocalisedText(key), {}, true,
                                ScreenPopupDialogue::eFont::PASSION_ONE);
}

void ScreenPopupRedeemCode::OnBtnRedeem() {
    if (!IsPopupInteractable() || !_txtCode) return;
    // A code is as good as a voucher: the log never holds the typed text, only how the lookup ended.
    Log::Info("{}Get reward code for the typed code...", DEBUG_LOG_PREFIX);
    // Comes before Redeem, so the log shows the code as it stood before this attempt could change
    // it.
    LogLookup(_txtCode->Text());
    const std::string message = RedeemCodes::Redeem(_txtCode->Text());
    // An empty message means the code was redeemed; anything else is the localisation key of the
    // refusal.
    if (!message.empty()) {
        Log::Info("{}...refused: {}", DEBUG_LOG_PREFIX, message);
        return ShowMessage(message);
    }
    Log::Info("{}...redeemed", DEBUG_LOG_PREFIX);
    _lastMessage.clear();
    // The rewards open above this popup, which stays open beneath them.
    if (ScreenFacade* facade = ScreenFacade::Instance())
        if (ScreenBase<>* rewards = FeatureHooks::Call(&FeatureHooks::rewardsPopup, eRewardSource::REDEEMED_CODE, ""))
            facade->ShowPopupOverlay(rewards);
}

void ScreenPopupRedeemCode::LogLookup(const std::string& typed) {
    const RewardCode* code = GameData::GetRewardCode(typed);
    // An unknown code gives null, so the details below are read only for a code that was found.
    if (!code) {
        Log::Info("{}...reward not found", DEBUG_LOG_PREFIX);
        return;
    }
    auto said = [](bool value) { return value ? "True" : "False"; };
    // What the code is is left out here too; only what the game thinks of it is written.
    Log::Info(
        "{}code found:\n   Expired: {}\n   Valid yet: {}\n   Valid for current user: {}\n   Reward ID: {}\n"
        "   Reward found in GameData: {}",
        DEBUG_LOG_PREFIX, said(code->_pIsExpired()), said(code->_pIsValidYet()), said(code->_pIsValidForCurrentUser()),
        code->_pRewardID(), said(GameData::GetReward(code->_pRewardID(), false) != nullptr));
}

void ScreenPopupRedeemCode::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
