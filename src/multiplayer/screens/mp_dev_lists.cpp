/*
 * Fills the rows of two lists from ControllerNetwork. Session rows are pooled: the scrolling list
 * asks SessionList for a count and hands it rows to set up or shut down, and each row keeps an
 * index and its own copy of the session, which it checks against the network every frame. Player
 * rows are cloned from a template on show or on a join, and destroyed on a leave or on hide. Both
 * lists subscribe to the controller's static events when shown, so each show needs its matching
 * exit or hide call to unsubscribe.
 */
#include "multiplayer/screens/mp_dev_lists.h"

#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/enum.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"

#include <fmt/format.h>

// --- A session row ---

void SessionListEntry::SetUp(int index) {
    _index = index;
    Refresh();
}

void SessionListEntry::ShutDown() {
    // Without a copy of the session OnUpdate returns at once, so a row resting in the pool follows
    // nothing. Its labels keep their last text until the next SetUp.
    _info.reset();
    _props.reset();
    _index = -1;
}

void SessionListEntry::Refresh() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network) return;
    const SessionInfo* info = network->GetSessionInfoByIndex(_index);
    if (!info) return;
    // The row holds a copy, so what it shows and joins does not hang on the network's own list,
    // which may change between refreshes.
    _info = *info;
    // Cleared first, so that the properties of the session shown before cannot pass for this one's
    // when none are filled in. In that case the method returns before it updates the compared
    // values, and OnUpdate calls again while they differ.
    _props.reset();
    NetworkSessionProperties::PopulatePropsFromSessionInfo(&*_info, _props);
    if (!_props) return;
    _numPlayers = _info->playerCount;
    _closed = !_info->isOpen;
    _gameType = _props->_pRuleType();
    if (_txtGameType) _txtGameType->SetText(std::string(EnumName(_gameType)));
    if (_txtSession) _txtSession->SetText(_info->name + " (" + _info->region + ")");
    if (_txtPlayers) _txtPlayers->SetText(fmt::format("{}/{}", _info->playerCount, _info->maxPlayers));
    if (_goBtnJoin) _goBtnJoin->SetActive(_info->isOpen);
}

// A row whose listed session filled up or closed follows within a frame.
void SessionListEntry::OnUpdate() {
    if (!_info) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    const SessionInfo* now = network ? network->GetSessionInfoByIndex(_index) : nullptr;
    // _closed is the opposite of isOpen, so the two being equal means a change. For a row stored
    // as open, _closed is false; when the session closes, isOpen is false too, and the row
    // refreshes.
    if (now && (now->playerCount != _numPlayers || now->isOpen == _closed)) Refresh();
}

void SessionListEntry::OnBtnJoin() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // Joins by the row's own copy, that is, the session as last refreshed, not whatever the index
    // stands for by now.
    if (network && _info) network->JoinExistingSession(&*_info);
}

bool SessionListEntry::_pJoinShown() const {
    return _goBtnJoin && _goBtnJoin->IsActiveSelf();
}

std::string SessionListEntry::_pPlayersText() const {
    return _txtPlayers ? _txtPlayers->Text() : std::string();
}

// --- The session list ---

int SessionList::_pElementCount() const {
    const ControllerNetwork* network = ControllerNetwork::_pInstance();
    return network ? network->_pNumSessions() : 0;
}

void SessionList::InitialiseElementUI(SceneObject& elementUI, int elementIdx) {
    SessionListEntry* entry = elementUI.GetComponent<SessionListEntry>();
    if (!entry) return;
    entry->SetUp(elementIdx);
    // Rows in use are remembered so that OnNumEntriesChanged can refresh them;
    // UninitialiseElementUI takes them out again.
    _sessionEntriesActive.emplace_back(entry);
}

void SessionList::UninitialiseElementUI(SceneObject& elementUI, int) {
    SessionListEntry* entry = elementUI.GetComponent<SessionListEntry>();
    if (!entry) return;
    entry->ShutDown();
    std::erase_if(_sessionEntriesActive, [entry](const Ref<SessionListEntry>& held) { return held.Get() == entry; });
}

void SessionList::OnScreenShown() {
    ControllerNetwork::_OnSessionListUpdated().Subscribe(
        *this, [this](const std::vector<SessionInfo>* sessions) { OnNumEntriesChanged(sessions); });
    // Starts the rows afresh, since updates that came while the screen was hidden were not heard.
    FullReset();
}

void SessionList::OnExitScreen() {
    ControllerNetwork::_OnSessionListUpdated().UnsubscribeAll(*this);
}

void SessionList::FullReset() {
    if (VerticalScrollingPooledList* list = _vertScroll.Get()) list->FullReset();
}

void SessionList::OnNumEntriesChanged(const std::vector<SessionInfo>*) {
    // The count is passed on before the rows are refreshed. Every row still in use then reads its
    // index again, because the same index may now stand for another session. The list given by the
    // event is not used.
    if (VerticalScrollingPooledList* list = _vertScroll.Get()) list->OnElementCountChanged();
    for (const Ref<SessionListEntry>& entry : _sessionEntriesActive)
        if (SessionListEntry* live = entry.Get()) live->Refresh();
}

// --- A player row ---

