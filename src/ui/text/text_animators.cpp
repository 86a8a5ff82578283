/*
 * Animates the characters that a text splitter makes from a label. One animator plays a clip on
 * each character, staggered from a shared start time, and uses a routine for those whose turn is
 * still to come; the others compute motion at each update, after the splitter's own update. The
 * exploder integrates stored velocities, while the jiggle and the wave derive their pose from the
 * clock and the character's index, so they keep no state between updates.
 */
#include "ui/text/text_animators.h"

#include "core/extensions/extension_methods_scene.h"
#include "platform/animation/particles.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "ui/text/canvas_mesh.h"
#include "ui/widgets/auto_destroy_particle_system.h"

#include <algorithm>
#include <cmath>

void SetCharacterLocalPosition(SceneObject& character, Vector2 local) {
    // A position that isn't finite is dropped, leaving the object where it was.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    auto* rect = character.GetComponent<RectTransform>();
    if (!rect) return character.SetLocalPosition({local.x, local.y, character.LocalPosition().z});
    // The layout puts the object at its anchored position plus where its anchors and pivot sit: keep that part.
    const Vector2 placedBy = Vector2(character.LocalPosition()) - rect->AnchoredPosition();
    rect->SetAnchoredPosition(local - placedBy);
    character.SetLocalPosition({local.x, local.y, character.LocalPosition().z});
}

// --- Animation ---

float TextAnimator_Animation::_pAnimTime() const {
    return static_cast<float>(Time::Elapsed() - _animStartTime);
}

void TextAnimator_Animation::OnEnable() {
    // Set before the base call, so that characters created during it measure their delay from the
    // new start.
    _animStartTime = Time::Elapsed();
    TextSplitter::OnEnable();
}

void TextAnimator_Animation::Play() {
    _animStartTime = Time::Elapsed();
    for (TextSplitterCharacter* character : _pCharacters()) PlayCharacter(*character);
}

void TextAnimator_Animation::OnCharacterCreated(TextSplitterCharacter& character) {
    // A character created late still keeps its place in the sequence, because PlayCharacter
    // subtracts the time already run.
    PlayCharacter(character);
}

void TextAnimator_Animation::OnCharacterDestroyed(TextSplitterCharacter& character) {
    character.StopAllRoutines();
}

float TextAnimator_Animation::StaggerDelay(int index) const {
    float delay = _delay;
    const Label* text = _pText();
    // Counted in characters of the source text, markup included.
    int n = 0;
    if (text)
        for (unsigned char byte : text->Text()) n += (byte & 0xC0) != 0x80;
    // Also keeps b below from being zero, which the division by b relies on.
    if (n <= 1) return delay;
    const float i = static_cast<float>(index);
    const float a = (n - 1) / 2.0f;
    float steps = 0;
    switch (_staggerDirection) {
        case eStaggerDirection::LeftToRight: steps = i; break;
        case eStaggerDirection::RightToLeft: steps = n - 1 - i; break;
        // For five characters a is 2, and the steps are 2, 1, 0, 1, 2: the middle one starts
        // first.
        case eStaggerDirection::MiddleOut: steps = std::abs(i - a); break;
        case eStaggerDirection::OutToMiddle: {
            // For five characters b is 4, and the steps are 0, 1, 2, 1, 0: the ends start first.
            // An index past the end wraps round, so 5 is treated as 1.
            const float b = 2 * a;
            const float c = std::clamp(i - b * std::floor(i / b), 0.0f, b);
            steps = a - std::abs(c - a);
            break;
        }
        // A random fraction in place of a step count, drawn afresh at each call, so replaying a
        // character can change its delay.
        case eStaggerDirection::Random: steps = Random::Value(); break;
    }
    return delay + _stagger * steps;
}

void TextAnimator_Animation::PlayCharacter(TextSplitterCharacter& character) {
    SceneObject& object = character.Object();
    auto* player = object.GetComponent<ClipPlayer>();
    if (!player) player = &object.AddComponent<ClipPlayer>();
    if (!player->HasClip(_animClip.name)) player->AddClip(_animClip);
    // What is left of the delay. A stagger of 0.3 at time 0.5 gives -0.2, and the clip starts 0.2
    // in, where it would be had it begun on time.
    const float delay = StaggerDelay(character._pIndex()) - _pAnimTime();
    // Stops a wait left from an earlier play, which would otherwise restart the clip later.
    character.StopAllRoutines();
    if (delay <= 0 || !object.IsActiveInHierarchy()) {
        player->Play(_animClip.name);
        player->SetTime(-delay);
        return;
    }
    // Holds the opening pose during the wait, so the character doesn't show its resting look
    // before its turn.
    ExtensionMethods::SetToFirstFrameOfAnim(*player, _animClip.name);
    character.StartRoutine(PlayLater(Ref<TextSplitterCharacter>(&character), _animClip.name, delay, _particleSystem));
}

