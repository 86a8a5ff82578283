/*
 * Runs ProjectButton on real scene objects and checks what reaches the player: interactability,
 * sounds, pulse, pip, cost labels and fade. Lookup by id, holding and releasing go through static
 * calls, so the buttons of a test share one registry and one hold. A test that takes a hold
 * releases it with EnableAllButtons before it ends. Effects that take time are stepped with Frames
 * or RunSeconds and read between the steps.
 */
#include "ui/buttons/project_button.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"
#include "ui/buttons/button_canvas_fader.h"
#include "ui/buttons/notification_pip.h"
#include "ui/screens/ui_sounds.h"

#include <gtest/gtest.h>

namespace {

class Buttons : public FramesTest {
protected:
    // The object stays inactive until the id is written, so whatever the button does on
    // activation, such as joining the id lookup, sees the final id. Activating first would expose
    // a button without it. The scene object keeps the component; callers get a reference.
    ProjectButton& Make(const std::string& name, const std::string& id) {
        auto& object = SceneObject::Create(name);
        object.SetActive(false);
        object.AddComponent<RectTransform>();
        auto& button = object.AddComponent<ProjectButton>();
        button._id = id;
        object.SetActive(true);
        return button;
    }
};

TEST_F(Buttons, DuplicateIdsAreReportedOnceAndTheFirstIsFound) {
    Log::ClearErrors();
    auto& first = Make("First", "PLAY");
    auto& second = Make("Second", "PLAY");
    // Exactly one error for the pair: making the first button logs nothing, and the second logs
    // the clash once.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("A button with ID \"PLAY\" has already been added!\nExisting button:\tFirst\n"
                                    "New button:\tSecond\n"),
              std::string::npos)
        << Log::Errors()[0];
    EXPECT_EQ(ProjectButton::GetButtonById("PLAY"), &first);
    // The cast gives the null a button type, which picks the overload. A null exception spares
    // nobody, so both buttons go off, including the second, which the id lookup does not return.
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
    EXPECT_FALSE(first.Interactable() || second.Interactable());
    ProjectButton::EnableAllButtons();
    EXPECT_TRUE(first.Interactable() && second.Interactable());
}

TEST_F(Buttons, RepeatedDisableAllRestoresTheFirstStatesAndKeepsTheExceptions) {
    auto& a = Make("A", "A");
    auto& b = Make("B", "B");
    auto& c = Make("C", "C");
    // C is off before any hold, so line by line it shows what being an exception does: the second
    // call turns it on, and the release leaves it on instead of putting back the recorded off.
    c.SetInteractable(false);
    ProjectButton::DisableAllButtonsExcept("A");
    // A second hold without a release between. B is already off here; if this call recorded states
    // afresh, B would be saved as off and EnableAllButtons would leave it off. A loses its
    // exception and goes off.
    ProjectButton::DisableAllButtonsExcept(std::vector<std::string>{"C"});
    EXPECT_TRUE(c.Interactable());
    EXPECT_FALSE(a.Interactable());
    ProjectButton::EnableAllButtons();
    EXPECT_TRUE(a.Interactable());
    EXPECT_TRUE(b.Interactable());
    EXPECT_TRUE(c.Interactable());  // an exception stays interactable

    Log::ClearErrors();
    // An unknown id returns null and logs, but the hold is still taken with no exception, so a
    // release is needed here as well.
    EXPECT_EQ(ProjectButton::DisableAllButtonsExcept("NOPE"), nullptr);
    EXPECT_NE(Log::Errors().back().find("Couldn't find button with id \"NOPE\""), std::string::npos);
    EXPECT_FALSE(a.Interactable());
    ProjectButton::EnableAllButtons();
}

// A button that joins while all are held (one of a screen built late) is held with the rest, unless it is the
// exception, and gets its own state back with them; with no hold it is left alone.
TEST_F(Buttons, AButtonJoiningWhileAllAreHeldIsHeldWithTheRest) {
    auto& pointed = Make("Pointed", "POINTED");
    auto& early = Make("Early", "EARLY");
    // No hold is in force yet, so joining changes nothing.
    ProjectButton::HoldWithTheRest(&early);
    EXPECT_TRUE(early.Interactable());
    ProjectButton::DisableAllButtonsExcept("POINTED");
    auto& late = Make("Late", "LATE");
    auto& lateOff = Make("LateOff", "LATE_OFF");
    // Switched off before it joins, so off is its own state and the release must give that back
    // instead of turning it on.
    lateOff.SetInteractable(false);
    for (ProjectButton* button : {&late, &lateOff, &pointed}) ProjectButton::HoldWithTheRest(button);
    // Joining twice must not record again: Late is already held off, and saving that as its own
    // state would keep it off after the release.
    ProjectButton::HoldWithTheRest(&late);
    EXPECT_FALSE(late.Interactable());
    EXPECT_FALSE(early.Interactable());
    EXPECT_TRUE(pointed.Interactable());
    ProjectButton::EnableAllButtons();
    EXPECT_TRUE(late.Interactable());
    EXPECT_FALSE(lateOff.Interactable());
    EXPECT_TRUE(early.Interactable());
    // The release ends the hold itself, so a later join leaves the button on.
    ProjectButton::HoldWithTheRest(&late);
    EXPECT_TRUE(late.Interactable());
}

