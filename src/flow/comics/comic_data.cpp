#include "flow/comics/comic_data.h"

#include "platform/scene/time.h"
#include "platform/widgets/picture.h"

#include <algorithm>

void ComicPanel::OnEnable() {
    Apply();
}

void ComicPanel::Apply() {
    if (!_image) return;
    // Each panel greys on its own: its picture holds a material of its own, which the picture lets go with itself.
    if (!_material) {
        if (const Shader* grey = Shader::Find(Shader::kInterfaceGrey)) _image->SetMaterial(Material(*grey));
        _material = _image->material();
    }
    if (_material) _material->SetFloat(_greyscaleID, _value);
}

void ComicPanel::OnUpdate() {
    if (_value == _destValue) return;
    const float step = static_cast<float>(Time::Delta()) * kSpeed;
    _value = _value < _destValue ? std::min(_destValue, _value + step) : std::max(_destValue, _value - step);
    Apply();
}
