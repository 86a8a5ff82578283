#pragma once
// The layer the match projectiles fly on, above the table and the panels. Points are canvas points.
#include "ui/screens/screen_base_project.h"

class EffectMatchBattleProjectile;
class EffectMatchStarsProjectile;

class ScreenLayerGameProjectiles : public ScreenBaseProject<ScreenLayerGameProjectiles> {
public:
    void MatchBattleProjectile(Vector2 srcPos, Vector2 endPos, float multiplier);
    // `starTrail` is the threshold the match crosses (1 to 3), 0 for none.
    void MatchStarsProjectile(int starTrail, float score, bool isVertical, Vector2 srcPos, Vector2 endPos);
    EffectMatchStarsProjectile* _pStarsProjectile() const { return _starsProjectile.Get(); }

    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    Vector2 Local(Vector2 world) const;

    Ref<EffectMatchBattleProjectile> _battleProjectile;
    Ref<EffectMatchStarsProjectile> _starsProjectile;
};
