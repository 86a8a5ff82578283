#pragma once
// The screen the memory match is played on: a grid of face-down cards, each symbol on exactly two, with the
// player's panel and the in-game layers around it. The mini-game decides what the cards are; the screen lays the
// grid out for their number, deals them one frame after it shows (once the grid has placed them), gives the point
// where won pairs gather, and lets the player leave.
//
//     // the mini-game, once it has drawn its cards:
//     ScreenFacade::Instance()->ShowScreen(ScreenMiniGameMemoryMatch::_pInstance(), true, false);
//
// While it shows it is the round's screen: the round counts down, keeps the clock and shows the banner through it.
#include "gameplay/round/round_screen.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "ui/screens/screen_base_project.h"

#include <vector>

class MemoryGridLayout;
class MemoryMatchCard;
class RectTransform;

class ScreenMiniGameMemoryMatch : public ScreenBaseProject<ScreenMiniGameMemoryMatch>, public IRoundScreen {
public:
    // How the grid is laid out for up to `_numCards` cards.
    struct LayoutData {
        int _numCards = 0;
        Vector2 _cellSize{0, 0};
        Vector2 _spacing{0, 0};
        int _columnCount = 1;
    };

    void BuildLayout();
    void OnNewScreensRegistered() override;
    // The back button: ends the mini-game and leaves once.
    void OnBtnBack();

    // Where won pairs gather and fresh cards start from; the origin when there is no such point.
    Vector3 _pCardMatchPos() const;
    bool _pCountDownActive() const override;
    const std::vector<Ref<MemoryMatchCard>>& _pCards() const { return _cards; }
    const LayoutData& _pChosenLayout() const { return _chosenLayout; }
    // The grid's layout for that many cards: the first entry that serves them, else the first.
    const LayoutData& LayoutFor(int numCards) const;

    // --- The round's screen: the mini-game has no cards of the round's own ---
    Card* _pCardTop() override { return nullptr; }
    Card* _pCardBottom() override { return nullptr; }
    void DealBottomCard(bool, int, Card*) override {}
    void DealTopCard(bool, int, Card*, bool) override {}
    bool _pDealtCard() const override { return true; }
    void _pDealtCard(bool) override {}
    bool _pMovedTopCardDown() const override { return true; }
    void _pMovedTopCardDown(bool) override {}
    bool _pMovedBottomCardUp() const override { return true; }
    void _pMovedBottomCardUp(bool) override {}
    void MoveBottomCardUp() override {}
    void MoveTopCardDown(bool, bool) override {}
    void UndoLastAIWin() override {}
    void CardOrder(int, int) override {}
    void _pEnableCardRotation(bool) override {}
    void SetPlayer1GlowActive(bool) override {}
    void MatchImage(const std::string&, Card*, Card*, eLocalPlayer) override {}
    void EnableUndoButton(bool) override {}
    void SetUndoCost(int) override {}
    void InitialiseKeepPlaying() override {}
    void StartCountDown() override;
    void StartComplete(const std::string& text) override;
    bool _pCompleteActive() const override;
    void SetTime(float seconds, bool lowTimePulse) override;
    IOpponentFinger* Finger() override { return nullptr; }

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnScreenExitComplete() override;

private:
    Routine DealCards();
    // Places the grid's room, the clock and the star bar for the window's shape.
    void StandForWindow();
    MemoryMatchCard& CardAt(size_t index);

    // --- Set by the layout ---
    Ref<MemoryGridLayout> _gridLayout;
    Ref<RectTransform> _cardMatchPoint;
    Ref<RectTransform> _room;
    std::vector<LayoutData> _layoutData;
    // The cards, built once and reused at every show, in grid order.
    std::vector<Ref<MemoryMatchCard>> _pool;

    std::vector<Ref<MemoryMatchCard>> _cards;
    LayoutData _chosenLayout;
    bool _exiting = false;
};
