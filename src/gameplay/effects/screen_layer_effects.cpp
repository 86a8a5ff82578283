/*
 * Shows short particle bursts at the place of another scene object and reuses their objects
 * through two pools. The static calls reach the current layer, whose Burst takes a free object,
 * moves it to the effects area and starts it. The burst's own component watches the particles and,
 * once they stop, runs the end action that hands the object back. An object's active flag is the
 * only mark of whether it is in use, so the code that takes and returns objects must keep it
 * right.
 */
#include "gameplay/effects/screen_layer_effects.h"

#include "gameplay/layers/layer_canvas.h"
#include "platform/animation/particles.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/rect_transform.h"
#include "ui/theme/node.h"

namespace {

// The bursts: sparks that fly out and fade, and the wand's stars that spin out and fall.
void RegisterTemplates() {
    // The check makes registration repeatable: a template already known under this name is kept.
    // The particles must not loop, because EffectParticleOneShot waits for them to stop before it
    // gives the object back.
    if (!Templates::Exists("EffectMakeMatch"))
        Templates::Register("EffectMakeMatch", [](SceneObject& root) {
            root.AddComponent<RectTransform>().SetSizeDelta({10, 10});
            auto& sparks = root.AddComponent<ParticleSystem>();
            sparks.Settings() = {.picture = "art/ui/circle",
                                 .duration = 0.6f,
                                 .loop = false,
                                 .bursts = {{0, 28}},
                                 .lifetime = {0.4f, 0.75f},
                                 .speed = {700, 1400},
                                 .size = {40, 90},
                                 .drag = 3,
                                 .endColor = Color::White().WithAlpha(0),
                                 .sizeOverLife = Curve({{0, 1}, {1, 0.2f}}),
                                 .shape = EmitterShape::Circle,
                                 .radius = 60};
            root.AddComponent<EffectParticleOneShot>();
        });
    if (!Templates::Exists("EffectWand"))
        Templates::Register("EffectWand", [](SceneObject& root) {
            root.AddComponent<RectTransform>().SetSizeDelta({10, 10});
            auto& stars = root.AddComponent<ParticleSystem>();
            stars.Settings() = {.picture = "noto/sparkles",
                                .duration = 0.8f,
                                .loop = false,
                                .bursts = {{0, 16}},
                                .lifetime = {0.5f, 0.9f},
                                .speed = {300, 900},
                                .size = {60, 130},
                                .angularVelocity = {-360, 360},
                                .gravity = {0, -1400},
                                .drag = 1.5f,
                                .endColor = Color::White().WithAlpha(0),
                                .shape = EmitterShape::Circle,
                                .radius = 40};
            root.AddComponent<EffectParticleOneShot>();
        });
}

}  // namespace

// --- The burst ---

void EffectParticleOneShot::Initialise(Vector2 srcPos, float scale, std::function<void(SceneObject&)> endAction) {
    // Objects are reused, so place, scale and rotation are set afresh each time; otherwise a burst
    // would keep the scale of the one before it.
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(srcPos);
        Object().SetLocalScale(scale);
        Object().SetLocalRotation(EulerDegrees(0, 0, 0));
    }
    _endAction = std::move(endAction);
    // Cleared before the restart, so that OnUpdate can't take the last run's end for the end of
    // this one.
    _started = false;
    Object().SetActive(true);
    if (ParticleSystem* particles = GetComponent<ParticleSystem>()) {
        particles->Stop(true);
        particles->Play();
    }
}

void EffectParticleOneShot::SetColourMinMax(Color colourMin, Color colourMax) {
    // The particle systems take one start colour: each burst draws its own between the two.
    if (ParticleSystem* particles = GetComponent<ParticleSystem>())
        particles->Settings().startColor = Color::Lerp(colourMin, colourMax, Random::Range(0.0f, 1.0f));
}

// Reports the end once per run. Particles that aren't playing may not have begun yet, so the end
// counts only after an update has seen them playing; clearing _started then stops it from being
// reported again on the next update.
void EffectParticleOneShot::OnUpdate() {
    ParticleSystem* particles = GetComponent<ParticleSystem>();
    if (!particles) return;
    if (particles->IsPlaying()) {
        _started = true;
        return;
    }
    if (!_started) return;
    _started = false;
    // The action is called through a copy, so it stays intact even if it starts this effect again
    // and thereby replaces _endAction.
    if (auto end = _endAction) end(Object());
}

// --- The layer ---

