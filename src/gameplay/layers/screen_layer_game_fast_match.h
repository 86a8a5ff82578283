#pragma once
// The banner between the cards when the player takes a pair quickly or several in a row: "Fast match!", the
// streak's count on a line beneath, and a burst of stars for a streak. It stays as long as its clip.
#include "platform/animation/particles.h"
#include "ui/screens/screen_base_project.h"

class ClipPlayer;
class Label;

class ScreenLayerGameFastMatch : public ScreenBaseProject<ScreenLayerGameFastMatch> {
public:
    void Configure(float fastMatchY);
    void FastMatch(bool fast, bool consecutive, int count);
    bool _pShowing() const;
    const std::string& _pText() const;
    // The particles of the last streak's burst.
    int _pBurstCount() const { return _emissionBurst.count; }

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void UpdateFastMatch();

    Ref<SceneObject> _sceneObjectFastMatch;
    Ref<ParticleSystem> _sceneObjectConsectutiveMatch;  // the streak's burst of stars
    Ref<ClipPlayer> _animFastMatch;
    Ref<Label> _txtFastMatch, _txtFastMatch2;
    ParticleBurst _emissionBurst{.time = 0, .count = 0};  // the burst last given to the streak's stars
};
