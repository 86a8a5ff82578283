#include "tutorial/module_base/ftue_module_base.h"

#include "core/routines/routine_helper.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

FtueModuleBase::~FtueModuleBase() {
    // The controller keeps a module until its routine has ended; this only covers a whole teardown.
    StopRoutine();
}

void FtueModuleBase::ResetStatics() {
    Shared& shared = Statics();
    shared.isRunning = false;
    shared.allowsBack = false;
}

void FtueModuleBase::Start() {
    Statics().isRunning = true;
    Statics().allowsBack = false;
    Statics().onStart.Raise(_pModuleType());
    StopRoutine();
    if (RoutineHelper* helper = RoutineHelper::_pInstance()) _routine = helper->BeginRoutine(Module());
}

bool FtueModuleBase::OwnsTheRun() const {
    const FtueModuleBase* active = ControllerFtue::_pActiveModule();
    return !active || active == this;
}

void FtueModuleBase::Finish() {
    // A routine that outlived its run (the controller moved on to another module) must not end that one.
    if (!OwnsTheRun()) {
        Log::Warning("{}{} finished while {} runs; ignored", ControllerFtue::DEBUG_LOG_PREFIX, EnumName(_pModuleType()),
                     EnumName(ControllerFtue::_pActiveModuleType()));
        return;
    }
    // The handle is kept while the routine winds down, so that the controller keeps this module until it has
    // ended. Nothing here touches the module after the controller is told: it may let go of it.
    eModuleType type = _pModuleType();
    Statics().isRunning = false;
    EnableAllButtons();
    ControllerFtue::OnFinishModule();
    Statics().onFinish.Raise(type);
}

void FtueModuleBase::StopAndReset() {
    if (!OwnsTheRun()) return;
    Statics().isRunning = false;
    EnableAllButtons();
    ControllerFtue::OnStopAndResetModule();
}

void FtueModuleBase::ForceFinish() {
    StopRoutine();
    Finish();
}

void FtueModuleBase::StopRoutine() {
    if (!_routine.IsRunning()) return;
    if (RoutineHelper* helper = RoutineHelper::_pInstance())
        helper->EndRoutine(_routine);
    else
        _routine.Stop();
}

FtueFinger* FtueModuleBase::ShowFtueFinger(std::string_view id, Vector2 offset, float rotation, eFtueFingerMode mode) {
    ProjectButton* button = ProjectButton::GetButtonById(id);
    return button ? FtueFinger::Show(&button->Object(), offset, rotation, mode) : nullptr;
}

FtueSpeech* FtueModuleBase::ShowFtueSpeech(std::string_view id, Vector2 offset, const std::string& text, float fontSize,
                                           float width, bool useButtonParent, bool flipX, bool flipY) {
    ProjectButton* button = ProjectButton::GetButtonById(id);
    if (!button) return nullptr;
    SceneObject* anchor = useButtonParent ? button->Object().Parent() : &button->Object();
    return FtueSpeech::Show(anchor, offset, text, fontSize, width, flipX, flipY);
}

ProjectButton* FtueModuleBase::DisableAllButtonsExcept(std::string_view id) {
    return ProjectButton::DisableAllButtonsExcept(id);
}

void FtueModuleBase::DisableAllButtonsExcept(ProjectButton* button) {
    ProjectButton::DisableAllButtonsExcept(button);
}

std::vector<ProjectButton*> FtueModuleBase::DisableAllButtonsExcept(const std::vector<std::string>& ids) {
    return ProjectButton::DisableAllButtonsExcept(ids);
}

void FtueModuleBase::DisableAllButtons() {
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
}

void FtueModuleBase::EnableAllButtons() {
    ProjectButton::EnableAllButtons();
}

bool FtueModuleBase::HasMinStartRequirements() {
    return ScreenFacade::Instance() != nullptr;
}

bool FtueModuleBase::IsAnyDependentModuleWaitingToStart() const {
    for (eModuleType type : _requiredCompletedModules)
        if (ControllerFtue::IsFtueModuleWaitingToStart(type)) return true;
    return false;
}

void FtueModuleBase::ClosePopups() {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!facade) return;
    // By class name: the popups belong to features above the tutorial, and some may not be in the game's list.
    for (std::string_view name :
         {"ScreenPopupVault", "ScreenPopupDailyQuests", "ScreenPopupRedeemCode", "ScreenPopupAdvancedSettings",
          "ScreenPopupSettings", "ScreenPopupLevelInfo", "ScreenPopupOnlineGameInfo"}) {
        auto* popup = dynamic_cast<ScreenBaseProject<>*>(facade->FindScreen(name));
        if (popup && popup->_pIsShowing()) popup->ClosePopup();
    }
}
