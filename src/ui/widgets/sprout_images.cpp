/*
 * Makes the copies once, then runs each through a phase from 0 to pi whose sine drives both size
 * and alpha. Both are near zero where the phase wraps, so an item can jump to a new random place
 * unseen. Items without a copy keep null pointers and are passed over.
 */
#include "ui/widgets/sprout_images.h"

#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/widgets/template_copies.h"

#include <algorithm>
#include <cmath>

Vector2 SproutImages::RandomPlace() const {
    const float x = Random::Range(_minX, _maxX);
    const float y = Random::Range(_minY, _maxY);
    return {x, y};
}

void SproutImages::OnCreate() {
    // Sized before the copies are made, as the callback writes by index; a negative count gives no
    // items.
    _items.assign(std::max(_numInstances, 0), SproutItem{});
    MakeTemplateCopies(_templates, _numInstances, Object(), [this](int i, float u, SceneObject& copy) {
        SproutItem& item = _items[static_cast<size_t>(i)];
        item._r = Random::Range(_rotateMin, _rotateMax);
        if (_rotateDirectionRandom && Random::Value() < 0.5f) item._r = -item._r;
        item._sc = _scaleCurve.Evaluate(u);
        item._a = _alphaCurve.Evaluate(u);
        item._rt = copy.GetComponent<RectTransform>();
        if (item._rt) {
            item._rt->SetAnchoredPosition(RandomPlace());
            copy.SetLocalScale({item._sc, item._sc, 1});
        }
        item._image = copy.GetComponent<Picture>();
        if (item._image) {
            const float mix = Random::Value();
            Color colour = _colour1 + (_colour2 - _colour1) * mix;
            colour.a = 0;
            item._image->SetColor(colour);
        }
        // Random phases spread the items over the cycle, so they do not all appear together.
        item._t = Random::Value() * Mathf::kPi;
        copy.SetActive(true);
    });
    // Gives each copy the size and alpha of its phase at once, in place of the clear colour set
    // above.
    Step(Time::Delta());
}

void SproutImages::OnUpdate() {
    Step(Time::Delta());
}

void SproutImages::Step(float seconds) {
    const float step = seconds * _speed;
    for (SproutItem& item : _items) {
        const float old = item._t;
        // Takes off whole multiples of pi: 3.0 + 0.2 becomes about 0.06. The clamp catches
        // rounding at the ends.
        item._t = std::clamp(old + step - Mathf::kPi * std::floor((old + step) / Mathf::kPi), 0.0f, Mathf::kPi);
        if (!item._rt) continue;
        // With a `_speed` of zero or more, the phase falls only when it wraps.
        if (old > item._t) item._rt->SetAnchoredPosition(RandomPlace());
        SceneObject& copy = item._rt->Object();
        copy.SetLocalRotation(copy.LocalRotation() *
                              glm::angleAxis(seconds * item._r * Mathf::kDegToRad, Vector3(0, 0, 1)));
        const float s = std::sin(item._t);
        if (item._image) item._image->SetAlpha(s * item._a);
        copy.SetLocalScale(Vector3(s * item._sc));
    }
}
