#pragma once
// One in-game mail and its kinds: a friend's invitation to an online lobby, which asks whether to join and takes
// the player there on Yes, and a system message, shown in an OK dialogue. The mailbox owns its mails; lists and the
// notification hold them shared and listen to `_OnRead`.
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

#include <functional>
#include <memory>
#include <string>

QUIBBO_ENUM(eMailType, int, LOBBY_INVITE = 0, SYSTEM_MESSAGE = 1, NUM_TYPES = 2)

class VornUsFriendMsgLobbyInvite;

class MailBase : public Tracked, public std::enable_shared_from_this<MailBase> {
public:
    virtual ~MailBase() = default;

    eMailType _pType() const { return _type; }
    bool _pRead() const { return _read; }
    void _pRead(bool read);
    const DateTime& _pTimeArrived() const { return _timeArrived; }
    const std::string& _pMessageSubject() const { return _messageSubject; }
    const std::string& _pMessageBody() const { return _messageBody; }
    const std::string& _pSender() const { return _sender; }
    bool _pHasNotified() const { return _hasNotified; }
    bool _pHasTimeout() const { return _pTimeOutTimeSeconds() > 0; }

    void Open();
    void Delete();
    // One frame of the time-out.
    void Update(float deltaSeconds);
    void MarkAsNotified() { _hasNotified = true; }

    Event<> _OnRead;

protected:
    explicit MailBase(eMailType type);
    virtual float _pTimeOutTimeSeconds() const { return 0; }
    virtual void OnOpened() = 0;

    eMailType _type;
    bool _read = false;
    float _timerTimeOut = 0;
    DateTime _timeArrived;
    std::string _messageSubject;
    std::string _messageBody;
    std::string _sender;

private:
    bool _hasNotified = false;
};

class MailLobbyInvite : public MailBase {
public:
    explicit MailLobbyInvite(const VornUsFriendMsgLobbyInvite* message);

    int _idGameRules = 0;
    int _idImageSet = 0;
    int _symbolsPerCard = 0;
    int _matchesToWin = 0;
    int _numPlayersMin = 0;
    int _numPlayersMax = 0;
    int _playerHealth = 0;
    int _dataVersionNetwork = 0;
    int _dataVersionPlayer = 0;
    int _dataVersionGame = 0;
    int _dataVersionSeshProps = 0;
    bool _friendsInviteOthers = false;
    std::string _hostName;
    std::string _hostId;
    std::string _roomName;
    std::string _region;

    void JoinGame();
    void ShowDebugInfoPopup(std::function<void()> onPopupClosed);

protected:
    float _pTimeOutTimeSeconds() const override;
    void OnOpened() override;
};

class MailSystemMessage : public MailBase {
public:
    MailSystemMessage(std::string subject, std::string body);

protected:
    void OnOpened() override;
};
