#pragma once
// A bar that shows progress towards a total: a fill picture and a "current/total" text, each optional, the text
// after a localised heading when one is set. The fill can ease to its new value.
//
//     bar.SetProgress(3, 10, true, 0.4f);   // "3/10", the fill easing to 0.3
#include "platform/scene/component.h"

#include <string>

class Label;
class Picture;

class ProgressBar : public Component {
public:
    Label* _txtProgress = nullptr;
    Picture* _imgProgressFill = nullptr;
    std::string _strHeader;  // a text key; empty for none

    // The fill is current / total, 0 for a total of 0, and is not clamped.
    void SetProgress(int current, int total, bool smooth, float smoothDuration);
};
