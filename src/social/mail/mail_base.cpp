/*
 * Implements what a mail does when it is opened, timed out or deleted. Open marks the mail read,
 * tells the listeners of _OnRead and then hands over to the kind's own OnOpened. An invitation
 * copies its fields out of the friend message, builds its text once, and on joining packs the same
 * fields into a new message for the lobby hook. Both joining and running out of time end in
 * Delete, which goes through the mailbox.
 */
#include "social/mail/mail_base.h"
#include "social/shared/lobby_invitations.h"

#include "content/config/card_set_types.h"
#include "content/config/game_data.h"
#include "content/config/game_text_lookups.h"
#include "content/config/round_enums.h"
#include "platform/base/clock.h"
#include "platform/graphics/rich_text.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/friends/friend_messages.h"
#include "social/mail/controller_mail.h"
#include "social/shared/social_text.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

#include <fmt/format.h>

namespace {

// Each placeholder is put in once, in one pass over the text: what a name holds is never read as a placeholder.
std::string Fill(const std::string& text, const std::string& friendName, const std::string& mode) {
    std::string filled;
    for (size_t at = 0; at < text.size();) {
        // The placeholder is 8 characters long and the one below 6, which is how far each match
        // moves on. Near the end of the text compare uses just what is left, so a cut-off "{FRI"
        // is copied as it stands.
        if (text.compare(at, 8, "{FRIEND}") == 0) {
            filled += friendName;
            at += 8;
        } else if (text.compare(at, 6, "{MODE}") == 0) {
            filled += mode;
            at += 6;
        } else {
            // Copies one byte at a time, which leaves multi-byte UTF-8 characters whole because
            // their bytes go over in order.
            filled += text[at++];
        }
    }
    return filled;
}

std::string RulesName(int rules) {
    return ProjectLocalisationFacade::GetGameRulesName(static_cast<eGameRules>(rules));
}

}  // namespace

// The arrival time is taken when the mail is made, not when it is added to the mailbox;
// GetAllMailOfType sorts by it.
MailBase::MailBase(eMailType type) : _type(type), _timeArrived(Clock::Current().LocalNow()) {}

// Setting true raises _OnRead even if the mail was read already; setting false changes the flag
// without telling anyone.
void MailBase::_pRead(bool read) {
    _read = read;
    if (read) _OnRead.Raise();
}

void MailBase::Open() {
    // The mail may leave the mailbox while it acts (joining deletes it): it stays alive until the action is done.
    std::shared_ptr<MailBase> self = weak_from_this().lock();
    _read = true;
    // Raised before OnOpened, so listeners such as a row's pip are up to date by the time the
    // dialogue is asked for.
    _OnRead.Raise();
    OnOpened();
}

void MailBase::Delete() {
    if (ControllerMail* mailbox = ControllerMail::_pInstance()) mailbox->RemoveMail(this);
}

void MailBase::Update(float deltaSeconds) {
    const float timeOut = _pTimeOutTimeSeconds();
    // Zero or less means the mail doesn't expire, which is what a system message gets from the
    // base class.
    if (timeOut <= 0) return;
    _timerTimeOut += deltaSeconds;
    // The timer moves only through Update, which the mailbox calls for the mails it holds, whether
    // read or not. With a time-out of 60 and steps of 0.5, the 120th step deletes the mail. Delete
    // stays last, as the mailbox lets go of the mail there.
    if (_timerTimeOut >= timeOut) Delete();
}

MailLobbyInvite::MailLobbyInvite(const VornUsFriendMsgLobbyInvite* message) : MailBase(eMailType::LOBBY_INVITE) {
    // Without a message the fields keep their defaults, and the subject and body are still built,
    // with an empty host name.
    if (message) {
        _idGameRules = message->_idGameRules;
        _idImageSet = message->_idImageSet;
        _symbolsPerCard = message->_symbolsPerCard;
        _matchesToWin = message->_matchesToWin;
        _numPlayersMin = message->_numPlayersMin;
        _numPlayersMax = message->_numPlayersMax;
        _playerHealth = message->_playerHealth;
        _dataVersionNetwork = message->_dataVersionNetwork;
        _dataVersionPlayer = message->_dataVersionPlayer;
        _dataVersionGame = message->_dataVersionGame;
        _dataVersionSeshProps = message->_dataVersionSeshProps;
        _friendsInviteOthers = message->_friendsInviteOthers;
        // Optional values that are absent become empty strings, so the rest of the class can treat
        // these fields as plain text.
        _hostName = message->_playerNameHost.value_or("");
        _hostId = message->_playerIdHost.value_or("");
        _roomName = message->_roomName.value_or("");
        _region = message->_region.value_or("");
    }
    _messageSubject = Text("Mail.MessageSubject.LobbyInvitation");
    _messageBody = Fill(Text("Mail.MessageBody.LobbyInvitation"), SocialText::HighlightedName(_hostName),
                        UIData::HighlightText("\u2018" + RulesName(_idGameRules) + "\u2019"));
    _sender = _hostName;
}

