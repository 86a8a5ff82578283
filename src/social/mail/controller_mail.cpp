/*
 * Holds the mailbox's list and announces what happens to it. A mail enters at the front through
 * AddNewMail, which raises the static events, plays a sound and offers the mail to
 * TryShowNotificationPopup. It leaves through RemoveMail, which a mail can also reach from
 * OnUpdate when its time runs out. Requests gathered in one BooleanStateRequests hold the new-mail
 * notice back, and releasing one offers the newest mail still unread and unannounced.
 */
#include "social/mail/controller_mail.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "services/sound/sound_facade.h"
#include "social/friends/friend_messages.h"
#include "social/friends/us_friends_controller.h"
#include "social/mail/screen_popup_mail_notification.h"

#include <algorithm>

namespace {

Ref<ControllerMail>& Made() {
    static Ref<ControllerMail> made;
    return made;
}

}  // namespace

ControllerMail* ControllerMail::_pExisting() {
    return Made().Get();
}

ControllerMail* ControllerMail::_pInstance() {
    if (Made()) return Made().Get();
    SceneObject& object = SceneObject::Create("ControllerMail");
    Scenes::KeepAcrossScenes(object);
    ControllerMail& mailbox = object.AddComponent<ControllerMail>();
    // Recorded before Init runs, so that a call to _pInstance made during Init would find this
    // mailbox and not make a second.
    Made() = Ref<ControllerMail>(&mailbox);
    mailbox.Init();
    return &mailbox;
}

void ControllerMail::Init() {
    _mail.clear();
    _booleanStateRequests_DisableNotificationPopups = std::make_unique<BooleanStateRequests>(
        [this](bool state) { _disableNotificationPopups = state; }, [this] { return _disableNotificationPopups; },
        false, BooleanStateRequests::ERequestField::SOURCE);
    // Holds the notice back until ActivateNotificationPopups cancels this request. It goes through
    // the object made just above, so it can't come earlier.
    AddDisableNotificationPopupsRequest(_initialNotificationPopupsDeactivator);
}

void ControllerMail::OnDestroy() {
    // A mailbox that isn't the recorded one leaves the record alone. Once cleared, the next
    // _pInstance makes a fresh, empty mailbox.
    if (Made().Get() == this) Made() = {};
}

Event<eMailType, MailBase&>& ControllerMail::_OnNewMailArrivedOfType() {
    static Event<eMailType, MailBase&> event;
    return event;
}
Event<>& ControllerMail::_OnNewMailArrivedAny() {
    static Event<> event;
    return event;
}
Event<>& ControllerMail::_OnMailRemovedAny() {
    static Event<> event;
    return event;
}
Event<>& ControllerMail::_OnMailReadAny() {
    static Event<> event;
    return event;
}
Event<>& ControllerMail::_OnMailChanged() {
    static Event<> event;
    return event;
}

int ControllerMail::_pNumMailsUnread() const {
    return static_cast<int>(std::count_if(_mail.begin(), _mail.end(), [](const MailPtr& m) { return !m->_pRead(); }));
}

void ControllerMail::ActivateNotificationPopups() {
    if (_areNotificationPopupsActivated) return;
    _areNotificationPopupsActivated = true;
    RemoveDisableNotificationPopupsRequest(_initialNotificationPopupsDeactivator);
}

void ControllerMail::AddDisableNotificationPopupsRequest(const Tracked& source) {
    _booleanStateRequests_DisableNotificationPopups->RequestState(source, 1, true);
}

void ControllerMail::RemoveDisableNotificationPopupsRequest(const Tracked& source) {
    _booleanStateRequests_DisableNotificationPopups->CancelRequest(source);
    // Gives a mail that came while the notice was held back its turn. If the flag is still set
    // after the cancel, the attempt returns before marking the mail, so a later release finds it
    // again.
    TryShowNotificationPopup(GetLatestUnreadMail());
}

void ControllerMail::AddNewMailFromFriendMessage(const VornUsFriendMsgBase* message) {
    if (!message || message->_pType() != eUsFriendMessageType::LOBBY_INVITE) return;
    // A failed cast gives null, which leaves the invite's numbers at zero; its
    // _dataVersionSeshProps of 0 then fails the test against 1 below, so no blank invitation is
    // added.
    auto mail = std::make_shared<MailLobbyInvite>(dynamic_cast<const VornUsFriendMsgLobbyInvite*>(message));
    const DataVersions local = DataVersions::Local();
    if (mail->_dataVersionGame != local.game || mail->_dataVersionNetwork != local.network ||
        mail->_dataVersionPlayer != local.player || mail->_dataVersionSeshProps != 1)
        return;
    AddNewMail(mail);
}

