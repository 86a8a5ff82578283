#pragma once
// Online matches between several devices in one process: each device a network object of its own (session runner
// and controller) on one relay, through links that may add delay and jitter, with a card table of its own in place
// of the in-game screen and a player that taps its own card. The table deals from a deck of its own, built from
// the match's seed, and moves the cards at once; it records every hand as it saw it, so that the devices can be
// compared.
#include "app/relay_link.h"
#include "backend/relay/relay.h"
#include "content/config/card_set_catalogue.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/deck.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/table_fixture.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/session/session_runner.h"
#include "platform/session/session_transport.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/session_peers.h"

#include <memory>
#include <string>
#include <vector>

// What one device saw of one hand: its own card, the other's, the symbol they share, and who won it.
struct SeenHand {
    // The cards by their templates' names (the deck numbers of a template belong to the last deck built from it).
    std::string bottom, top;
    std::string symbol;
    int winner = -1;
};

class MatchTable : public Component, public IRoundScreen {
public:
    Card* _pCardTop() override { return _top.Get(); }
    Card* _pCardBottom() override { return _bottom.Get(); }
    void DealBottomCard(bool, int, Card*) override { _bottom = Deal(); }
    void DealTopCard(bool, int, Card*, bool) override { _top = Deal(); }
    bool _pDealtCard() const override { return true; }
    void _pDealtCard(bool) override {}
    bool _pMovedTopCardDown() const override { return _movedDown && _clockNow >= _moveEnds; }
    void _pMovedTopCardDown(bool moved) override { _movedDown = moved; }
    bool _pMovedBottomCardUp() const override { return _movedUp && _clockNow >= _moveEnds; }
    void _pMovedBottomCardUp(bool moved) override { _movedUp = moved; }
    // The winner takes the loser's card; the winner's old one goes to the used pile. The move is over after
    // `moveSeconds` of this device's time.
    void MoveBottomCardUp() override {
        Retire(_top);
        _top = _bottom;
        _bottom.Reset();
        _movedUp = true;
        _moveEnds = _clockNow + moveSeconds;
    }
    void MoveTopCardDown(bool, bool) override {
        Retire(_bottom);
        _bottom = _top;
        _top.Reset();
        _movedDown = true;
        _moveEnds = _clockNow + moveSeconds;
    }
    void UndoLastAIWin() override {}
    void CardOrder(int, int) override {}
    // The match turns the cards on once a hand is dealt and off when its pair is confirmed: each hand is seen
    // then, and its winner, however quickly one follows the other.
    void _pEnableCardRotation(bool enabled) override {
        NetworkGame* match = game.Get();
        if (!match) return;
        if (enabled && _top && _bottom)
            hands.push_back({NameOf(*_bottom), NameOf(*_top), _bottom->CalculateMatchingSymbol(_top.Get()), -1});
        if (!enabled && match->_pState() == NetworkGame::eState::MATCH_FOUND && !hands.empty() &&
            hands.back().winner < 0)
            hands.back().winner = static_cast<int>(match->_pPlayerMatched());
    }
    void SetPlayer1GlowActive(bool) override {}
    void MatchImage(const std::string&, Card*, Card*, eLocalPlayer) override {}
    void EnableUndoButton(bool) override {}
    void SetUndoCost(int) override {}
    void InitialiseKeepPlaying() override {}
    void StartCountDown() override { _countDownEnds = _clockNow + countDownSeconds; }
    bool _pCountDownActive() const override { return _clockNow < _countDownEnds; }
    void StartComplete(const std::string& text) override {
        completeText = text;
        _completeEnds = _clockNow + completeSeconds;
    }
    bool _pCompleteActive() const override { return _clockNow < _completeEnds; }
    void SetTime(float, bool) override {}
    IOpponentFinger* Finger() override { return nullptr; }

    std::vector<SeenHand> hands;
    std::string completeText;
    Ref<NetworkGame> game;
    float moveSeconds = 0;
    float countDownSeconds = 3;
    float completeSeconds = 2;

protected:
    void OnUpdate() override { _clockNow += Time::Delta(); }

private:
    static std::string NameOf(const Card& card) { return card._pCard() ? card._pCard()->Name() : std::string(); }
    Card* Deal() {
        NetworkGame* match = game.Get();
        if (match && match->CreationSeed() != _seed) {
            _seed = match->CreationSeed();
            _deck.Initialise(64);
            _used.Initialise(64);
            _deck.CreateDeck(match->CardSet(), _seed);
            _used.Clear();
        }
        if (_deck.DeckSize() == 0) _deck.ShuffleDeckFrom(_used);
        Card* source = _deck.DealCard();
        if (!source) return nullptr;
        SceneObject* copy = Templates::Clone(source->Object(), &Object());
        Card* card = copy ? copy->GetComponent<Card>() : nullptr;
        if (!card) return nullptr;
        card->_pCard(&source->Object());
        card->_pDeckIndex(source->_pDeckIndex());
        return card;
    }
    void Retire(Ref<Card>& card) {
        if (Card* gone = card.Get()) {
            if (SceneObject* source = gone->_pCard()) _used.ReturnCard(source);
            gone->Object().Destroy();
        }
        card.Reset();
    }

    Deck _deck, _used;
    int _seed = 0;
    Ref<Card> _top, _bottom;
    bool _movedDown = false, _movedUp = false;
    float _clockNow = 0, _countDownEnds = 0, _completeEnds = 0, _moveEnds = 0;
};

