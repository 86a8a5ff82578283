/*
 * Lets tests drive ControllerRound frame by frame and read what it asked of its screen. Requests
 * for cards go from the controller to RoundTable, which draws from ControllerDeck, shows a clone
 * in one of two slots and answers through flags: a deal raises its flag at once, a move in the
 * table's next update. Cards leaving a slot go back to the used pile, apart from the one an undo
 * replaces, which goes through DealCardBack. RoundTest attaches the stores and controllers in the
 * order they depend on each other, and its helpers advance the frames.
 */
#pragma once
// A round on a card table: the round controller and the deck over a small in-game screen of the test's own,
// which deals real copies of the deck's cards onto a canvas (the opponent's at the top, the player's at the
// bottom), lands every deal and move in the next frame, counts down and shows its banner for a while. The
// player taps through the real hit test; the opponent's finger taps its card after its wander time.
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/table_fixture.h"
#include "platform/scene/time.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"

#include <gtest/gtest.h>

#include <algorithm>

// Taps once for each Configure: after the tap `clicked` blocks Update until ResetClicked or a new
// Configure.
class TestFinger : public IOpponentFinger {
public:
    void Configure(Card& topCard, const std::string& symbol, const AIPlayer&, int) override {
        card = &topCard;
        target = symbol;
        active = true;
        clicked = false;
        // The wander time is read only here, so it has to be set before Configure. A wander of 2
        // seconds gives a tap after 2.3.
        left = wander + clickTime;
        ++starts;
    }
    void InitialiseWrongSymbols(Card& topCard, const std::string& correctSymbol) override {
        wrong.clear();
        topCard.GetAllSymbols(wrong, correctSymbol, true);
    }
    void SetWanderTime(float seconds) override { wander = seconds; }
    bool IsActive() const override { return active; }
    bool _pClicked() const override { return clicked; }
    void ResetClicked() override {
        // Also stops the finger, so a reset without a new Configure leaves it idle.
        clicked = false;
        active = false;
    }
    void Deactivate() override { active = false; }
    float GetAnimClickTime() const override { return clickTime; }

    void Update(float dt) {
        if (!active || clicked || !card) return;
        left -= dt;
        if (left > 0) return;
        Card* tapped = card.Get();
        if (!tapped) return;
        tapped->OnBtnImageTapped(tapWrong && !wrong.empty() ? wrong.front() : target);
        // A wrong tap is asked for one tap at a time. The flag is cleared even if the list was
        // empty and the right symbol was tapped instead.
        tapWrong = false;
        clicked = true;
        tapTimes.push_back(static_cast<float>(Time::Elapsed()));
    }

    Ref<Card> card;
    std::string target;
    std::vector<std::string> wrong;
    bool active = false, clicked = false, tapWrong = false;
    float wander = 0, left = 0, clickTime = 0.3f;
    int starts = 0;
    std::vector<float> tapTimes;
};

class RoundTable : public Component, public IRoundScreen {
public:
    static constexpr Vector2 kTop{0, 700};
    static constexpr Vector2 kBottom{0, -700};

