#pragma once
// The developer online screen's two lists: the sessions of the lobby the controller is in, a pooled row for each
// with its name, region, rules, players and a join button; and the players of the session it is in, a row for each
// networked player with its name, number and three pips of the networked test input (its value, its flag and the
// value last received by remote call).
#include "multiplayer/session/session_properties.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/session/session_types.h"
#include "ui/lists/scrolling_pooled_list_base.h"

#include <optional>
#include <string>
#include <vector>

class Label;
class NetworkPlayer;
class VerticalScrollingPooledList;

class SessionListEntry : public Component {
public:
    static constexpr const char* kTemplate = "SessionListEntry";
    // Registers the row's template once.
    static void RegisterTemplate();

    void SetUp(int index);
    void Refresh();
    void ShutDown();
    void OnBtnJoin();

    const std::optional<SessionInfo>& _pInfo() const { return _info; }
    bool _pJoinShown() const;
    std::string _pPlayersText() const;

    Ref<Label> _txtSession, _txtGameType, _txtPlayers;
    Ref<SceneObject> _goBtnJoin;

protected:
    void OnUpdate() override;

private:
    int _index = -1;
    int _numPlayers = 0;
    bool _closed = false;
    eGameRules _gameType = eGameRules::CLASSIC;
    std::optional<SessionInfo> _info;
    std::optional<SessionProperties> _props;
};

class SessionList : public Component, public ScrollingPooledListBase::IOwner {
public:
    void OnScreenShown();
    void OnExitScreen();
    void FullReset();

    int _pElementCount() const override;
    void InitialiseElementUI(SceneObject& elementUI, int elementIdx) override;
    void UninitialiseElementUI(SceneObject& elementUI, int elementIdx) override;

    Ref<VerticalScrollingPooledList> _vertScroll;

private:
    void OnNumEntriesChanged(const std::vector<SessionInfo>* sessionList);

    std::vector<Ref<SessionListEntry>> _sessionEntriesActive;
};

class PlayerListEntryMPDev : public Component {
public:
    static constexpr const char* kTemplate = "PlayerListEntryMPDev";
    // Registers the row's template once.
    static void RegisterTemplate();

    void SetUp(NetworkPlayer* netPlayer);
    void ShutDown() { SetUp(nullptr); }

    std::int64_t _pPlayerId() const;
    bool _pPipNetBool() const;
    bool _pPipFlag() const;
    bool _pPipMsg() const;

    Ref<Label> _txtName, _txtPlayerNumber;
    Ref<SceneObject> _goPipFlag, _goPipNetBool, _goPipMsg;

protected:
    void OnUpdate() override;

private:
    static void Switch(SceneObject* pip, bool on);

    std::string _name;
    int _player = -1;
    Ref<NetworkPlayer> _netPlayer;
};

class PlayerListMPDev : public Component {
public:
    void OnShown();
    void OnHidden();

    const std::vector<PlayerListEntryMPDev*>& _pPlayerEntries() const { return _playerEntries; }

    Ref<SceneObject> _goPlayerEntryTemplate;

private:
    void OnPlayerJoined(NetworkPlayer* player);
    void OnPlayerLeft(NetworkPlayer* player);
    void AddEntry(NetworkPlayer* player);

    std::vector<PlayerListEntryMPDev*> _playerEntries;
};
