// The cards of the in-game screen: dealing copies of the deck's templates into the two holders, moving them
// after a match, taking back the opponent's last pair, spinning them, and sliding them off at the end.
#include "gameplay/cards/card_decorations.h"
#include "gameplay/cards/card_image.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/screen/screen_game.h"
#include "gameplay/survival/survival_tree.h"

#include "content/config/game_data.h"
#include "content/config/level.h"
#include "gameplay/round/online_match.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"

namespace {

// Copies get their template's name plus this suffix. DealTopCard compares against a full name of
// that form, and MoveBottomCardUp cuts the suffix off again to find the template by name, so every
// dealing path has to append the same text.
constexpr const char* kClone = "(Clone)";

// Dereferences without a check, so a card handed to the slide helpers must carry a RectTransform.
RectTransform& RectOf(Card& card) {
    return *card.Object().GetComponent<RectTransform>();
}

// Moves the card under another holder, keeping its place on screen: its anchored position becomes its offset
// from the new holder.
void Reparent(Card& card, SceneObject& holder) {
    // The position is read before the parent changes and converted afterwards. For an unrotated,
    // unscaled holder at (100, 50), a card at (130, 20) ends up with the offset (30, -30). A later
    // slide to {0, 0} therefore starts where the player last saw the card and ends on the new
    // holder. A holder without a RectTransform gives the offset zero, which makes the card jump
    // there at once.
    Vector3 world = card.Object().Position();
    card.Object().SetParent(&holder, true);
    RectTransform* holderRect = holder.GetComponent<RectTransform>();
    Vector2 offset = holderRect ? holderRect->WorldToLocal({world.x, world.y}) : Vector2{0, 0};
    RectOf(card).SetAnchoredPosition(offset);
}

// Run on a card as it changes hands. The initialise call has to come first, since the end call
// closes what it set up.
void ResetWrongMatch(Card& card) {
    card.InitialiseWrongMatch();
    card.WrongMatchEnd();
}

ValueTween<Vector2>& Slide(Card& card, Vector2 to, double seconds) {
    return Tweens::AnchorPosition(RectOf(card), to, seconds);
}

// Drives one coordinate, 0 for x and anything else for y. The setter reads the position afresh at
// each step and writes the other coordinate back unchanged, so it does not overwrite movement on
// the other axis. The tween is targeted at the card's object rather than its rect.
Tween& SlideAxis(Card& card, int axis, float to, double seconds) {
    RectTransform* rect = &RectOf(card);
    return Tweens::To([rect, axis] { return axis == 0 ? rect->AnchoredPosition().x : rect->AnchoredPosition().y; },
                      [rect, axis](float v) {
                          Vector2 p = rect->AnchoredPosition();
                          rect->SetAnchoredPosition(axis == 0 ? Vector2{v, p.y} : Vector2{p.x, v});
                      },
                      to, seconds)
        .SetTarget(card.Object());
}

float RandomAngle() {
    return Random::Range(0.0f, 360.0f);
}

}  // namespace

// One event shared by the whole program, not one per screen. The function-local static is built on
// first use, so listeners may subscribe at any point during startup.
Event<>& ScreenGame::_OnCardMoveComplete() {
    static Event<> moved;
    return moved;
}

// The flag is written before the event is raised, so a listener that reads it sees the new value.
// Passing false only resets the flag and tells nobody. The next two setters work the same way.
void ScreenGame::_pMovedTopCardUp(bool moved) {
    _movedTopCardUp = moved;
    if (moved) _OnCardMoveComplete().Raise();
}
void ScreenGame::_pMovedTopCardDown(bool moved) {
    _movedTopCardDown = moved;
    if (moved) _OnCardMoveComplete().Raise();
}
void ScreenGame::_pMovedBottomCardUp(bool moved) {
    _movedBottomCardUp = moved;
    if (moved) _OnCardMoveComplete().Raise();
}

void ScreenGame::_pEnableCardRotation(bool enabled) {
    _enableCardRotation = enabled;
    // The symbols that a level turns on the card turn only while the pair is open, as the card does.
    CardImage::_pRotationEnabled(enabled);
}

