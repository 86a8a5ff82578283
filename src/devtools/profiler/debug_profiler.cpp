/*
 * Times named, nested sections of code and prints them as an indented tree. Sections come from a
 * pool of fixed size and are linked by parent, first child and next sibling; the current section
 * marks where the next one is attached. Reset empties the tree and opens the root, begin and end
 * calls move the current section down and up, and FinalizeFrame closes the root. Dump and
 * RenderGui only read the tree.
 */
#include "devtools/profiler/debug_profiler.h"

#include "core/maths/math_helper.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

#include "platform/graphics/gui_calls.h"

#include <cmath>

namespace {

float Now() {
    return float(Clock::Current().RealSeconds());
}

}  // namespace

// Pool sections are reused, so everything from an earlier use is cleared here, the accumulated
// time included. The links are cleared before the parent adds the section.
void DebugProfiler::Section::Init(std::string label, bool isSplit, Section* parent) {
    _label = std::move(label);
    _isSplit = isSplit;
    _startTime = _duration = _durationAcc = 0;
    _numIters = 0;
    _intData.clear();
    _floatData.clear();
    _parent = nullptr;
    _firstChild = _nextSibling = nullptr;
    if (parent) parent->AddChild(this);
}

// Clears only the values of the last run. The accumulated time and the count stay: runs of 10 and
// 15 ms leave a duration of 15 and a total of 25.
void DebugProfiler::Section::OnBegin() {
    _startTime = Now();
    _duration = 0;
    _intData.clear();
    _floatData.clear();
}

void DebugProfiler::Section::OnEnd() {
    _duration = Now() - _startTime;
    _durationAcc += _duration;
    ++_numIters;
}

void DebugProfiler::Section::AddChild(Section* child) {
    child->_parent = this;
    child->_firstChild = child->_nextSibling = nullptr;
    if (!_firstChild) {
        _firstChild = child;
        return;
    }
    // New children go to the end, so a dump lists them in the order they were first begun.
    Section* last = _firstChild;
    while (last->_nextSibling) last = last->_nextSibling;
    last->_nextSibling = child;
}

std::string DebugProfiler::Section::_fullLabel() const {
    return _parent ? _parent->_fullLabel() + "/" + _label : _label;
}

DebugProfiler::DebugProfiler(int maxSections)
    : _sectionPool(maxSections, [] { return new Section(); }, [](Section* section) { delete section; }) {}

DebugProfiler::~DebugProfiler() {
    // The pool's free function gives the sections back as it shrinks.
    _sectionPool.FreeAll();
    _sectionPool.SetSize(0);
}

void DebugProfiler::Reset() {
    _sectionPool.FreeAll();
    // Both pointers refer to freed sections by now and must be cleared before BeginSection, which
    // would otherwise search the old tree for a child.
    _rootSection = _currSection = nullptr;
    BeginSection("root");
}

// A label already used under the current section continues that section instead of adding another,
// so a loop body shows as one entry. The same label under another parent is a separate section.
void DebugProfiler::_BeginSection(const std::string& label, bool isSplit) {
    Section* found = nullptr;
    if (_currSection)
        for (Section* child = _currSection->_firstChild; child; child = child->_nextSibling)
            if (child->_label == label) {
                found = child;
                break;
            }
    if (!found) {
        found = _sectionPool.Allocate();
        if (!found) return;
        found->Init(label, isSplit, _currSection);
        if (!_rootSection) _rootSection = found;
    }
    found->OnBegin();
    _currSection = found;
}

// Needs an open section; the callers check for one. Ending the root leaves no current section.
void DebugProfiler::_EndSection(bool isDumpToConsole) {
    Section* section = _currSection;
    section->OnEnd();
    if (isDumpToConsole) {
        std::string text;
        DumpSection(*section, 0, text);
        size_t start = 0;
        // Each line is logged as its own message. DumpSection ends each line with a line feed, so
        // the last one is not lost.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            Log::Info("{}", text.substr(start, end - start));
    }
    _currSection = section->_parent;
}

