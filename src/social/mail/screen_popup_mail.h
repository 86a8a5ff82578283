#pragma once
// The mail popup: a messages page with every mail, newest first (a row opens its mail, its bin deletes it), and a
// tickets page. The list is rebuilt whenever the mailbox changes while the popup shows.
#include "social/shared/tab_page.h"
#include "ui/screens/screen_base_project.h"

#include <memory>
#include <vector>

class Label;
class MailBase;
class MailLobbyInvite;
class MailSystemMessage;
class NotificationPip;
class RectTransform;

class MailListItem : public Component {
public:
    NotificationPip* _notificationPip = nullptr;
    Label* _txtSubject = nullptr;
    Label* _txtSender = nullptr;
    const std::shared_ptr<MailBase>& _pMailBase() const { return _mailBase; }

    virtual void SetMail(std::shared_ptr<MailBase> mail);
    void OnPressed();
    void OnBtnDelete();

protected:
    void OnDestroy() override { SetMail(nullptr); }

private:
    std::shared_ptr<MailBase> _mailBase;
};

class MailListItem_LobbyInvite : public MailListItem {
public:
    static constexpr const char* kTemplate = "MailRowLobbyInvite";
    void SetMail(std::shared_ptr<MailBase> mail) override;
    std::shared_ptr<MailLobbyInvite> _invite;
};

class MailListItem_SystemMessage : public MailListItem {
public:
    static constexpr const char* kTemplate = "MailRowSystemMessage";
    void SetMail(std::shared_ptr<MailBase> mail) override;
    std::shared_ptr<MailSystemMessage> _message;
};

// The rows are copies of two model rows, one for each kind of mail, made beside them (after the rows already
// there) and destroyed when the list is cleared.
class MailMessageList : public Component {
public:
    RectTransform* _content = nullptr;
    MailListItem_LobbyInvite* _listItemTemplate_LobbyInvite = nullptr;
    MailListItem_SystemMessage* _listItemTemplate_SystemMessage = nullptr;
    std::vector<MailListItem*> _items;

    void OnRegisterScreen();
    void PopulateList();
    void ClearList();
};

class MailTab_Messages : public TabPage {
public:
    SceneObject* _goNoMessages = nullptr;
    MailMessageList* _messageList = nullptr;

    void OnScreenShown();
    void OnScreenExited();
    void RefreshList();

    // Raised after every refresh of the list, once its rows are made.
    Event<> _OnRefreshed;
};

class MailTab_Tickets : public TabPage {};

class ScreenPopupMail : public ScreenBaseProject<ScreenPopupMail> {
public:
    void BuildLayout();
    void OnBtnClose();
    void OnBtnMessagesTab();
    void OnBtnTicketsTab();

    // Raised when the popup shows and when it has finished exiting: the mail button's count follows it.
    static Event<>& _OnShowingChanged();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    // The panel ends a little below the rows, up to eight of them; more scroll. The tickets page stands in the
    // same room, so that the tabs stay where they are when the other is opened.
    void FitPanelToRows();

    std::vector<TabPage*> _tabs;
    MailTab_Messages* _messages = nullptr;
    RectTransform* _rectTray = nullptr;
    RectTransform* _rectTickets = nullptr;
};

// Makes the two rows' templates known (once).
void RegisterMailRowTemplates();