// Taps its device's own card like a player: the shared symbol after a reaction time, now and then a wrong symbol
// first, and never while frozen.
class MatchBot : public Component {
public:
    float reactMin = 0.3f, reactMax = 1.2f, wrongChance = 0;
    RandomGenerator random{1};
    Ref<NetworkGame> game;
    Ref<MatchTable> table;
    ControllerNetwork* network = nullptr;

protected:
    void OnUpdate() override {
        NetworkGame* match = game.Get();
        MatchTable* cards = table.Get();
        if (!match || !cards || match->_pState() != NetworkGame::eState::WAIT_CLICK) return;
        if (match->_pHand() != _hand) {
            _hand = match->_pHand();
            _wait = random.Range(reactMin, reactMax);
            _tappedRight = false;
            _wrongFirst = random.Range(0.0f, 1.0f) < wrongChance;
        }
        Card* bottom = cards->_pCardBottom();
        Card* top = cards->_pCardTop();
        NetworkPlayer* record = network ? network->_pLocalNetworkPlayer() : nullptr;
        if (_tappedRight || !bottom || !top || !record || record->_pIsFrozenOut() || bottom->_pSelectedIndex() >= 0)
            return;
        _wait -= Time::Delta();
        if (_wait > 0) return;
        const std::string shared = bottom->CalculateMatchingSymbol(top);
        int index = bottom->GetSymbolIndexFromId(shared);
        if (_wrongFirst) {
            _wrongFirst = false;
            index = (index + 1) % bottom->SymbolCount();
            _wait = 0.1f;
        } else {
            _tappedRight = true;
        }
        bottom->OnBtnImageTapped(index);
    }

private:
    int _hand = -1;
    float _wait = 0;
    bool _tappedRight = false, _wrongFirst = false;
};

// One device: its network object, table and player.
struct MatchDevice {
    SceneObject* object = nullptr;
    ControllerNetwork* network = nullptr;
    SessionRunner* runner = nullptr;
    MatchTable* table = nullptr;
    MatchBot* bot = nullptr;

    NetworkGame* Game() const { return NetworkGame::Of(runner); }
};

class MatchTest : public TableTest {
protected:
    MatchTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        ControllerNetwork::_allowSeveral() = true;
        SessionTransports::SetConnector([this] { return Link(); });
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        NetworkSessionProperties::_pImageSetTypeToUse(eImageSet::CLASSIC);
        NetworkSessionProperties::_pNumSymbolsPerCard(8);
        NetworkSessionProperties::_pNumMatchesForWin(5);
        NetworkSessionProperties::_pStake(1);
        ControllerNetwork::_pAutoMatchmake(false);
    }
    ~MatchTest() override {
        SessionTransports::SetConnector({});
        ControllerNetwork::_allowSeveral() = false;
        ControllerPlayerProfile::ForgetCachedValues();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    std::unique_ptr<SessionTransport> Link() {
        auto link = std::make_unique<RelayLink>(relay);
        if (delay <= 0 && jitter <= 0) return link;
        return std::make_unique<LaggyLink>(std::move(link), delay, jitter, linkSeed++);
    }

    MatchDevice MakeDevice(const std::string& name, std::uint32_t botSeed) {
        MatchDevice device;
        device.object = &ControllerNetwork::BuildNetworkObject();
        device.object->SetName(name);
        device.network = device.object->GetComponent<ControllerNetwork>();
        device.runner = device.object->GetComponent<SessionRunner>();
        SceneObject& tableObject = SceneObject::Create(name + "-Table");
        device.table = &tableObject.AddComponent<MatchTable>();
        device.bot = &tableObject.AddComponent<MatchBot>();
        device.bot->random.Seed(botSeed);
        device.bot->network = device.network;
        device.bot->table = device.table;
        return device;
    }

    // Steps frames until the condition holds, for at most `seconds` of game time.
    bool Until(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // The host makes a room; the guests join it by name; once every record is numbered the host starts the match.
    bool Seat(std::vector<MatchDevice>& devices) {
        using Status = ControllerNetwork::eConnectionStatus;
        MatchDevice& host = devices.front();
        auto fail = [&](const char* step) {
            std::string statuses;
            for (MatchDevice& device : devices)
                statuses += std::string(" ") + std::string(EnumName(device.network->_pStatus())) + "/" +
                            std::to_string(device.network->_pNetPlayers().size());
            ADD_FAILURE() << "seating: " << step << ";" << statuses;
            return false;
        };
        if (!host.network->JoinLobby("")) return fail("the host cannot enter the lobby");
        if (!Until([&] { return host.network->_pStatus() == Status::IN_LOBBY; }, 10)) return fail("lobby");
        // A room is named after its host (and the clock's millisecond): each host of its own name, so that rooms
        // made at once never share one.
        ControllerPlayerProfile::_pPlayerName(host.object->Name());
        host.network->CreateNewSessionMpFromLocalProperties(true);
        if (!Until([&] { return host.network->_pStatus() == Status::IN_SESSION; }, 10)) return fail("room");
        const std::string room = NetworkSessionProperties::_pSessionId();
        for (size_t i = 1; i < devices.size(); ++i) devices[i].network->JoinOrCreateSessionByNameAndRegion(room, "");
        const size_t count = devices.size();
        auto seated = [&] {
            for (MatchDevice& device : devices)
                if (device.network->_pNetPlayers().size() != count) return false;
            return true;
        };
        if (!Until(seated, 15)) return fail("records");
        // The numbers reach their owners a second after the master hands them out.
        RunSeconds(1.5);
        host.network->SpawnNetworkGame(host.runner);
        auto spawned = [&] {
            for (MatchDevice& device : devices) {
                NetworkGame* game = device.Game();
                if (!game) return false;
                game->SetTable(device.table);
                device.table->game = game;
                device.bot->game = game;
            }
            return true;
        };
        return Until(spawned, 10) || fail("match object");
    }

    Relay relay{RelaySettings{}, *clock};
    SettingsStore store;
    double delay = 0, jitter = 0;
    std::uint32_t linkSeed = 1;
};
