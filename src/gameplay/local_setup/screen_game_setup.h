#pragma once
// Where friends choose the game before it starts. In its local mode two players share the device: they pick the
// rules, the symbols a card and the deck, and the health (battle) or the matches to win (classic); Continue, which
// charges its coins, starts the round through the card transition. In its online mode the host of a private game
// picks the same and whether players may invite friends of their own, and Continue opens the manual lobby.
//
//     ScreenGameSetup* setup = ScreenGameSetup::_pInstance();
//     setup->Configure(ScreenGameSetup::eMode::LOCAL, ScreenHome::_pInstance());
//     ScreenFacade::Instance()->ShowScreen(setup, false, true);
#include "content/config/round_enums.h"
#include "content/profile/save_data_typed_value.h"
#include "platform/base/ref.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <vector>

class CycleableDeckMenu;
class CycleableMenu;
class Label;
class ProjectButton;
class SceneObject;
class TickBox;

class ScreenGameSetup : public ScreenBaseProject<ScreenGameSetup> {
public:
    QUIBBO_NESTED_ENUM(eMode, int, LOCAL = 0, ONLINE = 1)

    // The health menu offers 1000 to 5000 in steps of 500; the matches menu 5 to 50 in steps of 5.
    static constexpr std::pair<int, int> PLEAYER_HEALTH_RANGE{1000, 5000};
    static constexpr int PLAYER_HEALTH_INC = 500;
    static constexpr std::pair<int, int> MATCHES_TO_WIN_RANGE{5, 50};
    static constexpr int MATCHES_TO_WIN_INC = 5;
    static int GetPlayerHealth(int index) { return PLEAYER_HEALTH_RANGE.first + PLAYER_HEALTH_INC * index; }
    static int GetMatchesToWin(int index) { return MATCHES_TO_WIN_RANGE.first + MATCHES_TO_WIN_INC * index; }

    void Configure(eMode mode, ScreenBase<>* goBackToScreen);
    // Starts a local round with the choices as they stand; a replay keeps the first start's deck and health.
    void StartLocalMultiplayerGame(std::function<void()> midTransitionAction, bool fromPlayAgain);
    void OnBtnContinue();
    void OnBtnEditPlayer2();
    void OnBtnInviteInfo();

    eGameRules _pSelectedGameRules() const;
    int _pSelectedSymbolsPerCard() const;
    int _pSelectedPlayerHealth() const;
    int _pSelectedMatchesToWin() const;
    eMode _pMode() const { return _mode; }
    CycleableMenu* _pMenuGameRules() const { return _menuGameRules.Get(); }
    CycleableMenu* _pMenuPlayerHealth() const { return _menuPlayerHealth.Get(); }
    CycleableMenu* _pMenuMatchesToWin() const { return _menuMatchesToWin.Get(); }
    CycleableMenu* _pMenuSymbolsPerCard() const { return _menuSymbolsPerCard.Get(); }
    CycleableDeckMenu* _pMenuDeck() const { return _menuDeck.Get(); }

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;

private:
    void OnGameRulesIndexChanged(int index);
    void GiveSecondPlayerALook();
    void GoToMPLobby();

    // --- Set by the layout ---
    Ref<Label> _txtTitle, _txtGameRulesDescription, _txtPlayer2Name;
    Ref<CycleableMenu> _menuGameRules, _menuSymbolsPerCard, _menuPlayerHealth, _menuMatchesToWin;
    Ref<CycleableDeckMenu> _menuDeck;
    Ref<TickBox> _tickBoxFriendsCanInvite;
    Ref<SceneObject> _sceneObjectPlayer2, _sceneObjectFriendsCanInvite;
    Ref<ProjectButton> _btnLocal, _btnOnline;

    eMode _mode = eMode::LOCAL;
    bool _continuing = false;
    std::vector<eGameRules> _gameRuleOptions;
    Ref<ScreenBase<>> _goBackToScreen;
    SaveDataStringValue _lastSelectedDeck{"SGS_LSD"};
};
