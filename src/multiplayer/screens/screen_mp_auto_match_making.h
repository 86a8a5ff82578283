#pragma once
// The duel-only automatic matchmaking screen: the player's strip and, once one is found, the opponent's, over the
// duel matchmaker (a computer opponent when nobody comes). No state of the game flow opens it; the automatic lobby
// of every size is the party screen's.
#include "multiplayer/matchmaking/match_maker_auto.h"
#include "multiplayer/screens/screen_mp_auto_match_making_base.h"

#include <string>

class NetworkPlayer;
class PlayerInfoStrip;

class ScreenMpAutoMatchMaking : public ScreenMpAutoMatchMakingBase<ScreenMpAutoMatchMaking, MatchMakerAuto> {
public:
    ScreenMpAutoMatchMaking();
    ~ScreenMpAutoMatchMaking() override;

    void BuildLayout();

    std::string _pOpponentName() const;

protected:
    void OnUpdate() override;

private:
    void SubscribePlayerEvents() override;
    void StartSearch() override { SetState_FindingOpponent(); }
    void MatchMaker_OnStateChanged(State state) override;
    // Its matchmaker leaves the shared session for a single-player one of its own when nobody comes.
    bool _pDisconnectionExpected() const override;
    void OnPlayerJoined(NetworkPlayer* player);
    void SetState_FindingOpponent();
    void StartGame();

    Ref<SceneObject> _goOpponent;
    Ref<PlayerInfoStrip> _remotePlayerInfoStrip;
};