// Shared by both holders. A symbol count of -1 lets the deck choose freely and ignores baseCard;
// other counts are passed on together with it. The result is a clone under the holder, while the
// template itself counts as used until ReturnCardToDeck hands it back. Null means nothing was
// dealt, and the callers then leave their card field and flags untouched.
Card* ScreenGame::DealCopy(SceneObject& holder, int numSymbols, Card* baseCard) {
    ControllerDeck* decks = ControllerDeck::_pInstance();
    if (!decks) return nullptr;
    Card* source = numSymbols == -1 ? decks->DealCard() : decks->DealCard(numSymbols, baseCard);
    if (!source) {
        // The round finds the card missing and leaves rather than wait for a deal that never lands.
        Log::Error("ScreenGame - No card could be dealt ({} symbols)", numSymbols);
        return nullptr;
    }
    SceneObject* copy = Templates::Clone(source->Object(), &holder);
    Card* card = copy ? copy->GetComponent<Card>() : nullptr;
    if (!card) {
        // A clone without a Card component is useless, so it is removed and the template goes
        // straight back. Otherwise the deck would lose that card, because no copy would exist to
        // return it later.
        if (copy) copy->Destroy();
        decks->ReturnUsedCard(&source->Object());
        return nullptr;
    }
    copy->SetName(source->Object().Name() + kClone);
    // The copy remembers which template it came from. Retire and UndoLastAIWin depend on this link
    // to put the right card back into the deck.
    card->_pCard(&source->Object());
    card->_pDeckIndex(source->_pDeckIndex());
    AddGoldenCardComponent(card);
    return card;
}

// Does nothing when the screen has no golden card template. The decoration becomes the first
// child, ahead of the card's other children, and is activated explicitly after being instantiated.
void ScreenGame::AddGoldenCardComponent(Card* card) {
    if (!card || !Templates::Exists(_sceneObjectGoldenCard)) return;
    SceneObject* copy = Templates::Instantiate(_sceneObjectGoldenCard, &card->Object());
    if (!copy) return;
    copy->SetActive(true);
    copy->SetAsFirstSibling();
    card->InitialiseGoldenCard(copy->GetComponent<GoldenCard>());
}

void ScreenGame::DealBottomCard(bool firstDeal, int numSymbols, Card* baseCard) {
    SceneObject* holder = _transCardBottomTransform.Get();
    if (!holder || !ControllerDeck::_pInstance()) return;
    Card* card = DealCopy(*holder, numSymbols, baseCard);
    if (!card) return;
    _cardBottom = card;
    // Onboarding keeps the card upright so that it looks the same each time; otherwise the angle
    // is random.
    card->Object().SetLocalRotation(EulerDegrees(0, 0, IsOnboardingFlow() ? 0 : RandomAngle()));
    if (firstDeal) {
        // The first card of a round grows in place from 0.4 to the holder's scale. Later ones have
        // their full size at once and slide in from 1500 units to the right.
        card->Object().SetLocalScale(0.4f);
        Tweens::Scale(card->Object(), _cardBottomScale, 0.5);
    } else {
        card->Object().SetLocalScale(Vector3(_cardBottomScale, _cardBottomScale, 1));
        RectOf(*card).SetAnchoredPosition({1500, 0});
        Slide(*card, {0, 0}, 0.5);
    }
    if (CanvasGroup* group = _canvasGroupCardBottom.Get()) {
        group->SetAlpha(0);
        // The flag is raised only once the fade has finished, which takes the same half second as
        // the growth or slide above.
        Tweens::Fade(*group, 1, 0.5).OnComplete([this] { _dealtCard = true; });
    }
    // A new card starts at rest, and UpdateCardRotation speeds it up from there.
    _cardBottomRotationSpeed = 0;
    RoundAudio::PlayOneShot("GAME_DEAL_CARD");
}

