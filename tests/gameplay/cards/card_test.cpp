/*
 * Plays two dealt cards on a canvas through taps, freezes, wrong matches and symbol motion, then
 * reads back what the cards and their images report. A test acts through pointer events or direct
 * calls, lets frames or seconds pass where something moves, and checks the selection, the material
 * values or the positions. The fixture deals afresh for every test, so selections and removed
 * symbols do not carry over. The switch for symbol rotation is static and does outlive a test, so
 * whoever turns it on must turn it off again.
 */
#include "gameplay/cards/card_image.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/table_fixture.h"
#include "platform/graphics/material.h"
#include "platform/widgets/picture.h"

#include <gtest/gtest.h>

namespace {

// The pointers only observe; the fixture frees none of them. The tests work on topCard and
// bottomCard, the cards that Place returned, not on the two as dealt.
class Cards : public TableTest {
protected:
    Cards() {
        ControllerDeck::_pInstance()->CreateDeck(eCardSet::CLASSIC_8, 21);
        Deck& deck = ControllerDeck::_pInstance()->_pDeck();
        top = deck.DealCard();
        bottom = deck.DealCard();
        canvas = &MakeCanvas();
        topCard = &Place(*canvas, *top, {0, 700});
        bottomCard = &Place(*canvas, *bottom, {0, -700});
        // Lets two frames pass before any test body starts.
        Frames(2);
    }
    Card* top = nullptr;
    Card* bottom = nullptr;
    SceneObject* canvas = nullptr;
    Card* topCard = nullptr;
    Card* bottomCard = nullptr;
};

TEST_F(Cards, APressOnASymbolSelectsItInThatFrameAndRepeatsSilently) {
    std::string shared = bottomCard->CalculateMatchingSymbol(topCard);
    ASSERT_FALSE(shared.empty());
    EXPECT_EQ(shared, topCard->CalculateMatchingSymbol(bottomCard));
    EXPECT_TRUE(Card::SharesOneMatch(bottomCard, topCard));
    // Deck indices count from zero in dealing order, and the bottom card was dealt second.
    EXPECT_EQ(bottomCard->_pDeckIndex(), 1);

    Layout();
    // The press and the release are sent and processed apart, to prove that selection happens on
    // the press. A whole tap could not tell the two moments apart.
    Input::Pointer(PointerAction::Down, 0, ui.Frame().ToPixels(SymbolAt(*bottomCard, shared)));
    events.Process();  // the press alone, no release yet
    EXPECT_EQ(bottomCard->_pSelectedSymbolID(), shared);
    EXPECT_EQ(bottomCard->_pSelectedIndex(), bottomCard->GetSymbolIndexFromId(shared));
    EXPECT_EQ(Count("GAME_CLICK_SYMBOL"), 1);
    Input::Pointer(PointerAction::Up, 0, ui.Frame().ToPixels(SymbolAt(*bottomCard, shared)));
    events.Process();
    EXPECT_TRUE(bottomCard->_pCardImages()[bottomCard->_pSelectedIndex()]->IsBouncing());
    Frames(30);
    // The symbol is already selected, so this tap makes it bounce but sends no second event: the
    // count stays at 1.
    TapSymbol(*bottomCard, shared);
    EXPECT_EQ(Count("GAME_CLICK_SYMBOL"), 1);
    EXPECT_TRUE(bottomCard->_pCardImages()[bottomCard->_pSelectedIndex()]->IsBouncing());
    EXPECT_EQ(topCard->_pSelectedIndex(), -1);
}

TEST_F(Cards, OnlyTheSilhouetteTakesTheTap) {
    const std::string id = bottomCard->GetSymbolIdFromIndex(0);
    Layout();
    // The point tapped lies 8% in from two edges, so 0.42 of the side from the middle each way.
    // That is about 0.59 of the side away, beyond the 0.5 a round silhouette reaches.
    Rect bounds = bottomCard->GetTransformForSymbol(id)->GetComponent<RectTransform>()->WorldBounds();
    // The corner of the symbol's square lies outside its round silhouette.
    Tap({bounds.x + bounds.width * 0.08f, bounds.y + bounds.height * 0.08f});
    // Only this symbol is ruled out; the check does not ask that nothing at all was selected.
    EXPECT_NE(bottomCard->_pSelectedSymbolID(), id);
    TapSymbol(*bottomCard, id);
    EXPECT_EQ(bottomCard->_pSelectedSymbolID(), id);
}

TEST_F(Cards, AFrozenOrDisabledCardIgnoresTaps) {
    const std::string id = bottomCard->GetSymbolIdFromIndex(2);
    bottomCard->_pFreeze(true);
    TapSymbol(*bottomCard, id);
    EXPECT_EQ(bottomCard->_pSelectedIndex(), -1);
    EXPECT_EQ(Count("GAME_CLICK_SYMBOL"), 0);
    // Thawed before tapping is disabled, so that the next refusal can come only from the tapping
    // switch.
    bottomCard->_pFreeze(false);
    bottomCard->EnableTapping(false);
    TapSymbol(*bottomCard, id);
    EXPECT_EQ(bottomCard->_pSelectedIndex(), -1);
    // Called while tapping is off, this turns it on for one symbol alone: symbol 2 still refuses
    // the tap and symbol 3 takes it.
    bottomCard->EnableTappingOnlyOnMatchingSymbol(bottomCard->GetSymbolIdFromIndex(3));
    TapSymbol(*bottomCard, id);
    EXPECT_EQ(bottomCard->_pSelectedIndex(), -1);
    TapSymbol(*bottomCard, bottomCard->GetSymbolIdFromIndex(3));
    EXPECT_EQ(bottomCard->_pSelectedIndex(), 3);
    bottomCard->ResetSelected();
    EXPECT_EQ(bottomCard->_pSelectedIndex(), -1);
    EXPECT_EQ(bottomCard->_pSelectedSymbolID(), "");
    // A tap outside the symbol array reads as invalid.
    bottomCard->OnBtnImageTapped(12);
    // Index 12 is past the card's last symbol, 7. The text differs from the empty one left by a
    // reset, so a bad tap and no selection can be told apart.
    EXPECT_EQ(bottomCard->_pSelectedSymbolID(), "INVALID");
    EXPECT_EQ(bottomCard->_pSelectedImageIndex(), -1);
}

TEST_F(Cards, EachSymbolOutlinesAndGreysThroughItsOwnCardSymbolMaterial) {
    const int width = Shader::PropertyToID("_OutlineWidth"), colour = Shader::PropertyToID("_OutlineColor"),
              grey = Shader::PropertyToID("_Grayscale");
    CardImage& first = *bottomCard->_pCardImages()[0];
    CardImage& second = *bottomCard->_pCardImages()[1];
    const Material* drawn = first._pImage()->material();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->ShaderName(), Shader::kCardSymbol);
    first.SetOutline(12, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(first._pImage()->material()->GetFloat(width), 12);
    EXPECT_EQ(first._pImage()->material()->GetColor(colour), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(second._pImage()->material()->GetFloat(width), 0);  // the other symbol's copy is its own
    // The grey-scale eases in at 3 a second, holds for its time, then eases out.
    first.SetGreyScale(1, 0.5f);
    RunSeconds(0.2);
    // After 0.2 seconds at 3 a second the value is 0.6. The tolerance of 0.06 allows for 0.02
    // seconds, about one frame.
    EXPECT_NEAR(first._pImage()->material()->GetFloat(grey), 0.6f, 0.06f);
    RunSeconds(0.2);
    // At 0.4 seconds the rate alone would give 1.2, so this also shows that the value stops at 1.
    EXPECT_FLOAT_EQ(first._pImage()->material()->GetFloat(grey), 1);
    RunSeconds(0.5);
    // Now 0.9 seconds have passed. Counting the half second from the call, an ease out at the same
    // rate ends at about 0.83; counting it from the end of the ease in would take until about
    // 1.17.
    EXPECT_FLOAT_EQ(first._pImage()->material()->GetFloat(grey), 0);
    EXPECT_FLOAT_EQ(second._pImage()->material()->GetFloat(grey), 0);
}

TEST_F(Cards, QueriesGiveTheirNoneValuesOutsideTheCard) {
    // An unknown symbol gets this large number rather than -1, so a caller that tests for a
    // negative index would miss it.
    EXPECT_EQ(bottomCard->GetSymbolIndexFromId("nothing"), 9898989);
    EXPECT_EQ(bottomCard->GetSymbolIdFromIndex(-1), "INVALID");
    EXPECT_EQ(bottomCard->GetSymbolIdFromIndex(8), "INVALID");
    // Unlike the queries above, this one falls back to 0, which is also a real index.
    EXPECT_EQ(bottomCard->GetIconIndexFromImageIndex(-5), 0);
    EXPECT_EQ(bottomCard->CalculateMatchingSymbol(nullptr), "");
    EXPECT_FALSE(Card::SharesOneMatch(bottomCard, bottomCard));  // eight in common
    EXPECT_FALSE(Card::SharesOneMatch(nullptr, bottomCard));
    EXPECT_EQ(bottomCard->GetActiveSymbolCount(false), 8);
    // Taken before the removal, because the expected count below depends on which symbol went.
    std::string shared = bottomCard->CalculateMatchingSymbol(topCard);
    bottomCard->RemoveSymbol(shared);
    EXPECT_EQ(bottomCard->GetActiveSymbolCount(true), 7);
    std::vector<std::string> others;
    bottomCard->GetAllSymbols(others, bottomCard->GetSymbolIdFromIndex(0), false);
    // Eight symbols less the removed one and the one left out make six. If the shared symbol is
    // itself the first, both are the same one and seven remain.
    EXPECT_EQ(others.size(), shared == bottomCard->GetSymbolIdFromIndex(0) ? 7u : 6u);
}

TEST_F(Cards, PulsingMoreSymbolsThanTheCardHoldsPulsesNone) {
    CardMotion motion{.pulsingSymbols = 9, .pulseSpeed = 3};
    bottomCard->Initialise(&motion);
    std::vector<CardImage*> images;
    bottomCard->GetAllCardImages(images);
    // Asking for nine on a card of eight is refused whole, not cut down to eight.
    for (CardImage* image : images) EXPECT_EQ(image->PulseSpeed(), eSymbolPulseSpeed::NONE);
    motion.pulsingSymbols = 3;
    // The images gathered earlier are read again after this call, so the test relies on the card
    // keeping the same image objects.
    bottomCard->Initialise(&motion);
    int pulsing = 0;
    for (CardImage* image : images) pulsing += image->PulseSpeed() == eSymbolPulseSpeed::MEDIUM;
    EXPECT_EQ(pulsing, 3);
}

TEST_F(Cards, ARemoteWrongTapShowsForTheFreezeTimeUnlessItIsTheSelection) {
    // Selects first, because the remote tap that follows is ignored only when it matches the local
    // selection.
    bottomCard->OnBtnImageTapped(1);
    bottomCard->OnRemotePlayerWrongTap(8, Color(1, 0, 0, 1), 1, 2);
    EXPECT_TRUE(bottomCard->_pWrongTaps().empty());
    // Differs from the call before only in its third argument, 4 instead of the selected 1, and
    // that is enough for it to be recorded.
    bottomCard->OnRemotePlayerWrongTap(8, Color(1, 0, 0, 1), 4, 2);
    ASSERT_EQ(bottomCard->_pWrongTaps().size(), 1u);
    EXPECT_TRUE(bottomCard->_pCardImages()[1]->IsWobbling());
    RunSeconds(1.5);
    EXPECT_EQ(bottomCard->_pWrongTaps().size(), 1u);
    // Brings the total to 2.1 seconds. The tap was still there at 1.5, so the two checks enclose
    // the 2 seconds given as the last argument.
    RunSeconds(0.6);
    EXPECT_TRUE(bottomCard->_pWrongTaps().empty());
}

TEST_F(Cards, AWrongMatchShakesTheCardAndSettlesBackAtRest) {
    // The shake moves the card's parent, so the position is read there and not on the card.
    SceneObject* holder = bottomCard->Object().Parent();
    Vector2 rest = holder->GetComponent<RectTransform>()->AnchoredPosition();
    bottomCard->WrongMatchStart(false);
    float moved = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // Keeps the farthest distance seen, since a shake passes back through its resting place
        // and a single frame could catch it there.
        moved = std::max(moved, glm::length(holder->GetComponent<RectTransform>()->AnchoredPosition() - rest));
    }
    EXPECT_GT(moved, 5);
    RunSeconds(1.1);
    // Exact equality asks that the holder be put back, not left close by; otherwise repeated
    // shakes could make it drift.
    EXPECT_EQ(holder->GetComponent<RectTransform>()->AnchoredPosition(), rest);
    // The state outlasts the movement and is cleared by WrongMatchEnd, not by the shake coming to
    // rest.
    EXPECT_TRUE(bottomCard->_pWrongMatch());
    bottomCard->WrongMatchEnd();
    EXPECT_FALSE(bottomCard->_pWrongMatch());
}

}  // namespace

