#pragma once
// The popup shown when a match has nobody left to play against: the duel whose opponent has gone, or the party
// match left alone. Its one button leaves the match for the front end; a lost opponent wins no prize.
#include "ui/screens/screen_base_project.h"

class Label;

class ScreenPopupLostOpponentMp : public ScreenBaseProject<ScreenPopupLostOpponentMp> {
public:
    void OnBtnContinue();

    void BuildLayout();

private:
    // The layout's own text; the popup never writes it.
    Ref<Label> _txtWinner;
};
