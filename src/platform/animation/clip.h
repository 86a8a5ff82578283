#pragma once
// Keyframe clips, played by name. A clip is a table of curves, each moving one property of the player's object or
// of an object below it, and of named events at times. Clips are written in the layout that uses them:
//
//     Clip pop{.name = "Pop", .length = 0.4f};
//     pop.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.25f, 1.15f}, {0.4f, 1}})});
//     pop.events.push_back({0.25f, "PlaySound"});
//     auto& player = object.AddComponent<ClipPlayer>();
//     player.AddClip(pop);
//     player.On("PlaySound", [this] { ... });
//     player.Play("Pop");
//
// Events and ends drive game logic, so clips run the same with no window and no sound: they advance in the
// frame's tweens phase, on game time unless told to use unscaled time.
#include "platform/animation/curve.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

QUIBBO_ENUM(ClipProperty, int, PositionX, PositionY, PositionZ, Scale, ScaleX, ScaleY, RotationZ, Alpha, ColorR, ColorG,
            ColorB, Active)

struct ClipTrack {
    std::string path;  // below the player's object, "" for the object itself
    ClipProperty property = ClipProperty::Scale;
    Curve curve;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

class ClipPlayer : public Component {
public:
    void AddClip(Clip clip);
    bool HasClip(std::string_view name) const;
    // Starts a clip from its beginning; false (and logged) when there is no such clip.
    bool Play(std::string_view name);
    // Stops where it is, or, with `rewind`, back at the clip's first frame.
    void Stop(bool rewind = false);
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return _playing && _playing->name == name; }
    const std::string& Current() const;
    // The playing clip's time over its length.
    float NormalizedTime() const;
    // The playing clip's time in seconds; setting it jumps there (skipping the events between).
    float Time() const { return _time; }
    void SetTime(float seconds);
    // While the handlers of a clip's end run (its last events and `_OnClipEnd`), how far this frame's time ran past
    // that end, so that a clip they start may go on from there; 0 at any other time.
    float Overrun() const { return _overrun; }
    // Sets every track of a clip as at that time, without playing it.
    void Sample(std::string_view name, float time);
    // The clip of that name, or none.
    const Clip* Find(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    // The handler of an event name: the way a clip calls "methods by name".
    void On(std::string name, std::function<void()> handler);
    // Every event as it fires, and every clip that ends (not looping ones).
    Event<const std::string&> _OnEvent;
    Event<const std::string&> _OnClipEnd;

    // Moves every playing clip of every player on; the frame's tweens phase calls this.
    static void UpdateAll(double scaledSeconds, double unscaledSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const Clip& clip, float time);
    void Advance(double seconds);
    void Fire(const Clip& clip, float from, float to);

    std::vector<Clip> _clips;
    const Clip* _playing = nullptr;
    float _time = 0;
    float _overrun = 0;
    float _speed = 1;
    bool _unscaled = false;
    std::map<std::string, std::function<void()>, std::less<>> _handlers;
};

// A small state machine over a clip player: states play clips, boolean parameters pick the transitions, and the
// ones told when a state is left hear of it.
class Animator : public Component {
public:
    void AddState(std::string state, std::string clip);
    // From a state ("" for any), to a state, when a parameter has a value. With `afterClip`, only once the source
    // state's clip has played through.
    void AddTransition(std::string from, std::string to, std::string parameter, bool value, bool afterClip = false);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    const std::string& CurrentState() const { return _state; }
    void Play(const std::string& state);

    Event<const std::string&> _OnStateEntered;
    Event<const std::string&> _OnStateExited;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Transition {
        std::string from, to, parameter;
        bool value;
        bool afterClip;
    };
    ClipPlayer& Player();

    std::map<std::string, std::string> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, bool> _parameters;
    std::string _state;
};
