/*
 * Checks the components that fit a label, a picture or a position to the language in use or to the
 * alternative title. A test builds an inactive object, adds the plain widgets and the localised
 * components beside them, fills in the fields and then activates it, which applies them for the
 * first time. Later changes arrive through the facade's text refresh event, raised by a language
 * change or by hand.
 */
#include "services/localisation/localised_components.h"
#include "localisation_fixture.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"

// Uses LocalisationEnvironment and not LocalisationTest, because FramesTest already brings in the
// gtest base class and a second copy would be ambiguous.
class LocalisedComponentsTest : public FramesTest, public LocalisationEnvironment {
protected:
    // Both bases are complete before this body runs, so the table goes into a facade that has
    // already been reset.
    LocalisedComponentsTest() { LocalisationFacade::Instance().Initialise(Table("EN-GB|FR")); }

    // Built inactive, so that the components are set up before they are created.
    static SceneObject& Inactive(const char* name) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        return object;
    }
};

TEST_F(LocalisedComponentsTest, FontSizesFollowTheLanguage) {
    SceneObject& object = Inactive("Title");
    auto& label = object.AddComponent<Label>("Shop", TextStyle{.size = 96});
    object.AddComponent<LocalisedFontSize>()._fontSizes = {{"FR", 60}};
    object.SetActive(true);
    // There is no entry for "EN-GB", so the label keeps the size it was given.
    EXPECT_EQ(label.Style().size, 96);

    LocalisationFacade::Instance().SetLanguageCodeOverride("FR");
    EXPECT_EQ(label.Style().size, 60);
    LocalisationFacade::Instance().SetNoLanguageOverride();
    // The component has to remember the label's own 96, since the French 60 had replaced it.
    EXPECT_EQ(label.Style().size, 96);
}

TEST_F(LocalisedComponentsTest, PicturesFollowTheLanguageCode) {
    SceneObject& object = Inactive("Logo");
    auto& picture = object.AddComponent<Picture>("art/logo");
    auto& localised = object.AddComponent<LocalisedImage>();
    localised._languageSprites = {{"FR", "art/logo-fr"}};
    object.SetActive(true);
    // No entry for English and no default: left without a picture.
    EXPECT_FALSE(picture.HasPicture());

    LocalisationFacade::Instance().SetLanguageCodeOverride("FR");
    EXPECT_EQ(picture.PictureName(), "art/logo-fr");
}

TEST_F(LocalisedComponentsTest, TheAlternativeTitleSwapsPicturesTextsAndPlaces) {
    // Set before activation, because the text is decided once, when the component is created.
    LocalisationFacade::IsMarvikLocale() = [] { return true; };
    SceneObject& object = Inactive("Banner");
    auto& rect = object.AddComponent<RectTransform>();
    auto& label = object.AddComponent<Label>("Quibbo");
    auto& picture = object.AddComponent<Picture>("art/logo");
    // The doubled backslash puts a backslash and an "n" into the string, two characters which the
    // component turns into a line break.
    object.AddComponent<LocalisedText>()._string = "Marvik!\\nThe game";
    object.AddComponent<LocalisedAnchoredPosition>()._position = {10, -40};
    auto& image = object.AddComponent<LocalisedImage>();
    // Makes the picture depend on the alternative title and not on the language code.
    image._isLocaleBased = true;
    image._sprImage = "art/logo-marvik";
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "Marvik!\nThe game");
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, -40));
    EXPECT_EQ(picture.PictureName(), "art/logo-marvik");

    LocalisationFacade::IsMarvikLocale() = [] { return false; };
    // Changing the hook tells nobody, so the refresh is raised by hand to make the picture look
    // again.
    LocalisationFacade::_pOnTextRefresh().Raise();
    EXPECT_EQ(picture.PictureName(), "art/logo");
    EXPECT_EQ(label.Text(), "Marvik!\nThe game");  // decided once, at creation
}

TEST_F(LocalisedComponentsTest, OutsideThoseRegionsTheObjectKeepsItsOwn) {
    SceneObject& object = Inactive("Banner");
    auto& label = object.AddComponent<Label>("Quibbo");
    object.AddComponent<LocalisedText>()._string = "Marvik!";
    object.SetActive(true);
    // The hook is left empty by the fixture, which counts as the ordinary title.
    EXPECT_EQ(label.Text(), "Quibbo");
}
