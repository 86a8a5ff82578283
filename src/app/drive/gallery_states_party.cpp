// The gallery's states of an online chaos table: the in-game screen set up as a party's table with cards dealt,
// each chaos effect on the player's card, the bubble and the held ability, and the chat's panel and bubbles.
#include "app/drive/drive_screens.h"
#include "app/drive/gallery_states.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/chaos/chaos_blizzard.h"
#include "gameplay/chaos/chaos_clouds.h"
#include "gameplay/chaos/chaos_lightning.h"
#include "gameplay/chaos/chaos_whirlpool.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/chaos/chaos_bubble.h"
#include "multiplayer/chaos/chaos_button.h"
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/chat/chat_interface_tabs.h"
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/scene/scene_object.h"
#include "ui/screens/screen_facade.h"

namespace GalleryStates {

namespace {

// The in-game screen as an online chaos table, its effects loaded and a pair dealt.
ScreenGame* ChaosTable() {
    ScreenGame* screen = ScreenGame::_pInstance();
    ControllerDeck* decks = ControllerDeck::_pInstance();
    if (!screen || !decks) return nullptr;
    // One effect at a time.
    for (ChaosBase* effect :
         std::initializer_list<ChaosBase*>{screen->_pChaosClouds(), screen->_pChaosBlizzard(), screen->_pChaosWhoosh(),
                                           screen->_pChaosLightning(), screen->_pChaosWhirlpool()})
        if (effect) effect->Hide();
    // Nor a bubble or an ability left from the picture before, with their pointing fingers.
    if (ChaosBubble* bubble = screen->_pChaosBubble()) bubble->Hide();
    if (ChaosButton* button = screen->_pChaosButton()) button->Initialise();
    // Nothing of the duel shown before it: neither its chaos banner nor the first lesson's hint of a new player.
    if (MultiplayerGame* overlay = screen->_pMpGameLayer()) overlay->OnShowScreen();
    screen->HideOnboardingText();
    // Its players are the duel's, whichever picture came before: no placeholder for a second player who has no name.
    SeatTheDuelsPlayers();
    screen->DestroyPersistingCards();
    decks->CreateDeck(eCardSet::CLASSIC_8, 11);
    screen->DealTopCard(true, -1, nullptr, false);
    screen->DealBottomCard(true, -1, nullptr);
    return screen;
}

// The panel shows the networked player of that number, and its bubbles answer what they say.
void Speaking(PlayerGamePanel* panel, int playerNumber) {
    if (!panel) return;
    if (PlayerChatBubbles* chat = panel->Object().GetComponentInChildren<PlayerChatBubbles>(true))
        chat->StartUse(static_cast<eRemotePlayer>(playerNumber));
    panel->_pRemotePlayerNumber(playerNumber);
}

void Effect(const char* suffix, void (ScreenGame::*start)()) {
    DriveScreens::AddGalleryVariant("ScreenGame", suffix, [start] {
        if (ScreenGame* screen = ChaosTable()) (screen->*start)();
    });
}

}  // namespace

void InstallParty() {
    // Shown as an online chaos table, so that it loads every effect; nothing of the front end over it.
    DriveScreens::SetGalleryFill("ScreenGame", [] {
        ScreenBaseProject<>::KillPopUps();
        // A new player's first lesson would start again on this table and put its hint over every online shot.
        PutFirstLessonBehind();
        NetworkSessionProperties::_pRuleType(eGameRules::CHAOS);
        if (ScreenGame* screen = ScreenGame::_pInstance())
            screen->Configure(eGameMode::MULTIPLAYER, eGameRules::CHAOS, static_cast<const RoundLevel*>(nullptr));
    });
    // A table with a pair on it, as a player sees it.
    DriveScreens::SetGalleryAfterShow("ScreenGame", [] { ChaosTable(); });
    // The effects load as the screen shows.
    DriveScreens::SetGallerySettle("ScreenGame", 1);
    Effect("ChaosClouds", &ScreenGame::InitialiseChaosClouds);
    Effect("ChaosBlizzard", &ScreenGame::InitialiseChaosBlizzard);
    Effect("ChaosWhoosh", &ScreenGame::InitialiseChaosWhoosh);
    Effect("ChaosLightning", &ScreenGame::InitialiseChaosLightning);
    Effect("ChaosWhirlpool", &ScreenGame::InitialiseChaosWhirlpool);
    // A bubble on its way across, and an ability already held in the button.
    DriveScreens::AddGalleryVariant("ScreenGame", "ChaosBubble", [] {
        ScreenGame* screen = ChaosTable();
        if (!screen) return;
        screen->SpawnChaosBubble();
        screen->InitialiseChaosButton({0, 0}, eChaosAbility::LIGHTNING);
    });
    // What the two players said over their panels.
    DriveScreens::AddGalleryVariant("ScreenGame", "ChatBubbles", [] {
        ScreenGame* screen = ChaosTable();
        const CollectionDatas* collections = GameData::_pCollections();
        if (!screen || !collections) return;
        Speaking(screen->_pPlayer1Profile(), 0);
        Speaking(screen->_pPlayer2Profile(), 1);
        ControllerChat::_OnShowPhrase().Raise(eRemotePlayer::PLAYER_2, collections->GetPhrase("PH_GOOD_LUCK", true),
                                              collections->GetChatStyle("CS_OCEAN", true));
        ControllerChat::_OnShowEmoji().Raise(eRemotePlayer::PLAYER_1, collections->GetEmoji("EM_PARTYING_FACE", true));
    });
    // The chat open on its emojis, with the one the player has just sent from it.
    DriveScreens::AddGalleryVariant("ScreenGame", "ChatPanel", [] {
        ScreenGame* screen = ChaosTable();
        const CollectionDatas* collections = GameData::_pCollections();
        if (!screen || !collections) return;
        if (ChatInterface* chat = screen->Object().GetComponentInChildren<ChatInterface>(true)) {
            chat->Object().SetActive(true);
            chat->ArrangeForWindow();
            chat->_tabPhrases->PopulateFromProfile();
            chat->_tabEmojis->PopulateFromProfile();
            chat->SetTab(ChatInterface::eTab::EMOJIS, false);
            chat->SetShowing(true, false);
        }
        Speaking(screen->_pPlayer1Profile(), 0);
        ControllerChat::_OnShowEmoji().Raise(eRemotePlayer::PLAYER_1, collections->GetEmoji("EM_GRINNING_FACE", true));
    });
}

}  // namespace GalleryStates
