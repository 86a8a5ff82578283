// The developer pages of the sign-in and the friends service: linking the social-network account, and a test
// lobby invitation to the first friend.
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "social/friends/friend_messages.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friend.h"
#include "social/sign_in/us_authentication_controller.h"

void UsAuthenticationController::CreateDebugMenu() {
    auto page = std::make_shared<VornDebugMenu>("AUTHENTICATION");
    page->AddInfoTextFunction([] { return std::string(); }, false);
    // The button's callback holds a plain pointer because the page holds the button: a shared_ptr
    // captured here would make the page keep itself alive.
    VornDebugMenu* shown = page.get();
    // The page can outlive the controller, so the callback goes through a Ref and only refreshes
    // the text once the controller is gone.
    Ref<UsAuthenticationController> self(this);
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "LINK FB", [self, shown] {
        if (UsAuthenticationController* controller = self.Get()) controller->RequestFacebookLink();
        shown->RefreshText();
    }));
    // Taking out a page of the same name first lets a later controller replace the page, whose
    // button would still point to the earlier one.
    VornDebugMenuManager::UnregisterRootDebugMenu(page->_pName());
    VornDebugMenuManager::RegisterRootDebugMenu(page);
}

void UsFriendsController::CreateDebugMenu() {
    auto page = std::make_shared<VornDebugMenu>("FRIENDS");
    page->AddInfoTextFunction([] { return std::string(); }, false);
    VornDebugMenu* shown = page.get();
    Ref<UsFriendsController> self(this);
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "TEST LOBBY MESSAGE", [self, shown] {
        UsFriendsController* controller = self.Get();
        // Without a controller the list is empty, so the test below also guards the use of
        // controller.
        const std::vector<VornFriend*> friends = controller ? controller->GetFriends() : std::vector<VornFriend*>{};
        if (!friends.empty()) {
            VornUsFriendMsgLobbyInvite invite;
            invite._idGameRules = 0;
            invite._idImageSet = 0;
            invite._symbolsPerCard = 6;
            invite._matchesToWin = 10;
            // The host's id and name both read "INVALID" while the player is not active and valid.
            invite._playerIdHost = UsAuthenticationController::_pPlayerID();
            invite._playerNameHost = UsAuthenticationController::_pPlayerName();
            invite._roomName = "testRoom";
            controller->SendMessageToUserById(friends.front()->_pId(), invite);
        }
        shown->RefreshText();
    }));
    VornDebugMenuManager::UnregisterRootDebugMenu(page->_pName());
    VornDebugMenuManager::RegisterRootDebugMenu(page);
}