// Sets up _cardTop at once, but _dealtCard follows only when the entry animation ends. The entry
// depends on the case: growing in place on a first deal, sideways or downwards in survival, and
// from the right in other levels.
void ScreenGame::DealTopCard(bool firstDeal, int numSymbols, Card* baseCard, bool fromSide) {
    SceneObject* holder = _transCardTopTransform.Get();
    if (!holder || !ControllerDeck::_pInstance()) return;
    Card* card = DealCopy(*holder, numSymbols, baseCard);
    if (!card) return;
    _cardTop = card;
    float angle = RandomAngle();
    // Onboarding uses fixed angles, chosen by the copy's full name including the clone suffix.
    // Renaming that template or changing the suffix would silently select the other angle. A turn
    // of -320 degrees looks the same as one of 40.
    if (IsOnboardingFlow()) angle = card->Object().Name() == "Card_8_Classic_004(Clone)" ? -320.0f : -120.0f;
    card->Object().SetLocalRotation(EulerDegrees(0, 0, angle));
    CanvasGroup* group = _canvasGroupCardTop.Get();
    // The group pointer is captured directly, which is enough because the lambda is called before
    // this method returns.
    auto fadeIn = [group] {
        if (!group) return;
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, 0.5);
    };
    if (firstDeal) {
        card->Object().SetLocalScale(0.4f);
        Tweens::Scale(card->Object(), _cardTopScale, 0.5);
        if (group) {
            group->SetAlpha(0);
            Tweens::Fade(*group, 1, 0.5).OnComplete([this] { _dealtCard = true; });
        } else {
            // With no group there is no fade to wait for, so the flag is set immediately and the
            // deal still counts as finished.
            _dealtCard = true;
        }
    } else if (_level && _level->_levelType == eLevelType::SURVIVAL) {
        card->Object().SetLocalScale(Vector3(_cardTopScale, _cardTopScale, 1));
        if (fromSide) {
            RectOf(*card).SetAnchoredPosition({2000, 0});
            SlideAxis(*card, 0, 0, 0.5).SetEase(Ease::InOutCubic).OnComplete([this] { _dealtCard = true; });
        } else {
            // The card starts one spacing above its place and drops by exactly that distance.
            // Duration and easing match the slides in MoveTopCardDown, so the cards appear to move
            // as one column.
            RectOf(*card).SetAnchoredPosition({0, _cardYSpacing});
            SlideAxis(*card, 1, 0, 0.5).SetEase(Ease::InOutCubic).OnComplete([this] { _dealtCard = true; });
        }
        fadeIn();
    } else {
        card->Object().SetLocalScale(Vector3(_cardTopScale, _cardTopScale, 1));
        RectOf(*card).SetAnchoredPosition({1500, 0});
        Slide(*card, {0, 0}, 0.5).OnComplete([this] { _dealtCard = true; });
        fadeIn();
    }
    _cardTopRotationSpeed = 0;
    RoundAudio::PlayOneShot("GAME_DEAL_CARD");
}

// The template goes back first, because the link to it is read from the copy that is about to be
// destroyed. Null is accepted, so animation callbacks can pass a card that has gone in the
// meantime.
void ScreenGame::Retire(Card* card) {
    if (!card) return;
    ReturnCardToDeck(card);
    card->Object().Destroy();
}

// The top card becomes the bottom one and the former bottom card leaves play. Nothing happens
// unless both cards and both receiving holders exist, so the caller gets no completion flag in
// that case.
void ScreenGame::MoveTopCardDown(bool instanceChest, bool chestOpened) {
    Card* top = _cardTop.Get();
    Card* bottom = _cardBottom.Get();
    SceneObject* bottomHolder = _transCardBottomTransform.Get();
    SceneObject* oldHolder = _transCardOldTransform.Get();
    if (!top || !bottom || !bottomHolder || !oldHolder) return;
    Reparent(*bottom, *oldHolder);
    Reparent(*top, *bottomHolder);
    ResetWrongMatch(*top);
    if (_level && _level->_levelType == eLevelType::SURVIVAL) {
        // The cards form a column that scrolls down; the next card is dealt while it does.
        Ref<Card> old = bottom;
        // Survival changes the fields and the flag before the slides have run. The empty _cardTop
        // lets the next card be dealt while the column is still moving. The leaving card is no
        // longer held by a field, so the callback keeps its own reference to it.
        _cardBottom = top;
        _cardTop = nullptr;
        _movedTopCardDown = true;
        SlideAxis(*bottom, 1, -_cardYSpacing, 0.5).SetEase(Ease::InOutCubic);
        if (CanvasGroup* group = _canvasGroupCardOld.Get()) {
            // Full opacity is restored before the fade, in case the last one left the group
            // transparent. The callback below restores it again once the old card has gone.
            group->SetAlpha(1);
            Tweens::Fade(*group, 0, 0.5).SetEase(Ease::InCubic);
        }
        SlideAxis(*top, 1, 0, 0.5).SetEase(Ease::InOutCubic).OnComplete([this, old] {
            Retire(old.Get());
            if (CanvasGroup* group = _canvasGroupCardOld.Get()) group->SetAlpha(1);
        });
        if (SurvivalTree* tree = _survivalTree.Get())
            tree->MoveTopCardDown(instanceChest, _transCardTopTransform.Get(), chestOpened);
    } else {
        Ref<Card> moving = top;
        Tweens::Scale(top->Object(), _cardBottomScale, 0.5).SetEase(Ease::OutCubic);
        Slide(*top, {0, 0}, 0.5).SetEase(Ease::InOutCubic).OnComplete([this, moving] {
            // In the other levels the fields change only when the card lands. _cardBottom still
            // means the old card here, so it must be retired before the field is overwritten, or
            // the wrong card would go back to the deck.
            Retire(_cardBottom.Get());
            _cardBottom = moving.Get();
            _cardTop = nullptr;
            _movedTopCardDown = true;
        });
    }
    RoundAudio::PlayOneShot("GUI_POPUP_OUT");
}

