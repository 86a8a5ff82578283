#pragma once
// The layer of one-shot particle bursts over the table: a burst of sparks on the symbol that won a pair, or a
// shower of stars when the wand won it. Each kind comes from a pool that grows to the most bursts playing at once.
//
//     ScreenLayerEffects::EffectMakeMatch(symbol, {0.95f, 0.83f, 1, 1}, {0.77f, 0.35f, 1, 1});
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <string>
#include <vector>

class ParticleSystem;
class RectTransform;
class SceneObject;

// A burst that hands itself back once its particles have finished.
class EffectParticleOneShot : public Component {
public:
    std::function<void(SceneObject&)> _endAction;

    void Initialise(Vector2 srcPos, float scale, std::function<void(SceneObject&)> endAction);
    void SetColourMinMax(Color colourMin, Color colourMax);

protected:
    void OnUpdate() override;

private:
    bool _started = false;
};

class ScreenLayerEffects : public ScreenBaseProject<ScreenLayerEffects> {
public:
    static void EffectMakeMatch(SceneObject* srcRectTransform, Color colour1, Color colour2);
    static void EffectWand(SceneObject* srcRectTransform);

    RectTransform* _pRectTransGameEffects() const { return _rectTransGameEffects.Get(); }
    SceneObject* _pTransOverlayEffects() const { return _transOverlayEffects.Get(); }
    size_t _pPoolSize(bool wand) const { return (wand ? _poolWand : _poolMakeMatch).size(); }

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;

private:
    void CreatePoolObject(std::vector<Ref<SceneObject>>& pool, const std::string& templateName);
    void CreateInitialPool(std::vector<Ref<SceneObject>>& pool, const std::string& templateName, int count);
    SceneObject* GetObjectFromPool(std::vector<Ref<SceneObject>>& pool, const std::string& templateName);
    void ReturnObjectToPool(SceneObject& object);
    Vector2 CalculatePosition(SceneObject* source) const;
    void Burst(SceneObject* source, bool wand, Color colour1, Color colour2);

    Ref<RectTransform> _rectTransGameEffects;
    Ref<SceneObject> _transOverlayEffects;
    Ref<SceneObject> _transPool;
    std::string _templateMakeMatch = "EffectMakeMatch";
    int _poolSizeMakeMatch = 4;
    std::vector<Ref<SceneObject>> _poolMakeMatch;
    std::string _templateWand = "EffectWand";
    int _poolSizeWand = 2;
    std::vector<Ref<SceneObject>> _poolWand;
};
