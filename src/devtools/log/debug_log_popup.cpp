#include "devtools/log/debug_log_popup.h"

#include "platform/base/json.h"
#include "platform/graphics/immediate_gui.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>

using VornEngine::DebugTools::LogType;

void DebugLogPopup::RegisterTemplate() {
    Templates::Register("DebugLogPopup", [](SceneObject& root) {
        auto& popup = root.AddComponent<DebugLogPopup>();
        auto child = [&root](const char* name) {
            SceneObject& object = root.AddChild(name);
            object.SetActive(false);
            return Ref<SceneObject>(object);
        };
        popup._popupRoot = child("PopupRoot");
        popup._typeBadge_Warning = child("BadgeWarning");
        popup._typeBadge_Error = child("BadgeError");
        popup._typeBadge_Assert = child("BadgeAssert");
        popup._typeBadge_Exception = child("BadgeException");
        popup._copyTextRoot = child("CopyTextRoot");
    });
}

void DebugLogPopup::OnCreate() {
    if (_instance() && _instance().Get() != this) {
        Destroy();
        return;
    }
    _instance() = this;
    DebugLogPopupController::_pPopup(this);
}

void DebugLogPopup::OnDestroy() {
    if (_instance().Get() != this) return;
    _instance().Reset();
    if (DebugLogPopupController::_pPopup() == this) DebugLogPopupController::_pPopup(nullptr);
}

bool DebugLogPopup::_pIsShowing() const {
    return _popupRoot && _popupRoot->IsActiveSelf();
}

void DebugLogPopup::Show(const std::string& condition, const std::string& stackTrace, LogType logType, int logCount,
                         DebugLogPopupController::DOnPopupResult onResult, std::function<void()> onClosed) {
    _conditionText = condition;
    _stackTraceText = stackTrace;
    const std::pair<Ref<SceneObject>*, LogType> badges[] = {{&_typeBadge_Warning, LogType::Warning},
                                                            {&_typeBadge_Error, LogType::Error},
                                                            {&_typeBadge_Assert, LogType::Assert},
                                                            {&_typeBadge_Exception, LogType::Exception}};
    for (auto [badge, type] : badges)
        if (SceneObject* object = badge->Get()) object->SetActive(type == logType);
    _countText = std::to_string(logCount);
    _onResult = std::move(onResult);
    _onClosed = std::move(onClosed);
    if (_popupRoot) _popupRoot->SetActive(true);
}

void DebugLogPopup::Close(DebugLogPopupController::EPopupResult result) {
    auto onResult = std::exchange(_onResult, nullptr);
    auto onClosed = std::exchange(_onClosed, nullptr);
    if (onResult) onResult(result);
    if (_popupRoot) _popupRoot->SetActive(false);
    OnCopyTextClose();
    if (onClosed) onClosed();
}

void DebugLogPopup::OnCopyText() {
    if (!_copyTextRoot) return;
    _copyText = _conditionText + "\n\n" + _stackTraceText;
    _copyTextRoot->SetActive(true);
}

void DebugLogPopup::OnCopyTextClose() {
    if (_copyTextRoot) _copyTextRoot->SetActive(false);
}

const char* DebugLogPopup::Badge() const {
    if (_typeBadge_Error && _typeBadge_Error->IsActiveSelf()) return "ERROR";
    if (_typeBadge_Exception && _typeBadge_Exception->IsActiveSelf()) return "EXCEPTION";
    if (_typeBadge_Assert && _typeBadge_Assert->IsActiveSelf()) return "ASSERT";
    if (_typeBadge_Warning && _typeBadge_Warning->IsActiveSelf()) return "WARNING";
    return nullptr;
}

namespace {

// The popup's measure: a fiftieth of the screen's height.
float Unit(float screenHeight) {
    return std::max(12.0f, std::round(screenHeight / 50));
}

}  // namespace

void DebugLogPopup::WarmFonts(ImmediateGui& gui, float screenHeight) {
    const float unit = Unit(screenHeight);
    gui.Font(ImmediateGui::Face::Button, unit * 1.2f);
    gui.Font(ImmediateGui::Face::Info, unit * 0.8f);
    gui.Font(ImmediateGui::Face::Button, unit);
}

