/*
 * Keeps one stars projectile and one battle projectile on a canvas of its own and reconfigures the
 * same object for each shot. BuildLayout must run first: until then both references are empty and
 * the two Match calls do nothing. Those calls turn canvas points into the layer's own coordinates
 * before passing them on, and showing the screen hides both projectiles.
 */
#include "gameplay/effects/screen_layer_game_projectiles.h"

#include "gameplay/effects/match_projectiles.h"
#include "gameplay/layers/layer_canvas.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"

void ScreenLayerGameProjectiles::BuildLayout() {
    _isLayer = true;
    _canvasUiScreenDepth = LayerCanvas::kMatchImages + 1;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    Object().GetComponent<RectTransform>()->Stretch();
    theme::Node root(Object());
    theme::Node stars = root.Child("StarsProjectile");
    _starsProjectile = &stars.Object().AddComponent<EffectMatchStarsProjectile>();
    _starsProjectile->BuildLayout(true);
    theme::Node battle = root.Child("BattleProjectile");
    _battleProjectile = &battle.Object().AddComponent<EffectMatchBattleProjectile>();
    _battleProjectile->BuildLayout(false);
}

Vector2 ScreenLayerGameProjectiles::Local(Vector2 world) const {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    return rect ? rect->WorldToLocal(world) : world;
}

void ScreenLayerGameProjectiles::MatchBattleProjectile(Vector2 srcPos, Vector2 endPos, float multiplier) {
    if (EffectMatchBattleProjectile* shot = _battleProjectile.Get())
        shot->Configure(Local(srcPos), Local(endPos), multiplier);
}

void ScreenLayerGameProjectiles::MatchStarsProjectile(int starTrail, float score, bool isVertical, Vector2 srcPos,
                                                      Vector2 endPos) {
    EffectMatchStarsProjectile* shot = _starsProjectile.Get();
    if (!shot) return;
    // Trails 1, 2 and 3 give sizes 200, 300 and 400. Any other value gives 300 for a vertical
    // shot; otherwise the score itself is the size, so trail 0, not vertical, with a score of 150
    // gives 150.
    float size = starTrail >= 1 && starTrail <= 3 ? starTrail * 100.0f + 100 : isVertical ? 300.0f : score;
    shot->Configure(Local(srcPos), Local(endPos), size, starTrail != 0);
}

void ScreenLayerGameProjectiles::OnShowScreen() {
    ScreenBaseProject<ScreenLayerGameProjectiles>::OnShowScreen();
    if (_starsProjectile) _starsProjectile->Object().SetActive(false);
    if (_battleProjectile) _battleProjectile->Object().SetActive(false);
}