void ScreenLayerEffects::BuildLayout() {
    _isLayer = true;
    RegisterTemplates();
    _canvasUiScreenDepth = LayerCanvas::kMatchImages + 2;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto area = root.Child("GameEffects");
    area.Fill();
    _rectTransGameEffects = &area.Rect();
    auto overlay = root.Child("OverlayEffects");
    overlay.Fill();
    _transOverlayEffects = &overlay.Object();
    // The pool's parent is inactive, so objects waiting under it neither show nor update.
    auto pool = root.Child("Pool");
    pool.Object().SetActive(false);
    _transPool = &pool.Object();
}

void ScreenLayerEffects::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenLayerEffects>::OnNewScreensRegistered();
    // The pool lists keep their objects while these are in use, so a list is empty only before it
    // is first filled, and a repeated call adds nothing.
    if (_poolMakeMatch.empty()) CreateInitialPool(_poolMakeMatch, _templateMakeMatch, _poolSizeMakeMatch);
    if (_poolWand.empty()) CreateInitialPool(_poolWand, _templateWand, _poolSizeWand);
}

void ScreenLayerEffects::CreatePoolObject(std::vector<Ref<SceneObject>>& pool, const std::string& templateName) {
    if (!_rectTransGameEffects || !_transPool) return;
    SceneObject* object = Templates::Instantiate(templateName, _transPool.Get());
    if (!object) return;
    object->SetLocalPosition({0, 0, 0});
    object->SetActive(false);
    pool.emplace_back(object);
}

void ScreenLayerEffects::CreateInitialPool(std::vector<Ref<SceneObject>>& pool, const std::string& templateName,
                                           int count) {
    for (int i = 0; i < count; ++i) CreatePoolObject(pool, templateName);
}

SceneObject* ScreenLayerEffects::GetObjectFromPool(std::vector<Ref<SceneObject>>& pool,
                                                   const std::string& templateName) {
    SceneObject* free = nullptr;
    // Tests the object's own flag rather than its state in the hierarchy, where everything under
    // the inactive pool parent would count as inactive.
    for (const Ref<SceneObject>& entry : pool)
        if (entry && !entry->IsActiveSelf()) {
            free = entry.Get();
            break;
        }
    // There is no upper limit: when every object is busy, a new one is made and stays in the list
    // for later bursts.
    if (!free) {
        CreatePoolObject(pool, templateName);
        free = pool.empty() ? nullptr : pool.back().Get();
    }
    if (!free || !_rectTransGameEffects) return nullptr;
    // The move out of the pool is needed for the burst to be seen, since activating it under an
    // inactive parent would not show it.
    free->SetParent(&_rectTransGameEffects->Object(), false);
    free->SetActive(true);
    return free;
}

// Switching the object off is what frees it for GetObjectFromPool, so this happens even when there
// is no pool parent to move it to.
void ScreenLayerEffects::ReturnObjectToPool(SceneObject& object) {
    if (_transPool) object.SetParent(_transPool.Get(), false);
    object.SetActive(false);
}

Vector2 ScreenLayerEffects::CalculatePosition(SceneObject* source) const {
    RectTransform* area = _rectTransGameEffects.Get();
    if (!area || !source) return {0, 0};
    // Initialise sets an anchored position inside the effects area, so the source's world position
    // is converted to that area's space. Without a source, the burst appears at (0, 0).
    return area->WorldToLocal(Vector2(source->Position()));
}

void ScreenLayerEffects::Burst(SceneObject* source, bool wand, Color colour1, Color colour2) {
    const Vector2 place = CalculatePosition(source);
    SceneObject* burst =
        GetObjectFromPool(wand ? _poolWand : _poolMakeMatch, wand ? _templateWand : _templateMakeMatch);
    if (!burst) return;
    if (auto* effect = burst->GetComponent<EffectParticleOneShot>()) {
        // A match burst follows the size of its source, so a source scaled to 0.5 gives a burst of
        // half size; the wand's burst, or one without a source, keeps scale 1.
        const float scale = !wand && source ? source->LocalScale().x : 1;
        effect->Initialise(place, scale, [this](SceneObject& done) { ReturnObjectToPool(done); });
        // The wand's stars keep their template colour, which is why EffectWand can pass empty
        // colours.
        if (!wand) effect->SetColourMinMax(colour1, colour2);
    }
}

// Can be called from anywhere without holding the layer; when there is no layer, the effect is
// silently skipped.
void ScreenLayerEffects::EffectMakeMatch(SceneObject* srcRectTransform, Color colour1, Color colour2) {
    if (ScreenLayerEffects* layer = _pInstance()) layer->Burst(srcRectTransform, false, colour1, colour2);
}

void ScreenLayerEffects::EffectWand(SceneObject* srcRectTransform) {
    if (ScreenLayerEffects* layer = _pInstance()) layer->Burst(srcRectTransform, true, {}, {});
}
