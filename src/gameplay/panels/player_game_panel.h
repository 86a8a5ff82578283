#pragma once
// One side's panel on the table: portrait, name on its ribbon, the count of pairs won (or score), the health
// bar of fights, the frost over a frozen side, and the bubble that flashes when the side wins a pair. Names are
// drawn as plain text: a player's name is never markup.
#include "content/config/round_enums.h"
#include "platform/scene/component.h"
#include "ui/loading/addressed_assets.h"

#include <string>

class CanvasGroup;
class ChaosAvatarFx;
class ClipPlayer;
class Label;
class NetworkPlayer;
class ParticleSystem;
class Picture;
class PlayerChatBubbles;
class RectTransform;

// What a panel shows, as the in-game screen fills it for the round's mode.
struct PlayerProfilePanelData {
    eLocalPlayer _localPlayer = eLocalPlayer::PLAYER_1;
    bool _visible = false;
    bool _rotate180 = false;
    bool _showRibbon = false;
    bool _showNameAlternative = false;
    bool _showHealth = false;
    float _maxHealth = 50;
    bool _showScore = false;
    bool _showAIScore = false;
    std::string _name;
    std::string _avatarID, _frameID, _bannerID;
};

class PlayerGamePanel : public Component {
public:
    void Configure(const PlayerProfilePanelData& data);
    void InitialiseHealth(float health);
    void SetDesiredHealth(float health, bool force);
    void UpdateHealth(bool force);
    // Takes `health` as the target when it differs from the present one (the round's health, each frame).
    void FollowHealth(float health) {
        if (_healthMax > 0 && health != _healthDesired) SetDesiredHealth(health, false);
    }
    void SetScore(int score);
    void SetMatches(int matches, int matchesToWin);
    void SetMatchesSeasonEvent(int matches);
    void DoMatchAnim();
    void KeepPlayingEmoji();
    // Canvas points of the match bubble and of the health bar.
    Vector2 GetMatchScreenPos() const;
    Vector2 GetHealthScreenPos() const;
    RectTransform* GetHealthTransform() const { return _rectTransHealth.Get(); }
    RectTransform* GetScoreTransform() const;

    eLocalPlayer _pLocalPlayer() const { return _localPlayer; }
    const std::string& _pName() const;
    const std::string& _pScoreText() const;
    float _pHealthShown() const { return _healthShown; }
    Picture* _pImgBanner() const { return _imgBanner.Get(); }
    Picture* _pProfilePic() const { return _profilePic.Get(); }
    // The pill of the player's banner and name.
    SceneObject* _pRibbon() const { return _sceneObjectRibbon.Get(); }

    // Builds the panel under its object; `top` turns the layout for the opponent's corner.
    void BuildLayout(bool top);

    // --- Online ---
    // The networked player the panel shows (-1 for none): the chat bubbles answer that player's messages.
    int _pRemotePlayerNumber() const { return _remotePlayer; }
    void _pRemotePlayerNumber(int playerNumber);
    // Whether the sparks of the first or the second match bubble set are flying.
    bool _pMatchSparksPlaying(bool second) const;
    // Whether the frost of a frozen side shows (offline rounds only).
    bool _pFreezeShown() const;
    // At a match's end: both chat bubbles hidden and deaf.
    void ShutDownAfterMatch();

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The ribbon's banner picture, loaded by address; an unknown id shows a banner owned by default.
    void LoadBanner(const std::string& bannerId);
    // A count on the name's pill too wide for its box widens the box and the pill with it.
    void FitCountOnRibbon(Label& count);
    // Player 2's panel of an offline local game plays the second bubble set; every other panel the first.
    bool UsesSecondMatchBubble() const;

    Ref<SceneObject> _sceneObjectRibbon, _sceneObjectScore, _sceneObjectAIScore, _sceneObjectNameAlternative;
    Ref<Label> _txtName, _txtNameAlternative, _txtScore, _txtAIScore;
    Ref<Picture> _profilePic, _imgBanner;
    Ref<RectTransform> _rectTransHealth, _rectTransMatchBubble, _rectTransMatchBubble2;
    Ref<Picture> _imgHealthBar, _imgOldHealthBar, _imgMatchBubbleRing, _imgMatchBubbleRing2;
    Ref<ClipPlayer> _animMatchBubble, _animMatchBubble2;
    Ref<ParticleSystem> _psMatchBubble, _psMatchBubble2;
    Ref<CanvasGroup> _imgFreeze;
    Ref<ParticleSystem> _coldFX;
    Ref<NetworkPlayer> _netPlayer;
    Ref<SceneObject> _sliderHealth;
    Ref<PlayerChatBubbles> _chat;
    Ref<ChaosAvatarFx> _chaosAvatarFx;
    int _remotePlayer = -1;
    eLocalPlayer _localPlayer = eLocalPlayer::PLAYER_1;
    float _healthShown = 0, _healthDesired = 0, _healthMax = 0, _healthDelta = 0;
    float _shownFill = -1;
    float _ribbonWidth = 0;  // the name's pill as it was built, for a one-digit count
    AssetReference _bannerRef;
};
