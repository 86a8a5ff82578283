#pragma once
// Particles on a canvas: sparks, confetti, coin bursts and dust. A system emits over time and in bursts, from a
// point, a circle, a cone or a rectangle; each particle lives a random while, flies, falls, spins, shrinks and
// fades, and is drawn as its picture (or a dot of its colour).
//
//     auto& sparks = object.AddComponent<ParticleSystem>();
//     sparks.Settings().picture = "noto/sparkles";
//     sparks.Settings().bursts = {{0, 24}};
//     sparks.Settings().loop = false;
//     sparks.Play();
//
// Particles move on game time in the object's space, or in the world's so that they stay behind when the object
// moves. They take no part in hit tests.
#include "platform/animation/curve.h"
#include "platform/base/random.h"
#include "platform/graphics/pictures.h"
#include "platform/widgets/graphic.h"

#include <string>
#include <vector>

struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}
    float Pick(RandomGenerator& random) const { return min == max ? min : random.Range(min, max); }
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

enum class EmitterShape { Point, Circle, Cone, Rectangle };

struct ParticleSettings {
    std::string picture;  // empty: a plain square of the colour
    float duration = 1;   // of one cycle of emission
    bool loop = true;
    bool playOnStart = false;
    bool worldSpace = false;
    int maxParticles = 200;
    float ratePerSecond = 0;
    std::vector<ParticleBurst> bursts;
    FloatRange lifetime{1};
    FloatRange speed{300};
    FloatRange size{60};
    FloatRange rotation{0};         // degrees at birth
    FloatRange angularVelocity{0};  // degrees a second
    Vector2 gravity{0, 0};          // units a second, each second
    float drag = 0;                 // the share of speed lost each second
    Color startColor = Color::White();
    Color endColor = Color::White();  // the colour reached at the end of a life
    Curve sizeOverLife;               // a factor over life from 0 to 1; empty keeps the size
    EmitterShape shape = EmitterShape::Point;
    float radius = 0;      // Circle, Cone: where particles start
    float coneAngle = 30;  // Cone: the spread about the object's up direction, in degrees
    Vector2 area{0, 0};    // Rectangle
};

class ParticleSystem : public Graphic {
public:
    ParticleSystem() { SetRaycastTarget(false); }

    ParticleSettings& Settings() { return _settings; }
    void Play();
    // Stops emitting; with `clear`, the live particles go too.
    void Stop(bool clear = false);
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawContext& context) override;
    bool HitsLocalPoint(Vector2) const override { return false; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float life = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
    };
    void Spawn();
    void Step(float seconds);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _emitting = false;
    float _cycleTime = 0;
    float _owed = 0;  // particles due from the rate, carried between frames
    size_t _nextBurst = 0;
    RandomGenerator _random{0x9a7};
    PictureId _picture;
    bool _resolved = false;
};

// A ribbon that follows its object, fading over `time` seconds from the head's width and colour to the tail's.
class Trail : public Graphic {
public:
    Trail() { SetRaycastTarget(false); }

    void SetTime(float seconds) { _time = seconds; }
    void SetWidth(float head, float tail) { _headWidth = head, _tailWidth = tail; }
    void SetTailColor(Color color) { _tailColor = color; }
    // Forgets the path, as after a jump that should leave no streak.
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Draw(DrawContext& context) override;
    bool HitsLocalPoint(Vector2) const override { return false; }

protected:
    void OnLateUpdate() override;

private:
    struct Point {
        Vector2 position;
        float age;
    };
    std::vector<Point> _points;
    float _time = 0.3f;
    float _headWidth = 40, _tailWidth = 0;
    Color _tailColor = Color::Clear();
    float _minDistance = 8;
};
