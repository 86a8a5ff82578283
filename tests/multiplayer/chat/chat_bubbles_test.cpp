/*
 * Checks the chat bubbles and the chat panel inside a single-player story round, with no session
 * or second device behind them. The fixture starts the round, waits until it takes clicks and
 * numbers the two profile panels as remote players. The bubble tests then raise the ControllerChat
 * events directly, step the driver through game time and look at what each panel shows. The last
 * test sets the equipped phrases and emojis in the profile, switches the panel on by hand and
 * works it with touches.
 */
#include "../../gameplay/screen/game_table.h"
#include "content/collections/collection_datas.h"
#include "features/collections/phrase_bubble.h"
#include "gameplay/panels/player_game_panel.h"
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/chat/chat_interface_tabs.h"
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/chat/emoji_bubble.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/ui_data.h"
#include "ui/text/text_animators.h"

namespace {

class ChatBubbles : public GameTable {
protected:
    void SetUp() override {
        RoundLevel level = Level(eLevelType::REGULAR, true, 10);
        Start(eGameMode::SINGLE_PLAYER_STORY, level);
        ASSERT_TRUE(RunUntil(State::WAIT_CLICK, 8));
        collections = GameData::_pCollections();
        ASSERT_TRUE(collections);
        bottom = screen->_pPlayer1Profile();
        top = screen->_pPlayer2Profile();
        ASSERT_TRUE(bottom && top);
        // These numbers tie a panel to a sender: events for PLAYER_1 are expected on the bottom
        // panel, numbered 0, and those for PLAYER_2 on the top one, numbered 1.
        bottom->_pRemotePlayerNumber(0);
        top->_pRemotePlayerNumber(1);
    }
    // Searches inactive children too, as a hidden bubble must still be found. The result is
    // dereferenced unchecked, so the panel must hold a PlayerChatBubbles.
    static PlayerChatBubbles& ChatOf(PlayerGamePanel& panel) {
        return *panel.Object().GetComponentInChildren<PlayerChatBubbles>(true);
    }
    // A null bubble counts as not showing, which is why the first test asserts both pointers
    // before it expects false.
    static bool Showing(ChatBubbleBase* bubble) { return bubble && bubble->Object().IsActiveSelf(); }
    void Emoji(eRemotePlayer player, const char* id) {
        ControllerChat::_OnShowEmoji().Raise(player, collections->GetEmoji(id, true));
    }

