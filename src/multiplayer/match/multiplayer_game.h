#pragma once
// The online layer of the in-game screen: while an online match runs it fades in a thinking indicator when the
// match waits for the master or a sync tick, shows the party match's remote-player panels, the chaos controls of
// a chaos match, and the banner that says which opponent gained or used which chaos ability. A developer panel
// with the last close resolution and the dealt cards stays hidden.
//
//     if (MultiplayerGame* overlay = MultiplayerGame::_pInstance())
//         overlay->OnRemotePlayerGainedChaos("Sam", eChaosAbility::BLIZZARD);
#include "content/config/ai_player.h"
#include "content/config/remote_player.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class CanvasGroup;
class Label;
class MpChaosEvent3PlayerPlus;
class MpInGameRemotePlayer;
class Picture;
class SceneObject;

class MultiplayerGame : public Component {
public:
    static constexpr float SPEED_ALPHA_CHANGE_THINKING = 2.0f;

    static MultiplayerGame* _pInstance();

    void SetUpForMatchStart();
    void ShutDownForMatchEnd();
    void ShowPlayerButtonSelectionFtue(bool show);
    MpInGameRemotePlayer* GetRemotePlayerInfoDisplay(eRemotePlayer playerNumber) const;
    SceneObject* GetTransformForPlayerInfoDisplay(eRemotePlayer playerNumber) const;
    void RefreshScores();
    void ShowChaosControls(bool show);
    void OnRemotePlayerGainedChaos(const std::string& name, eChaosAbility ability);
    void OnRemotePlayerUsedChaos(const std::string& name, eChaosAbility ability);
    void OnRemotePlayerUsedChaos(eChaosAbility, eRemotePlayer, eRemotePlayer) {}
    void ShowChaosEventSlider(int, eRemotePlayer, eRemotePlayer) {}
    void ShowChaosEventMessage(const std::string& txtEvent, const std::string& txtType, int iconIndex);
    void OnCloseResolution(eRemotePlayer winner, int playerLocalTick, int playerRemoteTick);
    void SetDeckInfo();
    void OnShowScreen();
    void OnExitScreen();

    // Builds the overlay's look under the in-game screen's root.
    void BuildLayout();

    float _pThinkingAlpha() const;
    const std::string& _pCloseResolutionText() const { return _closeResolution; }
    const std::string& _pDeckInfoText() const { return _deckInfo; }
    const std::vector<Ref<MpInGameRemotePlayer>>& _pRemotePlayers() const { return _mpRemotePlayers; }
    bool _pChaosEventShowing() const;
    MpChaosEvent3PlayerPlus* _pChaosEvent3PlayerPlus() const { return _mp3PlusChaosEvent.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    // The banner placed for the window: whole where it fits at a size that can be read, else narrowed to the room
    // an upright phone's foot leaves it (multiplayer_game_chaos_banner.cpp).
    void PlaceChaosEvent();
    // The banner whole, with its icons, or (false) with its icons hidden, for the narrow form to size.
    void ShapeChaosEvent(bool whole);
    // The banner's words alone, wrapped to `room`'s width and within its height; false where they do not fit it.
    bool NarrowChaosEvent(const Rect& room);

    Ref<SceneObject> _goDebugInfo;
    Ref<Label> _txtDynamicInfo;
    Ref<Label> _txtCloseResolution;
    Ref<Label> _txtDeckInfo;
    Ref<CanvasGroup> _cgThinking;
    Ref<Label> _txtChaosName;
    Ref<Label> _txtChaosType;
    Ref<Label> _txtChaosTypeCopy;
    Ref<SceneObject> _animChaosEvent;
    Ref<SceneObject> _goChaosEvent;
    std::vector<Ref<Picture>> _imgChaosEventIcons;
    Ref<SceneObject> _go3PlusPlayers;
    std::vector<Ref<MpInGameRemotePlayer>> _mpRemotePlayers;
    Ref<MpChaosEvent3PlayerPlus> _mp3PlusChaosEvent;
    // The developer texts, kept also when their labels are missing.
    std::string _closeResolution, _deckInfo;
    float _chaosEventTimer = 0;
};
