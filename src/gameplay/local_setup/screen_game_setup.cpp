/*
 * Turns the positions of the set-up menus into a set of rules, a deck, a symbol count, health and
 * a match target, and hands them to a local round or a friends lobby. Registration gives the
 * number menus their ranges and ends in Configure, which sets the mode and refills the rules menu;
 * the chosen rules then decide which rows show. The menus hold the choices themselves, and the
 * getters read them afresh at each call. Continue branches on the mode, and both branches store
 * the deck and pass on the choices before they show the transition popup. Configure belongs before
 * showing, because OnShowScreen uses the return screen it stored.
 */
#include "gameplay/local_setup/screen_game_setup.h"
#include "gameplay/local_setup/screen_player2_setup.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/cycleable_deck_menu.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/online_match.h"
#include "gameplay/screen/screen_game.h"
#include "platform/animation/tweens.h"
#include "platform/base/number_text.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/tick_box.h"
#include "ui/cycleable/cycleable_menu.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"

namespace {

// The text keys of a set of rules: its name, and its description (whose short form adds "Short").
struct RulesKeys {
    const char* name;
    const char* description;
};

// CLASSIC shares the default branch, so a value without a case of its own shows the classic texts
// instead of an empty key.
RulesKeys KeysOf(eGameRules rules) {
    switch (rules) {
        case eGameRules::BATTLE: return {"GameInfo.Battle.Name", "GameInfo.Battle.Description"};
        case eGameRules::CHAOS: return {"GameInfo.Chaos.Name", "GameInfo.Chaos.Description"};
        default: return {"GameInfo.Classic.Name", "GameInfo.Classic.Description"};
    }
}

// The text without its markup tags.
std::string StripTags(const std::string& text) {
    // The order of the three tests drops both brackets: '<' sets the flag before the append, and
    // '>' clears it after. "<b>Fast</b> play" gives "Fast play". A '>' outside a tag is kept,
    // while a '<' that is never closed drops the rest of the text.
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

void Pulse(CycleableMenu* menu) {
    if (!menu) return;
    Tweens::PunchScale(menu->Object(), {0.35f, 0.35f, 0.35f}, 0.3f, 5, 1);
}

}  // namespace

void ScreenGameSetup::OnRegisterScreen() {
    ScreenBaseProject<ScreenGameSetup>::OnRegisterScreen();
    const std::vector<int> symbols = GameData::_pValidNumSymbolsPerCard();
    // The label function holds its own copy of the list, as the menu may call it after this method
    // has returned. The menu starts on the last entry but one: four counts give index 2, and a
    // single count gives -1, which max raises to 0. The size is cast to int before the
    // subtraction, because an unsigned size would wrap round instead of going below zero. With no
    // counts the menu is left unconfigured.
    if (CycleableMenu* menu = _menuSymbolsPerCard.Get(); menu && !symbols.empty())
        menu->Configure(
            static_cast<int>(symbols.size()), nullptr,
            [symbols](int i) { return NumberText::Format(static_cast<std::int64_t>(symbols[i])); }, {},
            std::max(static_cast<int>(symbols.size()) - 2, 0));
    // Both ends of the range are on offer, hence the + 1: (5000 - 1000) / 500 + 1 = 9 options, and
    // index 8 gives 1000 + 500 * 8 = 5000. The step has to divide the range evenly for the upper
    // end to be reached.
    const int healthOptions = (PLEAYER_HEALTH_RANGE.second - PLEAYER_HEALTH_RANGE.first) / PLAYER_HEALTH_INC + 1;
    if (CycleableMenu* menu = _menuPlayerHealth.Get())
        menu->Configure(healthOptions, nullptr, [](int i) { return NumberText::Grouped(GetPlayerHealth(i)); }, {}, 0);
    // This makes (50 - 5) / 5 + 1 = 10 options. The menu starts at index 1, which is 10 matches;
    // _pSelectedMatchesToWin falls back to the same index when there is no menu.
    const int matchOptions = (MATCHES_TO_WIN_RANGE.second - MATCHES_TO_WIN_RANGE.first) / MATCHES_TO_WIN_INC + 1;
    if (CycleableMenu* menu = _menuMatchesToWin.Get())
        menu->Configure(
            matchOptions, nullptr,
            [](int i) { return NumberText::Format(static_cast<std::int64_t>(GetMatchesToWin(i))); }, {}, 1);
    if (TickBox* tick = _tickBoxFriendsCanInvite.Get()) tick->_pIsTicked(false);
    // A local game until a caller says otherwise, so that the screen never shows unconfigured.
    Configure(eMode::LOCAL, nullptr);
}

void ScreenGameSetup::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenGameSetup>::OnNewScreensRegistered();
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
}