    const CollectionDatas* collections = nullptr;
    PlayerGamePanel* bottom = nullptr;
    PlayerGamePanel* top = nullptr;
};

TEST_F(ChatBubbles, AnEmojiShowsOverItsSendersPanelAndANewOneRestartsTheShowTime) {
    EmojiBubble* theirs = ChatOf(*top)._emojiBubble.Get();
    EmojiBubble* ours = ChatOf(*bottom)._emojiBubble.Get();
    ASSERT_TRUE(theirs && ours);
    EXPECT_FALSE(Showing(theirs));
    Emoji(eRemotePlayer::PLAYER_2, "EM_GRINNING_FACE");
    driver.RunSeconds(0.5);
    EXPECT_TRUE(Showing(theirs));
    EXPECT_FALSE(Showing(ours)) << "only the sender's picture speaks";
    EXPECT_EQ(theirs->_imgEmoji->PictureName(), "noto/grinning-face");
    Shot("chat-emoji");
    driver.RunSeconds(3);
    Emoji(eRemotePlayer::PLAYER_2, "EM_THUMBS_UP");
    // Now 6.5 seconds after the first emoji but only 3 after the second. The last check wants a
    // bubble gone within 5.5 seconds, so one still up here must have had its time restarted.
    driver.RunSeconds(3);
    EXPECT_TRUE(Showing(theirs)) << "the second emoji restarted the time";
    EXPECT_EQ(theirs->_imgEmoji->PictureName(), "noto/thumbs-up");
    driver.RunSeconds(2.5);
    EXPECT_FALSE(Showing(theirs)) << "gone the show time after the second";
}

TEST_F(ChatBubbles, APhraseShowsInTheSendersStyleAndAPanelShutDownHearsNothing) {
    const SocialPhrase* phrase = collections->GetPhrase("PH_WELL_PLAYED", true);
    const SocialChatStyle* style = collections->GetChatStyle("CS_SUNNY", true);
    ASSERT_TRUE(phrase && style);
    ControllerChat::_OnShowPhrase().Raise(eRemotePlayer::PLAYER_1, phrase, style);
    driver.RunSeconds(0.5);
    PhraseBubble* bubble = ChatOf(*bottom)._phraseBubble.Get();
    ASSERT_TRUE(Showing(bubble));
    EXPECT_EQ(bubble->_txtTitle->Text(), "Well played!");
    EXPECT_EQ(bubble->_imgBubbleFill->GetColor(), style->_pColorBubbleFill());
    EXPECT_EQ(bubble->_txtTitle->Style().color, style->_pColorStroke());
    Shot("chat-phrase");
    // The words pop in letter by letter, and again as the bubble hides.
    TextAnimator_Animation* letters = bubble->_titleTextAnimator.Get();
    ASSERT_TRUE(letters);
    // The animator holds no entry for the space: "Well played!" has 12 characters, 11 of them
    // animated.
    EXPECT_EQ(letters->_pCharacters().size(), std::string("Wellplayed!").size());
    EXPECT_GT(letters->_pAnimTime(), 0.4f);
    // No frame runs between this call and the next check, so a time near zero can only come from
    // the restart; it stood above 0.4 just before.
    bubble->SetShowing(false, true);
    EXPECT_LT(letters->_pAnimTime(), 0.02f) << "the hide plays the letters again";

    top->ShutDownAfterMatch();
    // The same event made this panel's bubble show in the first test, so silence here comes from
    // the shutdown.
    Emoji(eRemotePlayer::PLAYER_2, "EM_GRINNING_FACE");
    driver.RunSeconds(0.5);
    EXPECT_FALSE(Showing(ChatOf(*top)._emojiBubble.Get()));
}

TEST_F(ChatBubbles, ThePanelListsWhatIsOnInOrderAndClosesOnATapAboveIt) {
    ChatInterface* chat = screen->Object().GetComponentInChildren<ChatInterface>(true);
    ASSERT_TRUE(chat);
    EXPECT_FALSE(chat->Object().IsActiveSelf()) << "off outside the online screens";
    // Clears whatever the profile came with, so that the lists below hold just the two phrases
    // selected next, in the order of selection.
    for (const std::string& id : ControllerPlayerProfile::_pEquippedPhraseIDs())
        collections->GetPhrase(id, true)->_pIsSelected(false);
    for (const std::string& id : ControllerPlayerProfile::_pEquippedEmojiIDs())
        collections->GetEmoji(id, true)->_pIsSelected(false);
    collections->GetPhrase("PH_GG", true)->_pIsSelected(true);
    collections->GetPhrase("PH_HELLO", true)->_pIsSelected(true);
    ASSERT_EQ(ControllerPlayerProfile::_pEquippedPhraseIDs(), (std::vector<std::string>{"PH_GG", "PH_HELLO"}));
    chat->Object().SetActive(true);
    chat->_tabPhrases->PopulateFromProfile();
    chat->_tabEmojis->PopulateFromProfile();
    std::vector<std::string> shown;
    for (auto* button : chat->_tabPhrases->Object().GetComponentsInChildren<ChatInterfacePhraseButton>(false))
        shown.push_back(button->_txtPhrase->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Good game!", "Hello!"}));
    EXPECT_TRUE(chat->_tabEmojis->_txtNoneEquipped->Object().IsActiveSelf());
    EXPECT_FALSE(chat->_tabPhrases->_txtNoneEquipped->Object().IsActiveSelf());

    UiSystem::Current().Layout();
    Touch(UiSystem::Current().PressPoint(chat->_btnShow->Object()));
    driver.RunSeconds(0.5);
    EXPECT_TRUE(chat->_pShowing());
    EXPECT_EQ(chat->_transPanel->AnchoredPosition().y, ChatInterface::PANEL_Y_SHOWING);
    Shot("chat-panel-phrases");
    // The panel has moved since the last layout, and the press point is taken from where the tab
    // button now lies.
    UiSystem::Current().Layout();
    Touch(UiSystem::Current().PressPoint(chat->_tabEmojis->_btnTab->Object()));
    driver.RunSeconds(0.3);
    EXPECT_EQ(chat->_pTab(), ChatInterface::eTab::EMOJIS);
    EXPECT_TRUE(chat->_pShowing()) << "a tap on the panel keeps it open";
    Shot("chat-panel-emojis");
    // The top of the window, far above the panel.
    Touch({0, 1000});
    driver.RunSeconds(0.5);
    EXPECT_FALSE(chat->_pShowing());
    EXPECT_EQ(chat->_transPanel->AnchoredPosition().y, ChatInterface::PANEL_Y_HIDDEN);
}

}  // namespace
