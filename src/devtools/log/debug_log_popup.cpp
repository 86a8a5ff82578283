/*
 * Shows one log message in a window with a badge, a count, the stack trace and four buttons. Show
 * stores the texts and callbacks and switches scene objects on; those objects' active flags are
 * the popup's state, which the drawing and the state writer read back. Close hands the chosen
 * result to the caller and hides everything again. One instance at a time registers itself with
 * the controller. Each drawing pass also records where the buttons are, for WriteState to report.
 */
#include "devtools/log/debug_log_popup.h"

#include "platform/base/json.h"
#include "platform/graphics/gui_calls.h"
#include "platform/graphics/immediate_gui.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <cmath>

using VornEngine::DebugTools::LogType;

void DebugLogPopup::RegisterTemplate() {
    // Builds the popup's objects in code; they carry no visuals, only the active flags that the
    // rest of the class reads.
    Templates::Register("DebugLogPopup", [](SceneObject& root) {
        auto& popup = root.AddComponent<DebugLogPopup>();
        auto child = [&root](const char* name) {
            SceneObject& object = root.AddChild(name);
            // Every child starts inactive, so a new popup is hidden until Show is called.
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
    // If another instance is already registered, this one destroys itself and returns before it
    // can replace the first.
    if (_instance() && _instance().Get() != this) {
        Destroy();
        return;
    }
    _instance() = this;
    // With an argument this call sets the controller's popup; without one, as in OnDestroy, it
    // reads it.
    DebugLogPopupController::_pPopup(this);
}

void DebugLogPopup::OnDestroy() {
    // A surplus instance that destroyed itself in OnCreate ends here, so the registered popup
    // stays in place.
    if (_instance().Get() != this) return;
    _instance().Reset();
    // The controller is cleared only if it still points at this popup, so a different one set
    // meanwhile is kept.
    if (DebugLogPopupController::_pPopup() == this) DebugLogPopupController::_pPopup(nullptr);
}

bool DebugLogPopup::_pIsShowing() const {
    // A missing root counts as hidden.
    return _popupRoot && _popupRoot->IsActiveSelf();
}

void DebugLogPopup::Show(const std::string& condition, const std::string& stackTrace, LogType logType, int logCount,
                         DebugLogPopupController::DOnPopupResult onResult, std::function<void()> onClosed) {
    _conditionText = condition;
    _stackTraceText = stackTrace;
    // The badges are listed by address so that one loop can set them all: the matching one is
    // switched on, the others off. A type outside these four leaves every badge off.
    const std::pair<Ref<SceneObject>*, LogType> badges[] = {{&_typeBadge_Warning, LogType::Warning},
                                                            {&_typeBadge_Error, LogType::Error},
                                                            {&_typeBadge_Assert, LogType::Assert},
                                                            {&_typeBadge_Exception, LogType::Exception}};
    for (auto [badge, type] : badges)
        if (SceneObject* object = badge->Get()) object->SetActive(type == logType);
    _countText = std::to_string(logCount);
    // The callbacks of an earlier Show that was never closed are replaced without being called.
    _onResult = std::move(onResult);
    _onClosed = std::move(onClosed);
    if (_popupRoot) _popupRoot->SetActive(true);
}

void DebugLogPopup::Close(DebugLogPopupController::EPopupResult result) {
    // Both callbacks are moved out before either runs. A second Close then finds none and calls
    // nothing twice, and new ones stored by a Show from within onClosed are not wiped.
    auto onResult = std::exchange(_onResult, nullptr);
    auto onClosed = std::exchange(_onClosed, nullptr);
    if (onResult) onResult(result);
    if (_popupRoot) _popupRoot->SetActive(false);
    OnCopyTextClose();
    // This runs last, when the popup is already hidden, so the callback may show the next message
    // at once.
    if (onClosed) onClosed();
}

void DebugLogPopup::OnCopyText() {
    if (!_copyTextRoot) return;
    // The copy is put together when asked for and does not change until the next request.
    _copyText = _conditionText + "\n\n" + _stackTraceText;
    _copyTextRoot->SetActive(true);
}

void DebugLogPopup::OnCopyTextClose() {
    if (_copyTextRoot) _copyTextRoot->SetActive(false);
}

// After Show at most one badge is active, so the order of the tests does not affect the result.
// Null means no badge, and the whole badge row is then left out.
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
    // A height of 1080 gives 21.6, rounded to 22; a height of 400 gives 8, which is raised to 12.
    return std::max(12.0f, std::round(screenHeight / 50));
}

}  // namespace

// Asks for the same three faces and sizes that OnImmediateGui uses. If a factor changes there, it
// has to change here too, or the warmed fonts are not the ones drawn.
void DebugLogPopup::WarmFonts(ImmediateGui& gui, float screenHeight) {
    const float unit = Unit(screenHeight);
    gui.Font(ImmediateGui::Face::Button, unit * 1.2f);
    gui.Font(ImmediateGui::Face::Info, unit * 0.8f);
    gui.Font(ImmediateGui::Face::Button, unit);
}

void DebugLogPopup::OnImmediateGui(ImmediateGui& gui) {
    // The recorded places belong to one pass; without clearing, the list would grow with every
    // frame.
    _buttons.clear();
    const Vector2 screen = Gui::DisplaySize();
    const float unit = Unit(screen.y);
    // At 1920 by 1080 the unit is 22, so the width is the smaller of 1876 and 748, and the window
    // starts at x 586. On a narrow screen one unit stays free on each side.
    const float width = std::min(screen.x - 2 * unit, unit * 34);
    Gui::SetNextWindowPos({(screen.x - width) / 2, screen.y * 0.2f});
    Gui::SetNextWindowSize({width, 0});
    Gui::PushWindowPadding({unit * 0.8f, unit * 0.8f});
    Gui::PushWindowRounding(unit * 0.6f);
    Gui::Begin("##DebugLogPopup", Gui::kNoDecoration | Gui::kNoMove | Gui::kAlwaysAutoResize | Gui::kNoSavedSettings);
    auto* title = gui.Font(ImmediateGui::Face::Button, unit * 1.2f);
    auto* body = gui.Font(ImmediateGui::Face::Info, unit * 0.8f);
    // Everything with a badge other than a warning is coloured as an error.
    const bool error = Badge() && std::string_view(Badge()) != "WARNING";
    if (const char* badge = Badge()) {
        Gui::PushFont(title);
        Gui::PushColour(Gui::Colour::Button, error ? Color(0.80f, 0.18f, 0.20f, 1) : Color(0.92f, 0.62f, 0.10f, 1));
        // The colour just pushed is read back for the hovered and pressed states, so the badge
        // looks like a button but does not react. The plain colour must be pushed first.
        Gui::PushColour(Gui::Colour::ButtonHovered, Gui::StyleColour(Gui::Colour::Button));
        Gui::PushColour(Gui::Colour::ButtonActive, Gui::StyleColour(Gui::Colour::Button));
        Gui::Button(badge);
        Gui::PopColours(3);
        Gui::SameLine();
        Gui::Text("x" + _countText);
        Gui::PopFont();
    }
    Gui::PushFont(body);
    Gui::PushTextWrapPos(0);
    Gui::Text(_conditionText);
    Gui::PopTextWrapPos();
    Gui::Separator();
    Gui::BeginChild("##trace", {0, unit * 7}, Gui::kHorizontalScrollbar);
    Gui::PushColour(Gui::Colour::Text, Color(0.7f, 0.7f, 0.75f, 1));
    Gui::Text(_stackTraceText.empty() ? std::string("(no stack trace)") : _stackTraceText);
    Gui::PopColours();
    Gui::EndChild();
    // The copy field appears while its object is active, which the fourth button switches.
    if (_copyTextRoot && _copyTextRoot->IsActiveSelf()) {
        Gui::ReadOnlyText("##copy", _copyText, {-1, unit * 6});
    }
    Gui::PopFont();
    Gui::PushFont(gui.Font(ImmediateGui::Face::Button, unit));
    const float gap = Gui::ItemSpacingX();
    // Four buttons share the width that three gaps leave: 712 wide with gaps of 8 gives (712 - 24)
    // / 4 = 172 each.
    const float cell = (Gui::ContentWidthLeft() - 3 * gap) / 4;
    auto button = [&](const char* label, void (DebugLogPopup::*action)()) {
        // The position is read before the button is placed, because placing it moves the cursor.
        // The button is two units high, so half a cell across and one unit down is its centre.
        const Vector2 at = Gui::CursorScreenPos();
        _buttons.push_back({label, at.x + cell / 2, at.y + unit});
        // The action runs in the middle of the pass; the rest of the window is still drawn and
        // closed afterwards.
        if (Gui::Button(label, {cell, unit * 2})) (this->*action)();
    };
    // Read once, so the fourth button's label and action agree even if an earlier button changes
    // the state in this pass.
    const bool copying = _copyTextRoot && _copyTextRoot->IsActiveSelf();
    button("OK", &DebugLogPopup::OnOkButtonPressed);
    Gui::SameLine();
    button("Silence", &DebugLogPopup::OnSilenceButtonPressed);
    Gui::SameLine();
    button("Silence all", &DebugLogPopup::OnSilenceAllButtonPressed);
    Gui::SameLine();
    button(copying ? "Hide text" : "Copy", copying ? &DebugLogPopup::OnCopyTextClose : &DebugLogPopup::OnCopyText);
    Gui::PopFont();
    Gui::End();
    // Takes back the padding and the rounding pushed before the window began; the number must
    // match those pushes.
    Gui::PopStyle(2);
}

// Adds a "logpopup" property to an object that the caller must already have open.
void DebugLogPopup::WriteState(JsonStreamWriter& w) {
    DebugLogPopup* popup = _pInstance();
    // A hidden popup writes nothing at all, so the property's absence means that no popup is
    // showing.
    if (!popup || !popup->_pIsShowing()) return;
    w.WritePropertyName("logpopup");
    w.WriteObjectStart();
    w.WritePropertyName("condition");
    w.Write(popup->_conditionText);
    w.WritePropertyName("count");
    w.Write(popup->_countText);
    w.WritePropertyName("badge");
    // A missing badge is written as an empty string, so the property is there whenever the popup
    // shows.
    w.Write(popup->Badge() ? popup->Badge() : "");
    w.WritePropertyName("buttons");
    w.WriteArrayStart();
    // These are the places from the latest drawing pass; the list is empty if the popup has not
    // been drawn yet.
    for (const Place& place : popup->_buttons) {
        w.WriteObjectStart();
        w.WritePropertyName("label");
        w.Write(place.label);
        w.WritePropertyName("x");
        // Places are rounded to whole pixels, so 171.5 is written as 172.
        w.Write(int(std::lround(place.x)));
        w.WritePropertyName("y");
        w.Write(int(std::lround(place.y)));
        w.WriteObjectEnd();
    }
    w.WriteArrayEnd();
    w.WriteObjectEnd();
}
