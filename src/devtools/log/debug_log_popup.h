#pragma once
// The log popup's view: one message at a time over the game, with its type's badge, its text, its stack trace,
// how often it came in a row, and the answers OK, "Silence" (this message) and "Silence all"; "Copy" opens the
// message and its trace as selectable text. It is built from the template "DebugLogPopup", kept across scene
// loads, and drawn by the developer tools with the immediate-mode GUI while its root is active.
#include "devtools/log/debug_log_popup_controller.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class ImmediateGui;
class JsonStreamWriter;
class SceneObject;

class DebugLogPopup : public Component, public DebugLogPopupController::IPopup {
public:
    // Set by the template.
    Ref<SceneObject> _popupRoot;
    Ref<SceneObject> _typeBadge_Warning, _typeBadge_Error, _typeBadge_Assert, _typeBadge_Exception;
    Ref<SceneObject> _copyTextRoot;
    std::string _conditionText, _stackTraceText, _countText, _copyText;

    static DebugLogPopup* _pInstance() { return _instance().Get(); }
    // Registers the template "DebugLogPopup".
    static void RegisterTemplate();

    bool _pIsShowing() const override;
    void Show(const std::string& condition, const std::string& stackTrace, VornEngine::DebugTools::LogType logType,
              int logCount, DebugLogPopupController::DOnPopupResult onResult, std::function<void()> onClosed) override;
    void UpdateLogCount(int logCount) override { _countText = std::to_string(logCount); }

    void OnOkButtonPressed() { Close(DebugLogPopupController::EPopupResult::DO_SHOWING_THIS); }
    void OnSilenceButtonPressed() { Close(DebugLogPopupController::EPopupResult::DONT_SHOWING_THIS); }
    void OnSilenceAllButtonPressed() { Close(DebugLogPopupController::EPopupResult::DONT_SHOWING_ANY); }
    void OnCopyText();
    void OnCopyTextClose();

    void OnImmediateGui(ImmediateGui& gui);
    // Asks for the faces the popup draws with on a screen that many pixels high.
    static void WarmFonts(ImmediateGui& gui, float screenHeight);
    // "logpopup": the shown message and where its buttons are, in window pixels; nothing while it is hidden.
    static void WriteState(JsonStreamWriter& writer);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Ref<DebugLogPopup>& _instance() {
        static Ref<DebugLogPopup> instance;
        return instance;
    }
    void Close(DebugLogPopupController::EPopupResult result);
    const char* Badge() const;

    DebugLogPopupController::DOnPopupResult _onResult;
    std::function<void()> _onClosed;
    struct Place {
        std::string label;
        float x, y;
    };
    std::vector<Place> _buttons;
};
