#pragma once
// `SlowSpin` about the y axis: turns its object about y and slows it evenly to rest exactly on a target angle
// after at least a given time (the online game-info popup's coin).
#include "ui/widgets/slow_spin.h"

class SlowSpinY : public SlowSpin {
protected:
    float StartAngle() const override;
    void ApplyAngle(float angle) override;
};
