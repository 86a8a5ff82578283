/*
 * Plays keyframed clips on scene objects and runs a small state machine on top of them. UpdateAll
 * advances each enabled ClipPlayer, which poses its targets from the clip's curves and then fires
 * the events that the step passed over. Animator maps states to clip names and changes state when
 * a boolean parameter matches a transition. Event handlers may start other clips in the middle of
 * a step, so the code checks _playing again after each batch of events.
 */
#include "platform/animation/clip.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"

#include <algorithm>

namespace {

std::vector<Ref<ClipPlayer>>& Players() {
    static std::vector<Ref<ClipPlayer>> players;
    return players;
}

// Position and scale are read first because each track drives one value and the other axes must
// survive. RotationZ is the exception: it replaces the whole rotation, with x and y at 0.
void SetProperty(SceneObject& object, ClipProperty property, float value) {
    Vector3 position = object.LocalPosition();
    Vector3 scale = object.LocalScale();
    switch (property) {
        case ClipProperty::PositionX: object.SetLocalPosition({value, position.y, position.z}); break;
        case ClipProperty::PositionY: object.SetLocalPosition({position.x, value, position.z}); break;
        case ClipProperty::PositionZ: object.SetLocalPosition({position.x, position.y, value}); break;
        case ClipProperty::Scale: object.SetLocalScale({value, value, scale.z}); break;
        case ClipProperty::ScaleX: object.SetLocalScale({value, scale.y, scale.z}); break;
        case ClipProperty::ScaleY: object.SetLocalScale({scale.x, value, scale.z}); break;
        case ClipProperty::RotationZ: object.SetLocalRotation(EulerDegrees(0, 0, value)); break;
        case ClipProperty::Alpha:
            // A CanvasGroup takes precedence over a Graphic on the same object; with neither, the
            // track has no effect.
            if (auto* group = object.GetComponent<CanvasGroup>())
                group->SetAlpha(value);
            else if (auto* graphic = object.GetComponent<Graphic>())
                graphic->SetAlpha(value);
            break;
        case ClipProperty::ColorR:
        case ClipProperty::ColorG:
        case ClipProperty::ColorB:
            if (auto* graphic = object.GetComponent<Graphic>()) {
                Color color = graphic->GetColor();
                (property == ClipProperty::ColorR   ? color.r
                 : property == ClipProperty::ColorG ? color.g
                                                    : color.b) = value;
                graphic->SetColor(color);
            }
            break;
        // Curves give floats, so 0.5 is the threshold: 0.49 deactivates the object and 0.5
        // activates it.
        case ClipProperty::Active: object.SetActive(value >= 0.5f); break;
    }
}

}  // namespace

