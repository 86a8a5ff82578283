#pragma once
// The bubble that floats across the local player's screen in an online match under the chaos rules. Its icon
// cycles through the abilities, one a second; a tap pops it and gives the player the ability shown at that moment,
// which flies into the chaos button. A crossing takes eight seconds; a bubble nobody taps fades out at the far side
// and stops counting as active.
//
//     if (screen->_pChaosBubble() && !screen->_pChaosBubbleActive()) screen->SpawnChaosBubble();
#include "content/config/ai_player.h"
#include "platform/base/enum.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class CanvasGroup;
class ClipPlayer;
class Level;
class Picture;
class SceneObject;

class ChaosBubble : public Component {
public:
    QUIBBO_NESTED_ENUM(eState, int, MOVE = 0, TAPPED = 1, END = 2)
    static constexpr const char* ANIM_POP = "ChaosBubble_Pop";

    // Not ended, shown and not faded out.
    bool _pIsActive() const;
    // Shows a new bubble at the near side with a random first ability; neither argument is read.
    void Initialise(const Level* level, bool isTopCard);
    // At each match's start: the counts of bubbles shown and claimed go back to 0.
    void ResetForMatch() { _countSpawn = _countClaim = 0; }
    void OnBtnTapped();
    void Hide();

    eState _pState() const { return _state; }
    eChaosAbility _pAbility() const { return static_cast<eChaosAbility>(_iconIndex); }
    float _pXPos() const { return _xPos; }
    int _pCountSpawn() const { return _countSpawn; }
    int _pCountClaim() const { return _countClaim; }

    // --- Set by the layout ---
    Ref<CanvasGroup> _canvasGroup;
    Ref<Picture> _imgIcon;
    Ref<ClipPlayer> _animBubble;
    Ref<SceneObject> _sceneObjectFinger;

protected:
    void OnUpdate() override;

private:
    int IconCount() const;
    void ShowIcon();

    float _xPos = -800;
    float _icon = 0;
    int _iconIndex = 0;
    int _countSpawn = 0;
    int _countClaim = 0;
    eState _state = eState::END;
};
