// The item buttons of the kinds that show more than a picture: a frame round the avatar the player has on, a phrase
// in the player's chat style, each brought up to date whenever the button shows; a chat style in its own colours;
// and a medal's claim overlay, whose punch gives way to the pulse again.
#include "app/drive/driver.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_button_kinds.h"
#include "features/collections/collection_item_visual.h"
#include "features/collections/phrase_bubble.h"
#include "platform/animation/clip.h"
#include "platform/base/json.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/localisation_facade.h"
#include "support/temp_folder.h"
#include "ui/theme/node.h"

#include "support/whole_game.h"

#include <gtest/gtest.h>

namespace {

// The whole game runs, so that the buttons are made with the look and the content it publishes.
class ItemButtons : public WholeGameTest {
protected:
    ItemButtons() : WholeGameTest(4) {}
    void Frames(int count) { driver.RunSeconds(count / 60.0); }
    void RunSeconds(double seconds) { driver.RunSeconds(seconds); }
    // Built on a hidden page and set, then shown, as a page builds its buttons.
    template <typename T>
    T& Button(eCollectionType type, const CollectionItem* item) {
        root.SetActive(false);
        auto& button = MakeCollectionItemButton(grid, "Item" + std::to_string(++made), false, type);
        button.SetCollectionItem(item);
        root.SetActive(true);
        auto* kind = dynamic_cast<T*>(&button);
        EXPECT_TRUE(kind);
        return *kind;
    }
    // Hidden and shown again, as a page does when the player comes back to it.
    static void ShowAgain(CollectionItemButton& button) {
        button.UnloadAssets();
        button.Object().SetActive(false);
        button.Object().SetActive(true);
        button.LoadAssets();
    }
    static std::string Shown(const Picture* picture) {
        return picture && picture->Object().IsActiveSelf() ? picture->PictureName() : "(hidden)";
    }
    const CollectionDatas& collections = *GameData::_pCollections();
    SceneObject& root = []() -> SceneObject& {
        SceneObject& object = SceneObject::Create("Grid");
        object.AddComponent<RectTransform>();
        return object;
    }();
    theme::Node grid{root};
    int made = 0;
};

TEST_F(ItemButtons, AFrameIsShownRoundTheAvatarThePlayerHasOnNowAndLetGoWhenHidden) {
    const Avatar& fox = *collections.GetAvatar("AV_FOX", true);
    const Avatar& panda = *collections.GetAvatar("AV_PANDA", true);
    const Frame& flame = *collections.GetFrame("FR_FLAME", true);
    ControllerPlayerProfile::_pPlayerAvatar(&fox);
    auto& button = Button<CollectionItemButton_Frame>(eCollectionType::FRAME, &flame);
    button.LoadAssets();
    EXPECT_EQ(Shown(button._imgContent), flame._pSpriteAssetRef());
    EXPECT_EQ(Shown(button._imgFrameShadow), flame._pSpriteAssetRef());
    EXPECT_EQ(Shown(button._imgAvatar), fox._pSpriteAssetRef());
    EXPECT_EQ(Shown(button._imgBackground), fox._pBackground());

    ControllerPlayerProfile::_pPlayerAvatar(&panda);
    ShowAgain(button);
    EXPECT_EQ(Shown(button._imgAvatar), panda._pSpriteAssetRef());
    EXPECT_EQ(Shown(button._imgBackground), panda._pBackground());

    button.UnloadAssets();
    for (const Picture* picture : {button._imgContent, button._imgFrameShadow, button._imgAvatar})
        EXPECT_EQ(Shown(picture), "(hidden)");
}

TEST_F(ItemButtons, APhraseTakesThePlayersChatStyleEachTimeItShowsAndAChatStyleItsOwn) {
    const auto& styles = collections._pChatStyles()->_items;
    ASSERT_GE(styles.size(), 3u);
    const SocialChatStyle& first = styles[1];
    const SocialChatStyle& second = styles[2];
    ASSERT_NE(first._pColorBubbleFill(), second._pColorBubbleFill());
    ControllerPlayerProfile::_pPlayerChatStyle(&first);
    const SocialPhrase& phrase = collections._pPhrases()->_items.front();
    auto& button = Button<CollectionItemButton_Phrase>(eCollectionType::SOCIAL_PHRASE, &phrase);
    Frames(1);
    ASSERT_TRUE(button._phraseBubble);
    EXPECT_EQ(button._phraseBubble->_txtTitle->Text(), phrase._pName());
    EXPECT_EQ(button._phraseBubble->_imgBubbleFill->GetColor(), first._pColorBubbleFill());

    ControllerPlayerProfile::_pPlayerChatStyle(&second);
    ShowAgain(button);
    EXPECT_EQ(button._phraseBubble->_imgBubbleFill->GetColor(), second._pColorBubbleFill());

    auto& style = Button<CollectionItemButton_ChatStyle>(eCollectionType::SOCIAL_CHAT_STYLE, &first);
    Frames(1);
    EXPECT_EQ(style._phraseBubble->_imgBubbleFill->GetColor(), first._pColorBubbleFill())
        << "a chat style shows its own colours, whatever the player has on";
}

TEST_F(ItemButtons, AMedalsClaimOverlayPulsesAndAPunchGivesWayToThePulseAgain) {
    const Medal& medal = *collections.GetMedal("MEDAL_BOSS_VARROW", true);
    auto& button = Button<CollectionItemButton_Medal>(eCollectionType::MEDAL, &medal);
    ASSERT_TRUE(button._animClaimOverlay);
    button._pClaimOverlayShowing(true);
    button._animClaimOverlay->Play(button._animClipClaimOverlayPulse);
    button.PunchClaimOverlay();
    EXPECT_TRUE(button._animClaimOverlay->IsPlaying(button._animClipClaimOverlayPunch));
    RunSeconds(1);
    EXPECT_TRUE(button._animClaimOverlay->IsPlaying(button._animClipClaimOverlayPulse));
}

// A medal's button names the tier the player holds: the first tier's name until one is claimed, then the highest
// claimed tier's. The shipped tiers share the medal's name, so the second is given a name of its own here.
TEST_F(ItemButtons, AMedalsButtonIsNamedAfterItsHighestClaimedTier) {
    const Medal& medal = *collections.GetMedal("MEDAL_MATCHES", true);
    ASSERT_GE(medal._pTiers().size(), 2u);
    ASSERT_EQ(medal._pTiers()[1]._pNameLocNode(), "Medals.MEDAL_MATCHES.Tier1");
    LocalisationFacade::Instance().ApplyPatch(Json::Parse(
        R"({"localisation": {"Medals": {"MEDAL_MATCHES": {"Tier1": {"EN-GB": "Matches Champion, second tier"}}}}})"));
    auto& button = Button<CollectionItemButton_Medal>(eCollectionType::MEDAL, &medal);
    button.SetToHighestClaimedTier();
    EXPECT_EQ(button._txtName->Text(), ContentText::Localised(medal._pTiers()[0]._pNameLocNode()));
    CollectionItemSaveData_Medal_Extensions::ForceUpgrade(medal);
    CollectionItemSaveData_Medal_Extensions::ForceUpgrade(medal);
    CollectionItemSaveData_Medal_Extensions::Claim(medal, false);
    CollectionItemSaveData_Medal_Extensions::Claim(medal, false);
    button.SetToHighestClaimedTier();
    const std::string silver = ContentText::Localised(medal._pTiers()[1]._pNameLocNode());
    EXPECT_NE(silver, ContentText::Localised(medal._pTiers()[0]._pNameLocNode()));
    EXPECT_EQ(button._txtName->Text(), silver);
}

}  // namespace
