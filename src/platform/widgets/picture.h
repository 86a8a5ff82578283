#pragma once
// A picture on a canvas, or a plain rectangle of its colour when it has none. It can be stretched, 9-sliced (the
// borders keep their size), tiled, filled part way (a bar, a pie), repeated, outlined and greyed:
//
//     auto& bar = object.AddComponent<Picture>("art/bar_fill");
//     bar.SetFill({.method = FillMethod::Horizontal, .amount = 0.4f});
//
// The rectangle's size is the layout's; `SetNativeSize` takes the picture's own. For hit tests a picture can
// ignore the pointer where it is more transparent than a threshold.
#include "platform/graphics/pictures.h"
#include "platform/widgets/graphic.h"

#include <string>

class Picture : public Graphic {
public:
    Picture() = default;
    explicit Picture(std::string picture) : _pictureName(std::move(picture)) {}

    const std::string& PictureName() const { return _pictureName; }
    // A name the game gives: a picture that was not baked is a programming error. Empty draws the colour alone.
    void SetPicture(std::string name);
    bool HasPicture() const { return !_pictureName.empty(); }
    // The picture's size in units, or none without a picture.
    Vector2 PictureSize() const;
    void SetNativeSize();
    // Has the picture read ahead of its first draw, at the scale that drawing it `size` units large would load.
    void Prepare(Vector2 size) const;

    ImageKind Kind() const { return _kind; }
    void SetKind(ImageKind kind) { _kind = kind; }
    void SetSliced(SliceBorders borders, float scale = 1) {
        _kind = ImageKind::Sliced;
        _slice = borders;
        _sliceScale = scale;
    }
    const ImageFill& Fill() const { return _fill; }
    void SetFill(ImageFill fill) { _fill = fill; }
    void SetFillAmount(float amount) { _fill.amount = Mathf::Clamp01(amount); }
    void SetRepeat(Vector2 scale, Vector2 offset = {0, 0}) {
        _uvScale = scale;
        _uvOffset = offset;
    }
    Vector2 RepeatScale() const { return _uvScale; }
    Vector2 RepeatOffset() const { return _uvOffset; }
    // Keeps the picture's proportions inside the rectangle, centred.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool on) { _preserveAspect = on; }
    void SetOutline(float width, Color color) {
        _outlineWidth = width;
        _outlineColor = color;
    }
    float OutlineWidth() const { return _outlineWidth; }
    float Grey() const { return _grey; }
    void SetGrey(float amount) { _grey = Mathf::Clamp01(amount); }
    // Points where the picture's alpha is below this miss it; 0 makes the whole rectangle hit.
    void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

    void Draw(DrawContext& context) override;
    bool HitsLocalPoint(Vector2 local) const override;

protected:
    // What Draw hands to the batch; false when nothing shows.
    bool BuildDraw(const DrawContext& context, ImageDraw& draw) const;
    Corners DrawnCorners() const;

private:
    PictureId Id() const;

    std::string _pictureName;
    mutable PictureId _picture;
    mutable bool _resolved = false;
    ImageKind _kind = ImageKind::Simple;
    SliceBorders _slice;
    float _sliceScale = 1;
    ImageFill _fill;
    Vector2 _uvScale{1, 1};
    Vector2 _uvOffset{0, 0};
    bool _preserveAspect = false;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black();
    float _grey = 0;
    float _alphaHitThreshold = 0;
};