// The index refers to _gameRuleOptions, which Configure replaces with each mode, so the list and
// the menu must change together. The bounds check also covers an empty list, where even index 0
// falls back to CLASSIC.
eGameRules ScreenGameSetup::_pSelectedGameRules() const {
    const int index = _menuGameRules ? _menuGameRules->_pIndex() : 0;
    return index >= 0 && index < static_cast<int>(_gameRuleOptions.size()) ? _gameRuleOptions[index]
                                                                           : eGameRules::CLASSIC;
}

// The list is fetched again here and indexed with the menu's position, so it must have the same
// order as the one OnRegisterScreen used for the labels. An index outside it gives 8 symbols.
int ScreenGameSetup::_pSelectedSymbolsPerCard() const {
    const std::vector<int> symbols = GameData::_pValidNumSymbolsPerCard();
    const int index = _menuSymbolsPerCard ? _menuSymbolsPerCard->_pIndex() : 0;
    return index >= 0 && index < static_cast<int>(symbols.size()) ? symbols[index] : 8;
}

int ScreenGameSetup::_pSelectedPlayerHealth() const {
    return GetPlayerHealth(_menuPlayerHealth ? _menuPlayerHealth->_pIndex() : 0);
}

int ScreenGameSetup::_pSelectedMatchesToWin() const {
    return GetMatchesToWin(_menuMatchesToWin ? _menuMatchesToWin->_pIndex() : 1);
}

// Can be called again to switch mode: each piece that belongs to one mode is switched on or off
// explicitly, so nothing stays behind from the other. The rules menu goes back to its first option
// each time, while the symbol, health, matches and deck menus are not touched.
void ScreenGameSetup::Configure(eMode mode, ScreenBase<>* goBackToScreen) {
    _mode = mode;
    _goBackToScreen = goBackToScreen;
    if (ProjectButton* local = _btnLocal.Get()) {
        local->Object().SetActive(mode == eMode::LOCAL);
        // The price is set on both buttons in either mode, although just one of them shows.
        local->SetCoinCost(GameData::_pCoinCostLocal2Player(), false);
    }
    if (ProjectButton* online = _btnOnline.Get()) {
        online->Object().SetActive(mode == eMode::ONLINE);
        online->SetCoinCost(GameData::_pCoinCostOnlineFriendsHost(), false);
    }
    if (Label* title = _txtTitle.Get())
        title->SetText(Text(std::string("ScreenGameSetup.Title.") + (mode == eMode::LOCAL ? "Local" : "Online")));
    if (SceneObject* tick = _sceneObjectFriendsCanInvite.Get()) tick->SetActive(mode == eMode::ONLINE);
    if (SceneObject* player2 = _sceneObjectPlayer2.Get()) player2->SetActive(mode == eMode::LOCAL);
    // This must be replaced before the menu is configured and before OnGameRulesIndexChanged runs,
    // since that method looks its index up in this list.
    _gameRuleOptions = mode == eMode::LOCAL ? GameData::_pGameRuleOptionsLocal2Player()
                                            : GameData::_pGameRuleOptionsOnlineMultiplayer();
    if (CycleableMenu* rules = _menuGameRules.Get()) {
        // The label function captures a copy, so its indexes stay valid for the options it was
        // made with even after a later Configure replaces the member.
        std::vector<eGameRules> options = _gameRuleOptions;
        rules->Configure(
            static_cast<int>(options.size()), nullptr, [options](int i) { return Text(KeysOf(options[i]).name); }, {},
            0);
        // Called directly so that the description and the rows match the first option at once,
        // without relying on the menu to report a change when its index was 0 already.
        OnGameRulesIndexChanged(0);
    }
}

