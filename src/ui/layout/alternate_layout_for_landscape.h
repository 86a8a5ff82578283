#pragma once
// Other layout values for a landscape screen. Each time its element is enabled it applies, for every switch
// that is on, the landscape value on a landscape screen and the value the element was made with otherwise; the
// made-with values are recorded once, at creation. A change of orientation while the element stays enabled
// changes nothing.
//
//     auto& alt = panel.AddComponent<AlternateLayoutForLandscape>();
//     alt._setWidth = true, alt._width = 2400;
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/widgets/layout_group.h"

class LinearLayoutGroup;
class RectTransform;

class AlternateLayoutForLandscape : public Component {
public:
    bool _setScale = false;
    float _scale = 1;
    bool _setAnchoredPosX = false;
    float _anchoredPosX = 0;
    bool _setAnchoredPosY = false;
    float _anchoredPosY = 0;
    bool _setAnchorsX = false;
    float _anchorsX = 0.5f;
    bool _setAnchorsY = false;
    float _anchorsY = 0.5f;
    bool _setTop = false;
    float _top = 0;
    bool _setWidth = false;
    float _width = 0;
    bool _setHeight = false;
    float _height = 0;
    bool _setPivotX = false;
    float _pivotX = 0.5f;
    bool _setIgnoreLayout = false;
    bool _ignoreLayout = false;
    bool _setPreferredHeight = false;
    float _preferredHeight = 0;
    bool _setLayoutGroupChildAlignment = false;
    Alignment _layoutGroupChildAlignment = Alignment::UpperLeft;
    bool _setLayoutGroupSpacing = false;
    float _layoutGroupSpacing = 0;

    // The element stretches vertically, so that a top offset means something.
    bool _pShowSetTop() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Init();
    RectTransform* Rect() const;
    LayoutElement* Element() const;
    LayoutGroup* Group() const;
    LinearLayoutGroup* LinearGroup() const;

    bool _hasInited = false;
    Vector2 _initAnchoredPos, _initAnchorMin, _initAnchorMax, _initOffsetMax, _initSizeDelta, _initPivot;
    float _initPreferredHeight = -1;
    bool _initIgnoreLayout = false;
    Alignment _initLayoutGroupChildAlignment = Alignment::UpperLeft;
    float _initLayoutGroupSpacing = 0;
    Vector3 _initScale{1, 1, 1};
};
