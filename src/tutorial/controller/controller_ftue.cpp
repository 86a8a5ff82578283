/*
 * Runs the tutorial's lessons from one shared state that all its class-wide methods use. Start-up
 * loads the completion record and then builds the list; after that each update clears out ended
 * routines, resets an abandoned lesson and looks for the next one to start. A started lesson
 * becomes the active module and reports back through `OnFinishModule` or `OnStopAndResetModule`.
 * Finishing records its type, takes it off the list and saves, while a module whose routine still
 * runs is held in `retiring` until that ends.
 */
#include "tutorial/controller/controller_ftue.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "ui/screens/screen_base.h"

#include <algorithm>

ControllerFtue::Shared& ControllerFtue::Statics() {
    static Shared shared;
    return shared;
}

// Listeners on the events stay subscribed. The factories go back to the default ones, so a custom
// list has to be set after this call.
void ControllerFtue::ResetStatics() {
    Shared& shared = Statics();
    shared._completedModules.reset();
    shared._modules.clear();
    shared._activeModule.reset();
    shared.retiring.clear();
    shared._isModuleListDirty = false;
    shared._completedModulesLoaded = false;
    shared.timeLastModuleEnd = 0;
    shared.factories = DefaultModuleFactories();
    FtueModuleBase::ResetStatics();
}

// Takes effect the next time the list is built; lessons already in the list stay as they are.
void ControllerFtue::SetModuleFactories(std::vector<ModuleFactory> factories) {
    Statics().factories = std::move(factories);
}

void ControllerFtue::OnCreate() {
    VornComponentSingleton<ControllerFtue>::OnCreate();
    Statics()._completedModulesLoaded = false;
    // The device back button reaches the screens only while no lesson runs, or the running one lets it through.
    ScreenBase<>::SetBackButtonGate([] { return !_pIsFtueActive() || _pAllowsBackButtonDuringFtue(); });
    AddDebug();
}

void ControllerFtue::OnStartInitialising() {
    _initialisationState = InitialisationState::INITIALISING;
    // The record has to be loaded before the list is built, because building leaves out the types
    // it holds.
    LoadCompletedModules();
    InitialiseModules();
    _initialisationState = InitialisationState::FINISHED;
}

void ControllerFtue::InitialiseModules() {
    Shared& shared = Statics();
    for (const ModuleFactory& factory : shared.factories) {
        ModulePtr module = factory ? factory() : nullptr;
        if (!module) continue;
        // The type can only be read from a built module, so a completed lesson is made and dropped
        // here without `Initialise` being called.
        if (shared._completedModules && shared._completedModules->Contains(module->_pModuleType())) continue;
        module->Initialise();
        shared._modules.push_back(std::move(module));
    }
    shared.onInitialised.Raise();
}

void ControllerFtue::OnUpdate() {
    Shared& shared = Statics();
    std::erase_if(shared.retiring, [](const ModulePtr& module) { return !module->_pIsRoutineRunning(); });
    if (_initialisationState != InitialisationState::FINISHED) return;
    // Comes before the check below, so that a lesson reset here no longer blocks the search for a
    // new one in the same frame.
    ReleaseAbandonedModule();
    if (FtueModuleBase::_pIsRunning() || shared._activeModule) return;
    TryStartFtueModule();
}

void ControllerFtue::ReleaseAbandonedModule() {
    Shared& shared = Statics();
    // This copy keeps the module alive while `StopAndReset` clears the shared active pointer.
    ModulePtr active = shared._activeModule;
    if (!active || active->_pIsRoutineRunning()) return;
    Log::Warning("{}{} ended its lesson without finishing; it is reset", DEBUG_LOG_PREFIX,
                 EnumName(active->_pModuleType()));
    active->StopAndReset();
}

void ControllerFtue::TryStartFtueModule() {
    Shared& shared = Statics();
    size_t count = shared._modules.size();
    for (size_t index = 0; index < count; ++index) {
        // A completion since the last scan changed the list, so this scan is given up and the next
        // update starts again from the front. The flag is read on each pass because a `CanStart`
        // that completes a module would shift the indices.
        if (shared._isModuleListDirty) {
            shared._isModuleListDirty = false;
            return;
        }
        if (index >= shared._modules.size()) return;
        ModulePtr module = shared._modules[index];
        if (shared._completedModules && shared._completedModules->Contains(module->_pModuleType())) continue;
        if (module->CanStart()) {
            StartModule(module);
            return;
        }
    }
}

void ControllerFtue::StartModule(const ModulePtr& module) {
    Shared& shared = Statics();
    ProjectAdFacade::OnBeginFtue(*module, module->_pDescription());
    // Must be set before `Start`: a lesson that finishes in its first step reaches
    // `OnFinishModule`, which does nothing without an active module.
    shared._activeModule = module;
    eModuleType type = module->_pModuleType();
    // The first step runs before `Start` has stored the routine's handle. If it finishes there,
    // `Retire` sees no running routine and does not keep the module, which is why the check is
    // made again below.
    module->Start();
    // A lesson may finish within its first step and still have a step or two to run.
    if (shared._activeModule != module &&
        std::find(shared._modules.begin(), shared._modules.end(), module) == shared._modules.end())
        Retire(module);
    shared.onModuleStart.Raise(type);
}

ControllerFtue::eModuleType ControllerFtue::_pActiveModuleType() {
    const ModulePtr& active = Statics()._activeModule;
    return active ? active->_pModuleType() : eModuleType::NULL_;
}