void ControllerMail::AddNewMail(MailPtr mail) {
    if (!mail) return;
    // GetLatestUnreadMail takes the first match as the newest, so new mail has to go in at the
    // front.
    _mail.insert(_mail.begin(), mail);
    mail->_OnRead.Subscribe(*this, [] { _OnMailReadAny().Raise(); });
    // Raised once the mail is in the list, so listeners that read the mailbox find it there.
    // Reading a mail raises _OnMailReadAny but not _OnMailChanged, which is kept for arrivals and
    // removals.
    _OnNewMailArrivedOfType().Raise(mail->_pType(), *mail);
    _OnNewMailArrivedAny().Raise();
    _OnMailChanged().Raise();
    if (SoundFacade* sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(mail->_pType() == eMailType::LOBBY_INVITE ? "GUI_MAIL_INVITE_LOBBY" : "GUI_MAIL_OTHER");
    TryShowNotificationPopup(mail);
}

void ControllerMail::RemoveMail(MailBase* mail) {
    if (!mail) return;
    mail->_OnRead.UnsubscribeAll(*this);
    auto found = std::find_if(_mail.begin(), _mail.end(), [mail](const MailPtr& m) { return m.get() == mail; });
    // A second removal of the same mail ends here, without raising the events again.
    if (found == _mail.end()) return;
    // The mail may be the one removing itself: it lives on until the caller is done with it.
    MailPtr keep = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    _mail.erase(found);
    _OnMailRemovedAny().Raise();
    _OnMailChanged().Raise();
}

std::vector<ControllerMail::MailPtr> ControllerMail::GetAllMailOfType(eMailType type) const {
    std::vector<MailPtr> found;
    for (const MailPtr& mail : _mail)
        if (mail->_pType() == type) found.push_back(mail);
    // Oldest first, the reverse of the mailbox: mails listed as 10:02, 10:01, 10:00 come back as
    // 10:00, 10:01, 10:02. Equal times keep their mailbox order.
    std::stable_sort(found.begin(), found.end(),
                     [](const MailPtr& a, const MailPtr& b) { return a->_pTimeArrived() < b->_pTimeArrived(); });
    return found;
}

ControllerMail::MailPtr ControllerMail::GetLatestUnreadMail() const {
    for (const MailPtr& mail : _mail)
        if (!mail->_pRead() && !mail->_pHasNotified()) return mail;
    return nullptr;
}

void ControllerMail::TryShowNotificationPopup(MailPtr mail) {
    ScreenPopupMailNotification* popup = ScreenPopupMailNotification::_pInstance();
    if (!mail || !popup) return;
    Log::Info(
        "{}TryShowNotificationPopup: _disableNotificationPopups = {}, ScreenPopupMailNotification is showing = {}",
        LOG_PREFIX, _disableNotificationPopups, popup->_pIsShowing());
    if (_disableNotificationPopups) return;
    if (UsFriendsController* friends = UsFriendsController::_pInstance()) {
        const eFriendActivity activity = friends->_pLocalFriendActivity();
        if (activity == eFriendActivity::PLAYING_OFFLINE_MP || activity == eFriendActivity::PLAYING_ONLINE_MP ||
            activity == eFriendActivity::IN_LOBBY)
            return;
    }
    if (popup->_pIsShowing()) return;
    // Marked only once nothing stands in the way: a mail turned back by an earlier return stays
    // unmarked, and GetLatestUnreadMail can still offer it.
    mail->MarkAsNotified();
    ScreenPopupMailNotification::Show(mail);
}

void ControllerMail::OnUpdate() {
    const float delta = Time::Delta();
    // The list is read afresh at each step: a mail that deletes itself moves the next one up, updated next frame.
    for (size_t i = 0; i < _mail.size(); ++i) {
        // A copy, not a reference into the list: Update may end in RemoveMail, which erases this
        // very element while the mail is still running.
        MailPtr mail = _mail[i];
        mail->Update(delta);
    }
}