// With a first split label two sections open: "frame" and, inside it, "a". SplitSection("b") then
// ends "a" and begins "b" beside it under "frame".
void DebugProfiler::BeginSection(const std::string& label, const std::string& firstSplitLabel) {
    _BeginSection(label, false);
    if (!firstSplitLabel.empty()) _BeginSection(firstSplitLabel, true);
}

void DebugProfiler::SplitSection(const std::string& splitLabel) {
    if (!_currSection || !_currSection->_isSplit) return;
    _EndSection(false);
    _BeginSection(splitLabel, true);
}

// An open split is closed together with the section around it, so one call matches one
// BeginSection however many splits came between. Only the outer section is dumped, with its splits
// inside.
void DebugProfiler::EndSection(bool isDumpToConsole) {
    if (!_currSection) return;
    if (_currSection->_isSplit) _EndSection(false);
    if (_currSection) _EndSection(isDumpToConsole);
}

void DebugProfiler::SetInt(const std::string& data, int value) {
    // Without an open section the value is dropped.
    if (_currSection) _currSection->SetInt(data, value);
}

void DebugProfiler::Increment(const std::string& data) {
    if (_currSection) _currSection->Increment(data);
}

// The root must be the only section still open; otherwise a warning is logged and the tree stays
// as it is.
void DebugProfiler::FinalizeFrame() {
    if (!_currSection) return;
    if (_currSection == _rootSection)
        _EndSection(false);
    else
        Log::Warning("[DebugProfiler] Finalize error");
}

void DebugProfiler::DumpSection(const Section& section, int depth, std::string& out) const {
    const std::string indent(size_t(2 * depth), ' ');
    // Times are held in seconds and shown in milliseconds: 0.0125 prints as 12.50ms.
    const float seconds = _isShowAccumulated ? section._durationAcc : section._duration;
    out += indent + section._label + ":" + fmt::format("{:.2f}", double(seconds) * 1000) + "ms\n";
    for (const auto& [name, value] : section._intData) out += indent + "  " + name + ":" + std::to_string(value) + "\n";
    for (const auto& [name, value] : section._floatData)
        out += indent + "  " + name + ":" + fmt::format("{}", value) + "\n";
    for (const Section* child = section._firstChild; child; child = child->_nextSibling)
        DumpSection(*child, depth + 1, out);
}

std::string DebugProfiler::Dump() {
    _outputString.clear();
    if (_rootSection) DumpSection(*_rootSection, 0, _outputString);
    return _outputString;
}

int DebugProfiler::DefaultFontSize(float screenHeight) {
    const float size = MathHelper::Lerp(0, 0, 1000, 20, screenHeight);
    // Converting an infinite or NaN float to int is undefined in C++, so such a size becomes 0.
    return std::isfinite(size) ? int(size) : 0;
}

const DebugProfiler::GuiStyle& DebugProfiler::_defaultGuiStyle(float screenHeight) {
    // Built on the first call and shared from then on, so the size follows the first height passed
    // in.
    static const GuiStyle style{.textColor = Color::White(), .fontSize = DefaultFontSize(screenHeight)};
    return style;
}

void DebugProfiler::RenderGui(const Rect& rect) {
    const std::string text = Dump();
    Gui::DrawList list = Gui::Foreground();
    const Vector2 low{rect.x, rect.y}, high{rect.x + rect.width, rect.y + rect.height};
    const Vector2 size = Gui::TextSize(text);
    // The box fits the text plus its margins, but never leaves the rectangle: a text of 200 by 90
    // gets a box of 216 by 102 if there is room.
    list.AddRectFilled(low, {std::min(high.x, low.x + size.x + 16), std::min(high.y, low.y + size.y + 12)},
                       Color(0, 0, 0, 128.0f / 255));
    list.PushClipRect(low, high);
    list.AddText({low.x + 8, low.y + 6}, _defaultGuiStyle(Gui::DisplaySize().y).textColor, text);
    list.PopClipRect();
}