// Deals one template per player number but clones only the local player's. The other templates
// wait in _mpInitialDealtCards until OnMpPlayerBottomCardFinishedWith returns them. This needs an
// online session, a deck and the bottom holder.
void ScreenGame::DealCardsToAllMpPlayers(bool firstDeal) {
    ControllerDeck* decks = ControllerDeck::_pInstance();
    SceneObject* holder = _transCardBottomTransform.Get();
    if (!OnlineMatch::Get().SessionExists() || !decks || !holder) return;
    std::vector<Ref<Card>> dealt;
    for (int number = 0; number < static_cast<int>(eRemotePlayer::NUM_PLAYERS); ++number)
        dealt.push_back(decks->DealCard());
    // The table is stored before the local number is checked. If that number is out of range, or
    // its card could not be dealt, the method stops without a bottom card, but the other entries
    // can still be returned one by one.
    _mpInitialDealtCards = dealt;
    const int local = OnlineMatch::Get().LocalPlayerNumber();
    Card* source = local >= 0 && local < static_cast<int>(dealt.size()) ? dealt[local].Get() : nullptr;
    if (!source) return;
    (*_mpInitialDealtCards)[local] = nullptr;
    // The local entry has just been cleared, because from here on the copy is responsible for its
    // template. If the entry stayed, the same card could be returned twice: once through the table
    // and once when the copy is retired.
    SceneObject* copy = Templates::Clone(source->Object(), holder);
    Card* card = copy ? copy->GetComponent<Card>() : nullptr;
    if (!card) {
        if (copy) copy->Destroy();
        decks->ReturnUsedCard(&source->Object());
        return;
    }
    copy->SetName(source->Object().Name() + kClone);
    card->_pCard(&source->Object());
    card->_pDeckIndex(source->_pDeckIndex());
    AddGoldenCardComponent(card);
    _cardBottom = card;
    card->Object().SetLocalRotation(EulerDegrees(0, 0, RandomAngle()));
    if (firstDeal) {
        card->Object().SetLocalScale(0.4f);
        Tweens::Scale(card->Object(), _cardBottomScale, 0.5);
    } else {
        card->Object().SetLocalScale(Vector3(_cardBottomScale, _cardBottomScale, 1));
        RectOf(*card).SetAnchoredPosition({1500, 0});
        Slide(*card, {0, 0}, 0.5);
    }
    if (CanvasGroup* group = _canvasGroupCardBottom.Get()) {
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, 0.5);
    }
    _cardBottomRotationSpeed = 0;
    RoundAudio::PlayOneShot("GAME_DEAL_CARD");
}

// Clearing the entry makes a second call for the same player harmless. Numbers out of range and
// calls before any online deal are ignored.
void ScreenGame::OnMpPlayerBottomCardFinishedWith(int playerNumber) {
    if (!_mpInitialDealtCards || playerNumber < 0 || playerNumber >= static_cast<int>(_mpInitialDealtCards->size()))
        return;
    Ref<Card>& entry = (*_mpInitialDealtCards)[playerNumber];
    Card* card = entry.Get();
    if (!card) return;
    if (ControllerDeck* decks = ControllerDeck::_pInstance()) decks->ReturnUsedCard(&card->Object());
    entry = nullptr;
}

