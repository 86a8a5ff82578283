// Text splitting: a label's characters as objects of their own, pooled and rebuilt when the text changes; the
// animator's stagger and late joiners; the arc.
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_fixture.h"
#include "ui/panels/panel_header.h"
#include "ui/text/canvas_mesh.h"
#include "ui/text/text_animators.h"
#include "ui/text/text_splitter.h"
#include "ui/text/text_transformers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TextSplitting : public UiTest {
protected:
    // Frames lay the canvas out as the game's do, between the late updates and the drawing.
    TextSplitting() {
        engine.AddHook(FramePhase::Layout, "layout", [this] { ui.Layout(); });
    }

    template <typename T = TextSplitter>
    T& Split(const char* text, TextStyle style = TextStyle{.size = 100}) {
        SceneObject& object = canvas.AddChild("Title");
        object.SetActive(false);
        object.AddComponent<RectTransform>().Centre({1200, 200});
        object.AddComponent<Label>(text, style);
        auto& splitter = object.AddComponent<T>();
        splitter._OnCharacterCreated.Subscribe([this](TextSplitterCharacter&) { ++created; });
        object.SetActive(true);
        // The frame's layout gives the label its box; the characters follow at the end of that frame, and the next
        // frame's layout places them.
        Frames(2);
        created = 0;
        return splitter;
    }
    // How many vertices a graphic alone draws.
    size_t Drawn(Graphic& graphic) {
        SpriteBatch batch(pictures);
        batch.Begin(ui.Frame(), Color::White());
        DrawContext context{batch};
        graphic.Draw(context);
        return batch.List().vertices.size();
    }
    // Every character object is set on the box its character has in the label's present layout (its place from
    // the label's bottom-left corner, which the next layout pass resolves).
    void ExpectOnTheLayout(TextSplitter& splitter, const std::string& text) {
        const TextInfo& info = splitter._pText()->_pTextInfo();
        std::string shown;
        for (TextSplitterCharacter* character : splitter._pCharacters()) {
            shown += character->_pCharacter();
            const CharacterInfo& record = info.characterInfo[static_cast<size_t>(character->_pIndex())];
            const Vector2 centre = (record.BottomLeft() + record.TopRight()) * 0.5f;
            const Vector2 at = character->Object().GetComponent<RectTransform>()->AnchoredPosition();
            EXPECT_NEAR(at.x, centre.x, 0.01f) << record.character;
            EXPECT_NEAR(at.y, centre.y, 0.01f) << record.character;
        }
        EXPECT_EQ(shown, text);
    }
    SceneObject& canvas = MakeCanvas();
    int created = 0;
};

TEST_F(TextSplitting, EveryCharacterWithInkBecomesAnObjectAndTheLabelDrawsNothing) {
    auto& blank = Split("   ");
    EXPECT_TRUE(blank._pCharacters().empty());

    auto& splitter = Split("Hi yo");
    ASSERT_EQ(splitter._pCharacters().size(), 4u);
    EXPECT_EQ(splitter._pCharacters()[0]->_pCharacter(), "H");
    EXPECT_EQ(splitter._pCharacters()[2]->_pCharacter(), "y");
    EXPECT_EQ(splitter._pCharacters()[2]->_pIndex(), 3) << "the space keeps its place in the text";
    // Each character sits on its own ink box, left to right, with one glyph to draw.
    const auto& characters = splitter._pCharacters();
    for (size_t i = 1; i < characters.size(); ++i)
        EXPECT_GT(characters[i]->Object().LocalPosition().x, characters[i - 1]->Object().LocalPosition().x);
    EXPECT_EQ(characters[0]->_pCharacterMesh()->_pMesh().glyphs.size(), 1u);
    // The label itself draws nothing; its layout is kept for the characters, which draw it.
    EXPECT_FALSE(splitter._pText()->Layout().glyphs.empty());
    EXPECT_EQ(Drawn(*splitter._pText()), 0u);
    EXPECT_GT(Drawn(*characters[0]->_pCharacterMesh()), 0u);
}

