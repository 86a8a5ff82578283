#pragma once
// The tutorial over a settings store in memory, with frames and a few lessons made for the test: each has a type,
// a start condition and a routine chosen by the test.
#include "core/routines/routine_helper.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/rect_transform.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Lesson : public FtueModuleBase {
public:
    using Body = Routine (*)(Lesson*);

    Lesson(eModuleType type, Body body) : type(type), body(body) {}

    eModuleType _pModuleType() const override { return type; }
    std::string _pDescription() const override { return "Lesson " + EnumName(type); }
    bool CanStart() override { return canStart; }
    void Initialise() override { ++initialised; }

    eModuleType type;
    Body body;
    bool canStart = false;
    bool go = false;  // what the waiting routines wait for
    int initialised = 0;
    int steps = 0;  // steps the routine has run

protected:
    Routine Module() override { return body(this); }
};

// Routines for the lessons.
inline Routine FinishAtOnce(Lesson* lesson) {
    ++lesson->steps;
    lesson->Finish();
    co_return;
}
inline Routine HoldAndFinishOnGo(Lesson* lesson) {
    ++lesson->steps;
    ProjectButton::DisableAllButtonsExcept(std::vector<std::string>{"FTUE_CLOSE"});
    co_await Until([lesson] { return lesson->go; });
    ++lesson->steps;
    lesson->Finish();
}
inline Routine HoldAndResetOnGo(Lesson* lesson) {
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
    co_await Until([lesson] { return lesson->go; });
    lesson->StopAndReset();
}
// Records itself at once and ends its lesson only later.
inline Routine CompleteEarly(Lesson* lesson) {
    ControllerFtue::CompleteModule(*lesson);
    co_await Until([lesson] { return lesson->go; });
    ++lesson->steps;
    lesson->Finish();
}
// Holds everything and then simply ends, as a lesson whose popup went away without an answer might.
inline Routine EndWithoutFinishing(Lesson* lesson) {
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
    co_await Until([lesson] { return lesson->go; });
}

class FtueTest : public FramesTest {
protected:
    using Type = FtueModuleBase::eModuleType;

    FtueTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        ControllerFtue::ResetStatics();
        RoutineHelper::_pInstance();
    }
    void TearDown() override {
        FramesTest::TearDown();
        ControllerFtue::ResetStatics();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    // Makes the lessons in this order, then the controller, and runs its start-up step.
    ControllerFtue& Start(std::vector<std::shared_ptr<Lesson>> list) {
        lessons = list;
        std::vector<ControllerFtue::ModuleFactory> factories;
        for (const auto& lesson : list) factories.push_back([lesson] { return lesson; });
        ControllerFtue::SetModuleFactories(std::move(factories));
        ControllerFtue& controller = *ControllerFtue::_pInstance();
        controller.OnStartInitialising();
        return controller;
    }
    static std::shared_ptr<Lesson> Make(Type type, Lesson::Body body = HoldAndFinishOnGo) {
        return std::make_shared<Lesson>(type, body);
    }
    ProjectButton& Button(const std::string& id) {
        auto& object = SceneObject::Create(id);
        object.SetActive(false);
        object.AddComponent<RectTransform>();
        auto& button = object.AddComponent<ProjectButton>();
        button._id = id;
        object.SetActive(true);
        return button;
    }
    std::string Stored() {
        return SaveDataFacade::GetString(ControllerFtue::SAVEKEY_COMPLETED_FTUE_MODULES, std::string("<none>"))
            .value_or("<null>");
    }

    SettingsStore store;
    LogLines log;
    std::vector<std::shared_ptr<Lesson>> lessons;
};
