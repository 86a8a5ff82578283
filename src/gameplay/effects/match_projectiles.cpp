/*
 * Plays a shot as a fixed timeline of tweens on one reusable object. Configure calls Prepare to
 * clear the last run, then queues the new one: the swirl appears at 0.7 s, the flight starts at
 * 1.0 s and lands at 1.7 s. The movement's completion calls Burst, which shows the impact and
 * switches the object off when the swirl has faded. BuildLayout has to run first, since Configure
 * gives up without the swirl and impact pictures.
 */
#include "gameplay/effects/match_projectiles.h"

#include "gameplay/round/round_audio.h"
#include "platform/animation/particles.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"

namespace {

// The sound belongs to the owner's tweens, so Prepare's Tweens::Kill(*this) also cancels one still
// waiting. The lambda keeps only the pointer to the name, which must outlive the delay; string
// literals do.
void Sound(double delay, const char* id, const Tracked& owner) {
    Tweens::DelayedCall(delay, [id] { RoundAudio::PlayOneShot(id); }).SetTarget(owner);
}

ParticleSystem& MakeTrail(theme::Node& root, const char* name, const char* picture, Color colour) {
    theme::Node node = root.Child(name);
    ParticleSystem& trail = node.Object().AddComponent<ParticleSystem>();
    ParticleSettings& settings = trail.Settings();
    settings.picture = picture;
    // Particles stay where they were emitted instead of moving along with the projectile, which is
    // what draws the trail behind it.
    settings.worldSpace = true;
    settings.lifetime = {0.35f, 0.6f};
    settings.speed = {150, 300};
    settings.size = {30, 90};
    settings.startColor = colour;
    // Ends on the same colour at alpha 0, so particles fade out without shifting in hue.
    settings.endColor = Color(colour.r, colour.g, colour.b, 0);
    settings.sizeOverLife = Curve({{0, 1}, {1, 0.2f}});
    settings.shape = EmitterShape::Circle;
    settings.radius = 30;
    node.Object().SetActive(false);
    return trail;
}

}  // namespace

void MatchProjectile::BuildLayout(bool stars) {
    theme::Node root(Object());
    root.Size(100, 100);
    _psTrail = &MakeTrail(root, "Trail", "art/stars/gold", Color(1, 1, 1, 1));
    _psTrail2 =
        &MakeTrail(root, "Trail2", "art/ui/circle", stars ? Color(1, 0.9f, 0.6f, 0.9f) : Color(1, 0.5f, 0.3f, 0.9f));
    theme::Node impact = root.Child("Impact");
    impact.Size(220, 220);
    _imgImpact = &impact.Object().AddComponent<Picture>("art/ui/circle");
    _imgImpact->SetRaycastTarget(false);
    theme::Node swirl = root.Child("Swirl");
    swirl.Size(120, 120);
    _imgSwirl = &swirl.Object().AddComponent<Picture>(stars ? _sprStar : "art/ui/circle");
    _imgSwirl->SetPreserveAspect(true);
    _imgSwirl->SetRaycastTarget(false);
    if (!stars) _imgSwirl->SetColor(Color(1, 0.42f, 0.37f, 1));
    Object().SetActive(false);
}

void MatchProjectile::OnUpdate() {
    // Two turns a second, backwards.
    if (Picture* swirl = _imgSwirl.Get()) {
        Vector3 angles = ToEulerDegrees(swirl->Object().LocalRotation());
        swirl->Object().SetLocalRotation(EulerDegrees(0, 0, angles.z - 720 * static_cast<float>(Time::Delta())));
    }
}

RectTransform* MatchProjectile::Prepare(Vector2 startPos) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    Picture* swirl = _imgSwirl.Get();
    Picture* impact = _imgImpact.Get();
    if (!rect || !swirl || !impact) return nullptr;
    // A shot's tweens hang on different targets: delayed calls on this component, the star shot's
    // flight on its object, fades on the pictures and scaling on the pictures' objects. Each needs
    // its own Kill, or leftovers from an earlier shot would act on the new one.
    Tweens::Kill(*this);
    Tweens::Kill(Object());
    for (Picture* picture : {swirl, impact}) {
        Tweens::Kill(*picture);
        Tweens::Kill(picture->Object());
        picture->Object().SetLocalScale(0);
    }
    for (ParticleSystem* trail : {_psTrail.Get(), _psTrail2.Get()})
        if (trail) trail->Object().SetActive(false);
    rect->SetAnchoredPosition(startPos);
    Color colour = swirl->GetColor();
    // Only alpha is cleared, so the tint given in BuildLayout survives reuse. The impact goes back
    // to full alpha because Burst faded it to 0; until the next Burst its scale of 0 hides it.
    swirl->SetColor(Color(colour.r, colour.g, colour.b, 0));
    impact->SetColor(Color(1, 1, 1, 1));
    return rect;
}

