#pragma once
// Copies of a few image templates scattered over a band, each growing, shining and shrinking in turn and coming
// back somewhere else, turning as it goes: sparkles over a prize.
#include "platform/animation/curve.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Picture;
class RectTransform;

class SproutImages : public Component {
public:
    struct SproutItem {
        float _r = 0, _a = 1, _sc = 1, _t = 0;
        RectTransform* _rt = nullptr;
        Picture* _image = nullptr;
    };

    std::vector<std::string> _templates;
    int _numInstances = 40;
    Curve _scaleCurve{{{0, 1}, {1, 1}}};
    Curve _alphaCurve{{{0, 1}, {1, 1}}};
    float _minX = -800, _maxX = 800, _minY = -800, _maxY = 800;
    float _rotateMin = 20, _rotateMax = 60;
    bool _rotateDirectionRandom = false;
    float _speed = 1;
    Color _colour1 = Color::White(), _colour2 = Color::White();

    const std::vector<SproutItem>& _pItems() const { return _items; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Step(float seconds);
    Vector2 RandomPlace() const;
    std::vector<SproutItem> _items;
};
