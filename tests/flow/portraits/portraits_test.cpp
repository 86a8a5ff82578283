// Portraits and strips over the game's collections: ids load their pictures (the default item for an unknown
// one), only while showing; a strip's banner is its own; and the three-star rating.
#include "app/drive/driver.h"
#include "flow/portraits/level_stars.h"
#include "flow/portraits/player_info_strip.h"
#include "flow/portraits/profile_pic.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

namespace {

class Portraits : public ::testing::Test {
protected:
    void SetUp() override {
        options.data = folder.Path();
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
        root = &SceneObject::Create("Portraits");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
    }
    Picture* Image(SceneObject& parent, const char* name) {
        SceneObject& child = parent.AddChild(name);
        child.AddComponent<RectTransform>().Centre({100, 100});
        return &child.AddComponent<Picture>();
    }
    ProfilePic& MakePortrait() {
        SceneObject& object = root->AddChild("Portrait");
        object.SetActive(false);
        object.AddComponent<RectTransform>().Centre({200, 200});
        auto& pic = object.AddComponent<ProfilePic>();
        pic._imgAvatar = Image(object, "Avatar");
        pic._imgAvatarBg = Image(object, "Background");
        pic._imgFrame = Image(object, "Frame");
        pic._imgBanner = Image(object, "Banner");
        return pic;
    }
    void Settle() { driver->RunSeconds(0.5); }

    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
    SceneObject* root = nullptr;
};

TEST_F(Portraits, AHiddenPortraitLoadsWhenEnabledAndAnUnknownIdShowsTheDefault) {
    ProfilePic& pic = MakePortrait();
    pic.Configure("AV_FOX", "NO_SUCH_FRAME", "BN_ROYAL");
    Settle();
    EXPECT_EQ(pic._imgAvatar->PictureName(), "") << "nothing loads while the portrait is hidden";
    LogLines log;
    pic.Object().SetActive(true);
    Settle();
    EXPECT_EQ(pic._imgAvatar->PictureName(), "noto/fox");
    EXPECT_EQ(pic._imgAvatarBg->PictureName(), "art/avatars/backgrounds/cream");
    EXPECT_EQ(pic._imgFrame->PictureName(), "art/frames/cream") << "the frames' default item";
    EXPECT_EQ(pic._imgBanner->PictureName(), "art/banners/royal");
    const auto said = [&log](const std::string& what) {
        for (const auto& lines : {log.errors, log.warnings})
            for (const std::string& line : lines)
                if (line.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said("NO_SUCH_FRAME")) << "the lookup says the id was not found";

    // Showing, a new id loads at once; hidden, the pictures are let go.
    pic._pAvatarID("AV_QUIBBY");
    Settle();
    EXPECT_EQ(pic._imgAvatar->PictureName(), "art/quibby/idle");
    pic.Object().SetActive(false);
    EXPECT_EQ(pic._imgAvatar->PictureName(), "");
    EXPECT_EQ(pic._imgFrame->PictureName(), "");
}

TEST_F(Portraits, APortraitShownAgainShowsItsPicturesAgain) {
    ProfilePic& pic = MakePortrait();
    pic._configureFromPlayerWhenEnabled = true;
    for (int round = 0; round < 3; ++round) {
        pic.Object().SetActive(true);
        Settle();
        EXPECT_FALSE(pic._imgAvatar->PictureName().empty()) << round;
        EXPECT_NEAR(pic._imgAvatar->Alpha(), 1, 1e-3f) << round;
        EXPECT_NEAR(pic._imgFrame->Alpha(), 1, 1e-3f) << round;
        pic.Object().SetActive(false);
        Settle();
    }
}

TEST_F(Portraits, AStripShowsItsBannerNeverOnItsPortraitAndTheNameAsPlainText) {
    ProfilePic& pic = MakePortrait();
    SceneObject& object = pic.Object();
    auto& strip = object.AddComponent<PlayerInfoStrip>();
    strip._profilePic = &pic;
    strip._imgBanner = Image(object, "StripBanner");
    SceneObject& name = object.AddChild("Name");
    name.AddComponent<RectTransform>().Centre({400, 100});
    strip._txtName = &name.AddComponent<Label>("");
    strip._txtName->SetPlain(true);
    strip.Configure("AV_FOX", "FR_CROWN", "<b>Sam</b>", "BN_ROYAL");
    object.SetActive(true);
    Settle();
    EXPECT_EQ(strip._imgBanner->PictureName(), "art/banners/royal");
    EXPECT_EQ(pic._imgBanner->PictureName(), "");
    EXPECT_EQ(pic._pBannerID(), "");
    EXPECT_EQ(strip._pAvatarID(), "AV_FOX");
    EXPECT_EQ(strip._txtName->Shown(), "<b>Sam</b>");
}

TEST_F(Portraits, LevelStarsRateOnlyASetOfThree) {
    SceneObject& object = root->AddChild("Stars");
    auto& stars = object.AddComponent<LevelStars>();
    for (const char* star : {"A", "B"}) stars._imgStars.push_back(Image(object, star));
    stars.Configure(1);
    EXPECT_EQ(stars._imgStars[0]->PictureName(), "") << "two stars are left alone";
    stars._imgStars.push_back(Image(object, "C"));
    stars.Configure(2);
    EXPECT_EQ(stars._imgStars[1]->PictureName(), stars._sprStar);
    EXPECT_EQ(stars._imgStars[2]->PictureName(), stars._sprStarDark);
}

}  // namespace
