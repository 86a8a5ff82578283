#include "core/startup/initialisation.h"

#include "platform/base/number_text.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <cctype>
#include <climits>

// --- The facade ---

void InitialisationFacade::Log(const std::string& message) {
    if constexpr (DO_DEBUG)
        ::Log::Info("[InitialisationFacade] {}", message);
    else
        (void)message;
}

void InitialisationFacade::OnInitialise() {
    VornComponentSingleton::OnInitialise();
    _jobManager = std::make_unique<JobManager>(this);
    _jobManager->_pOnJobStarting().Subscribe(
        *this, [](JobManager::IJob* job) { Log("Starting job '" + job->_pName() + "'"); });
    _jobManager->_pOnJobStarted().Subscribe(*this,
                                            [](JobManager::IJob* job) { Log("Job '" + job->_pName() + "' started"); });
    _jobManager->_pOnJobFinished().Subscribe(
        *this, [](JobManager::IJob* job) { Log("Job '" + job->_pName() + "' finished"); });
    _jobManager->_pOnAllJobsFinished().Subscribe(*this, [this] { OnAllJobsFinished(); });
    _objects.clear();
}

void InitialisationFacade::OnStart() {
    // From now on jobs may start. A clock that reads 0 at the very first frame would hold them for ever, so the
    // stamp is never less than a sliver above 0.
    _queueStartTime = std::max(static_cast<float>(Time::Realtime()), 1e-6f);
    SceneObject& object = Object();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* step = object.Child(i).GetComponent<InitialisationObject>()) addToQueue(step);
}

void InitialisationFacade::OnUpdate() {
    if (_jobManager) _jobManager->Update();
}

void InitialisationFacade::addToQueue(InitialisationObject* step) {
    if (!step) return;
    if (std::none_of(_objects.begin(), _objects.end(), [step](const auto& queued) { return queued == step; })) {
        _objects.emplace_back(step);
        if (_orderByNumberPrefix) DoOrderByNumberPrefix();
    }
    if (!_jobManager) return;
    Log("Added new init job [" + step->_pName() + "]");
    _jobManager->RegisterJob(step, false);
    for (const Ref<InitialisationObject>& dependency : step->_initDepends)
        if (InitialisationObject* present = dependency.Get()) _jobManager->AddDependency(step, present);
    _jobManager->EnableJob(step);
}

void InitialisationFacade::removeFromQueue(InitialisationObject* step) {
    if (!step) return;
    if (_jobManager) _jobManager->UnregisterJob(step);
    std::erase_if(_objects, [step](const Ref<InitialisationObject>& queued) { return !queued || queued == step; });
}

namespace {

// Reads a run of digits at `at` (an empty run reads 0) and moves past it.
int ReadNumber(std::string_view name, size_t& at) {
    long long value = 0;
    while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]))) {
        value = std::min<long long>(value * 10 + (name[at] - '0'), INT_MAX);
        ++at;
    }
    return static_cast<int>(value);
}

bool Numbered(std::string_view name) {
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name[0]));
}

}  // namespace

int InitialisationFacade::CompareNumberPrefixes(std::string_view a, std::string_view b) {
    bool numberedA = Numbered(a), numberedB = Numbered(b);
    if (!numberedA || !numberedB) return numberedA == numberedB ? 0 : numberedA ? 1 : -1;
    size_t i = 0, j = 0;
    while (true) {
        int x = ReadNumber(a, i), y = ReadNumber(b, j);
        if (x != y) return x < y ? -1 : 1;
        bool dotA = i < a.size() && a[i] == '.';
        bool dotB = j < b.size() && b[j] == '.';
        if (!dotA && !dotB) return 0;
        if (dotA) ++i;
        if (dotB) ++j;
    }
}

void InitialisationFacade::DoOrderByNumberPrefix() {
    std::erase_if(_objects, [](const Ref<InitialisationObject>& step) { return !step; });
    std::stable_sort(_objects.begin(), _objects.end(),
                     [](const auto& a, const auto& b) { return CompareNumberPrefixes(a->_pName(), b->_pName()) < 0; });
    InitialisationObject* previous = nullptr;
    for (const Ref<InitialisationObject>& step : _objects) {
        bool numbered = Numbered(step->_pName());
        if (previous && numbered) step->AddInitialisationDependency(previous);
        if (numbered) previous = step.Get();
    }
}

