/*
 * Fills the mail popup from the mailbox and passes its buttons on. Showing the popup selects the
 * messages page, which rebuilds its rows at once and again on each _OnMailChanged until the exit
 * is complete. Each refresh ends by raising _OnRefreshed, which the popup uses to fit its panel to
 * the new rows. A row holds its mail shared and listens to it until SetMail is given another mail
 * or null.
 */
#include "social/mail/screen_popup_mail.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "social/mail/controller_mail.h"
#include "ui/buttons/notification_pip.h"

#include <algorithm>

// --- Rows ---

void MailListItem::SetMail(std::shared_ptr<MailBase> mail) {
    // The listener below captures this row, so it has to be dropped before the row turns to
    // another mail or goes away. SetMail(nullptr) is the way to do just that.
    if (_mailBase) _mailBase->_OnRead.UnsubscribeAll(*this);
    _mailBase = std::move(mail);
    if (!_mailBase) return;
    _mailBase->_OnRead.Subscribe(*this, [this] {
        if (_notificationPip) _notificationPip->_pCount(0);
    });
    if (_notificationPip) _notificationPip->_pCount(_mailBase->_pRead() ? 0 : 1);
    if (_txtSubject) _txtSubject->SetText(_mailBase->_pMessageSubject());
    if (_txtSender) _txtSender->SetText(_mailBase->_pSender());
}

void MailListItem_LobbyInvite::SetMail(std::shared_ptr<MailBase> mail) {
    // The cast has to come before the move, which leaves mail empty. A null mail clears _invite as
    // well.
    _invite = std::dynamic_pointer_cast<MailLobbyInvite>(mail);
    MailListItem::SetMail(std::move(mail));
}

void MailListItem_SystemMessage::SetMail(std::shared_ptr<MailBase> mail) {
    _message = std::dynamic_pointer_cast<MailSystemMessage>(mail);
    MailListItem::SetMail(std::move(mail));
}

void MailListItem::OnPressed() {
    // Held for the call: opening may remove the mail and rebuild the list this row belongs to.
    if (std::shared_ptr<MailBase> mail = _mailBase) mail->Open();
}

void MailListItem::OnBtnDelete() {
    if (std::shared_ptr<MailBase> mail = _mailBase) mail->Delete();
}

// --- The list ---

void MailMessageList::ClearList() {
    // Each row lets go of its mail before its object is destroyed, so it stops listening whenever
    // the destruction itself takes place.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        (*it)->SetMail(nullptr);
        (*it)->Object().Destroy();
    }
    _items.clear();
}

void MailMessageList::OnRegisterScreen() {
    // The model rows stand among the real ones, so they are hidden here; PopulateList switches on
    // each copy it makes.
    if (_listItemTemplate_LobbyInvite) _listItemTemplate_LobbyInvite->Object().SetActive(false);
    if (_listItemTemplate_SystemMessage) _listItemTemplate_SystemMessage->Object().SetActive(false);
}

void MailMessageList::PopulateList() {
    ClearList();
    ControllerMail* mailbox = ControllerMail::_pInstance();
    if (!mailbox) return;
    for (const auto& mail : mailbox->_pMail()) {
        if (!mail) continue;
        MailListItem* model = nullptr;
        if (mail->_pType() == eMailType::LOBBY_INVITE)
            model = _listItemTemplate_LobbyInvite;
        else if (mail->_pType() == eMailType::SYSTEM_MESSAGE)
            model = _listItemTemplate_SystemMessage;
        // A mail without a model row is passed over, so _items can be shorter than the mailbox.
        if (!model) continue;
        SceneObject* copy = Templates::Clone(model->Object(), model->Object().Parent());
        MailListItem* row = copy ? copy->GetComponent<MailListItem>() : nullptr;
        if (!row) continue;
        copy->SetAsLastSibling();
        // Filled before it is switched on, so the row doesn't appear with blank text.
        row->SetMail(mail);
        copy->SetActive(true);
        _items.push_back(row);
        copy->SetName("Mail" + std::to_string(_items.size()));
    }
    // Counts at least one row: none or one gives 216 + 20 = 236, three give 668. The 1060 and 216
    // are also handed to ScrollingTray in BuildLayout, so they change together.
    if (_content) _content->SetSizeDelta({1060, std::max<size_t>(1, _items.size()) * 216.0f + 20});
}

// --- The messages page ---

void MailTab_Messages::OnScreenShown() {
    // Changes made while the popup was closed weren't listened to, so the list is rebuilt before
    // subscribing.
    RefreshList();
    ControllerMail::_OnMailChanged().Subscribe(*this, [this] { RefreshList(); });
}

void MailTab_Messages::OnScreenExited() {
    ControllerMail::_OnMailChanged().UnsubscribeAll(*this);
}

void MailTab_Messages::RefreshList() {
    ControllerMail* mailbox = ControllerMail::_pInstance();
    if (_goNoMessages) _goNoMessages->SetActive(!mailbox || !mailbox->_pHasMail());
    if (_messageList) _messageList->PopulateList();
    _OnRefreshed.Raise();
}

// --- The popup ---

Event<>& ScreenPopupMail::_OnShowingChanged() {
    static Event<> event;
    return event;
}

void ScreenPopupMail::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupMail>::OnRegisterScreen();
    // The pages and _messages come from BuildLayout, which therefore has to run before this.
    _tabs = TabPage::Collect(Object());
    if (_messages && _messages->_messageList) _messages->_messageList->OnRegisterScreen();
    // Subscribed ahead of the first OnScreenShown, so the panel is fitted from the first refresh
    // on.
    if (_messages) _messages->_OnRefreshed.Subscribe(*this, [this] { FitPanelToRows(); });
}

void ScreenPopupMail::OnShowScreen() {
    ScreenBaseProject<ScreenPopupMail>::OnShowScreen();
    TabPage::SetTab<MailTab_Messages>(_tabs);
    if (_messages) _messages->OnScreenShown();
    _OnShowingChanged().Raise();
}

void ScreenPopupMail::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupMail>::OnScreenExitComplete();
    // Left until the exit is complete, so the rows go on following the mailbox while the popup is
    // leaving.
    if (_messages) _messages->OnScreenExited();
    _OnShowingChanged().Raise();
}

void ScreenPopupMail::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

void ScreenPopupMail::OnBtnMessagesTab() {
    // Presses are ignored while the popup isn't interactable, as with the other tab and the close
    // button.
    if (IsPopupInteractable()) TabPage::SetTab<MailTab_Messages>(_tabs);
}

void ScreenPopupMail::OnBtnTicketsTab() {
    if (IsPopupInteractable()) TabPage::SetTab<MailTab_Tickets>(_tabs);
}
