/*
 * Moves background pictures a little every frame, from random values picked once at the start.
 * ParallaxImages makes its copies in OnCreate, and Step then keeps adding to the position stored
 * in each item. The two Perlin components instead work out every frame afresh from a fixed base
 * and a noise sample, so no error builds up.
 */
#include "ui/parallax/parallax_images.h"

#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/noise.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/widgets/template_copies.h"

#include <algorithm>

void ParallaxImages::OnCreate() {
    // Sized before the copies are made, because the callback writes to its item by index. A
    // negative count gives an empty list.
    _items.assign(std::max(_numCopies, 0), ParallaxItem{});
    MakeTemplateCopies(_templates, _numCopies, Object(), [this](int i, float t, SceneObject& copy) {
        ParallaxItem& item = _items[static_cast<size_t>(i)];
        item._x = Random::Range(_minX, _maxX);
        item._y = Random::Range(_minY, _maxY);
        item._r = Random::Range(_rotateMin, _rotateMax);
        item._sc = _scaleCurve.Evaluate(t);
        item._rt = copy.GetComponent<RectTransform>();
        if (item._rt) item._rt->SetAnchoredPosition({item._x, item._y});
        copy.SetLocalScale({item._sc, item._sc, 1});
        if (auto* image = copy.GetComponent<Picture>()) image->SetAlpha(_alphaCurve.Evaluate(t));
        copy.SetActive(true);
    });
    Step(Time::Delta());
}

void ParallaxImages::OnUpdate() {
    Step(Time::Delta());
}

void ParallaxImages::Step(float seconds) {
    // Shifts by the whole width instead of jumping to the edge, which keeps the overshoot and so
    // the spacing: in a band from -200 to 200, -203 becomes 197.
    auto wrap = [](float value, float min, float max) {
        const float width = max - min;
        if (value < min) return value + width;
        if (value > max) return value - width;
        return value;
    };
    for (ParallaxItem& item : _items) {
        if (!item._rt) continue;
        item._x = wrap(item._x + seconds * _xSpeed * item._sc, _minX, _maxX);
        item._y = wrap(item._y + seconds * _ySpeed * item._sc, _minY, _maxY);
        item._rt->SetAnchoredPosition({item._x, item._y});
        SceneObject& copy = item._rt->Object();
        // The item's _r is in degrees per second and, unlike the scroll, does not depend on the
        // copy's size.
        const Quaternion turn = glm::angleAxis(item._r * seconds * Mathf::kDegToRad, Vector3(0, 0, 1));
        copy.SetLocalRotation(copy.LocalRotation() * turn);
    }
}

void PerlinMovement::OnStart() {
    _rt = GetComponent<RectTransform>();
    if (_rt) {
        _pos = _rt->AnchoredPosition();
        _scale = Object().LocalScale();
        _angles = ToEulerDegrees(Object().LocalRotation());
    }
    // A random place in the noise keeps elements with equal settings from moving in step.
    _perlinOffset = Random::Range(0.0f, 10000.0f);
}

void PerlinMovement::OnUpdate() {
    if (!_rt) return;
    const float t = static_cast<float>(Time::Elapsed()) * _speed;
    // Offsets ten apart give x, y, scale and angle separate courses through the same noise.
    auto p = [this, t](float u) { return Noise::Perlin(_perlinOffset + u, t); };
    _rt->SetAnchoredPosition({_pos.x + (p(0) - 0.5f) * _x, _pos.y + (p(10) - 0.5f) * _y});
    // With _s at 0.2, a noise of 0.75 gives a factor of 1 + 0.25 * 2 * 0.2 = 1.1.
    Object().SetLocalScale(_scale * (1 + (p(20) - 0.5f) * 2 * _s));
    Object().SetLocalRotation(EulerDegrees(_angles.x, _angles.y, _angles.z + (p(30) - 0.5f) * _r));
}

void PerlinImageAlpha::OnStart() {
    _img = GetComponent<Picture>();
    _perlinOffset = Random::Range(0.0f, 10000.0f);
}

void PerlinImageAlpha::OnUpdate() {
    if (!_img) return;
    const float noise = Noise::Perlin(_perlinOffset, static_cast<float>(Time::Elapsed()) * _speed);
    // With a base of 0.7 and a range of 0.5, a noise of 0.9 gives 1.1, which is cut to 1.
    ExtensionMethods::SetAlpha(*_img, std::clamp(_aBase + _aRange * (noise - 0.5f) * 2, 0.0f, 1.0f));
}