// Searches the list, not the running lesson, and from the back: of two modules with the same type
// the later one is returned.
ControllerFtue::ModulePtr ControllerFtue::GetActiveModule(eModuleType type) {
    const std::vector<ModulePtr>& modules = Statics()._modules;
    for (auto it = modules.rbegin(); it != modules.rend(); ++it)
        if ((*it)->_pModuleType() == type) return *it;
    return nullptr;
}

bool ControllerFtue::IsModuleComplete(eModuleType type) {
    const Shared& shared = Statics();
    if (shared._completedModules && shared._completedModules->Contains(type)) return true;
    return !GetActiveModule(type);
}

// A lesson that is running still counts as waiting, since it stays in the list until it is
// completed.
bool ControllerFtue::IsFtueModuleWaitingToStart(eModuleType type) {
    const Shared& shared = Statics();
    if (shared._modules.empty()) return false;
    if (shared._completedModules && shared._completedModules->Contains(type)) return false;
    return GetActiveModule(type) != nullptr;
}

void ControllerFtue::ForceStartModule(eModuleType type) {
    Shared& shared = Statics();
    if (FtueModuleBase::_pIsRunning() || shared._activeModule) return;
    if (shared._completedModules && shared._completedModules->Contains(type)) return;
    if (ModulePtr module = GetActiveModule(type)) StartModule(module);
}

void ControllerFtue::CompleteModule(FtueModuleBase& module) {
    CompleteModuleType(module._pModuleType());
}

void ControllerFtue::CompleteModuleByType(eModuleType type) {
    CompleteModuleType(type);
}

void ControllerFtue::CompleteModuleType(eModuleType type) {
    Shared& shared = Statics();
    if (!shared._completedModules) shared._completedModules = std::make_unique<CompletedModules>();
    // Completing a type twice changes nothing: no event, save or analytics call follows the second
    // time.
    if (shared._completedModules->Contains(type)) return;
    shared._completedModules->Add(type);
    // Holding the module here keeps its description readable after it has left the list. A type
    // with no listed module is still recorded, announced and saved.
    ModulePtr found = GetActiveModule(type);
    if (found) {
        std::erase(shared._modules, found);
        shared._isModuleListDirty = true;
        Retire(found);
    }
    shared.onModuleComplete.Raise(type);
    SaveCompletedModules();
    if (found) ProjectAnalyticsFacade::OnFtueComplete(EnumInt(type), found->_pDescription());
    Log::Info("<color=cyan>{0} Completed Module: {1}</color>", DEBUG_LOG_PREFIX, EnumName(type));
}

// Dropping the last reference would stop the routine in the destructor, possibly from within its
// own step. The search avoids a double entry, as both completion and finishing retire the same
// module.
void ControllerFtue::Retire(ModulePtr module) {
    Shared& shared = Statics();
    if (!module || !module->_pIsRoutineRunning()) return;
    if (std::find(shared.retiring.begin(), shared.retiring.end(), module) == shared.retiring.end())
        shared.retiring.push_back(std::move(module));
}

void ControllerFtue::OnFinishModule() {
    Shared& shared = Statics();
    ModulePtr module = shared._activeModule;
    if (!module) return;
    eModuleType type = module->_pModuleType();
    // The module stays active until the listeners and the ad facade have been told, so a listener
    // calling `ForceStartModule` is refused here. If the type was already recorded this call does
    // nothing, but the steps after it still run.
    CompleteModuleType(type);
    shared.onFinishModule.Raise(type);
    shared.timeLastModuleEnd = static_cast<float>(Time::Elapsed());
    ProjectAdFacade::OnEndFtue(*module, module->_pDescription());
    shared._activeModule.reset();
    Retire(std::move(module));
}

// Raises no event and leaves the last end time alone; the ad facade is still told, to match the
// begin call in `StartModule`.
void ControllerFtue::OnStopAndResetModule() {
    Shared& shared = Statics();
    ModulePtr module = std::move(shared._activeModule);
    if (!module) return;
    ProjectAdFacade::OnEndFtue(*module, module->_pDescription());
}

void ControllerFtue::ResetModules() {
    Shared& shared = Statics();
    for (ModulePtr& module : shared._modules) Retire(std::move(module));
    shared._modules.clear();
    // Cleared before the rebuild, or the completed lessons would be left out again.
    if (shared._completedModules) shared._completedModules->Clear();
    InitialiseModules();
}

void ControllerFtue::AddDebug() {
    if (VornDebugMenuManager::HasRootDebugMenu("FTUE")) return;
    auto page = std::make_shared<VornDebugMenu>("FTUE");
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Skip All", [] {
        // The running lesson is finished first, so that it ends through its normal path and
        // releases its buttons. The loop then skips its type as already recorded.
        if (ModulePtr active = Statics()._activeModule) active->ForceFinish();
        for (int value = EnumInt(eModuleType::ONBOARDING); value <= EnumInt(eModuleType::MEDALUNLOCKED); ++value)
            CompleteModuleByType(static_cast<eModuleType>(value));
    }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Reset Modules", [] {
        // `ResetModules` does not touch the active module, so a running lesson is ended before the
        // list is rebuilt.
        if (ModulePtr active = Statics()._activeModule) active->ForceFinish();
        if (ControllerFtue* controller = _pInstance()) controller->ResetModules();
    }));
    VornDebugMenuManager::RegisterRootDebugMenu(page);
}
