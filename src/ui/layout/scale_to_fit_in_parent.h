#pragma once
// Scales its element down so that it fits inside its parent's rectangle, keeping its proportions; never up
// unless `_limitTo1` is off. A parent that is not a user-interface rectangle counts as no room at all. It runs
// when enabled and every frame after, so a change of either size shows at the next layout. A root canvas has no
// parent to fit into, and the component switches itself off there.
#include "platform/scene/component.h"

class ScaleToFitInParent : public Component {
public:
    bool _limitTo1 = true;

    // Fits the element now.
    void UpdateScale();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool IsScreenRoot() const;
    bool m_DoesParentExist = false;
};
