/*
 * Builds the invite popup and sends a friend request from it. BuildLayout() creates the widgets
 * and keeps pointers to the field, button, caption and hourglass that the other methods work on.
 * Typing runs through OnFriendIDTextChanged(), which shows the button once there is some text.
 * OnBtnInvite() locks the button through Spin() and hands the name to VornFriendsManager, whose
 * answer either closes the popup and shows a success dialogue or unlocks the button and shows an
 * error.
 */
#include "social/friends_popup/screen_popup_invite_friend.h"

#include "content/medals/medals_progress_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/shared/social_layout.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/theme/parts.h"

#include <algorithm>
#include <cctype>

namespace {

// Works byte by byte. The lambda takes an unsigned char because std::toupper is undefined for the
// negative values that a plain char can hold for non-ASCII bytes.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of spaces alone has no character to keep, and substr() would throw on npos. Otherwise "
    // BO B " has its first letter at 2 and its last at 5, so 4 characters are kept: "BO B".
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void ScreenPopupInviteFriend::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("ScreenPopupInviteFriend.Title"), .width = 1200, .height = 1250});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "INVITEFRIEND_CLOSE";
    popup.close->_OnClick.Subscribe(this, &ScreenPopupInviteFriend::OnBtnNo);

    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 40);
    column.Picture("Friends", "noto/handshake", 260).SetRaycastTarget(false);
    column.Label("Prompt", Text("ScreenPopupInviteFriend.Prompt"), theme::Body(60, TextAlign::Center), {1000, 90});
    auto field = SocialLayout::Field(column, "Field", Text("ScreenPopupInviteFriend.Placeholder"), 940);
    _txtFriendID = field.field;
    _txtFriendID->SetCharacterLimit(30);
    auto buttonBand = column.Child("Invite").Size(1000, 200);
    _btnInvite = &theme::Button(
        buttonBand, "Button", theme::kLeaf,
        {.text = Text("ScreenPopupInviteFriend.Invite"), .id = "INVITEFRIEND_SEND", .width = 640, .height = 190});
    _btnInvite->_OnClick.Subscribe(this, &ScreenPopupInviteFriend::OnBtnInvite);
    // Kept so that Spin() can swap the caption for the hourglass, which is a child of the button
    // and so hides with it.
    _txtInvite = _btnInvite->Object().GetComponentInChildren<Label>(true);
    auto spinner = theme::Node(_btnInvite->Object()).Child("Spinner");
    spinner.Size(130, 130);
    spinner.Object().AddComponent<Picture>("noto/hourglass-not-done").SetRaycastTarget(false);
    _spinner = &spinner.Object();
}

void ScreenPopupInviteFriend::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupInviteFriend>::OnRegisterScreen();
    if (_txtFriendID)
        _txtFriendID->_OnValueChanged.Subscribe(*this,
                                                [this](const std::string& text) { OnFriendIDTextChanged(text); });
}

void ScreenPopupInviteFriend::OnShowScreen() {
    ScreenBaseProject<ScreenPopupInviteFriend>::OnShowScreen();
    if (_txtFriendID) _txtFriendID->SetText("");
    if (_btnInvite) _btnInvite->Object().SetActive(false);
    Spin(false);
}

// Swaps caption and hourglass and blocks the button in one go, so that a second press cannot send
// the request again while one is pending.
void ScreenPopupInviteFriend::Spin(bool on) {
    if (_spinner) _spinner->SetActive(on);
    if (_txtInvite) _txtInvite->Object().SetActive(!on);
    if (_btnInvite) _btnInvite->_pInteractable(!on);
}

void ScreenPopupInviteFriend::OnFriendIDTextChanged(const std::string& text) {
    // SetText() below can raise the change event again. The flag makes that inner call return at
    // once, and the outer call finishes: "ANa" is written back as "ANA", then the button is shown.
    if (_writingBack) return;
    const std::string upper = Upper(text);
    if (upper != text && _txtFriendID) {
        _writingBack = true;
        _txtFriendID->SetText(upper);
        _writingBack = false;
    }
    if (_btnInvite) _btnInvite->Object().SetActive(!upper.empty());
}

void ScreenPopupInviteFriend::Answer(const std::string& heading, const std::string& message) {
    _lastMessage = message;
    ScreenPopupDialogue::ShowOK(heading, message, {}, true, ScreenPopupDialogue::eFont::LUCKIEST_GUY);
}

void ScreenPopupInviteFriend::OnBtnInvite() {
    if (!IsPopupInteractable() || !_txtFriendID) return;
    // Comes before InviteFriend(), so that an answer arriving within that call still has its
    // Spin(false) run last.
    Spin(true);
    VornFriendsManager* friends = VornFriendsManager::_pInstance();
    // The field keeps its outer spaces while the player types; they are cut only here, from the
    // name that is sent.
    const std::string name = Upper(Trim(_txtFriendID->Text()));
    auto onSuccess = [ref = Ref<ScreenPopupInviteFriend>(this)](const std::string&) {
        if (!ref || !ref->_pIsShowing() || !ref->IsPopupInteractable()) return;
        ref->_lastMessage = Text("ScreenPopupInviteFriend.Success.Message");
        ref->ClosePopup([] {
            ScreenPopupDialogue::ShowOK("", Text("ScreenPopupInviteFriend.Success.Message"), {}, true,
                                        ScreenPopupDialogue::eFont::LUCKIEST_GUY);
        });
        MedalsProgressManager::OnFriendAdded();
    };
    auto onFail = [ref = Ref<ScreenPopupInviteFriend>(this)](const std::string&) {
        if (!ref || !ref->_pIsShowing() || !ref->IsPopupInteractable()) return;
        ref->Spin(false);
        ref->Answer(Text("ScreenPopupInviteFriend.UnknownError.Title"),
                    Text("ScreenPopupInviteFriend.UnknownError.Message"));
    };
    // Without a manager the failure path is run by hand, so the hourglass stops and the player
    // gets the usual error message.
    if (!friends) {
        onFail(name);
        return;
    }
    friends->InviteFriend(name, onSuccess, onFail);
}

void ScreenPopupInviteFriend::OnBtnNo() {
    if (IsPopupInteractable()) ClosePopup();
}