Routine TextAnimator_Animation::PlayLater(Ref<TextSplitterCharacter> character, std::string clip, double delay,
                                          std::string particles) {
    // The name and settings are taken by value because the routine outlives the caller's
    // arguments.
    co_await NextFrame();
    co_await Seconds(delay);
    // The character may have been destroyed during the wait, so the reference is resolved only
    // now.
    TextSplitterCharacter* live = character.Get();
    if (!live) co_return;
    if (auto* player = live->GetComponent<ClipPlayer>()) player->Play(clip);
    if (particles.empty() || !Templates::Exists(particles) || !live->_pCharacterMesh()) co_return;
    // Made a sibling of the character, so the clip's movement doesn't carry the burst along. Only
    // characters that had to wait reach this point.
    SceneObject* burst = Templates::Instantiate(particles, live->Object().Parent());
    if (!burst) co_return;
    burst->SetPosition(live->_pCharacterMesh()->Object().Position());
    burst->SetActive(true);
    if (auto* system = burst->GetComponentInChildren<ParticleSystem>()) system->Play();
    burst->AddComponent<AutoDestroyParticleSystem>();
}

// --- Exploder ---

void TextAnimator_Exploder::Explode() {
    // A repeated explosion replaces the velocities; without this each character would have two
    // entries and be moved twice per update.
    _physProps.clear();
    const auto& characters = _pCharacters();
    const float n = static_cast<float>(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        PhysProps props;
        props._character = characters[i];
        // Five characters get base speeds of -400, -200, 0, 200 and 400, each varied by up to 100
        // either way, so they fan out from the middle in reading order.
        props._velocity.x = Random::Range(-100.0f, 100.0f) + (static_cast<float>(i) - (n - 1) / 2) * 200;
        props._velocity.y = static_cast<float>(Random::Range(1500, 3000));
        props._angVel = Random::Range(-1000.0f, 1000.0f);
        _physProps.push_back(props);
    }
}

void TextAnimator_Exploder::OnUpdate() {
    TextSplitter::OnUpdate();
    const float dt = Time::Delta();
    for (PhysProps& props : _physProps) {
        props._velocity.y -= _gravity * dt;
        SceneObject& object = props._character->Object();
        SetCharacterLocalPosition(object, Vector2(object.LocalPosition()) + props._velocity * dt);
        // The minus sign makes a positive _angVel, in degrees per second, turn clockwise.
        const Quaternion turn = glm::angleAxis(-props._angVel * dt * Mathf::kDegToRad, Vector3(0, 0, 1));
        object.SetLocalRotation(object.LocalRotation() * turn);
    }
}

// OnUpdate uses _character without a check, so the entry must go when its character does.
void TextAnimator_Exploder::OnCharacterDestroyed(TextSplitterCharacter& character) {
    std::erase_if(_physProps, [&character](const PhysProps& props) { return props._character == &character; });
}

// --- Jiggle and test wave ---

void TextAnimator_Jiggle::OnUpdate() {
    TextSplitter::OnUpdate();
    const float t = static_cast<float>(Time::Elapsed());
    const auto& characters = _pCharacters();
    for (size_t i = 0; i < characters.size(); ++i) {
        CharacterMesh* mesh = characters[i]->_pCharacterMesh();
        if (!mesh) continue;
        // Neighbours circle in opposite directions, each starting 0.3 of a turn further on than
        // the one before. _jiggleAmount is the radius and _jiggleSpeed the turns per second.
        const float sign = i % 2 == 1 ? 1.0f : -1.0f;
        const float angle = (0.3f * static_cast<float>(i) + sign * _jiggleSpeed * t) * 2 * Mathf::kPi;
        SetCharacterLocalPosition(mesh->Object(), {_jiggleAmount * std::sin(angle), _jiggleAmount * std::cos(angle)});
    }
}

void TextAnimator_Test::OnUpdate() {
    TextSplitter::OnUpdate();
    const float t = static_cast<float>(Time::Elapsed());
    const auto& characters = _pCharacters();
    const float n = static_cast<float>(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        CharacterMesh* mesh = characters[i]->_pCharacterMesh();
        if (!mesh) continue;
        // One cycle per second, delayed by a tenth of a cycle for each place from the middle, so
        // the wave runs outwards.
        const float w = std::sin((t - 0.1f * std::abs(static_cast<float>(i) - (n - 1) / 2)) * 2 * Mathf::kPi);
        // Maps the wave to 0 to 1: at -1 the colour is cyan and the scale 0.8, at 1 it is yellow
        // and 1.2.
        const float s = std::clamp(0.5f * w + 0.5f, 0.0f, 1.0f);
        mesh->SetColor(Color{s, 1, 1 - s, 1});
        mesh->Object().SetLocalScale(1 + 0.2f * w);
    }
}
