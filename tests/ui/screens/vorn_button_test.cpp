/*
 * Exercises buttons without any screen around them: the static registry that finds and disables
 * them by id, and the path from a click to its sound and pressed event. Buttons are configured
 * while inactive, so id and flag are in place when activation registers them. The registry,
 * current button and sound player are static and outlive a single button.
 */
#include "ui/buttons/vorn_button.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "ui/screens/ui_sounds.h"

#include <gtest/gtest.h>

namespace {

class PlainButtons : public FramesTest {
protected:
    VornButton& Make(const std::string& id, bool includeInDisable = true) {
        auto& object = SceneObject::Create(id);
        object.SetActive(false);
        auto& button = object.AddComponent<VornButton>();
        button._id = id;
        button._includeInDisable = includeInDisable;
        object.SetActive(true);
        return button;
    }
};

TEST_F(PlainButtons, TheRegistryByIdDisablesAndEnables) {
    auto& a = Make("A");
    auto& twin = Make("A");
    auto& b = Make("B");
    auto& kept = Make("K", false);
    EXPECT_EQ(VornButton::GetButtonById("A"), &a);
    VornButton::DisableButton("A");
    EXPECT_FALSE(a.Interactable());
    EXPECT_TRUE(twin.Interactable());  // never registered, never touched
    // The exception does more than spare a button: "A", disabled just above, comes back on.
    VornButton::DisableAllButtonsExcept(std::vector<std::string>{"A"});
    EXPECT_TRUE(a.Interactable());
    EXPECT_FALSE(b.Interactable());
    EXPECT_TRUE(b._pHasBeenDisabled());
    EXPECT_TRUE(kept.Interactable());
    kept.SetInteractable(false);
    VornButton::EnableAllButtons();
    // Leaving a button out of disabling does not leave it out of enabling, so one switched off by
    // hand is turned on too.
    EXPECT_TRUE(kept.Interactable());
    EXPECT_TRUE(b.Interactable());
}

TEST_F(PlainButtons, AClickPlaysItsSoundAndRaisesPressedOnlyWhenInteractable) {
    std::vector<std::string> sounds;
    UiSounds::SetPlayer([&](const std::string& group, float) { sounds.push_back(group); });
    auto& button = Make("Go");
    button._audioGroup = "GUI_CLICK";
    int pressed = 0;
    button._OnPressed.Subscribe(button, [&] { ++pressed; });
    PointerEvent event;
    button.OnPointerClick(event);
    button.SetInteractable(false);
    button.OnPointerClick(event);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"GUI_CLICK"}));
    EXPECT_EQ(VornButton::_pCurrentButton(), &button);
    // The player holds a reference to the local sounds list, so it must be removed before the list
    // goes out of scope.
    UiSounds::SetPlayer({});
}

}  // namespace
