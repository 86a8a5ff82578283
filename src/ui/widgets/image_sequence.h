#pragma once
// A flip-book: the picture on the same object shows `_sprites[_frame]`, the frame being animated from outside
// (a clip, a tween). A frame outside the pictures hides the picture.
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Picture;

class ImageSequence : public Component {
public:
    std::vector<std::string> _sprites;
    int _frame = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Picture> _img;
};