float MailLobbyInvite::_pTimeOutTimeSeconds() const {
    return GameData::_pMailLobbyInviteTimeOutTime();
}

void MailLobbyInvite::OnOpened() {
    // The dialogue's callbacks hold the mail weakly: it may time out while the question is still
    // showing, and once nothing else holds it, either answer then does nothing.
    std::weak_ptr<MailBase> weak = weak_from_this();
    ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance();
    if (!dialogue) return;
    dialogue->Configure(
        "", _messageBody, true,
        [weak] {
            if (auto mail = std::dynamic_pointer_cast<MailLobbyInvite>(weak.lock())) mail->JoinGame();
        },
        false,
        [weak] {
            if (auto mail = weak.lock()) mail->Delete();
        },
        true, false, {}, true, {}, false, "", {}, ScreenPopupDialogue::eFont::LUCKIEST_GUY);
    ScreenFacade::Instance()->ShowPopupOverlay(dialogue);
}

void MailLobbyInvite::JoinGame() {
    // Keeps the mail alive to the end of the function, since Delete takes it out of the mailbox.
    std::shared_ptr<MailBase> self = weak_from_this().lock();
    // The session to join, described from what the mail carried.
    VornUsFriendMsgLobbyInvite invite;
    // Mirrors the copying in the constructor: a field added to the message has to be added in both
    // places to reach the joined lobby.
    invite._idGameRules = _idGameRules;
    invite._idImageSet = _idImageSet;
    invite._symbolsPerCard = _symbolsPerCard;
    invite._matchesToWin = _matchesToWin;
    invite._numPlayersMin = _numPlayersMin;
    invite._numPlayersMax = _numPlayersMax;
    invite._playerHealth = _playerHealth;
    invite._dataVersionNetwork = _dataVersionNetwork;
    invite._dataVersionPlayer = _dataVersionPlayer;
    invite._dataVersionGame = _dataVersionGame;
    invite._dataVersionSeshProps = _dataVersionSeshProps;
    invite._friendsInviteOthers = _friendsInviteOthers;
    invite._roomName = _roomName;
    invite._region = _region;
    invite._playerNameHost = _hostName;
    invite._playerIdHost = _hostId;
    // An unset hook is skipped. The mail is deleted either way, after the hook has had its copy of
    // the details.
    if (const auto& join = LobbyInvitations::Get().joinInvitedLobby) join(invite);
    Delete();
}

void MailLobbyInvite::ShowDebugInfoPopup(std::function<void()> onPopupClosed) {
    // What the host sent is outside text: it shows as written.
    const std::string body = fmt::format(
        "Host Name: {}\nHost Id: {}\nRoom Name: {}\nRegion: {}\nRule Set: {}\nImage Set: {}\nMatches To Win: {}\n"
        "Symbols Per Card: {}\nPlayers Min: {}\nPlayers Max: {}\nFriends Can Invite Others: {}\n"
        "Data Version Network: {}\nData Version Player: {}\nData Version Game: {}\nData Version Session: {}",
        RichTextLiteral(_hostName), RichTextLiteral(_hostId), RichTextLiteral(_roomName), RichTextLiteral(_region),
        RulesName(_idGameRules), EnumName(static_cast<eImageSet>(_idImageSet)), _matchesToWin, _symbolsPerCard,
        _numPlayersMin, _numPlayersMax, _friendsInviteOthers, _dataVersionNetwork, _dataVersionPlayer, _dataVersionGame,
        _dataVersionSeshProps);
    ScreenPopupDialogue::ShowOK("INVITATION DEBUG INFO", body, {}, true, ScreenPopupDialogue::eFont::PASSION_ONE);
    ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance();
    if (!dialogue || !onPopupClosed) return;
    // The callback needs its own subscription id, which is known only once Subscribe has returned.
    // Sharing the id lets the callback read the value stored after it was made.
    auto id = std::make_shared<SubscriptionId>(0);
    *id = dialogue->_pOnExitComplete.Subscribe([dialogue, id, onPopupClosed] {
        // Ends the subscription on the first close, so that later uses of the same dialogue don't
        // call onPopupClosed again.
        dialogue->_pOnExitComplete.Unsubscribe(*id);
        onPopupClosed();
    });
}

MailSystemMessage::MailSystemMessage(std::string subject, std::string body) : MailBase(eMailType::SYSTEM_MESSAGE) {
    _messageSubject = std::move(subject);
    _messageBody = std::move(body);
    _sender = "Quibby";
}

// Nothing here deletes the mail: a system message stays in the mailbox, marked read, after its
// dialogue is closed.
void MailSystemMessage::OnOpened() {
    ScreenPopupDialogue::ShowOK(_messageSubject, _messageBody, {}, true, ScreenPopupDialogue::eFont::LUCKIEST_GUY);
}
