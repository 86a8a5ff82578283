#pragma once
// The base of every tutorial lesson. A module is a plain object that the tutorial controller makes once, when it
// builds its list. It names its type and description, says when it may start (`CanStart`), and runs its lesson as
// one routine of waits (`Module`), which shows the tutorial popup, the finger and speech bubbles, holds buttons
// and waits for the player or the game:
//
//     Routine FtueModuleHomeScreen::Module() {
//         DisableAllButtonsExcept(std::vector<std::string>{"FTUE_CLOSE"});
//         ...open the popup...
//         co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
//         Finish();
//     }
//
// The routine runs on the routine helper, so it goes on across screen changes. Its last step is `Finish` (the
// lesson is complete for good) or `StopAndReset` (it may start again later); either releases every button the
// lesson held. A routine that ends any other way (stopped, raised, or simply returned) is reset by the controller,
// so a lesson can never leave the game locked. `ForceFinish` stops the routine before it finishes, so a later
// step of that routine never runs. The controller keeps a module alive until its routine has ended.
//
// Only one module runs at a time; `_pIsRunning` tells the game whether one does.
#include "content/lessons/lesson_types.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"
#include "tutorial/presentation/ftue_finger.h"

#include <string>
#include <string_view>
#include <vector>

class FtueSpeech;
class ProjectButton;

// Tracked, so that the ad facade can pair a lesson's begin with its end.
class FtueModuleBase : public Tracked {
public:
    // The kind of each lesson. It is declared with the content, where the folders below the tutorial ask after
    // lessons by it.
    using eModuleType = eFtueModuleType;

    FtueModuleBase() = default;
    FtueModuleBase(const FtueModuleBase&) = delete;
    FtueModuleBase& operator=(const FtueModuleBase&) = delete;
    virtual ~FtueModuleBase();

    virtual eModuleType _pModuleType() const = 0;
    // Sent to analytics when the module completes.
    virtual std::string _pDescription() const = 0;
    // Called once, when the controller keeps the module in its list.
    virtual void Initialise() {}
    // The start condition, asked every frame while no module runs.
    virtual bool CanStart() { return false; }
    // Runs the lesson; its first step runs before this returns.
    virtual void Start();
    // Ends the lesson as complete.
    virtual void Finish();
    // Ends the lesson without completing it: it stays in the list and starts again when it next can.
    virtual void StopAndReset();
    // Stops the routine, then finishes. Called from outside the routine (the developer menu).
    virtual void ForceFinish();

    // True while the routine started by the last `Start` is still running.
    bool _pIsRoutineRunning() const { return _routine.IsRunning(); }

    // --- Class-wide ---
    static bool _pIsRunning() { return Statics().isRunning; }
    static bool _pAllowsDeviceBackButtonDuringFtue() { return Statics().allowsBack; }
    static void _pAllowsDeviceBackButtonDuringFtue(bool allows) { Statics().allowsBack = allows; }
    static Event<eModuleType>& _OnFtueModuleStart() { return Statics().onStart; }
    static Event<eModuleType>& _OnFtueModuleFinish() { return Statics().onFinish; }
    // Forgets the class-wide state, as a new run of the game starts with it.
    static void ResetStatics();

protected:
    // A new step routine for this run.
    virtual Routine Module() = 0;

    // The finger or a speech bubble on the registered button with that id (or, for the bubble, on its parent);
    // none when no button has it.
    static FtueFinger* ShowFtueFinger(std::string_view id, Vector2 offset, float rotation, eFtueFingerMode mode);
    static FtueSpeech* ShowFtueSpeech(std::string_view id, Vector2 offset, const std::string& text, float fontSize,
                                      float width, bool useButtonParent, bool flipX, bool flipY);

    static ProjectButton* DisableAllButtonsExcept(std::string_view id);
    static void DisableAllButtonsExcept(ProjectButton* button);
    static std::vector<ProjectButton*> DisableAllButtonsExcept(const std::vector<std::string>& ids);
    static void DisableAllButtons();
    // Every held button gets back the interactable state it had when it was held.
    static void EnableAllButtons();
    // True once the screens exist.
    static bool HasMinStartRequirements();
    // True when any prerequisite type is still waiting to start; no module sets prerequisites.
    bool IsAnyDependentModuleWaitingToStart() const;
    // Closes the popups that a lesson must not be shown under: the vault, the daily quests, the redeem code, the
    // advanced settings, the settings, the level info and the online game info, each without its callback.
    static void ClosePopups();

    std::vector<eModuleType> _requiredCompletedModules;

private:
    struct Shared {
        bool isRunning = false;
        bool allowsBack = false;
        Event<eModuleType> onStart;
        Event<eModuleType> onFinish;
    };
    static Shared& Statics() {
        static Shared shared;
        return shared;
    }
    void StopRoutine();
    // Whether this module may end the run: it is the controller's running module, or none runs.
    bool OwnsTheRun() const;

    RoutineHandle _routine;
};
