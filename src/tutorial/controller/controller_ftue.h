#pragma once
// The tutorial: the ordered list of lessons still to run, the stored record of those complete for good, and the one
// lesson running now. Each frame, while none runs, it starts the first lesson of the list that is not complete and
// whose start condition holds; list order is priority. A lesson that finishes is recorded, leaves the list and never
// runs again; one that stops and resets stays in the list.
//
// The rest of the game asks it through its class-wide members:
//
//     if (!ControllerFtue::IsModuleComplete(FtueModuleBase::eModuleType::ONBOARDING)) ...
//     if (ControllerFtue::_pIsFtueActive()) return;   // hold a popup back while a lesson runs
//     ControllerFtue::ForceStartModule(FtueModuleBase::eModuleType::MEDALUNLOCKED);
//
// It takes part in start-up through an `InitialisationProxy` on its object: the record is read and the list built
// in one call. Until then nothing starts, and a type with no lesson in the list counts as complete, so a game whose
// lessons are not built yet simply never waits on one.
//
// The record is stored as one text under "COMPLETEDFTUEMODULES" in the global save data,
// `{"_completedModules":[0,1,4]}`; only a completion writes it.
#include "core/singletons/component_singleton.h"
#include "core/startup/initialisation.h"
#include "platform/base/event.h"
#include "tutorial/module_base/ftue_module_base.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ControllerFtue : public VornComponentSingleton<ControllerFtue>, public InitialisationProxy::ITarget {
public:
    using eModuleType = FtueModuleBase::eModuleType;
    using ModulePtr = std::shared_ptr<FtueModuleBase>;
    using ModuleFactory = std::function<ModulePtr()>;

    static constexpr const char* DEBUG_LOG_PREFIX = "[FtueController] ";
    static constexpr const char* SAVEKEY_COMPLETED_FTUE_MODULES = "COMPLETEDFTUEMODULES";

    // The types recorded complete, in the order they were recorded, without duplicates.
    class CompletedModules {
    public:
        std::vector<int> _completedModules;

        void Add(eModuleType type);
        bool Contains(eModuleType type) const;
        int Count() const { return static_cast<int>(_completedModules.size()); }
        void Clear() { _completedModules.clear(); }

        std::string ToJson() const;
        // Raises on text that is not a record.
        static CompletedModules FromJson(const std::string& text);
    };

    // --- Asked by the game ---
    static bool _pIsFtueActive() { return FtueModuleBase::_pIsRunning(); }
    static bool _pAllowsBackButtonDuringFtue() { return FtueModuleBase::_pAllowsDeviceBackButtonDuringFtue(); }
    static float _pTimeLastModuleEnd() { return Statics().timeLastModuleEnd; }
    static bool _pIsAllModulesComplete() { return Statics()._modules.empty(); }
    static eModuleType _pActiveModuleType();
    static FtueModuleBase* _pActiveModule() { return Statics()._activeModule.get(); }
    static bool _pCompletedModulesLoaded() { return Statics()._completedModulesLoaded; }
    // The record; none until start-up has read it.
    static const CompletedModules* _pCompletedModules();
    // The lessons still to run, in list order.
    static const std::vector<ModulePtr>& _pModules() { return Statics()._modules; }

    // True when the record holds the type, or when no lesson of that type is in the list.
    static bool IsModuleComplete(eModuleType type);
    static bool IsFtueModuleWaitingToStart(eModuleType type);
    // Starts that lesson at once, whatever its condition; nothing while one runs, or when it is complete or absent.
    static void ForceStartModule(eModuleType type);
    static void CompleteModule(FtueModuleBase& module);
    static void CompleteModuleByType(eModuleType type);
    // Called by the running lesson's Finish and StopAndReset.
    static void OnFinishModule();
    static void OnStopAndResetModule();
    // Empties the list and the record and builds the list again. Stores nothing.
    void ResetModules();

    static Event<eModuleType>& _OnModuleStart() { return Statics().onModuleStart; }
    static Event<eModuleType>& _OnModuleComplete() { return Statics().onModuleComplete; }
    static Event<eModuleType>& _OnFinishModule() { return Statics().onFinishModule; }
    static Event<>& _OnInitialised() { return Statics().onInitialised; }

    // The lessons, in priority order, that building the list makes. The game's lessons by default.
    static void SetModuleFactories(std::vector<ModuleFactory> factories);
    static std::vector<ModuleFactory> DefaultModuleFactories();
    // The game's lessons without those of the given types: for a game that starts past them.
    static std::vector<ModuleFactory> DefaultModuleFactoriesExcept(const std::vector<eModuleType>& types);
    // Forgets the class-wide state, as a new run of the game starts with it.
    static void ResetStatics();

    // --- Start-up ---
    InitialisationState _pInitialisationState() const override { return _initialisationState; }
    void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initialisationState; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Shared {
        std::unique_ptr<CompletedModules> _completedModules;
        std::vector<ModulePtr> _modules;
        ModulePtr _activeModule;
        // Lessons that left the list while their routine still ran; kept until it ends.
        std::vector<ModulePtr> retiring;
        bool _isModuleListDirty = false;
        bool _completedModulesLoaded = false;
        float timeLastModuleEnd = 0;
        std::vector<ModuleFactory> factories = DefaultModuleFactories();
        Event<eModuleType> onModuleStart, onModuleComplete, onFinishModule;
        Event<> onInitialised;
    };
    static Shared& Statics();

    static void TryStartFtueModule();
    static void StartModule(const ModulePtr& module);
    static void CompleteModuleType(eModuleType type);
    static ModulePtr GetActiveModule(eModuleType type);
    static void Retire(ModulePtr module);
    static void LoadCompletedModules();
    static void SaveCompletedModules();
    static void InitialiseModules();
    void AddDebug();
    // A running lesson whose routine is gone can never finish: it is reset so that nothing stays held.
    static void ReleaseAbandonedModule();

    InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
};
