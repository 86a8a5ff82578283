#pragma once
// The popup before a random online match. The hub and the daily duel board configure it with a game type and open
// it; the player picks a deck and a stake of 1 to 3 (shown as the number of players, stake + 1), sees the cost and
// the first-place prize, and starts, plainly or after a rewarded video that multiplies the prize. Starting writes
// the match's description into the session properties and the session controller and moves the game flow to the
// automatic lobby.
//
//     popup->Configure(ScreenPopupOnlineGameInfo::eGameType::CHAOS);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "content/profile/save_data_typed_value.h"
#include "platform/base/enum.h"
#include "ui/screens/screen_base_project.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CycleableDeckMenu;
class Label;
class Picture;
class ProjectButton;
class RectTransform;
class SlowSpinY;

class ScreenPopupOnlineGameInfo : public ScreenBaseProject<ScreenPopupOnlineGameInfo> {
public:
    static constexpr int MAX_STAKE = 3;
    static constexpr const char* kLastSelectedDeckKey = "SPGI_LSD";
    static constexpr const char* kRewardVideoPlacement = "play_mp_score_multi";

    QUIBBO_NESTED_ENUM(eGameType, int, CLASSIC = 0, CHAOS = 1, TOURNAMENT = 2)

    // How one game type dresses the popup.
    struct GameInfo {
        eGameType _gameType = eGameType::CLASSIC;
        std::string _locNodeName;
        std::string _locNodeDescription;
        std::string _header;
        std::string _background;
        std::string _deckPanel;
    };

    ScreenPopupOnlineGameInfo();
    ~ScreenPopupOnlineGameInfo() override;

    void BuildLayout();
    void Configure(eGameType gameType);

    void OnBtnPlay(bool isRV);
    void OnBtnStake();
    void OnBtnIncreasePlayers();
    void OnBtnDecreasePlayers();
    void OnBtnClose();

    int _pStake() const { return _stake; }
    eGameType _pGameType() const { return _gameType; }
    int _pCost() const;
    int _pPrize() const;
    CycleableDeckMenu* _pMenuDeck() const { return _menuDeck.Get(); }
    RectTransform* _pPlayerIcon(int index) const;

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;

private:
    void UpdateStake(bool instant);
    void ArrangePlayerIcons(bool instant);
    void PlayStep(bool addRVMultiplier);
    void StartMPGame(eGameType gameType, int coinRewardMultiplier);
    static void Punch(SceneObject& object, float amount, double duration, int vibrato, float elasticity);

    // The panel's height with the header, the header's, and the spacing of the panel's lines: without the header, in
    // a landscape game, the panel is shorter by the header and one spacing.
    static constexpr float kPanelHeight = 2050;
    static constexpr float kHeaderHeight = 260;
    static constexpr float kLineSpacing = 36;

    Ref<Label> _txtTitle;
    Ref<SceneObject> _sceneObjectHeaderContainer;
    Ref<Picture> _imgHeader, _imgBackground;
    Ref<ProjectButton> _btnPlay, _btnPlayRV;
    Ref<CycleableDeckMenu> _menuDeck;
    std::vector<GameInfo> _gameInfos;
    Ref<Picture> _imgDeckPanel;
    std::array<Ref<RectTransform>, 4> _rectTransPlayers;
    Ref<Label> _txtNumberOfPlayers, _txtReward;
    Ref<RectTransform> _rectTransCoin;
    Ref<SlowSpinY> _slowSpinCoin;
    Ref<ProjectButton> _btnIncreasePlayers, _btnDecreasePlayers;
    Ref<Label> _txtRVRewardsMulti;
    std::unique_ptr<SaveDataStringValue> _lastSelectedDeck;
    eGameType _gameType = eGameType::CLASSIC;
    int _stake = 1;
    bool _starting = false;
};
