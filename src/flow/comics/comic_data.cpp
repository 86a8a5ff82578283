#include "flow/comics/comic_data.h"

#include "platform/scene/time.h"
#include "platform/widgets/picture.h"

#include <algorithm>

void ComicPanel::OnEnable() {
    if (_image) _image->SetGrey(_value);
}

void ComicPanel::OnUpdate() {
    if (_value == _destValue) return;
    const float step = static_cast<float>(Time::Delta()) * kSpeed;
    _value = _value < _destValue ? std::min(_destValue, _value + step) : std::max(_destValue, _value - step);
    if (_image) _image->SetGrey(_value);
}