TEST_F(TextSplitting, TheCharactersFollowANewTextOrBoxInTheFrameOfTheChange) {
    auto& splitter = Split("abc", TextStyle{.size = 100, .align = TextAlign::Center});
    ExpectOnTheLayout(splitter, "abc");
    splitter._pText()->SetText("wxyz");
    Frames(1);
    ExpectOnTheLayout(splitter, "wxyz");
    EXPECT_EQ(Drawn(*splitter._pText()), 0u) << "the new layout is drawn by the characters alone";
    // A wider box centres the line anew, which moves every character.
    const Vector2 before = splitter._pCharacters()[0]->Object().GetComponent<RectTransform>()->AnchoredPosition();
    splitter._pText()->Rect().SetSizeDelta({1800, 200});
    Frames(1);
    ExpectOnTheLayout(splitter, "wxyz");
    RectTransform& first = *splitter._pCharacters()[0]->Object().GetComponent<RectTransform>();
    EXPECT_GT(first.AnchoredPosition().x, before.x + 100);
    // The next frame draws each character where the label would have drawn it.
    Frames(1);
    EXPECT_NEAR(first.Object().LocalPosition().x, first.AnchoredPosition().x - 900, 0.01f);
    // An emptied text leaves no characters.
    splitter._pText()->SetText("");
    Frames(1);
    EXPECT_TRUE(splitter._pCharacters().empty());
    splitter._pText()->SetText("wxyz");
    Frames(1);
    // Switched off, the splitter hands the drawing back to the label.
    splitter.SetEnabled(false);
    Frames(1);
    EXPECT_GT(Drawn(*splitter._pText()), 0u);
}

TEST_F(TextSplitting, AReversedLabelDrawsItsLaterCharactersFirstAndEachCharacterItsOwnGlyph) {
    SceneObject& object = canvas.AddChild("Title");
    object.SetActive(false);
    object.AddComponent<RectTransform>().Centre({1200, 200});
    object.AddComponent<Label>("ab c", TextStyle{.size = 100})._pGeometrySortingOrder(VertexSortingOrder::Reverse);
    auto& splitter = object.AddComponent<TextSplitter>();
    object.SetActive(true);
    Frames(1);
    ASSERT_EQ(splitter._pCharacters().size(), 3u);
    for (TextSplitterCharacter* character : splitter._pCharacters()) {
        const auto& glyphs = character->_pCharacterMesh()->_pMesh().glyphs;
        ASSERT_EQ(glyphs.size(), 1u) << character->_pCharacter();
        EXPECT_EQ(glyphs[0].character, character->_pIndex()) << character->_pCharacter();
    }
    // The last character built stands first among the siblings, and so is drawn first.
    EXPECT_EQ(object.Child(0).GetComponent<TextSplitterCharacter>()->_pCharacter(), "c");
    EXPECT_EQ(object.Child(2).GetComponent<TextSplitterCharacter>()->_pCharacter(), "a");
}

TEST_F(TextSplitting, ANewTextIsSplitAtTheEndOfItsFrameFromThePool) {
    auto& splitter = Split("abc");
    splitter.CreateCharacters();
    EXPECT_EQ(created, 3);
    splitter._pText()->SetText("xyz");
    Frames(1);
    EXPECT_EQ(created, 6);
    EXPECT_EQ(splitter._pCharacters()[0]->_pCharacter(), "x");
    EXPECT_EQ(splitter._pCharacterObjectCount(), 3) << "the old characters were reused";
    // Nothing changed: nothing is built again, and a world scale change of a millionth is no change.
    splitter.Object().SetLocalScale({1.000001f, 1, 1});
    Frames(2);
    EXPECT_EQ(created, 6);
    splitter.Object().SetLocalScale(2);
    Frames(1);
    EXPECT_EQ(created, 9);
}

