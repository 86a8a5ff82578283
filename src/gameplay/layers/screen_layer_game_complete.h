#pragma once
// The banner at the end of a round ("Round complete!", "Time's up!"): it springs in across the table, holds and
// leaves; the round waits for `_pCompleteActive` to fall before it settles.
#include "ui/screens/screen_base_project.h"

#include <string>

class ClipPlayer;
class Label;

class ScreenLayerGameComplete : public ScreenBaseProject<ScreenLayerGameComplete> {
public:
    // `stringComplete` is a text key.
    void StartComplete(const std::string& stringComplete);
    void RotateComplete(bool rotate);
    bool _pCompleteActive() const { return _completeActive; }
    const std::string& _pText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void UpdateComplete();

    Ref<ClipPlayer> _animComplete;
    Ref<Label> _txtComplete;
    bool _completeActive = false;
};
