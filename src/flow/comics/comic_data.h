#pragma once
// The pieces of a comic template. `ComicData` sits on the template's root and names its parts by index: the panels
// that a pan frames, the elements that fade in (speech bubbles, a lightning flash) and the sound words that fill in
// while they shake. `ComicPanel` greys a panel's picture, or brings its colour back, a little every frame.
#include "platform/base/enum.h"
#include "platform/graphics/material.h"
#include "platform/scene/component.h"

#include <string>
#include <vector>

class Picture;
class RectTransform;

QUIBBO_ENUM(eComic, int, INVALID = -1, INTRO = 0, VARROW_POST = 1, KELPMAW_PRE = 2, KELPMAW_POST = 3)

class ComicData : public Component {
public:
    RectTransform* _pRectTransRoot() const { return _rectTransRoot; }
    const std::vector<RectTransform*>& _pRectTransPanels() const { return _rectTransPanels; }
    const std::vector<class ComicPanel*>& _pComicPanels() const { return _comicPanels; }
    const std::vector<RectTransform*>& _pRectTransFadeIns() const { return _rectTransFadeIns; }
    const std::vector<RectTransform*>& _pRectTransSounds() const { return _rectTransSounds; }

    // Set by the template.
    RectTransform* _rectTransRoot = nullptr;
    std::vector<RectTransform*> _rectTransPanels;
    std::vector<class ComicPanel*> _comicPanels;
    std::vector<RectTransform*> _rectTransFadeIns;
    std::vector<RectTransform*> _rectTransSounds;
};

class ComicPanel : public Component {
public:
    // Grey-scale amount a second that the panel moves by.
    static constexpr float kSpeed = 2;

    // 1 greys the panel fully, 0 gives it its full colour.
    void SetDestValue(float value) { _destValue = value; }
    float _pValue() const { return _value; }

    // Set by the template.
    Picture* _image = nullptr;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    // Writes the grey-scale amount into the panel's own material, made on the first run.
    void Apply();

    const int _greyscaleID = Shader::PropertyToID("_Grayscale");
    Material* _material = nullptr;
    float _value = 1;
    float _destValue = 1;
};
