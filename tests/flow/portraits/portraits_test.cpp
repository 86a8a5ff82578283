// Portraits and strips over the game's collections: ids load their pictures (the default item for an unknown
// one), only while showing; a strip's banner is its own; a table panel's banner; the online results' portrait
// with its chat and rank badge; the rarity tags and the three-star rating.
#include "app/drive/driver.h"
#include "content/collections/collection_datas.h"
#include "content/collections/reward_base.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/portraits/level_stars.h"
#include "flow/portraits/player_info_strip.h"
#include "gameplay/panels/player_game_panel.h"
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/chat/emoji_bubble.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "multiplayer/match/profile_pic_results_online.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/time/internet_time.h"
#include "social/leaderboards/leaderboard_player_rank_badge.h"
#include "social/shared/profile_pic.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/theme/node.h"

#include <gtest/gtest.h>

namespace {

// Builds portraits, strips, panels, tags and stars by hand under one canvas in a booted game, then
// checks which picture names and texts they end up with. Parts are mostly created on an inactive
// object, wired up, and only then switched on, because enabling is what starts the loading.
// Pictures load and fade over time, so tests call Settle before reading them; letting go is
// checked at once, with no wait. The game is held at the player setup screen, and the real
// collections supply the items.
class Portraits : public ::testing::Test {
protected:
    void SetUp() override {
        options.data = folder.Path();
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        // Must come before the Driver is made, since that boots the game.
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
        root = &SceneObject::Create("Portraits");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
    }
    // The picture belongs to the new child object; the pointer returned is only borrowed and lasts
    // as long as that child does.
    Picture* Image(SceneObject& parent, const char* name) {
        SceneObject& child = parent.AddChild(name);
        child.AddComponent<RectTransform>().Centre({100, 100});
        return &child.AddComponent<Picture>();
    }
    ProfilePic& MakePortrait() {
        SceneObject& object = root->AddChild("Portrait");
        // Kept inactive until a test enables it, so the portrait never wakes with its picture
        // fields still null.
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

    // Declared before the driver, so it is destroyed after it and the game's data folder outlives
    // the game.
    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
    SceneObject* root = nullptr;
};

TEST_F(Portraits, AHiddenPortraitLoadsWhenEnabledAndAnUnknownIdShowsTheDefault) {
    ProfilePic& pic = MakePortrait();
    // The ids go in as avatar, frame, banner. The unknown frame is accepted here, and the fallback
    // only shows once the portrait is enabled.
    pic.Configure("AV_FOX", "NO_SUCH_FRAME", "BN_ROYAL");
    Settle();
    EXPECT_EQ(pic._imgAvatar->PictureName(), "") << "nothing loads while the portrait is hidden";
    // Starts listening just before the portrait is enabled, so the complaint about the frame id
    // must come from that load and not from Configure.
    LogLines log;
    pic.Object().SetActive(true);
    Settle();
    EXPECT_EQ(pic._imgAvatar->PictureName(), "art/avatars/fox");
    EXPECT_EQ(pic._imgAvatarBg->PictureName(), "art/avatars/backgrounds/cream");
    EXPECT_EQ(pic._imgFrame->PictureName(), "art/frames/cream") << "the frames' default item";
    EXPECT_EQ(pic._imgBanner->PictureName(), "art/banners/royal");
    // Looks through errors and warnings alike, so the test does not depend on which level the
    // lookup uses.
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
    // No Settle in between: the names must be empty as soon as the object is switched off.
    EXPECT_EQ(pic._imgAvatar->PictureName(), "");
    EXPECT_EQ(pic._imgFrame->PictureName(), "");
}

TEST_F(Portraits, APortraitShownAgainShowsItsPicturesAgain) {
    ProfilePic& pic = MakePortrait();
    // No ids are given, so the portrait has to fill itself from the player's profile when it is
    // enabled.
    pic._configureFromPlayerWhenEnabled = true;
    // The first round is a first showing and the next two are returns after hiding. Alpha is
    // checked as well as the name, because a picture could be loaded again yet stay faded out.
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
    // Without this the label could read the tags as styling, and the name would not show exactly
    // as typed.
    strip._txtName->SetPlain(true);
    // The order differs from the portrait's Configure: the name comes third and the banner last.
    strip.Configure("AV_FOX", "FR_CROWN", "<b>Sam</b>", "BN_ROYAL");
    object.SetActive(true);
    Settle();
    EXPECT_EQ(strip._imgBanner->PictureName(), "art/banners/royal");
    // The portrait has a banner picture of its own, so an empty name shows that the strip kept the
    // banner to itself and did not pass the id down.
    EXPECT_EQ(pic._imgBanner->PictureName(), "");
    EXPECT_EQ(pic._pBannerID(), "");
    EXPECT_EQ(strip._pAvatarID(), "AV_FOX");
    EXPECT_EQ(strip._txtName->Shown(), "<b>Sam</b>");
}

TEST_F(Portraits, ATablePanelShowsItsSidesBannerAndAnUnknownOneShowsABannerEveryoneOwns) {
    SceneObject& object = root->AddChild("Panel");
    object.SetActive(false);
    object.AddComponent<RectTransform>();
    auto& panel = object.AddComponent<PlayerGamePanel>();
    // The layout is built while the object is inactive, so the panel's parts exist before it is
    // first enabled.
    panel.BuildLayout(false);
    object.SetActive(true);
    PlayerProfilePanelData data;
    data._visible = data._showRibbon = true;
    data._name = "Sam";
    data._bannerID = "BN_ROYAL";
    panel.Configure(data);
    Settle();
    ASSERT_TRUE(panel._pImgBanner());
    EXPECT_EQ(panel._pImgBanner()->PictureName(), "art/banners/royal");
    EXPECT_NEAR(panel._pImgBanner()->Alpha(), 1, 1e-3f) << "faded in once loaded";

    // Gathers the picture of every banner owned by default. The fallback may be any of them, so
    // the test asks for membership and not for one fixed name.
    std::vector<std::string> owned;
    for (const Banner* banner : GameData::_pCollections()->_pBanners()->_pItemsOwnedByDefault())
        owned.push_back(banner->_pSpriteAssetRef());
    ASSERT_FALSE(owned.empty());
    data._bannerID = "BN_FROM_A_NEWER_GAME";
    // Only the banner id has changed since the last Configure, and the panel is already showing,
    // so this also covers swapping a banner in place.
    panel.Configure(data);
    Settle();
    EXPECT_NE(std::find(owned.begin(), owned.end(), panel._pImgBanner()->PictureName()), owned.end())
        << panel._pImgBanner()->PictureName();
    object.SetActive(false);
    EXPECT_EQ(panel._pImgBanner()->PictureName(), "") << "let go while the panel is hidden";
}

TEST_F(Portraits, AnOnlineResultsPortraitAnswersOnlyItsSeatWhileInUseAndWearsTheRankWhenAsked) {
    SceneObject& object = root->AddChild("Online");
    object.SetActive(false);
    object.AddComponent<RectTransform>().Centre({300, 300});
    auto& pic = object.AddComponent<ProfilePicResultsOnline>();
    theme::Node node(object);
    pic._chat = &PlayerChatBubbles::Build(node, {1, 1});
    pic._leaderboardPlayerRankBadge = &LeaderboardPlayerRankBadge::Build(node, "Badge");
    object.SetActive(true);
    // Seat numbers count from zero here: 1 answers to PLAYER_2, as the emoji raised below show.
    pic._pPlayerNumber(1);

    pic.ShowRank(false, "DUEL_CLASSIC_DAILY");
    EXPECT_FALSE(pic._leaderboardPlayerRankBadge->Object().IsActiveSelf());
    pic.ShowRank(true, "DUEL_CLASSIC_DAILY");
    EXPECT_TRUE(pic._leaderboardPlayerRankBadge->Object().IsActiveSelf());
    EXPECT_EQ(pic._leaderboardPlayerRankBadge->_pLeaderboardID(), "DUEL_CLASSIC_DAILY");

    const SocialEmoji* emoji = GameData::_pCollections()->GetEmoji("EM_GRINNING_FACE", true);
    ASSERT_TRUE(emoji);
    EmojiBubble* bubble = pic._chat->_emojiBubble.Get();
    ASSERT_TRUE(bubble);
    const auto showing = [bubble] { return bubble->Object().IsActiveSelf(); };
    // Raised for the right seat but before StartUse, so only the missing start can explain the
    // silence.
    ControllerChat::_OnShowEmoji().Raise(eRemotePlayer::PLAYER_2, emoji);
    Settle();
    EXPECT_FALSE(showing()) << "deaf before its use starts";
    pic.StartUse();
    ControllerChat::_OnShowEmoji().Raise(eRemotePlayer::PLAYER_1, emoji);
    Settle();
    EXPECT_FALSE(showing()) << "another seat's emoji";
    // The same event that was ignored before StartUse now opens the bubble.
    ControllerChat::_OnShowEmoji().Raise(eRemotePlayer::PLAYER_2, emoji);
    Settle();
    EXPECT_TRUE(showing());
    pic.StopUse();
    // Checked without a Settle, so StopUse has to hide the bubble at once and not let it fade.
    EXPECT_FALSE(showing()) << "stopping hides the bubbles";
    ControllerChat::_OnShowEmoji().Raise(eRemotePlayer::PLAYER_2, emoji);
    Settle();
    EXPECT_FALSE(showing()) << "and deafens the portrait";
}

TEST_F(Portraits, ARarityTagShowsEachRaritysPictureAndNameAndIgnoresAnythingElse) {
    SceneObject& object = root->AddChild("Tag");
    object.AddComponent<RectTransform>().Centre({300, 100});
    auto& tag = object.AddComponent<RarityTag>();
    SceneObject& text = object.AddChild("Text");
    text.AddComponent<RectTransform>().Centre({300, 100});
    auto& label = text.AddComponent<Label>("");
    // Called before the picture and label are wired, so SetRarity has to cope with both being
    // null.
    tag.SetRarity(eRarity::EPIC);
    EXPECT_EQ(label.Text(), "") << "nothing without its picture";
    tag._imgRarity = Image(object, "Picture");
    tag._txtRarity = &label;
    struct Case {
        eRarity rarity;
        const char* picture;
        const char* name;
    };
    for (const Case& c :
         {Case{eRarity::COMMON, "art/ui/rarity/common", "Common"}, Case{eRarity::RARE, "art/ui/rarity/rare", "Rare"},
          Case{eRarity::EPIC, "art/ui/rarity/epic", "Epic"},
          Case{eRarity::LEGENDARY, "art/ui/rarity/legendary", "Legendary"}}) {
        tag.SetRarity(c.rarity);
        EXPECT_EQ(tag._imgRarity->PictureName(), c.picture);
        EXPECT_EQ(label.Text(), c.name);
    }
    // A value outside the four named rarities. The loop ended on legendary, so that picture still
    // showing proves the call left the tag as it was.
    tag.SetRarity(static_cast<eRarity>(7));
    EXPECT_EQ(tag._imgRarity->PictureName(), "art/ui/rarity/legendary") << "no rarity changes nothing";
}

TEST_F(Portraits, LevelStarsRateOnlyASetOfThree) {
    SceneObject& object = root->AddChild("Stars");
    auto& stars = object.AddComponent<LevelStars>();
    // Starts one star short, to show that Configure leaves an incomplete set untouched.
    for (const char* star : {"A", "B"}) stars._imgStars.push_back(Image(object, star));
    stars.Configure(1);
    EXPECT_EQ(stars._imgStars[0]->PictureName(), "") << "two stars are left alone";
    stars._imgStars.push_back(Image(object, "C"));
    // A rating of 2 lights indexes 0 and 1 and darkens index 2; the checks sit on either side of
    // that edge.
    stars.Configure(2);
    EXPECT_EQ(stars._imgStars[1]->PictureName(), stars._sprStar);
    EXPECT_EQ(stars._imgStars[2]->PictureName(), stars._sprStarDark);
}

}  // namespace
