#pragma once
// What the emoji and the phrase bubble share: showing and hiding, with their clips or at once, and a timed hide
// that a new show replaces.
//
//     bubble.Show(true, GameData::_pTimeShowChat());   // springs up and hides itself after the show time
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

#include <string>

class ClipPlayer;

class ChatBubbleBase : public Component {
public:
    // Shows the bubble and, for a duration above 0, hides it that long after.
    void Show(bool doAnimate, float forDuration);
    // Stops any timed hide first.
    void SetShowing(bool showing, bool doAnimate);
    bool _pIsHidePending() const { return _delayedHideRoutine.IsRunning(); }

    // --- Set by the layout ---
    Ref<ClipPlayer> _anim;
    // The names of the show and hide clips on `_anim`; the hide clip leaves the bubble invisible.
    std::string _animShow, _animHide;

protected:
    virtual const char* ShowSound() const = 0;
    virtual void OnAnimatedShowing(bool showing) { (void)showing; }

private:
    RoutineHandle _delayedHideRoutine;
};