// Names are unique: adding a clip under an existing name replaces the old one in its place.
void ClipPlayer::AddClip(Clip clip) {
    for (Clip& existing : _clips)
        if (existing.name == clip.name) {
            existing = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    for (const Clip& clip : _clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return Find(name) != nullptr;
}

// An unknown name leaves the current clip running. Otherwise the first pose is applied before the
// events at time 0 fire, so their handlers see the object already posed.
bool ClipPlayer::Play(std::string_view name) {
    const Clip* clip = Find(name);
    if (!clip) {
        Log::Error("[ClipPlayer] Play: {} has no clip called {}", Object().Path(), name);
        return false;
    }
    _playing = clip;
    _time = 0;
    Apply(*clip, 0);
    // The lower bound is exclusive, so starting from -1 lets an event at exactly 0 fire.
    Fire(*clip, -1, 0);
    return true;
}

void ClipPlayer::Stop(bool rewind) {
    // The pose is reset while _playing still points to the clip; after the next line there would
    // be nothing to rewind.
    if (rewind && _playing) Apply(*_playing, 0);
    _playing = nullptr;
}

const std::string& ClipPlayer::Current() const {
    // Gives the returned reference something lasting to point to when nothing plays.
    static const std::string none;
    return _playing ? _playing->name : none;
}

float ClipPlayer::NormalizedTime() const {
    return _playing && _playing->length > 0 ? _time / _playing->length : 0;
}

// Only poses the targets: the playing clip, its time and its events are untouched.
void ClipPlayer::Sample(std::string_view name, float time) {
    if (const Clip* clip = Find(name)) Apply(*clip, time);
}

void ClipPlayer::On(std::string name, std::function<void()> handler) {
    _handlers[std::move(name)] = std::move(handler);
}

void ClipPlayer::Apply(const Clip& clip, float time) {
    // An empty path means the player's own object. Targets that cannot be found are skipped, and
    // the other tracks still apply.
    for (const ClipTrack& track : clip.tracks) {
        SceneObject* target = track.path.empty() ? &Object() : Object().Find(track.path);
        if (target) SetProperty(*target, track.property, track.curve.Evaluate(time));
    }
}

void ClipPlayer::Fire(const Clip& clip, float from, float to) {
    for (const ClipEvent& event : clip.events) {
        if (event.time <= from || event.time > to) continue;
        std::string name = event.name;
        if (auto handler = _handlers.find(name); handler != _handlers.end()) {
            // Copied, so a handler that registers a new function under its own name does not
            // destroy the one still running.
            auto call = handler->second;
            Engine::Guard("clip event " + name, call);
        }
        _OnEvent.Raise(name);
        if (_playing != &clip) return;  // a handler started another clip
    }
}

void ClipPlayer::Advance(double seconds) {
    const Clip* clip = _playing;
    if (!clip) return;
    float from = _time;
    float to = from + static_cast<float>(seconds) * _speed;
    // A clip without length stays at 0: a looping one holds its first pose, any other ends on its
    // first advance.
    if (clip->length <= 0) to = 0;
    if (to >= clip->length && !clip->loop) {
        // Holds the time past the end while the last events and the end handlers run, then returns
        // to 0. At 0.75 of a clip of length 1, a step of 0.5 leaves 0.25.
        _overrun = std::max(0.0f, to - clip->length);
        Apply(*clip, clip->length);
        Fire(*clip, from, clip->length);
        if (_playing == clip) {
            // Cleared before the end is announced, so a handler can start the next clip without
            // having it wiped out afterwards.
            _playing = nullptr;
            _OnClipEnd.Raise(clip->name);
        }
        _overrun = 0;
        return;
    }
    if (clip->loop && clip->length > 0) {
        // One step may cross the end several times. With length 1, from 0.75 to 2.25, events fire
        // up to 1, then for a whole lap, and the remaining 0.25 is handled below. Setting from to
        // -1 includes events at 0 in each new lap.
        while (to >= clip->length) {
            Fire(*clip, from, clip->length);
            if (_playing != clip) return;
            to -= clip->length;
            from = -1;
        }
    }
    _time = to;
    Apply(*clip, to);
    Fire(*clip, from, to);
}

void ClipPlayer::OnEnable() {
    Players().emplace_back(this);
}

void ClipPlayer::OnDisable() {
    // Also drops references whose player no longer exists.
    std::erase_if(Players(), [this](const Ref<ClipPlayer>& player) { return !player || player.Get() == this; });
}

void ClipPlayer::UpdateAll(double scaledSeconds, double unscaledSeconds) {
    auto players = Players();  // a handler may enable or disable players
    // Each reference is tested again just before use, since a handler of an earlier player may
    // have disabled or destroyed this one.
    for (const Ref<ClipPlayer>& ref : players)
        if (ClipPlayer* player = ref.Get(); player && player->IsActiveAndEnabled())
            player->Advance(player->_unscaled ? unscaledSeconds : scaledSeconds);
}

ClipPlayer& Animator::Player() {
    auto* player = GetComponent<ClipPlayer>();
    Require(player != nullptr, "an Animator needs a ClipPlayer on its object");
    return *player;
}

void Animator::AddState(std::string state, std::string clip) {
    // The first state added becomes the one OnStart plays, unless a state is already set.
    if (_states.empty() && _state.empty()) _state = state;
    _states[std::move(state)] = std::move(clip);
}

void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value, bool afterClip) {
    // Order matters: OnUpdate takes the first transition that matches.
    _transitions.push_back({std::move(from), std::move(to), std::move(parameter), value, afterClip});
}

void Animator::SetBool(const std::string& parameter, bool value) {
    _parameters[parameter] = value;
}

// A parameter that was never set reads as false, so a transition waiting for false can fire
// without any SetBool.
bool Animator::GetBool(const std::string& parameter) const {
    auto found = _parameters.find(parameter);
    return found != _parameters.end() && found->second;
}

void Animator::Play(const std::string& state) {
    auto found = _states.find(state);
    if (found == _states.end()) {
        Log::Error("[Animator] Play: {} has no state called {}", Object().Path(), state);
        return;
    }
    // Exit is raised while _state still names the old state, and only on a real change; entry is
    // raised after the clip starts, also when the same state is replayed.
    if (!_state.empty() && _state != state) _OnStateExited.Raise(_state);
    _state = state;
    Player().Play(found->second);
    _OnStateEntered.Raise(_state);
}

void Animator::OnStart() {
    if (!_state.empty()) Play(_state);
}

void Animator::OnUpdate() {
    for (const Transition& transition : _transitions) {
        if (!transition.from.empty() && transition.from != _state) continue;
        // Skipping the current state keeps a transition with an empty from, which applies in any
        // state, from restarting its target on each update.
        if (transition.to == _state || GetBool(transition.parameter) != transition.value) continue;
        if (transition.afterClip && Player().IsPlaying()) continue;
        Play(transition.to);
        // At most one transition per update, so a chain of states takes several updates.
        return;
    }
}

// Moves the pose without firing events. The next advance starts from here, so events that were
// jumped over stay silent.
void ClipPlayer::SetTime(float seconds) {
    if (!_playing) return;
    _time = seconds;
    Apply(*_playing, _time);
}
