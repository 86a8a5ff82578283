#pragma once
// The panel of one other participant of a party match on the in-game screen: name, banner, portrait, score, a
// marker while the participant has left, a match bubble that matched symbols fly to, and a tutorial finger. The
// online overlay sets one up for each opponent at the match start and shuts them down at its end.
//
//     panel->SetUpAndShow(eRemotePlayer::PLAYER_3);
//     panel->RefreshScore();
#include "content/config/remote_player.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <string>

class CanvasGroup;
class ChaosAvatarFx;
class PlayerChatBubbles;
class ParticleSystem;
class Label;
class NetworkPlayer;
class Picture;
class ProfilePicResults;
class SceneObject;

class MpInGameRemotePlayer : public Component {
public:
    static constexpr float ALPHA_LOST_PLAYER = 0.3f;

    void SetUpAndShow(eRemotePlayer netPlayerNumber);
    void ShutDown();
    void RefreshScore();
    void OnBtnSelect();
    void ShowFtueFinger(bool show);
    void DoMatchAnim();
    // Where matched symbols fly to, in the screen's own units.
    Vector2 GetMatchScreenPos() const;

    int _pScore() const { return _score; }
    void _pScore(int score);
    eRemotePlayer _pPlayerNumber() const { return _playerNumber; }
    SceneObject* _pRecTransVisualCentre() const;
    bool _pInUse() const { return _inUse; }
    bool _pLostPlayer() const { return _lostPlayer; }
    const std::string& _pName() const { return _name; }
    Color _pColourNameText() const { return _colourNameText; }

    // Builds the panel's look under its object.
    void BuildLayout();

protected:
    void OnUpdate() override;

private:
    Ref<SceneObject> _recTransCentre;
    Ref<Label> _txtName;
    Ref<Label> _txtScore;
    Ref<Picture> _imgBanner;
    Ref<SceneObject> _goLostConnection;
    Ref<CanvasGroup> _cnvsGrp;
    Ref<ProfilePicResults> _profilePic;
    Ref<SceneObject> _animMatchBubble;
    Ref<SceneObject> _rectTransMatchBubble;
    Ref<ParticleSystem> _psMatchBubble;
    Ref<SceneObject> _goFtueFinger;
    int _score = 0;
    bool _inUse = false;
    bool _lostPlayer = false;
    std::string _name, _idAvatar, _idFrame, _idBanner;
    Color _colourNameText{1, 1, 1, 1};
    eRemotePlayer _playerNumber = eRemotePlayer::UNKNOWN;
    Ref<NetworkPlayer> _netPlayer;
    Ref<ChaosAvatarFx> _chaosAvatarFx;
    Ref<PlayerChatBubbles> _chat;
};
