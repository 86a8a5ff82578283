/*
 * Simulates and draws short-lived particles, and ribbons that trail an object. For particles, each
 * update runs Step, which emits what is due, moves everything and drops the dead; Draw then only
 * reads that state and turns each particle into a rotated square. A trail records spaced points of
 * its object's path and builds a triangle strip from them when drawn.
 */
#include "platform/animation/particles.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/ui_system.h"

#include <cmath>

void ParticleSystem::OnStart() {
    if (_settings.playOnStart) Play();
}

// Restarts the emission cycle from zero without touching particles already in flight, so calling
// it again overlaps the old ones with the new.
void ParticleSystem::Play() {
    _emitting = true;
    _cycleTime = 0;
    _owed = 0;
    _nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

// Works whether or not the system is emitting, since Step moves live particles either way. Spawn
// drops whatever exceeds maxParticles.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
    Particle particle;
    float direction = 90;  // up
    Vector2 offset{0, 0};
    switch (_settings.shape) {
        case EmitterShape::Point: direction = _random.Range(0.0f, 360.0f); break;
        case EmitterShape::Circle: {
            direction = _random.Range(0.0f, 360.0f);
            // The square root spreads the starts evenly over the disc; a plain random radius would
            // crowd them at the centre, because a ring's area grows with its radius.
            float r = _settings.radius * std::sqrt(_random.Value());
            offset = Vector2(std::cos(direction * Mathf::kDegToRad), std::sin(direction * Mathf::kDegToRad)) * r;
            break;
        }
        case EmitterShape::Cone: {
            // The cone angle is spread to each side of up: 30 gives directions from 60 to 120
            // degrees. Starts lie on a flat line, radius to either side of the object.
            direction = 90 + _random.Range(-_settings.coneAngle, _settings.coneAngle);
            float along = _random.Range(-_settings.radius, _settings.radius);
            offset = {along, 0};
            break;
        }
        case EmitterShape::Rectangle: {
            float x = _random.Range(-0.5f, 0.5f);
            float y = _random.Range(-0.5f, 0.5f);
            offset = Vector2(x, y) * _settings.area;
            direction = _random.Range(0.0f, 360.0f);
            break;
        }
    }
    float speed = _settings.speed.Pick(_random);
    particle.velocity = Vector2(std::cos(direction * Mathf::kDegToRad), std::sin(direction * Mathf::kDegToRad)) * speed;
    particle.position = offset;
    if (_settings.worldSpace) {
        // World-space particles are fixed at their birth place here; the others keep the local
        // offset and are transformed on every draw.
        Vector3 world = Object().TransformPoint({offset.x, offset.y, 0});
        particle.position = Vector2(world);
    }
    // The lower bound keeps Draw's age / life from dividing by zero.
    particle.life = std::max(0.01f, _settings.lifetime.Pick(_random));
    particle.size = _settings.size.Pick(_random);
    particle.rotation = _settings.rotation.Pick(_random);
    particle.spin = _settings.angularVelocity.Pick(_random);
    _particles.push_back(particle);
}