// The won card shrinks to nothing while it slides onto the remote player's display, and is retired
// there. _cardTop stays set until the slide ends. It is cleared before the setter raises the move
// event, so listeners already find the place empty.
void ScreenGame::MoveTopCardToRemotePlayer(eRemotePlayer player) {
    SceneObject* display = OnlineMatch::Get().RemotePlayerCardHolder(player);
    Card* top = _cardTop.Get();
    if (!display || !top) return;
    Reparent(*top, *display);
    ResetWrongMatch(*top);
    Ref<Card> moving = top;
    Tweens::Scale(top->Object(), 0.0f, 0.5);
    Slide(*top, {0, 0}, 0.5).SetEase(Ease::InOutCubic).OnComplete([this, moving] {
        Retire(moving.Get());
        _cardTop = nullptr;
        _pMovedTopCardUp(true);
    });
    RoundAudio::PlayOneShot("GUI_POPUP_OUT");
}

// The mirror of MoveTopCardDown, for a match that takes the bottom card up. It also records what
// UndoLastAIWin needs in order to bring the replaced top card back.
void ScreenGame::MoveBottomCardUp() {
    Card* top = _cardTop.Get();
    Card* bottom = _cardBottom.Get();
    SceneObject* topHolder = _transCardTopTransform.Get();
    SceneObject* oldHolder = _transCardOldTransform.Get();
    if (!top || !bottom || !_transCardBottomTransform || !topHolder || !oldHolder) return;
    // Name and angle are saved now because the copy is destroyed when the slide ends. The angle is
    // read before the card changes parent, while it is still relative to the top holder, where an
    // undo will place the card again.
    _cardToUndoRotations = ToEulerDegrees(top->Object().LocalRotation());
    _cardToUndo = top->Object().Name();
    // "Card_8_Classic_004(Clone)" has 25 characters and is cut to the first 18, the template's
    // name that the deck is searched for.
    if (_cardToUndo.ends_with(kClone)) _cardToUndo.resize(_cardToUndo.size() - std::string_view(kClone).size());
    bool survival = _level && _level->_levelType == eLevelType::SURVIVAL;
    Reparent(*top, *oldHolder);
    // In a survival story level the player's card does not travel up, so it stays in its own
    // holder.
    if (!(survival && _gameMode == eGameMode::SINGLE_PLAYER_STORY)) Reparent(*bottom, *topHolder);
    ResetWrongMatch(*bottom);
    Ref<Card> old = top;
    if (survival) {
        // In survival only the old top card moves, 2000 units to the left, and _cardBottom is not
        // reassigned.
        SlideAxis(*top, 0, -2000, 0.5).SetEase(Ease::InOutCubic).OnComplete([this, old] {
            Retire(old.Get());
            _movedBottomCardUp = true;
        });
    } else {
        Ref<Card> moving = bottom;
        Tweens::Scale(bottom->Object(), _cardTopScale, 0.5).SetEase(Ease::InCubic);
        // The old top card is retired before the moved card takes over _cardTop. The bottom field
        // is then emptied, ready for the next deal.
        Slide(*bottom, {0, 0}, 0.5).SetEase(Ease::InOutCubic).OnComplete([this, old, moving] {
            Retire(old.Get());
            _cardTop = moving.Get();
            _cardBottom = nullptr;
            _movedBottomCardUp = true;
        });
    }
    RoundAudio::PlayOneShot("GUI_POPUP_OUT");
}

