#pragma once
// The count badge a button or list item carries: a coral pip showing "!" for one or for a hundred and more, the
// number in between, and hidden at nothing. Pips that appear together pop in a sweep from the top left.
#include "platform/animation/clip.h"
#include "platform/scene/component.h"
#include "platform/widgets/label.h"

class NotificationPip : public Component {
public:
    Ref<Label> _txtLabel;
    Ref<ClipPlayer> _anim;
    // The clip the pip plays as it appears.
    std::string _animClip;
    Ref<SceneObject> _animRoot;

    // The count while the pip shows, else 0.
    int _pCount() const;
    void _pCount(int count);

protected:
    void OnEnable() override;

private:
    Routine PlayWhenSwept();
    int _count = 1;
};
