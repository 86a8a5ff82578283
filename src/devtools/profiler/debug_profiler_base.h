#pragma once
// The component that owns one section profiler, restarts it every frame and draws its text over the screen while
// its object is active. Code measures through the forwarding members, which cost one active test while off:
//
//     MainProfiler::_pInstance()->BeginSection("Deal");
//     ...
//     MainProfiler::_pInstance()->EndSection();
#include "devtools/profiler/debug_profiler.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

#include <memory>

class DebugProfilerBase : public Component {
public:
    int _maxSections = 128;
    // Where the text goes, in fractions of the screen.
    Rect _outputRectNorm{0, 0, 1, 1};

    bool _pIsEnabled() const { return Object().IsActiveSelf(); }
    void _pIsEnabled(bool enabled) { Object().SetActive(enabled); }
    bool _pIsShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
    void _pIsShowAccumulated(bool value) {
        if (_profiler) _profiler->IsShowAccumulated(value);
    }

    void BeginSection(const std::string& label, const std::string& firstSplitLabel = {}) {
        if (_pIsEnabled() && _profiler) _profiler->BeginSection(label, firstSplitLabel);
    }
    void EndSection(bool isDumpToConsole = false) {
        if (_pIsEnabled() && _profiler) _profiler->EndSection(isDumpToConsole);
    }
    void SplitSection(const std::string& splitLabel) {
        if (_pIsEnabled() && _profiler) _profiler->SplitSection(splitLabel);
    }
    void SetInt(const std::string& data, int value) {
        if (_pIsEnabled() && _profiler) _profiler->SetInt(data, value);
    }
    void Increment(const std::string& data) {
        if (_pIsEnabled() && _profiler) _profiler->Increment(data);
    }
    std::string Dump() { return _profiler ? _profiler->Dump() : std::string(); }

    // The drawing pass of the overlay: the frame is finished, drawn and begun anew.
    void OnImmediateGui();
    const Rect& _pOutputRectScreen() const { return _outputRectScreen; }

    // Makes the instance when it is missing: a new inactive object named after T, holding a T.
    template <typename T>
    static T& EnsureInstance(Ref<T>& instance) {
        if (!instance) {
            SceneObject& object = SceneObject::Create(TypeFullName<T>());
            object.SetActive(false);
            instance = &object.AddComponent<T>();
        }
        return *instance;
    }

protected:
    void OnCreate() override { _profiler = std::make_unique<DebugProfiler>(_maxSections); }
    void OnStart() override { _profiler->Reset(); }

private:
    std::unique_ptr<DebugProfiler> _profiler;
    Rect _outputRectScreen;
};

// The app's one profiler, made inactive on first use and kept across scene loads.
class MainProfiler : public DebugProfilerBase {
public:
    static MainProfiler* _pInstance();
    static bool _pExists() { return bool(_instance()); }

private:
    static Ref<MainProfiler>& _instance() {
        static Ref<MainProfiler> instance;
        return instance;
    }
};