// Reverses MoveBottomCardUp using the saved name and angle. Nothing is done without a current top
// card, both holders and a deck.
void ScreenGame::UndoLastAIWin() {
    Card* formerCard = _cardTop.Get();  // the player's card, moved up by the opponent's match
    Card* newBottom = _cardBottom.Get();
    SceneObject* topHolder = _transCardTopTransform.Get();
    SceneObject* bottomHolder = _transCardBottomTransform.Get();
    ControllerDeck* decks = ControllerDeck::_pInstance();
    if (!formerCard || !topHolder || !bottomHolder || !decks) return;
    // The player's new card goes back into the deck first: a refill after the opponent's match may have dealt
    // the very card that is being taken back, which is then found again by its name.
    if (newBottom && newBottom->_pCard()) decks->_pDeck().ReturnCard(newBottom->_pCard());
    Card* restored = nullptr;
    // The card is requested by name, not drawn. If that fails the undo continues: the former card
    // still moves, and _cardTop ends up null.
    if (Card* source = decks->DealCard(_cardToUndo, true)) {
        SceneObject* copy = Templates::Clone(source->Object(), topHolder);
        restored = copy ? copy->GetComponent<Card>() : nullptr;
        if (restored) {
            copy->SetName(source->Object().Name() + kClone);
            restored->_pCard(&source->Object());
            restored->_pDeckIndex(source->_pDeckIndex());
            AddGoldenCardComponent(restored);
            // The restored card gets its saved angle instead of a random one, so it looks the way
            // it did before the opponent's match.
            copy->SetLocalRotation(EulerDegrees(_cardToUndoRotations));
            copy->SetLocalScale(_cardTopScale);
        } else if (copy) {
            copy->Destroy();
        }
    } else {
        Log::Warning("ScreenGame - The card to take back could not be dealt: {}", _cardToUndo);
    }
    bool survival = _level && _level->_levelType == eLevelType::SURVIVAL;
    if (_level && !survival) Reparent(*formerCard, *bottomHolder);
    ResetWrongMatch(*formerCard);
    if (restored) ResetWrongMatch(*restored);
    // Both flags are cleared before the slides start, so a value left from an earlier move cannot
    // be taken for the end of this one.
    _movedTopCardDown = _movedBottomCardUp = false;
    // The new bottom card's template is back in the deck already: its copy only goes.
    Ref<Card> leaving = newBottom;
    Ref<Card> back = restored;
    if (survival) {
        Ref<Card> current = formerCard;
        if (restored) {
            // The card comes back from the left, the side on which survival threw it out, while
            // the current top card leaves to the right.
            RectOf(*restored).SetAnchoredPosition({-2000, 0});
            SlideAxis(*restored, 0, 0, 0.5).SetEase(Ease::InOutCubic);
        }
        SlideAxis(*formerCard, 0, 2000, 0.5).SetEase(Ease::InOutCubic).OnComplete([this, current, back] {
            Retire(current.Get());
            _cardTop = back.Get();
            _movedTopCardDown = true;
        });
    } else {
        Ref<Card> former = formerCard;
        Tweens::Scale(formerCard->Object(), _cardBottomScale, 0.5).SetEase(Ease::OutCubic);
        Slide(*formerCard, {0, 0}, 0.5).SetEase(Ease::InOutCubic).OnComplete([this, leaving, former, back] {
            // Only the copy is destroyed here. Calling Retire would hand its template to the deck
            // a second time.
            if (Card* gone = leaving.Get(); gone && gone != back.Get()) gone->Object().Destroy();
            _cardBottom = former.Get();
            _cardTop = back.Get();
            _movedTopCardDown = true;
        });
    }
    Tweens::DelayedCall(0.1, [] { RoundAudio::PlayOneShot("GAME_UNDO"); }).SetTarget(*this);
    Tweens::DelayedCall(0.3, [] { RoundAudio::PlayOneShot("GUI_POPUP_OUT"); }).SetTarget(*this);
}

// Returns the template that the copy points to, not the copy itself. The copy stays on screen
// until it is destroyed separately.
void ScreenGame::ReturnCardToDeck(Card* card) {
    ControllerDeck* decks = ControllerDeck::_pInstance();
    if (card && decks) decks->ReturnUsedCard(card->_pCard());
}

// Removes only the copy. Call ReturnCardToDeck first if the template should be available again.
void ScreenGame::DestroyCard(Card* card) {
    if (card) card->Object().Destroy();
}

// Works from the holders and not from the card fields, so it also reaches cards in mid-move that
// no field points to any more. Every child of the three holders goes, and no template is returned
// to the deck here.
void ScreenGame::DestroyPersistingCards() {
    for (auto& holder : {_transCardBottomTransform, _transCardTopTransform, _transCardOldTransform})
        if (SceneObject* object = holder.Get())
            for (size_t i = 0; i < object->ChildCount(); ++i) object->Child(i).Destroy();
}

void ScreenGame::InitialiseKeepPlaying() {
    // Both returns come before the destroys for the same reason as in Retire: the link to the
    // template lives on the copy.
    ReturnBottomCardToDeck();
    ReturnTopCardToDeck();
    DestroyBottomCard();
    DestroyTopCard();
}

