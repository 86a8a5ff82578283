#pragma once
// The mailbox of the running app: friends' lobby invitations made into mail, and system messages, newest first.
// Invitations delete themselves after the configured time; the unread count feeds the mail button; a new mail
// plays a sound and, unless something holds notifications back, slides in the new-mail notice. Nothing of it is
// stored: it lives as long as the app.
//
//     ControllerMail::_pInstance()->AddNewMail(std::make_shared<MailSystemMessage>("Hello", "Welcome!"));
//     ControllerMail::_pInstance()->AddDisableNotificationPopupsRequest(*this);   // a two-player round begins
#include "core/events/boolean_state_requests.h"
#include "platform/scene/component.h"
#include "social/mail/mail_base.h"

#include <memory>
#include <vector>

class VornUsFriendMsgBase;

class ControllerMail : public Component {
public:
    static constexpr const char* LOG_PREFIX = "ControllerMail - ";
    using MailPtr = std::shared_ptr<MailBase>;

    // Made on first use, kept for the run.
    static ControllerMail* _pInstance();
    static ControllerMail* _pExisting();

    const std::vector<MailPtr>& _pMail() const { return _mail; }
    bool _pHasMail() const { return !_mail.empty(); }
    int _pNumMailsUnread() const;
    bool _pHasMailUnread() const { return _pNumMailsUnread() > 0; }
    bool _pAreNotificationPopupsActivated() const { return _areNotificationPopupsActivated; }
    bool _pNotificationPopupsDisabled() const { return _disableNotificationPopups; }

    void ActivateNotificationPopups();
    void AddNewMailFromFriendMessage(const VornUsFriendMsgBase* message);
    void AddNewMail(MailPtr mail);
    void RemoveMail(MailBase* mail);
    std::vector<MailPtr> GetAllMailOfType(eMailType type) const;
    void TryShowNotificationPopup(MailPtr mail);
    void AddDisableNotificationPopupsRequest(const Tracked& source);
    void RemoveDisableNotificationPopupsRequest(const Tracked& source);

    static Event<eMailType, MailBase&>& _OnNewMailArrivedOfType();
    static Event<>& _OnNewMailArrivedAny();
    static Event<>& _OnMailRemovedAny();
    static Event<>& _OnMailReadAny();
    static Event<>& _OnMailChanged();

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    MailPtr GetLatestUnreadMail() const;

    std::vector<MailPtr> _mail;
    bool _disableNotificationPopups = false;
    std::unique_ptr<BooleanStateRequests> _booleanStateRequests_DisableNotificationPopups;
    BooleanStateRequests::Context _initialNotificationPopupsDeactivator{"InitialNotificationPopupsDeactivator"};
    bool _areNotificationPopupsActivated = false;
};
