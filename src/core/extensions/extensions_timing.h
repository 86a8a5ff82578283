#pragma once
// The Extensions helpers for timed calls on a component, a real-time clip, form posts, scene checks and small
// generic operations. Timed calls run as routines of the component passed in, so they stop with its object.
//
//     Extensions::Invoke_TimeScaleIndependent(*this, [this] { Close(); }, 0.5f);   // even while the game is paused
//     Extensions::Invoke_AfterFrames(*this, [this] { Snap(); }, 2);
//     _fade = Extensions::DoOnNextFrame(*this, [this] { FadeIn(); });
//     Extensions::StopRoutine(this, _fade);
#include "core/collections/collection_extensions.h"
#include "platform/animation/clip.h"
#include "platform/animation/curve.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/http/http_message.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions {

template <typename TComponentToReturn>
TComponentToReturn* ComponentOfClone(SceneObject& clone) {
    if (auto* found = clone.GetComponent<TComponentToReturn>()) return found;
    Log::Error("Object \"{}\" does not have component \"{}\" attached", clone.Name(),
               TypeShortName<TComponentToReturn>());
    return nullptr;
}

using DInvokedFunction = std::function<void()>;

// Named delayed calls: `method` is a method of the component's own class.
template <typename C>
void Invoke(C& mb, void (C::*method)(), float time) {
    mb.Invoke(method, time);
}
template <typename C>
void InvokeRepeating(C& mb, void (C::*method)(), float time, float repeatRate) {
    mb.InvokeRepeating(method, time, repeatRate);
}
template <typename C>
void InvokeRepeating(C& mb, void (C::*method)(), float interval) {
    mb.InvokeRepeating(method, interval, interval);
}
template <typename C>
void CancelInvoke(C& mb, void (C::*method)()) {
    mb.CancelInvoke(method);
}

// Calls `method` on the first frame at or after `time` seconds of real time; at once for 0 or less.
RoutineHandle Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time);
// Calls `method` once `frames` frames have passed; at once for 0 or less.
RoutineHandle Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames);
// Runs `action` on the next frame; an empty handle, and nothing runs, without an action or on an inactive object.
RoutineHandle DoOnNextFrame(Component& targ, DInvokedFunction action);
// Stops the routine when there is one, and always clears the handle.
void StopRoutine(Component* targ, RoutineHandle& routine);

// A routine that plays the clip in real time and calls `onComplete` a frame after it ended; a looping clip never
// ends. The clip player has no default clip, so the clip is named.
Routine PlayUnscaledTime(Ref<ClipPlayer> animation, std::string clipName, DInvokedFunction onComplete = {});

inline float StartTime(const Curve* curve) {
    return curve ? curve->StartTime() : 0;
}
inline float EndTime(const Curve* curve) {
    return curve ? curve->EndTime() : 0;
}

// A form post to `url`, not yet sent, with one field per entry in the map's order.
HttpRequest HttpPost(std::string url, const std::map<std::string, std::string>& post);
// Whether a registered scene's file, which reads as "Scenes/" + its name + ".scene", holds "/" + name + ".scene"
// after its first character. The name is compared literally.
bool IsSceneInBuild(std::string_view name);
// Destroys the object at the end of the frame and clears the reference.
void hardDestroySceneObject(SceneObject*& sceneObject);
// Escapes "<" and ">" so that markup shows as it is in the log.
std::string PrintFormatXML(std::string_view xml);

template <typename T>
void Add(std::vector<T>& list, const std::vector<T>& elements) {
    list.insert(list.end(), elements.begin(), elements.end());
}
template <typename T>
void AddExclusive(std::vector<T>& targ, const T& item) {
    if (std::find(targ.begin(), targ.end(), item) == targ.end()) targ.push_back(item);
}
template <typename Map, typename F>
void EnumerateDictionary(const Map& dict, F&& action) {
    for (const auto& [key, value] : dict) action(key, value);
}
// "NULL" for no list.
template <typename T>
std::string StringJoin(const std::vector<T>* list, std::string_view separator) {
    if (!list) return "NULL";
    return fmt::format("{}", fmt::join(*list, separator));
}
template <typename T>
std::string StringJoin(const std::vector<T>& list, std::string_view separator) {
    return StringJoin(&list, separator);
}

// The object's T, added (and handed to `onNewComponent`) when it has none.
template <typename ComponentT>
ComponentT& EnsureComponent(SceneObject& obj, const std::function<void(ComponentT&)>& onNewComponent = {}) {
    if (ComponentT* found = obj.GetComponent<ComponentT>()) return *found;
    ComponentT& added = obj.AddComponent<ComponentT>();
    if (onNewComponent) onNewComponent(added);
    return added;
}
template <typename ComponentT>
ComponentT& EnsureComponent(Component& bhv, const std::function<void(ComponentT&)>& onNewComponent = {}) {
    return EnsureComponent<ComponentT>(bhv.Object(), onNewComponent);
}

// Builds the template object again and returns the copy's component; none, with the copy left in the scene and an
// error logged, when the copy has no such component.
template <typename TComponentToReturn>
TComponentToReturn* Instantiate(const SceneObject& templateObject) {
    SceneObject* clone = Templates::Clone(templateObject);
    return clone ? ComponentOfClone<TComponentToReturn>(*clone) : nullptr;
}
// The same from the template of that name among the app's built-in templates.
template <typename TComponentToReturn>
TComponentToReturn* Instantiate(std::string_view templateName) {
    SceneObject* clone = Templates::Exists(templateName) ? Templates::Instantiate(templateName) : nullptr;
    if (!clone) {
        Log::Error("Failed to load template \"{}\" from the built-in resources", templateName);
        return nullptr;
    }
    return ComponentOfClone<TComponentToReturn>(*clone);
}

}  // namespace Extensions