void ScreenGame::CardOrder(int cardTopOrder, int cardBottomOrder) {
    // The extra 1 keeps even order 0 above the base of the card layer. Orders 1 and 0 give kCards
    // + 2 for the top card and kCards + 1 for the bottom one.
    if (Canvas* top = _canvasCardTop.Get()) top->SetSortingOrder(LayerCanvas::kCards + cardTopOrder + 1);
    if (Canvas* bottom = _canvasCardBottom.Get()) bottom->SetSortingOrder(LayerCanvas::kCards + cardBottomOrder + 1);
}

void ScreenGame::SetPlayer1GlowActive(bool active) {
    if (SceneObject* glow = _sceneObjectCardBottomGlow.Get()) glow->SetActive(active);
}

void ScreenGame::UpdateCardRotation(float dt) {
    if (!_level) return;
    // The level's speed for each card while rotation is on, eased towards at 180 degrees a second each second.
    const Level* story = _level->_storyLevel;
    auto aimedFor = [this, story](bool top) -> float {
        // With rotation off, or without a story level, the aim is zero. Cards therefore slow to a
        // halt instead of stopping dead.
        if (!_enableCardRotation || !story) return 0;
        float speed = GameData::GetCardRotationSpeed(
            static_cast<int>(top ? story->_pTopCardRotationSpeed() : story->_pBottomCardRotationSpeed()));
        const bool clockwise = top ? story->_pTopCardRotateClockwise() : story->_pBottomCardRotateClockwise();
        // Clockwise speeds are negative, because the z angle grows anticlockwise.
        return clockwise ? -speed : speed;
    };
    auto turn = [dt](Card* card, float& shown, float aimed) {
        if (!card) return;
        float step = 180 * dt;
        // The last step lands exactly on the aim instead of swinging around it. With dt 0.1 the
        // step is 18, so a card at rest aiming for -45 goes to -18, -36 and then -45. This is also
        // what makes the test for zero below reliable.
        shown = std::abs(aimed - shown) <= step ? aimed : shown + (aimed > shown ? step : -step);
        if (shown == 0) return;
        Vector3 angles = ToEulerDegrees(card->Object().LocalRotation());
        card->Object().SetLocalRotation(EulerDegrees(angles.x, angles.y, angles.z + shown * dt));
    };
    turn(_cardTop.Get(), _cardTopRotationSpeed, aimedFor(true));
    turn(_cardBottom.Get(), _cardBottomRotationSpeed, aimedFor(false));
}

// Sends both cards off and starts the completion layer straight away, without waiting for the
// slides. The cards are neither returned nor destroyed here.
void ScreenGame::StartComplete(const std::string& stringComplete) {
    HideActiveChaos();
    // The round plays on while the player is asked whether to leave it; once it has ended the question no longer
    // stands, and it would stay over the keep-playing offer, the results and a round played on.
    CloseLeaveQuestion();
    bool landscape = IsLandscape();
    if (Card* top = _cardTop.Get()) {
        RoundAudio::PlayOneShot("GUI_POPUP_OUT");
        // In landscape both cards drop off the bottom. In portrait the top card leaves to the left
        // and the bottom card to the right.
        Slide(*top, landscape ? Vector2{0, -1500} : Vector2{-1500, 0}, 0.5).SetEase(Ease::InOutCubic);
        if (CanvasGroup* group = _canvasGroupCardTop.Get()) Tweens::Fade(*group, 0, 0.5);
    }
    if (Card* bottom = _cardBottom.Get()) {
        // Sound, slide and fade of the bottom card share a delay of 0.2 seconds, so it follows the
        // top card as a separate beat.
        Tweens::DelayedCall(0.2, [] { RoundAudio::PlayOneShot("GUI_POPUP_OUT"); }).SetTarget(*this);
        Slide(*bottom, landscape ? Vector2{0, -1500} : Vector2{1500, 0}, 0.5).SetDelay(0.2).SetEase(Ease::InOutCubic);
        if (CanvasGroup* group = _canvasGroupCardBottom.Get()) Tweens::Fade(*group, 0, 0.5).SetDelay(0.2);
    }
    if (auto* complete = ScreenBaseProject<ScreenLayerGameComplete>::_pInstance())
        complete->StartComplete(stringComplete);
}