    Card* _pCardTop() override { return _top.Get(); }
    Card* _pCardBottom() override { return _bottom.Get(); }
    // The new card is drawn before Put returns the old one to the used pile, so the card being
    // replaced cannot be dealt straight back, even when the draw causes a refill.
    void DealBottomCard(bool, int size, Card* base) override { Put(_bottom, Draw(size, base), kBottom); }
    void DealTopCard(bool, int size, Card* base, bool) override { Put(_top, Draw(size, base), kTop); }
    bool _pDealtCard() const override { return dealt; }
    void _pDealtCard(bool value) override { dealt = value; }
    bool _pMovedTopCardDown() const override { return movedDown; }
    void _pMovedTopCardDown(bool value) override { movedDown = value; }
    bool _pMovedBottomCardUp() const override { return movedUp; }
    void _pMovedBottomCardUp(bool value) override { movedUp = value; }
    void MoveBottomCardUp() override {
        // Keeps the name of the opponent's old card, which UndoLastAIWin needs to find it again.
        // The top slot has to be emptied before Move fills it.
        _taken = Retire(_top);
        Move(_bottom, _top, kTop);
        _landUp = true;
    }
    void MoveTopCardDown(bool, bool) override {
        // The name is not kept here, as only the opponent's match can be undone on this table.
        Retire(_bottom);
        Move(_top, _bottom, kBottom);
        _landDown = true;
    }
    // The opponent's last match taken back: the player's new card goes back to the deck and the opponent's old
    // card returns on top, while the player's card goes back down.
    void UndoLastAIWin() override {
        ControllerDeck& decks = *ControllerDeck::_pInstance();
        SceneObject* replaced = nullptr;
        if (Card* bottom = _bottom.Get()) {
            // Fetches the deck's own card, not the clone, so the pointer stays valid when the
            // clone's holder is destroyed on the next line.
            replaced = bottom->_pCard();
            bottom->Object().Parent()->Destroy();
        }
        // Has to come before Put. With the player's card still in the top slot, Put would send it
        // to the used pile and destroy it.
        Move(_top, _bottom, kBottom);
        Card* back = decks.DealCardBack(replaced, _taken);
        Put(_top, back, kTop);
        _landUp = true;
        ++undos;
    }
    void CardOrder(int, int) override {}
    void _pEnableCardRotation(bool enabled) override { CardImage::_pRotationEnabled(enabled); }
    void SetPlayer1GlowActive(bool) override {}
    void MatchImage(const std::string& symbol, Card*, Card*, eLocalPlayer player) override {
        matches.push_back({symbol, player});
    }
    void EnableUndoButton(bool enabled) override { undoEnabled = enabled; }
    void SetUndoCost(int cost) override {
        undoCost = cost;
        // Counts the calls, so a test can tell a repeated offer at the same cost from no offer.
        ++undoOffers;
    }
    void InitialiseKeepPlaying() override {}
    void StartCountDown() override { _countDown = 3; }
    bool _pCountDownActive() const override { return _countDown > 0; }
    void StartComplete(const std::string& text) override {
        banner = text;
        _complete = 1.5f;
    }
    bool _pCompleteActive() const override { return _complete > 0; }
    void SetTime(float seconds, bool) override { shownTime = seconds; }
    // Null tells the round that there is no opponent to animate; Start sets this from the level.
    IOpponentFinger* Finger() override { return withFinger ? &finger : nullptr; }
    bool StartChaos(eChaosAbility ability) override {
        chaosAsked.push_back(ability);
        return startsChaos;
    }

    SceneObject* canvas = nullptr;
    TestFinger finger;
    bool withFinger = false;
    bool startsChaos = false;
    std::vector<eChaosAbility> chaosAsked;
    bool dealt = false, movedDown = false, movedUp = false;
    bool undoEnabled = false;
    int undoCost = -2, undos = 0, undoOffers = 0;
    std::string banner;
    float shownTime = -1;
    struct Match {
        std::string symbol;
        eLocalPlayer player;
    };
    std::vector<Match> matches;
    std::vector<int> dealtSizes;

protected:
    void OnUpdate() override {
        float dt = Time::Delta();
        // Stops at exactly 0, which is what the two Active checks compare with.
        _countDown = std::max(_countDown - dt, 0.0f);
        _complete = std::max(_complete - dt, 0.0f);
        // The flags are raised one update after the move was asked for, so the controller goes
        // through its waiting state instead of finding the move done at once.
        if (_landUp) movedUp = true, _landUp = false;
        if (_landDown) movedDown = true, _landDown = false;
        // The finger is a plain member and not a component, so nothing else advances it.
        finger.Update(dt);
    }

private:
    Card* Draw(int size, Card* base) {
        ControllerDeck& decks = *ControllerDeck::_pInstance();
        // A size of 0 or less means any card, and the base card is then ignored.
        Card* card = size > 0 ? decks.DealCard(size, base) : decks.DealCard();
        if (card) dealtSizes.push_back(card->SymbolCount());
        return card;
    }
    void Put(Ref<Card>& slot, Card* source, Vector2 at) {
        if (Card* old = slot.Get()) {
            // The used pile takes the deck's card, while the clone goes with its holder.
            ControllerDeck::_pInstance()->ReturnUsedCard(old->_pCard());
            old->Object().Parent()->Destroy();
        }
        // Emptied before the null check, so when the deck has nothing to give the slot holds no
        // card and `dealt` stays as it was.
        slot = nullptr;
        if (!source) return;
        SceneObject& holder = canvas->AddChild("Holder");
        holder.AddComponent<RectTransform>().Centre({1000, 1000}, at);
        Card& card = *Templates::Clone(source->Object(), &holder)->GetComponent<Card>();
        // Links the clone to the deck's card; Put, Retire and the undo all return the card through
        // this link. The number is set on the clone as well, so it reads like its source.
        card._pCard(&source->Object());
        card._pDeckIndex(source->_pDeckIndex());
        slot = &card;
        dealt = true;
    }
    std::string Retire(Ref<Card>& slot) {
        std::string name;
        if (Card* old = slot.Get()) {
            // Read before anything is destroyed. An empty slot gives an empty name.
            name = old->_pCard()->Name();
            ControllerDeck::_pInstance()->ReturnUsedCard(old->_pCard());
            old->Object().Parent()->Destroy();
        }
        slot = nullptr;
        return name;
    }
    void Move(Ref<Card>& from, Ref<Card>& to, Vector2 at) {
        Card* card = from.Get();
        if (!card) return;
        SceneObject* old = card->Object().Parent();
        SceneObject& holder = canvas->AddChild("Holder");
        holder.AddComponent<RectTransform>().Centre({1000, 1000}, at);
        // The card must change parent before the old holder is destroyed, or it would be destroyed
        // along with it.
        card->Object().SetParent(&holder, false);
        old->Destroy();
        card->InitialiseWrongMatch();
        // Overwrites the slot without returning what was in it, so callers clear the target first,
        // by Retire or, in the undo, by destroying the bottom card.
        to = card;
        from = nullptr;
    }