void InitialisationFacade::OnAllJobsFinished() {
    Log("All jobs finished. Time taken: [" + NumberText::Format(Time::Realtime() - _queueStartTime) + "] secs.");
    // One shot: a handler added while they run is not called by this raise, and is cleared with them.
    _onFinished.Raise();
    _onFinished.Clear();
}

// --- Steps ---

std::string InitialisationObject::_pName() const {
    return Object().Name();
}

bool InitialisationObject::Start() {
    startInitialising();
    return _currentState != InitialisationState::WAITING_TO_START;
}

void InitialisationObject::Update() {
    _currentState = updateInitialisation();
}

void InitialisationObject::AddInitialisationDependency(InitialisationObject* newDep) {
    if (_currentState == InitialisationState::FINISHED)
        ::Log::Warning(
            "[InitialisationObject] Adding dependency: New dependency will have no effect because "
            "initialisaion has already finished");
    if (std::none_of(_initDepends.begin(), _initDepends.end(), [&](const auto& d) { return d == newDep; }))
        _initDepends.emplace_back(newDep);
}

bool InitialisationObject::TryAddInitialisationDependency(SceneObject* objA, SceneObject* dependsOnObjB) {
    if (!objA || !dependsOnObjB) return false;
    auto* stepA = objA->GetComponent<InitialisationObject>();
    auto* stepB = dependsOnObjB->GetComponent<InitialisationObject>();
    if (!stepA || !stepB) return false;
    stepA->AddInitialisationDependency(stepB);
    return true;
}

void InitialisationObject::OnCreate() {
    if (InitialisationFacade* facade = InitialisationFacade::_pInstance()) {
        facade->addToQueue(this);
        _currentState = InitialisationState::WAITING_TO_START;
    }
}

void InitialisationObject::OnDestroy() {
    _currentState = InitialisationState::FINISHED;
    if (InitialisationFacade::_pExists()) InitialisationFacade::_pInstance()->removeFromQueue(this);
}

// --- The proxy ---

bool InitialisationProxy::IsProxied(const Component& component) {
    std::vector<InitialisationProxy*> proxies;
    component.Object().GetComponents(proxies);
    return std::any_of(proxies.begin(), proxies.end(),
                       [&](InitialisationProxy* proxy) { return proxy->_targetScript == &component; });
}

void InitialisationProxy::OnCreate() {
    if (Component* script = _targetScript.Get()) {
        _target = dynamic_cast<ITarget*>(script);
        if (!_target) {
            ::Log::Error("{}Target script '{} ({})' does not implement ITarget interface", LOG_TAG,
                         script->Object().Name(), TypeNameOf(*script));
            _refused = true;
            return;
        }
        _target->_pInitialisationState(InitialisationState::WAITING_TO_START);
    }
    InitialisationObject::OnCreate();
}

void InitialisationProxy::OnDestroy() {
    if (_target && _targetScript) _target->_pInitialisationState(InitialisationState::FINISHED);
    if (!_refused) InitialisationObject::OnDestroy();
}

void InitialisationProxy::startInitialising() {
    if (!_target || !_targetScript) return;
    _target->OnStartInitialising();
    _currentState = _target->_pInitialisationState();
}

InitialisationState InitialisationProxy::updateInitialisation() {
    if (!_target || !_targetScript) return _currentState;
    _currentState = _target->OnUpdateInitialising();
    return _currentState;
}

// --- The splash wait ---

namespace {

std::function<bool()>& SplashCheck() {
    static std::function<bool()> check;
    return check;
}

}  // namespace

void WaitForSplashScreenAnimComplete::SetSplashCheck(std::function<bool()> check) {
    SplashCheck() = std::move(check);
}

void WaitForSplashScreenAnimComplete::startInitialising() {
    InitialisationObject::startInitialising();
    _currentState = InitialisationState::INITIALISING;
}

InitialisationState WaitForSplashScreenAnimComplete::updateInitialisation() {
    if (SplashCheck() && SplashCheck()()) _currentState = InitialisationState::FINISHED;
    return _currentState;
}
