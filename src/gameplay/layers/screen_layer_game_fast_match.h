#pragma once
// The banner between the cards when the player takes a pair quickly or several in a row: "Fast match!", the
// streak's count on a line beneath, and a burst of stars for a streak. It stays as long as its clip.
#include "ui/screens/screen_base_project.h"

class ClipPlayer;
class Label;
class ParticleSystem;

class ScreenLayerGameFastMatch : public ScreenBaseProject<ScreenLayerGameFastMatch> {
public:
    void Configure(float fastMatchY);
    void FastMatch(bool fast, bool consecutive, int count);
    bool _pShowing() const;
    const std::string& _pText() const;
    int _pBurstCount() const { return _burstCount; }

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void UpdateFastMatch();

    Ref<SceneObject> _sceneObjectFastMatch, _sceneObjectConsectutiveMatch;
    Ref<ClipPlayer> _animFastMatch;
    Ref<Label> _txtFastMatch, _txtFastMatch2;
    Ref<ParticleSystem> _emissionBurst;
    int _burstCount = 0;
};
