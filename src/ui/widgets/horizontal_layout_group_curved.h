#pragma once
// A row whose children follow a circle of radius `_curveRadius`, its lowest point under the reference object (or
// the row's own origin), rising and tilting towards the ends of the row.
#include "platform/base/ref.h"
#include "platform/widgets/layout_group.h"

class SceneObject;

class HorizontalLayoutGroupCurved : public HorizontalLayoutGroup {
public:
    float _curveRadius = 5000;
    Ref<SceneObject> _circleCentreRelativeTo;

    void Arrange() override;
};
