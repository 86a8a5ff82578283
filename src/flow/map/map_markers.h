#pragma once
// The pieces of a chapter's map: the passes of ten level markers, the level marker with its three states and its
// stars, and Quibby, who stands on the current level and jumps from marker to marker.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <vector>

class CanvasGroup;
class Chapter;
class ClipPlayer;
class MapMarkerRewards;
class Label;
class Level;
class Picture;
class ProjectButton;

class MapLevelMarker : public Component {
public:
    QUIBBO_NESTED_ENUM(eState, int, Locked = 0, Current = 1, Complete = 2)

    void Initialise(const Chapter& chapter, int passIndex);
    void SetState(eState state);
    void DoUnlockedAnim();
    void DoCompletedAnim();
    void OnBtnPress();
    // The boss highlight's pulse at this moment of game time.
    static float GetBossMarkerAlpha();

    int _pLevelIndex() const { return _levelIndex; }
    eState _pState() const { return _state; }
    bool _pInteractable() const { return _interactable; }

    // Set by the content that builds the marker.
    int _levelIndexInPass = 0;
    ProjectButton* _button = nullptr;
    Picture* _imgMarker = nullptr;
    SceneObject* _imgLocked = nullptr;
    Picture* _imgBoss = nullptr;
    Label* _txtLevelNumber = nullptr;
    SceneObject* _stars = nullptr;
    std::vector<Picture*> _imgStars;
    SceneObject* _shine = nullptr;
    SceneObject* _activeRing = nullptr;
    ClipPlayer* _animation = nullptr;
    std::string _animClip_Complete = "Complete";
    std::string _animClip_Unlock = "Unlock";
    MapMarkerRewards* _rewards = nullptr;
    // The marker's face by state; a level won at its first attempt turns gold.
    std::string _sprMapMarkerLocked = "art/map/marker-locked";
    std::string _sprMapMarkerCurrent = "art/map/marker-current";
    std::string _sprMapMarkerComplete = "art/map/marker-complete";
    std::string _sprMapMarkerGold = "art/map/marker-gold";
    std::string _sprStar = "art/stars/gold";
    std::string _sprStarDark = "art/stars/dark";

protected:
    void OnUpdate() override;

private:
    int _levelIndex = -1;
    const Level* _level = nullptr;
    const Chapter* _chapter = nullptr;
    bool _interactable = false;
    eState _state = eState::Locked;
};

class MapPass : public Component {
public:
    int _passIndex = 0;
    std::vector<MapLevelMarker*> _markers;

    void Initialise(const Chapter& chapter);
    MapLevelMarker* GetMapMarker(int levelIdxInPass) const;
};

class MapQuibbyMarker : public Component {
public:
    Picture* _imgQuibby = nullptr;
    SceneObject* _crown = nullptr;
    // Fades Quibby and his crown together.
    CanvasGroup* _group = nullptr;
    // The idle bob, and the hop whose events turn the picture to the jumping one and back.
    ClipPlayer* _animation = nullptr;
    std::string _animClipIdle = "Idle";
    std::string _animClipJump = "Jump";
    std::string _spriteJump = "art/quibby/happy";

    // Moves under `parent` to a local position there, hopping when asked; `onComplete` runs on arrival.
    void JumpToPosition(Vector2 localPosition, SceneObject& parent, bool doJumpAnim, std::function<void()> onComplete);
    void SetCrownVisible(bool visible);
    // How much of him shows, from 0 to 1: a lesson's Quibby who talks over the map stands in for him meanwhile.
    float _pAlpha() const;
    void _pAlpha(float alpha);
    void SetSprite_Jump();
    void SetSprite_Default();
    bool _pIsJumping() const { return _jumping; }

protected:
    void OnCreate() override;

private:
    // The picture Quibby was made with.
    std::string _spriteDefault;
    bool _jumping = false;
};
