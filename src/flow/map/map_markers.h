#pragma once
// The pieces of a chapter's map: the passes of ten level markers, the level marker with its three states and its
// stars, and Quibby, who stands on the current level and jumps from marker to marker.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <vector>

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
    MapMarkerRewards* _rewards = nullptr;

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

    // Moves under `parent` to a local position there, hopping when asked; `onComplete` runs on arrival.
    void JumpToPosition(Vector2 localPosition, SceneObject& parent, bool doJumpAnim, std::function<void()> onComplete);
    void SetCrownVisible(bool visible);
    void SetSprite_Jump();
    void SetSprite_Default();
    bool _pIsJumping() const { return _jumping; }

private:
    bool _jumping = false;
};
