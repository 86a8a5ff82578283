/*
 * Each update shows the sprite that `_frame` points to, or disables the picture when the index is
 * out of range; an empty list leaves the picture as it is.
 */
#include "ui/widgets/image_sequence.h"

#include "platform/widgets/picture.h"

void ImageSequence::OnStart() {
    _img = Ref<Picture>(GetComponent<Picture>());
}

void ImageSequence::OnUpdate() {
    Picture* image = _img.Get();
    if (!image || _sprites.empty()) return;
    if (_frame < 0 || _frame >= static_cast<int>(_sprites.size())) {
        image->SetEnabled(false);
        return;
    }
    image->SetEnabled(true);
    const std::string& sprite = _sprites[static_cast<size_t>(_frame)];
    if (image->PictureName() != sprite) image->SetPicture(sprite);
}
