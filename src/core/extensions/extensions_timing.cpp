/*
 * Runs callbacks after a delay in real time or frames, plays clips in real time, and offers small
 * helpers for requests, scenes and text. The public functions work out a due time or frame at the
 * call and start a coroutine on the given component, which compares that value with the clock once
 * per frame. Coroutine parameters are taken by value because they must survive each suspension.
 */
#include "core/extensions/extensions_timing.h"

#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace Extensions {

namespace {

// The clock is tested before the first wait, so a due time already reached calls the method
// without yielding.
Routine CallAtRealtime(DInvokedFunction method, double due) {
    while (Time::Realtime() < due) co_await NextFrame();
    method();
}

Routine CallAtFrame(DInvokedFunction method, std::int64_t due) {
    while (Time::FrameCount() < due) co_await NextFrame();
    method();
}

// Waits unconditionally, unlike the two routines above, so the action cannot run within its first
// step.
Routine CallNextFrame(DInvokedFunction action) {
    co_await NextFrame();
    action();
}

}  // namespace

RoutineHandle Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time) {
    return mb.StartRoutine(CallAtRealtime(std::move(method), Time::Realtime() + time));
}

RoutineHandle Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames) {
    return mb.StartRoutine(CallAtFrame(std::move(method), Time::FrameCount() + frames));
}

RoutineHandle DoOnNextFrame(Component& targ, DInvokedFunction action) {
    if (!action || !targ.Object().IsActiveInHierarchy()) return {};
    return targ.StartRoutine(CallNextFrame(std::move(action)));
}

void StopRoutine(Component* targ, RoutineHandle& routine) {
    if (targ && routine) targ->StopRoutine(routine);
    routine = {};
}

Routine PlayUnscaledTime(Ref<ClipPlayer> animation, std::string clipName, DInvokedFunction onComplete) {
    const Clip* clip = animation ? animation->Find(clipName) : nullptr;
    // Without a player or a clip of that name the routine ends here, and onComplete is not called.
    if (!clip) co_return;
    animation->Play(clipName);
    // Length and looping are copied now, so the clip pointer is not used again after a suspension.
    const float length = clip->length;
    const bool looping = clip->loop;
    double progress = 0;
    double last = Time::Realtime();
    bool playing = true;
    while (playing) {
        const double now = Time::Realtime();
        progress += now - last;
        last = now;
        // The player may be destroyed while the routine waits, so the reference is tested again
        // each round; ending here also skips onComplete.
        if (!animation) co_return;
        // Capped at the clip's length so that the last sample is the end pose, even when a long
        // frame overshoots it.
        animation->Sample(clipName, float(std::min<double>(progress, length)));
        if (progress >= length) {
            if (looping)
                progress = 0;
            else
                playing = false;
        }
        co_await EndOfFrame();
    }
    if (animation) animation->Stop();
    co_await NextFrame();
    if (onComplete) onComplete();
}

HttpRequest HttpPost(std::string url, const std::map<std::string, std::string>& post) {
    HttpHeaders fields(post.begin(), post.end());
    return HttpRequest::PostForm(std::move(url), fields);
}

bool IsSceneInBuild(std::string_view name) {
    // The name is matched as it is written: its dots or brackets are not a pattern.
    const std::string wanted = "/" + std::string(name) + ".scene";
    for (const std::string& scene : Scenes::RegisteredNames()) {
        const std::string path = "Scenes/" + scene + ".scene";
        // The leading slash makes the last path part match whole: "Home" matches
        // "Scenes/Home.scene" and "Scenes/Menu/Home.scene", but "ome" matches neither.
        if (path.find(wanted, 1) != std::string::npos) return true;
    }
    return false;
}

// The pointer is taken by reference so that the caller's own variable becomes null; other copies
// of it are unaffected.
void hardDestroySceneObject(SceneObject*& sceneObject) {
    if (sceneObject) sceneObject->Destroy();
    sceneObject = nullptr;
}

std::string PrintFormatXML(std::string_view xml) {
    std::string escaped;
    escaped.reserve(xml.size());
    for (char c : xml) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace Extensions
