#pragma once
// One card of the memory-match grid: face down it shows the deck's back, face up its symbol. A tap turns it up
// and hands it to the game; a lost pair turns back, a won pair flies to the gathering point and away.
#include "core/routines/routine_helper.h"
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>

class Button;
class CanvasGroup;
class ClipPlayer;
class CardImage;
class Picture;
class Tween;

class MemoryMatchCard : public Component {
public:
    QUIBBO_NESTED_ENUM(eAnimType, int, WRONG_MATCH = 0, FLIP = 1)

    // Builds a card of `size` units under `parent`, face down, configured with nothing yet.
    static MemoryMatchCard& Build(SceneObject& parent, Vector2 size, Vector2 at);

    Ref<SceneObject> _panel;
    Ref<SceneObject> _backPanel;
    Ref<SceneObject> _frontPanel;
    Ref<Picture> _cardBackImg;
    Ref<Picture> _icon;
    Ref<Button> _btn;
    // The flip: the card turns edge-on, shows its other side and turns back, playing "Flip".
    Ref<ClipPlayer> _flipAnimation;
    Ref<CanvasGroup> _canvasGroup;

    const std::string& _pId() const { return _id; }
    bool IsFlipped() const { return _isFlipped; }
    bool IsInteractable() const;

    void Configure(const CardImage* cardImage);
    // An empty cell of the grid.
    void ConfigureSpacer(int siblingIndex);
    // Flies in from the gathering point, given in the grid's space, to its place.
    void Deal(Vector2 gatheringPoint);
    void SetInteractable(bool isInteractable);
    void FlipCard(bool animate);
    void AnimateCard(eAnimType animType, std::function<void()> onComplete = {});
    void KillTweens();
    void OnTapped();
    void OnWrongMatch();
    void OnCorrectMatch(Vector2 cardMidPos, bool isLeftCard);

protected:
    void OnDestroy() override;

private:
    Routine Flip(std::function<void()> onComplete);
    void ShowSide();
    // Where the card's middle stands in its parent's space (the grid's, from its pivot).
    Vector2 CentreInParent() const;
    // Takes the card out of the grid's placing while it flies, or gives it back to it.
    void LeaveCell(bool leave);
    // Ends whatever the card's last game left running on it and puts it back as built: in place, whole and opaque.
    void ReturnToRest();

    std::string _id;
    bool _isFlipped = false;
    RoutineHandle _flip;
    Ref<Tween> _tweenSequence;  // the won pair's flight
    // How long a flip rests before it reports that it is done.
    RoutineHelper::Wait _animCompleteDelay = Seconds(0.1);
};