void PlayerListEntryMPDev::SetUp(NetworkPlayer* netPlayer) {
    // A null player is how ShutDown works: the reference is cleared and the rest skipped, after
    // which OnUpdate does nothing and _pPlayerId gives -1.
    _netPlayer = netPlayer;
    if (!netPlayer) return;
    _name = netPlayer->_pPlayerName();
    if (_txtName) _txtName->SetText(_name);
    // Marks the number as not yet written. OnUpdate fills the label once the player is valid,
    // which it need not be at this point.
    _player = -1;
    Switch(_goPipNetBool.Get(), netPlayer->_pInputTest());
    Switch(_goPipFlag.Get(), netPlayer->CheckFlag(NetworkPlayer::INPUT_TEST));
    Switch(_goPipMsg.Get(), netPlayer->_pInputTestFromMsg());
}

void PlayerListEntryMPDev::OnUpdate() {
    NetworkPlayer* player = _netPlayer.Get();
    if (!player || !player->_pIsValid()) return;
    if (std::string name = player->_pPlayerName(); name != _name) {
        _name = name;
        if (_txtName) _txtName->SetText(_name);
    }
    if (const int number = static_cast<int>(player->_pPlayerNumber()); number != _player) {
        _player = number;
        if (_txtPlayerNumber) _txtPlayerNumber->SetText(std::string(EnumName(player->_pPlayerNumber())));
    }
    Switch(_goPipNetBool.Get(), player->_pInputTest());
    Switch(_goPipFlag.Get(), player->CheckFlag(NetworkPlayer::INPUT_TEST));
    Switch(_goPipMsg.Get(), player->_pInputTestFromMsg());
}

void PlayerListEntryMPDev::Switch(SceneObject* pip, bool on) {
    // Runs for three pips every frame, so it touches a pip only when its state changes, and passes
    // over one that is not set.
    if (pip && pip->IsActiveSelf() != on) pip->SetActive(on);
}

std::int64_t PlayerListEntryMPDev::_pPlayerId() const {
    const NetworkPlayer* player = _netPlayer.Get();
    return player ? player->ObjectId() : -1;
}

bool PlayerListEntryMPDev::_pPipNetBool() const {
    return _goPipNetBool && _goPipNetBool->IsActiveSelf();
}
bool PlayerListEntryMPDev::_pPipFlag() const {
    return _goPipFlag && _goPipFlag->IsActiveSelf();
}
bool PlayerListEntryMPDev::_pPipMsg() const {
    return _goPipMsg && _goPipMsg->IsActiveSelf();
}

// --- The player list ---

void PlayerListMPDev::OnShown() {
    // Subscribing covers later joins, and the loop below covers players already in the session.
    // The loop calls AddEntry without the check for an existing row, so OnHidden must run before
    // this is called again or rows double.
    ControllerNetwork::_OnPlayerJoined().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerJoined(p); });
    ControllerNetwork::_OnPlayerLeft().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerLeft(p); });
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!_goPlayerEntryTemplate || !network) return;
    for (const auto& [id, record] : network->_pNetPlayers())
        if (NetworkPlayer* player = record.Get()) AddEntry(player);
}

void PlayerListMPDev::OnHidden() {
    ControllerNetwork::_OnPlayerJoined().UnsubscribeAll(*this);
    ControllerNetwork::_OnPlayerLeft().UnsubscribeAll(*this);
    // Destroy takes effect at the end of the frame, so a row first lets go of its player and is
    // hidden. The list holds plain pointers and is cleared straight after.
    for (auto entry = _playerEntries.rbegin(); entry != _playerEntries.rend(); ++entry) {
        (*entry)->ShutDown();
        (*entry)->Object().SetActive(false);
        (*entry)->Object().Destroy();
    }
    _playerEntries.clear();
}

void PlayerListMPDev::OnPlayerJoined(NetworkPlayer* player) {
    if (!player) return;
    // A player who already has a row, for example from the loop in OnShown, does not get a second
    // one.
    for (PlayerListEntryMPDev* entry : _playerEntries)
        if (entry->_pPlayerId() == player->ObjectId()) return;
    AddEntry(player);
}

void PlayerListMPDev::OnPlayerLeft(NetworkPlayer* player) {
    if (!player) return;
    for (auto entry = _playerEntries.begin(); entry != _playerEntries.end(); ++entry)
        if ((*entry)->_pPlayerId() == player->ObjectId()) {
            (*entry)->ShutDown();
            (*entry)->Object().SetActive(false);
            (*entry)->Object().Destroy();
            _playerEntries.erase(entry);
            // The erase has made the iterator invalid, so the loop must end here.
            return;
        }
}

void PlayerListMPDev::AddEntry(NetworkPlayer* player) {
    SceneObject* templateObject = _goPlayerEntryTemplate.Get();
    if (!templateObject) return;
    // The clone goes under the template's parent, and is switched on only after SetUp has filled
    // it.
    SceneObject* clone = Templates::Clone(*templateObject, templateObject->Parent());
    if (!clone) return;
    if (auto* entry = clone->GetComponent<PlayerListEntryMPDev>()) {
        entry->SetUp(player);
        _playerEntries.push_back(entry);
    }
    clone->SetActive(true);
}