// Runs from the rules menu's index event, which the layout subscribes, and from Configure. An
// index outside the current options leaves the description and the rows as they were.
void ScreenGameSetup::OnGameRulesIndexChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_gameRuleOptions.size())) return;
    const eGameRules rules = _gameRuleOptions[index];
    if (Label* description = _txtGameRulesDescription.Get())
        description->SetText(StripTags(Text(std::string(KeysOf(rules).description) + "Short")));
    auto show = [](CycleableMenu* menu, bool shown) {
        if (!menu) return;
        // Read before SetActive, which would make the row count as visible already. A row
        // therefore pulses when it goes from hidden to shown, and not when the new rules keep it
        // on screen.
        const bool appears = shown && !menu->Object().IsActiveSelf();
        menu->Object().SetActive(shown);
        if (appears) Pulse(menu);
    };
    // Each row is set on every change, so battle shows health, classic shows matches, and chaos
    // hides both.
    show(_menuPlayerHealth.Get(), rules == eGameRules::BATTLE);
    show(_menuMatchesToWin.Get(), rules == eGameRules::CLASSIC);
}

void ScreenGameSetup::GiveSecondPlayerALook() {
    // A second player who has not chosen a look yet gets one of the starting looks other than the first player's,
    // so that the two players of a local game never share a face.
    if (!ControllerPlayerProfile::_pPlayer2AvatarID().empty()) return;
    const CollectionDatas* collections = GameData::_pCollections();
    if (!collections) return;
    // The first player's avatar is left out before the draw, so one draw is enough. If nothing
    // remains, the method returns without storing a look, and the next showing tries again.
    std::vector<const Avatar*> looks;
    for (const Avatar* avatar : collections->_pAvatars()->_pItemsOwnedByDefault())
        if (avatar->_pId() != ControllerPlayerProfile::_pPlayerAvatarID()) looks.push_back(avatar);
    if (looks.empty()) return;
    // The upper bound of Range is used as exclusive here: with three looks the index is 0, 1 or 2.
    // Storing the ID makes the check at the top return early on later showings, so the look stays
    // the same.
    ControllerPlayerProfile::_pPlayer2AvatarID(
        looks[static_cast<size_t>(Random::Range(0, static_cast<int>(looks.size())))]->_pId());
}

void ScreenGameSetup::OnShowScreen() {
    ScreenBaseProject<ScreenGameSetup>::OnShowScreen();
    // The Continue buttons set this flag and ignore presses while it is set. Without the reset, a
    // player who came back to this screen could not start another game.
    _continuing = false;
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowScreen(_goBackToScreen.Get());
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    // A name from outside is shown as it stands, never read as markup.
    if (Label* name = _txtPlayer2Name.Get()) name->SetText(ControllerPlayerProfile::_pPlayer2Name());
    // This comes after the name is shown and does not depend on it; it may write to the player's
    // profile, so merely showing the screen can store a look.
    GiveSecondPlayerALook();
    if (CycleableDeckMenu* deck = _menuDeck.Get()) {
        deck->ConfigureAsDeckSelection(true, false);
        // The saved deck is applied after the menu has been set up for deck selection, so that its
        // options are in place to be chosen from. With nothing saved, the menu keeps its own
        // starting option.
        const std::string last = _lastSelectedDeck._pValue();
        if (!last.empty()) deck->_pOptionId(last);
    }
}