TEST_F(TextSplitting, TheStaggerFollowsItsDirection) {
    auto& animator = Split<TextAnimator_Animation>("abcde");
    animator._stagger = 0.1f;
    using Direction = TextAnimator_Animation::eStaggerDirection;
    struct Case {
        Direction direction;
        std::vector<float> delays;
    };
    for (const Case& c : {Case{Direction::LeftToRight, {0, 0.1f, 0.2f, 0.3f, 0.4f}},
                          Case{Direction::MiddleOut, {0.2f, 0.1f, 0, 0.1f, 0.2f}},
                          Case{Direction::OutToMiddle, {0, 0.1f, 0.2f, 0.1f, 0}}}) {
        animator._staggerDirection = c.direction;
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(animator.StaggerDelay(i), c.delays[i], 1e-5f) << static_cast<int>(c.direction) << " " << i;
    }
    auto& single = Split<TextAnimator_Animation>("a");
    single._stagger = 1;
    EXPECT_EQ(single.StaggerDelay(0), 0) << "one character has no stagger";
}

TEST_F(TextSplitting, ACharacterBuiltLateJoinsTheAnimationWhereItWouldBe) {
    SceneObject& object = canvas.AddChild("Title");
    object.SetActive(false);
    object.AddComponent<RectTransform>().Centre({1200, 200});
    object.AddComponent<Label>("ab", TextStyle{.size = 100});
    auto& animator = object.AddComponent<TextAnimator_Animation>();
    animator._animClip = Clip{.name = "Pop", .length = 2};
    animator._animClip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {2, 2}})});
    animator._delay = 0.5f;
    object.SetActive(true);
    Frames(1);
    auto* first = animator._pCharacters()[0]->Object().GetComponent<ClipPlayer>();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsPlaying()) << "waits for its delay";
    RunSeconds(1);
    EXPECT_TRUE(first->IsPlaying());
    // A rebuild a second after the start plays each clip from half a second in.
    animator.CreateCharacters();
    auto* rebuilt = animator._pCharacters()[0]->Object().GetComponent<ClipPlayer>();
    EXPECT_NEAR(rebuilt->Time(), 0.5f, 0.02f);
    // Play starts every character from its delay again.
    animator.Play();
    EXPECT_FALSE(rebuilt->IsPlaying());
}

TEST_F(TextSplitting, AnArcBendsTheLineRoundItsCircle) {
    auto& splitter = Split("W");
    auto& arc = splitter.Object().AddComponent<TextTransformer_Arc>();
    TextSplitterCharacter& character = *splitter._pCharacters()[0];
    SceneObject& mesh = character._pCharacterMesh()->Object();
    struct Case {
        float radius;
        Vector2 at;
        Vector2 shown;  // in the splitter's space
        float degrees;
    };
    for (const Case& c : {Case{500, {0, 0}, {0, 0}, 0}, Case{500, {500 * Mathf::kPi / 2, 0}, {500, -500}, -90},
                          Case{-1800, {900, 0}, {-1800 * std::sin(-0.5f), 1800 - 1800 * std::cos(-0.5f)}, 28.65f}}) {
        arc._pRadius(c.radius);
        character.Object().SetLocalPosition({c.at.x, c.at.y, 0});
        arc.TransformCharacter(character);
        const Vector3 shown = Vector3(splitter.Object().WorldToLocal() *
                                      (character.Object().LocalToWorld() * Vector4(mesh.LocalPosition(), 1)));
        EXPECT_NEAR(shown.x, c.shown.x, 0.05f) << c.radius;
        EXPECT_NEAR(shown.y, c.shown.y, 0.05f) << c.radius;
        const float turned = std::remainder(ToEulerDegrees(mesh.LocalRotation()).z - c.degrees, 360.0f);
        EXPECT_NEAR(turned, 0, 0.05f) << c.radius;
    }
}

TEST_F(TextSplitting, APanelHeaderBendsItsTitleByItsWidthWhenItShows) {
    auto& title = Split("Shop");
    auto& arc = title.Object().AddComponent<TextTransformer_Arc>();
    SceneObject& header = MakeBox(canvas, "Header", {800, 200});
    auto& panelHeader = header.AddComponent<PanelHeader>();
    panelHeader._textTransformer = &arc;
    Frames(1);
    header.SetActive(false);
    header.SetActive(true);
    EXPECT_FLOAT_EQ(arc._pRadius(), -2400);
}

}  // namespace
