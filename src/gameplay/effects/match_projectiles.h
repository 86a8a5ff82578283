#pragma once
// The two shots that fly from the winner's bubble after a pair: stars to the star bar in story levels, and a
// blow to the loser's health in fights. Each swirls up over the winner for a moment, flies, and bursts where
// it lands; a trail of particles follows it.
#include "platform/scene/component.h"

class ParticleSystem;
class Picture;
class RectTransform;

class MatchProjectile : public Component {
public:
    Ref<Picture> _imgSwirl, _imgImpact;
    Ref<ParticleSystem> _psTrail, _psTrail2;
    std::string _sprStar = "art/stars/gold";
    std::string _sprNotStar = "art/ui/circle";

    // Builds the swirl, the impact and the trails under the projectile's object.
    void BuildLayout(bool stars);

protected:
    void OnUpdate() override;
    // Places the projectile at the start, hidden parts at scale 0, and returns the projectile's rectangle.
    RectTransform* Prepare(Vector2 startPos);
    void Burst(ParticleSystem* trail, float impactScale, float swirlScale, const char* sound);
};

class EffectMatchStarsProjectile : public MatchProjectile {
public:
    // `score` is the size value: larger shots launch bigger and trail more.
    void Configure(Vector2 startPos, Vector2 endPos, float score, bool isStar);
};

class EffectMatchBattleProjectile : public MatchProjectile {
public:
    void Configure(Vector2 startPos, Vector2 endPos, float multiplier);
};
