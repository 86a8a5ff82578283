#pragma once
// Anything on a canvas that draws: the base of images and text. A graphic has a colour (multiplied into what it
// draws), takes part in hit tests when it is a raycast target, and may be greyed or outlined as a whole. It may
// hold a material of its own (a copy: changing it changes this graphic alone), whose effect is put into every
// draw it makes.
//
// A subclass draws itself into the frame's sprite batch given the context that the canvas walk built: the alpha
// of the groups above it and the clip of the masks above it.
#include "platform/base/math.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite_batch.h"
#include "platform/scene/component.h"

#include <memory>
#include <optional>

class RectTransform;

struct DrawContext {
    SpriteBatch& batch;
    float alpha = 1;               // the product of the groups above
    std::optional<SoftClip> clip;  // the intersection of the masks above
};

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // A second colour multiplied in, which widgets set to show their state (pressed, disabled) without touching
    // the colour that the layout chose.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }
    // The colour drawn: colour, state tint and the groups' alpha.
    Color DrawnColor(const DrawContext& context) const {
        Color color = _color * _stateTint;
        color.a *= context.alpha;
        return color;
    }
    // The graphic's own material, none when it draws plainly. Setting none (or a material that is none) clears it.
    const Material* material() const { return _material.get(); }
    Material* material() { return _material.get(); }
    // A material set again is copied over the one held, which allocates nothing once it has its size.
    void SetMaterial(const Material& material) {
        if (_material)
            *_material = material;
        else
            _material = std::make_unique<Material>(material);
    }
    void SetMaterial(const Material* material) {
        if (material)
            SetMaterial(*material);
        else
            _material.reset();
    }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    RectTransform& Rect() const;

    // Brings what the graphic draws up to date with its rectangle; the canvas calls it once a frame, after every
    // rectangle is resolved and before anything is drawn, for every graphic that shows.
    virtual void PreRender() {}
    // Draws into the batch; the canvas walk calls this in drawing order.
    virtual void Draw(DrawContext& context) = 0;
    // Whether a world point that lies inside the rectangle hits this graphic (a picture's transparent pixels may
    // not). The rectangle and the clips are tested before this.
    virtual bool HitsLocalPoint(Vector2 /*local*/) const { return true; }

protected:
    void OnCreate() override;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    // Held apart: few graphics have a material of their own, and a screen has thousands of graphics.
    std::unique_ptr<Material> _material;
    bool _raycastTarget = true;
    RectTransform* _rect = nullptr;
};

// Clips everything below it to its rectangle, with edges that fade over `softness` units. Clips nest by
// intersection; a clipped-away point is not hit by the pointer. The clipped area may be inset from the rectangle's
// edges (in its own units; a negative inset reaches beyond the edge).
class RectClip : public Component {
public:
    Vector2 Softness() const { return _softness; }
    void SetSoftness(Vector2 softness) { _softness = softness; }
    float PaddingTop() const { return _paddingTop; }
    void SetPaddingTop(float top) { _paddingTop = top; }
    // The clipped area in world space, for the rectangle this clip sits on.
    Rect WorldArea(const RectTransform& rect) const;

private:
    Vector2 _softness{0, 0};
    float _paddingTop = 0;
};