void ParticleSystem::Step(float seconds) {
    // With no time passing, as when game time stands still, nothing is emitted, moved or aged.
    if (seconds <= 0) return;
    if (_emitting) {
        float from = _cycleTime;
        _cycleTime += seconds;
        while (_nextBurst < _settings.bursts.size() && _settings.bursts[_nextBurst].time <= _cycleTime) {
            if (_settings.bursts[_nextBurst].time >= from || from == 0) Emit(_settings.bursts[_nextBurst].count);
            ++_nextBurst;
        }
        // Fractions of a particle carry over, so the rate holds at any frame length. At 50 a
        // second and 0.016 s steps, 0.8 is owed and none emitted; the next step owes 1.6, emits
        // one and keeps 0.6.
        _owed += _settings.ratePerSecond * seconds;
        int due = static_cast<int>(_owed);
        _owed -= static_cast<float>(due);
        Emit(due);
        if (_cycleTime >= _settings.duration) {
            if (_settings.loop) {
                // Keeps the time past the cycle's end, 1.02 going to 0.02 for a duration of 1. The
                // minimum avoids fmod by zero, which would give NaN.
                _cycleTime = std::fmod(_cycleTime, std::max(_settings.duration, 0.001f));
                _nextBurst = 0;
            } else {
                // Only emission ends here; IsPlaying stays true until the last particle dies.
                _emitting = false;
            }
        }
    }
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at 0 stops a long frame from
    // reversing it.
    float keep = std::max(0.0f, 1 - _settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keep + _settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Dropping the dead after ageing leaves only particles with age below life, so Draw's t stays
    // under 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::OnUpdate() {
    Step(Time::Delta());
}

void ParticleSystem::Draw(DrawContext& context) {
    if (_particles.empty()) return;
    // The picture is looked up once, on the first draw that has particles, so its name must be set
    // before then.
    if (!_resolved) {
        _picture = _settings.picture.empty() ? PictureId{} : UiSystem::Current().PictureSet().Get(_settings.picture);
        _resolved = true;
    }
    const Matrix4& world = Object().LocalToWorld();
    Color base = DrawnColor(context);
    for (const Particle& particle : _particles) {
        float t = particle.age / particle.life;
        float size = particle.size * (_settings.sizeOverLife.Empty() ? 1 : _settings.sizeOverLife.Evaluate(t));
        if (size <= 0) continue;
        Color color = Color::Lerp(_settings.startColor, _settings.endColor, t) * base;
        if (color.a <= 0) continue;
        Vector2 centre = _settings.worldSpace
                             ? particle.position
                             : Vector2(world * Vector4(particle.position.x, particle.position.y, 0, 1));
        // Local particles grow with their object, by its x scale alone; world-space sizes are used
        // as they are.
        if (!_settings.worldSpace) size *= Object().LossyScale().x;
        float angle = particle.rotation * Mathf::kDegToRad;
        Vector2 right = Vector2(std::cos(angle), std::sin(angle)) * (size / 2);
        Vector2 up = Vector2(-right.y, right.x);
        ImageDraw draw;
        draw.picture = _picture;
        draw.corners = {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
        draw.size = {size, size};
        draw.tint = color;
        draw.clip = context.clip;
        context.batch.Draw(draw);
    }
}

// Points are kept oldest first. A resting object adds none until the old ones have aged out, and
// then a single fresh point, too few for Draw to show.
void Trail::OnLateUpdate() {
    float seconds = Time::Delta();
    for (Point& point : _points) point.age += seconds;
    std::erase_if(_points, [this](const Point& point) { return point.age > _time; });
    Vector2 head = Vector2(Object().Position());
    if (_points.empty() || glm::length(head - _points.back().position) >= _minDistance) _points.push_back({head, 0});
}

void Trail::Draw(DrawContext& context) {
    if (_points.size() < 2) return;
    Color head = DrawnColor(context);
    Color tail = _tailColor * Color(1, 1, 1, context.alpha);
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        float t = _time > 0 ? std::clamp(point.age / _time, 0.0f, 1.0f) : 1;
        // The last point has no successor, so it uses the segment behind it; the early return for
        // fewer than two points makes i - 1 valid.
        Vector2 along = i + 1 < _points.size() ? _points[i + 1].position - point.position
                                               : point.position - _points[i - 1].position;
        float length = glm::length(along);
        // Two points at the same place give no direction, so a fixed side avoids dividing by zero.
        Vector2 side = length > 0 ? Vector2(-along.y, along.x) / length : Vector2(0, 1);
        float width = _headWidth + (_tailWidth - _headWidth) * t;
        Color color = Color::Lerp(head, tail, t);
        float v = static_cast<float>(i) / static_cast<float>(_points.size() - 1);
        vertices.push_back({point.position - side * (width / 2), {0, v}, color});
        vertices.push_back({point.position + side * (width / 2), {1, v}, color});
        if (i > 0) {
            // Each point adds a left and a right vertex, so the last four are the previous pair
            // and this one; two triangles join them. For i = 2 the base is 2.
            auto base = static_cast<std::uint32_t>(vertices.size() - 4);
            indices.insert(indices.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
        }
    }
    MeshDraw mesh;
    mesh.vertices = vertices;
    mesh.indices = indices;
    mesh.clip = context.clip;
    context.batch.Draw(mesh);
}