void ScreenGameSetup::OnBtnContinue() {
    if (_mode == eMode::ONLINE) {
        GoToMPLobby();
        return;
    }
    // The wins are reset here and not in StartLocalMultiplayerGame, so a caller that starts a
    // replay through that method keeps the running totals.
    if (ControllerRound* round = ControllerRound::_pInstance()) round->InitialiseTotalWins();
    StartLocalMultiplayerGame({}, false);
}

void ScreenGameSetup::StartLocalMultiplayerGame(std::function<void()> midTransitionAction, bool fromPlayAgain) {
    ControllerRound* round = ControllerRound::_pInstance();
    // A replay skips this block, so the round keeps the card set, symbol count and health stored
    // by the first start. The rules and the matches to win are outside it and are read from the
    // menus every time.
    if (!fromPlayAgain) {
        if (CycleableDeckMenu* deck = _menuDeck.Get()) _lastSelectedDeck._pValue(deck->_pOptionId());
        if (round) {
            const eImageSet imageSet = _menuDeck ? _menuDeck->GetEffectiveImageSet() : eImageSet::CLASSIC;
            round->_pLocalMultiplayerSelectedCardSet(
                GameData::GetSelectedCardSet(imageSet, _pSelectedSymbolsPerCard()));
            round->_pSymbolsPerCard(_pSelectedSymbolsPerCard());
            round->_pSelectedPlayerHealth(static_cast<float>(_pSelectedPlayerHealth()));
        }
    }
    // The screen and the round both receive the mode and the rules, and both are configured before
    // the transition is shown, so they are ready when it moves the flow to GAME_ROUND. The null is
    // cast to give the argument a definite pointer type.
    if (ScreenGame* game = ScreenGame::_pInstance())
        game->Configure(eGameMode::LOCAL_MULTIPLAYER, _pSelectedGameRules(), static_cast<const Level*>(nullptr));
    if (round)
        round->Configure(eGameMode::LOCAL_MULTIPLAYER, _pSelectedGameRules(), 0, static_cast<const Level*>(nullptr),
                         _pSelectedMatchesToWin(), 1);
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        // The action is moved into the popup, so midTransitionAction must not be used after this
        // line. If there is no transition popup, the action is dropped and the flow does not
        // advance.
        cover->Configure(eGameFlowState::GAME_ROUND, std::move(midTransitionAction), true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenGameSetup::GoToMPLobby() {
    if (CycleableDeckMenu* deck = _menuDeck.Get()) _lastSelectedDeck._pValue(deck->_pOptionId());
    // The lobby gets its choices in this one description, which is filled in before the flow
    // changes to LOBBY_MANUAL. Health is not part of it. Without a tick box, friendsCanInvite is
    // false.
    OnlineMatch::Get().DescribeFriendsLobby(
        {.rules = _pSelectedGameRules(),
         .deck = _menuDeck ? _menuDeck->GetEffectiveImageSet() : eImageSet::CLASSIC,
         .symbolsPerCard = _pSelectedSymbolsPerCard(),
         .matchesToWin = _pSelectedMatchesToWin(),
         .friendsCanInvite = _tickBoxFriendsCanInvite && _tickBoxFriendsCanInvite->_pIsTicked()});
    // Names this screen as the one to land on when the flow goes back to the front end, so the
    // host returns to the set-up.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(this);
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::LOBBY_MANUAL, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenGameSetup::OnBtnEditPlayer2() {
    if (ScreenFacade* facade = ScreenFacade::Instance())
        facade->ShowScreen(ScreenPlayer2Setup::_pInstance(), false, true);
}

void ScreenGameSetup::OnBtnInviteInfo() {
    ScreenPopupDialogue::ShowOK(Text("ScreenGameSetup.FriendsCanInvite"), Text("ScreenGameSetup.FriendsCanInviteInfo"),
                                {});
}