namespace {

TEST_F(Cards, RotatingSymbolsSpreadAroundTheLevelsSpeed) {
    // The motion's speed of 3 is an index into this table, so the level's speed here is 40.
    data->_symbolRotationSpeeds = {0, 10, 20, 40};
    CardMotion one{.rotatingSymbols = 1, .rotationSpeed = 3, .rotationDirection = 1};  // anticlockwise
    bottomCard->Initialise(&one);
    std::vector<CardImage*> images;
    bottomCard->GetAllCardImages(images);
    std::vector<float> speeds;
    for (CardImage* image : images)
        if (image->RotationSpeed() != 0) speeds.push_back(image->RotationSpeed());
    // A lone symbol turns at the level's speed itself, and a positive value means anticlockwise.
    EXPECT_EQ(speeds, std::vector<float>{40});

    CardMotion three{.rotatingSymbols = 3, .rotationSpeed = 3, .rotationDirection = 2};  // random: alternating
    bottomCard->Initialise(&three);
    speeds.clear();
    for (CardImage* image : images)
        if (image->RotationSpeed() != 0) speeds.push_back(image->RotationSpeed());
    ASSERT_EQ(speeds.size(), 3u);
    std::vector<float> sizes;
    int clockwise = 0;
    for (float speed : speeds) {
        sizes.push_back(std::abs(speed));
        clockwise += speed < 0;
    }
    // Sorted because which symbol gets which speed is left open. The three sizes are 0.8, 1 and
    // 1.2 times 40.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_FLOAT_EQ(sizes[0], 32);
    EXPECT_FLOAT_EQ(sizes[1], 40);
    EXPECT_FLOAT_EQ(sizes[2], 48);
    // With alternating directions among three symbols, either one or two turn clockwise, depending
    // on which direction comes first.
    EXPECT_TRUE(clockwise == 1 || clockwise == 2);
    // They turn only while card rotation is on.
    CardImage* turning =
        *std::find_if(images.begin(), images.end(), [](CardImage* i) { return i->RotationSpeed() != 0; });
    auto angle = [&] { return ToEulerDegrees(turning->Object().LocalRotation()).z; };
    Frames(30);
    // Read with rotation still off. The next thirty frames must leave the angle alone although the
    // symbol already has a speed.
    float still = angle();
    Frames(30);
    EXPECT_FLOAT_EQ(angle(), still);
    CardImage::_pRotationEnabled(true);
    Frames(60);
    EXPECT_GT(std::abs(angle() - still), 5);
    // The switch belongs to the class, not to this card. Left on, it would let symbols turn in
    // tests that run later in the same process.
    CardImage::_pRotationEnabled(false);
}

}  // namespace