void DebugLogPopup::OnImmediateGui(ImmediateGui& gui) {
    _buttons.clear();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float unit = Unit(screen.y);
    const float width = std::min(screen.x - 2 * unit, unit * 34);
    ImGui::SetNextWindowPos({(screen.x - width) / 2, screen.y * 0.2f});
    ImGui::SetNextWindowSize({width, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {unit * 0.8f, unit * 0.8f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, unit * 0.6f);
    ImGui::Begin("##DebugLogPopup", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoSavedSettings);
    ImFont* title = gui.Font(ImmediateGui::Face::Button, unit * 1.2f);
    ImFont* body = gui.Font(ImmediateGui::Face::Info, unit * 0.8f);
    const bool error = Badge() && std::string_view(Badge()) != "WARNING";
    if (const char* badge = Badge()) {
        ImGui::PushFont(title);
        ImGui::PushStyleColor(ImGuiCol_Button, error ? ImVec4(0.80f, 0.18f, 0.20f, 1) : ImVec4(0.92f, 0.62f, 0.10f, 1));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImGui::GetStyleColorVec4(ImGuiCol_Button));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImGui::GetStyleColorVec4(ImGuiCol_Button));
        ImGui::Button(badge);
        ImGui::PopStyleColor(3);
        ImGui::SameLine();
        ImGui::TextUnformatted(("x" + _countText).c_str());
        ImGui::PopFont();
    }
    ImGui::PushFont(body);
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(_conditionText.c_str());
    ImGui::PopTextWrapPos();
    ImGui::Separator();
    ImGui::BeginChild("##trace", {0, unit * 7}, false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.7f, 0.7f, 0.75f, 1));
    ImGui::TextUnformatted(_stackTraceText.empty() ? "(no stack trace)" : _stackTraceText.c_str());
    ImGui::PopStyleColor();
    ImGui::EndChild();
    if (_copyTextRoot && _copyTextRoot->IsActiveSelf()) {
        ImGui::InputTextMultiline("##copy", &_copyText, {-1, unit * 6}, ImGuiInputTextFlags_ReadOnly);
    }
    ImGui::PopFont();
    ImGui::PushFont(gui.Font(ImmediateGui::Face::Button, unit));
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const float cell = (ImGui::GetContentRegionAvail().x - 3 * gap) / 4;
    auto button = [&](const char* label, void (DebugLogPopup::*action)()) {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        _buttons.push_back({label, at.x + cell / 2, at.y + unit});
        if (ImGui::Button(label, {cell, unit * 2})) (this->*action)();
    };
    const bool copying = _copyTextRoot && _copyTextRoot->IsActiveSelf();
    button("OK", &DebugLogPopup::OnOkButtonPressed);
    ImGui::SameLine();
    button("Silence", &DebugLogPopup::OnSilenceButtonPressed);
    ImGui::SameLine();
    button("Silence all", &DebugLogPopup::OnSilenceAllButtonPressed);
    ImGui::SameLine();
    button(copying ? "Hide text" : "Copy", copying ? &DebugLogPopup::OnCopyTextClose : &DebugLogPopup::OnCopyText);
    ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void DebugLogPopup::WriteState(JsonStreamWriter& w) {
    DebugLogPopup* popup = _pInstance();
    if (!popup || !popup->_pIsShowing()) return;
    w.WritePropertyName("logpopup");
    w.WriteObjectStart();
    w.WritePropertyName("condition");
    w.Write(popup->_conditionText);
    w.WritePropertyName("count");
    w.Write(popup->_countText);
    w.WritePropertyName("badge");
    w.Write(popup->Badge() ? popup->Badge() : "");
    w.WritePropertyName("buttons");
    w.WriteArrayStart();
    for (const Place& place : popup->_buttons) {
        w.WriteObjectStart();
        w.WritePropertyName("label");
        w.Write(place.label);
        w.WritePropertyName("x");
        w.Write(int(std::lround(place.x)));
        w.WritePropertyName("y");
        w.Write(int(std::lround(place.y)));
        w.WriteObjectEnd();
    }
    w.WriteArrayEnd();
    w.WriteObjectEnd();
}