void MatchProjectile::Burst(ParticleSystem* trail, float impactScale, float swirlScale, const char* sound) {
    if (trail) trail->StopEmitting();
    Picture* impact = _imgImpact.Get();
    Picture* swirl = _imgSwirl.Get();
    if (!impact || !swirl) return;
    impact->Object().SetLocalScale(0);
    Tweens::Scale(impact->Object(), impactScale, 0.3);
    Tweens::Fade(*impact, 0, 0.15).SetDelay(0.15);
    Tweens::Scale(swirl->Object(), swirlScale, 0.4);
    Ref<SceneObject> self = &Object();
    // At 0.4 s this fade ends after the impact's, which is done at 0.15 + 0.15 = 0.3 s, so
    // switching the object off here doesn't cut the impact short. The Ref lets the callback do
    // nothing if the object is gone.
    Tweens::Fade(*swirl, 0, 0.4).OnComplete([self] {
        if (SceneObject* object = self.Get()) object->SetActive(false);
    });
    RoundAudio::PlayOneShot(sound);
}

void EffectMatchStarsProjectile::Configure(Vector2 startPos, Vector2 endPos, float score, bool isStar) {
    Picture* swirl = _imgSwirl.Get();
    if (!swirl || !_imgImpact) return;
    swirl->SetPicture(isStar ? _sprStar : _sprNotStar);
    RectTransform* rect = Prepare(startPos);
    if (!rect) return;
    for (ParticleSystem* trail : {_psTrail.Get(), _psTrail2.Get()}) {
        if (!trail) continue;
        ParticleSettings& settings = trail->Settings();
        // A score of 100 gives 20 particles a second, speeds from 200 to 400 and sizes from 10 to
        // 40; below, the swirl grows to 1.5 and shrinks to 0.4 in flight.
        settings.ratePerSecond = score * 0.2f;
        settings.speed = {score * 0.5f + 150, 2 * (score * 0.5f + 150)};
        settings.size = {score * 0.1f, 4 * score * 0.1f};
    }
    ParticleSystem* trail = isStar ? _psTrail.Get() : _psTrail2.Get();
    Tweens::Fade(*swirl, 1, 0.3).SetDelay(0.7);
    Tweens::Scale(swirl->Object(), score * 0.005f + 1, 0.3).SetDelay(0.7);
    Ref<ParticleSystem> trailRef = trail;
    Tweens::DelayedCall(1.0, [trailRef] {
        if (ParticleSystem* shown = trailRef.Get()) {
            shown->Object().SetActive(true);
            shown->Play();
        }
    }).SetTarget(*this);
    Sound(0.7, "GAME_STARFIRED", *this);
    Sound(1.2, "GAME_STARFIRED_TAIL", *this);
    Tweens::Scale(swirl->Object(), score * 0.001f + 0.3f, 0.7).SetDelay(1.0).SetEase(Ease::OutCubic);
    // x and y are separate tweens so that their easings differ and the path bends: halfway through
    // the time, x has covered 75% of its distance and y 25%. Both take 0.7 s after the same delay,
    // and only the y tween carries the completion, so Burst runs once per flight.
    Tweens::To([rect] { return rect->AnchoredPosition().x; },
               [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, endPos.x, 0.7)
        .SetDelay(1.0)
        .SetEase(Ease::OutQuad)
        .SetTarget(Object());
    Tweens::To([rect] { return rect->AnchoredPosition().y; },
               [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, endPos.y, 0.7)
        .SetDelay(1.0)
        .SetEase(Ease::InQuad)
        .SetTarget(Object())
        .OnComplete([this, trailRef] { Burst(trailRef.Get(), 1.5f, 2, "GAME_STARHIT"); });
    Object().SetActive(true);
}

void EffectMatchBattleProjectile::Configure(Vector2 startPos, Vector2 endPos, float multiplier) {
    Picture* swirl = _imgSwirl.Get();
    if (!swirl || !_imgImpact) return;
    RectTransform* rect = Prepare(startPos);
    if (!rect) return;
    Ref<ParticleSystem> trail = _psTrail2;
    Tweens::Fade(*swirl, 1, 0.3).SetDelay(0.7);
    Tweens::Scale(swirl->Object(), 3, 0.3).SetDelay(0.7);
    Tweens::DelayedCall(1.0, [trail] {
        if (ParticleSystem* shown = trail.Get()) {
            shown->Object().SetActive(true);
            shown->Play();
        }
    }).SetTarget(*this);
    Sound(0.7, "GAME_PROJECTILE_LAUNCH", *this);
    Tweens::Scale(swirl->Object(), 0.8f, 0.7).SetDelay(1.0);
    // A single tween moves both axes, so this shot flies straight and speeds up, with a quarter of
    // the way done at half time. The multiplier changes only the burst: 2 gives an impact scale of
    // 3.5 and a swirl scale of 4.
    Tweens::AnchorPosition(*rect, endPos, 0.7)
        .SetDelay(1.0)
        .SetEase(Ease::InQuad)
        .OnComplete([this, trail, multiplier] {
            Burst(trail.Get(), multiplier + 1.5f, multiplier + 2, "GAME_PROJECTILE_HIT");
        });
    Object().SetActive(true);
}
