#pragma once
// A picture that shatters: the images under the object are its pieces, laid out whole where they stand when the
// object is made. `Initialise` flings each piece outwards from the centre at its own speed, spinning, falling
// under gravity and fading after its own short time; once every piece has faded the object hides itself and
// reads as finished.
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <vector>

class Picture;

class ImageShatter : public Component {
public:
    void Initialise();
    void Hide();
    bool _pFinished() const { return _finished; }
    bool _pActive() const { return _active; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Step(float seconds);

    std::vector<Picture*> _images;
    std::vector<Vector2> _originalPositions, _direction, _velocity;
    std::vector<float> _time;
    bool _active = false;
    bool _finished = false;
    float _perlinRot = 0;
};