TEST_F(Buttons, SoundsPulseAndThePip) {
    std::vector<std::string> sounds;
    // The player captures the local vector by reference, so it is replaced with an empty one
    // further down, before the vector goes out of scope.
    UiSounds::SetPlayer([&](const std::string& group, float) { sounds.push_back(group); });
    auto& button = Make("Claim", "CLAIM");
    // NONE wins over an override: the click is silent although a group name is set.
    button._sound = ProjectButton::eSound::NONE;
    button._soundOverride = "SPECIAL";
    PointerEvent event;
    button.OnPointerClick(event);
    EXPECT_TRUE(sounds.empty());
    // With a sound chosen, the override's name is played in its place. Of the three clicks one is
    // heard: the first is muted by NONE and the last falls on a button that is not interactable.
    button._sound = ProjectButton::eSound::CLAIM;
    button.OnPointerClick(event);
    button.SetInteractable(false);
    button.OnPointerClick(event);
    EXPECT_EQ(sounds, (std::vector<std::string>{"SPECIAL"}));
    EXPECT_TRUE(ProjectButton::IsCurrentButton("CLAIM"));
    UiSounds::SetPlayer({});

    // The pulse lasts a third of a second, whatever the caller asks.
    button.SetInteractable(true);
    ProjectButton::PunchScale("CLAIM", 0.5f, 2);
    Frames(2);
    EXPECT_NE(button.Object().LocalScale().x, 1.0f);
    // 0.34 s is just past a third of a second but short of the 0.5 s asked for, so a scale back at
    // 1 shows that the argument did not set the length.
    RunSeconds(0.34);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1.0f);

    auto& pipObject = button.Object().AddChild("Pip");
    auto& label = pipObject.AddComponent<Label>();
    auto& pip = pipObject.AddComponent<NotificationPip>();
    // The pip and its label are linked by hand because they are built in code here.
    pip._txtLabel = &label;
    button._notificationPip = &pip;
    struct Case {
        int count;
        const char* text;
    };
    // Both edges of the numeric range: 1 shows "!", 2 to 99 show digits, and 100 turns to "!"
    // again. The count reads back unchanged even where the text hides it.
    for (const Case& c : {Case{1, "!"}, Case{2, "2"}, Case{99, "99"}, Case{100, "!"}}) {
        button._pNotificationCount(c.count);
        EXPECT_EQ(label.Text(), c.text) << c.count;
        EXPECT_EQ(button._pNotificationCount(), c.count);
    }
    // Zero hides the pip's whole object instead of writing a 0, while the count still reads 0.
    button._pNotificationCount(0);
    EXPECT_FALSE(pipObject.IsActiveSelf());
    EXPECT_EQ(button._pNotificationCount(), 0);
}

// The smallest cost label a button accepts: a component, so it can sit on a scene object, that
// also implements the coin interface the button stores.
class CostLabel : public Component, public ICoinsOnButton {
public:
    int _pCoinCost() const override { return cost; }
    void SetCoinCost(int value) override { cost = value; }
    int cost = 100;
};

TEST_F(Buttons, HidingEveryCostLabelHoldsOnlyWhereTheButtonDoesNotRefreshItsOwn) {
    struct Coined {
        ProjectButton* button;
        // The label's own object, because showing or hiding the cost is read from its active flag.
        SceneObject* label;
    };
    std::vector<Coined> coined;
    // The order fixes the indices used below: 0 refreshes its label, 1 keeps it as it was left.
    for (const bool refreshes : {true, false}) {
        auto& object = SceneObject::Create(refreshes ? "Refreshes" : "Keeps");
        object.SetActive(false);
        object.AddComponent<RectTransform>();
        auto& button = object.AddComponent<ProjectButton>();
        button._requiresCoins = true;
        button._coinsOnButtonUpdate = refreshes;
        SceneObject& label = object.AddChild("Cost");
        button._coinsOnButton = &label.AddComponent<CostLabel>();
        object.SetActive(true);
        coined.push_back({&button, &label});
    }
    Frames(1);
    ProjectButton::SetCoinsActive(false);
    EXPECT_FALSE(coined[0].label->IsActiveSelf());
    EXPECT_FALSE(coined[1].label->IsActiveSelf());
    // One frame is enough to part the two: the refreshing button turns its label back on, and the
    // other leaves it hidden until SetCoinsActive(true).
    Frames(1);
    EXPECT_TRUE(coined[0].label->IsActiveSelf()) << "its own refresh shows the cost again";
    EXPECT_FALSE(coined[1].label->IsActiveSelf());
    ProjectButton::SetCoinsActive(true);
    Frames(1);
    EXPECT_TRUE(coined[0].label->IsActiveSelf());
    EXPECT_TRUE(coined[1].label->IsActiveSelf());
}

TEST_F(Buttons, TheFaderDimsOverItsTime) {
    auto& object = SceneObject::Create("Faded");
    object.AddComponent<RectTransform>();
    auto& fader = object.AddComponent<ButtonCanvasFader>();
    fader._time = 0.25f;
    auto& button = object.AddComponent<ProjectButton>();
    button.Initialise();
    // The test adds no CanvasGroup itself, so finding one shows that the fader and button set it
    // up between them.
    auto* group = object.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    button._pInteractable(false);
    // The readings fit a steady rate of one full alpha range per _time. At 0.1 s alpha would be 1
    // - 0.1 / 0.25 = 0.6, and 0.5 is reached after 0.125 s, so by 0.15 s it has stopped there.
    RunSeconds(0.1);
    EXPECT_GT(group->Alpha(), 0.5f);
    RunSeconds(0.05);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
}

}  // namespace
