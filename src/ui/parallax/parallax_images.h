#pragma once
// Life for a background: `ParallaxImages` scatters copies of template pictures that scroll and wrap round a band
// endlessly (larger copies faster, as if nearer), `PerlinMovement` lets one element wander in place, size and
// angle, and `PerlinImageAlpha` makes one image shimmer. All move in the interface's units and the game's time.
#include "platform/animation/curve.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Picture;
class RectTransform;

class ParallaxImages : public Component {
public:
    struct ParallaxItem {
        float _x = 0, _y = 0, _r = 0, _sc = 1;
        RectTransform* _rt = nullptr;
    };

    std::vector<std::string> _templates;
    int _numCopies = 40;
    Curve _scaleCurve{{{0, 1}, {1, 1}}};
    Curve _alphaCurve{{{0, 1}, {1, 1}}};
    float _xSpeed = 0, _ySpeed = -200;
    float _minX = -400, _maxX = 400;
    float _minY = -200, _maxY = 200;
    float _rotateMin = -10, _rotateMax = 1;

    const std::vector<ParallaxItem>& _pItems() const { return _items; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Step(float seconds);
    std::vector<ParallaxItem> _items;
};

class PerlinMovement : public Component {
public:
    float _x = 40, _y = 40, _s = 0.2f, _r = 15, _speed = 1;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    RectTransform* _rt = nullptr;
    float _perlinOffset = 0;
    Vector2 _pos{0, 0};
    Vector3 _scale{1, 1, 1};
    Vector3 _angles{0, 0, 0};
};

class PerlinImageAlpha : public Component {
public:
    float _aRange = 0.5f, _aBase = 0.7f, _speed = 1;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Picture* _img = nullptr;
    float _perlinOffset = 0;
};