    Ref<Card> _top, _bottom;
    std::string _taken;
    bool _landUp = false, _landDown = false;
    float _countDown = 0, _complete = 0;
};

class RoundTest : public TableTest {
protected:
    // The player is a grown-up who may undo, over a profile in memory.
    RoundTest() {
        // The store has to be attached before the save data and profile calls that follow, and it
        // stays attached until the last step of TearDown.
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        ControllerPlayerProfile::_pPlayerDoB(Clock::Current().UtcNow().AddYears(-30));
        SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
        // Gives the new permissions component a frame to start before a permission is set on it.
        Frames(1);
        ControllerPermissions::SetPermission(eFeature::UNDO, true, false);
        // Drops what unlocking the undo feature announced, so that tests begin with an empty list.
        if (auto* announced = ControllerPermissions::_pFeaturesUnlocked()) announced->clear();
        canvas = &MakeCanvas();
        table = &canvas->AddChild("Table").AddComponent<RoundTable>();
        table->canvas = canvas;
        decks = ControllerDeck::_pInstance();
        round = ControllerRound::_pInstance();
        round->OnStartInitialising();
        ControllerRound::_pScreen(table);
        Frames(1);
    }
    void TearDown() override {
        // Cleared before the base TearDown, so the controller no longer points at the table when
        // the scene is taken down.
        ControllerRound::_pScreen(nullptr);
        TableTest::TearDown();
        ControllerPlayerProfile::ForgetCachedValues();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    using State = ControllerRound::eState;

    void Start(eGameMode mode, const RoundLevel* level, eGameRules rules = eGameRules::CLASSIC, int toWin = 10) {
        // Set before the round starts, as the controller may ask for the finger from its first
        // state on. A null level means no finger.
        table->withFinger = level && level->_isAI;
        round->Configure(mode, rules, 0, level, toWin, 1);
        round->SetState(State::START_ROUND);
    }
    // Runs frames until the round is in `state`; false when it is not within `seconds`.
    bool RunUntil(State state, double seconds = 30) {
        // Counts simulated time, not real time. It returns without running a frame if the round is
        // already in the state, so to wait for the next visit a caller must first step out of it.
        for (double t = 0; t < seconds; t += kFrame) {
            if (ControllerRound::_pState() == state) return true;
            Frames(1);
        }
        return ControllerRound::_pState() == state;
    }
    // The player taps the pair's symbol, or another, on the bottom card.
    void PlayerTaps(bool right) {
        Card& bottom = *table->_pCardBottom();
        std::string shared = ControllerRound::_pMatchingSymbolID();
        std::string tapped = shared;
        // The loop does not stop at the first hit, so a wrong tap uses the last symbol on the card
        // that is not the shared one.
        if (!right)
            for (int i = 0; i < bottom.SymbolCount(); ++i)
                if (bottom.GetSymbolIdFromIndex(i) != shared) tapped = bottom.GetSymbolIdFromIndex(i);
        TapSymbol(bottom, tapped);
    }
    // Plays the pair: waits for it to open, taps, and waits for the next pair or the end.
    void PlayerWinsPair() {
        // A failed ASSERT leaves only this helper, and the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK));
        PlayerTaps(true);
        // One frame is enough for the round to take in the tap. The frame after the check moves
        // on, so the next call does not start from the moment of the tap.
        Frames(1);
        ASSERT_EQ(ControllerRound::_pState(), State::MATCH_FOUND_WAIT);
        Frames(1);
    }

    SettingsStore store;
    SceneObject* canvas = nullptr;
    RoundTable* table = nullptr;
    ControllerDeck* decks = nullptr;
    ControllerRound* round = nullptr;
};
