#pragma once
// Measures the time spent in named, nested sections of one frame, with named counters per section, and prints the
// tree as indented lines of milliseconds:
//
//     profiler.Reset();                       // the frame's "root" begins
//     profiler.BeginSection("Cards");
//     profiler.Increment("Draws");
//     profiler.EndSection();
//     profiler.FinalizeFrame();
//     text = profiler.Dump();                 // "root:16.50ms\n  Cards:3.25ms\n    Draws:12\n"
//
// Sections come from a fixed pool made once: a frame allocates none, and begins past the pool's size do nothing.
#include "core/pools/object_pool.h"
#include "platform/base/math.h"

#include <map>
#include <string>
#include <string_view>

class DebugProfiler {
public:
    class Section {
    public:
        void Init(std::string label, bool isSplit, Section* parent);
        void OnBegin();
        void OnEnd();
        void SetInt(const std::string& data, int value) { _intData[data] = value; }
        void Increment(const std::string& data) { ++_intData[data]; }
        void AddChild(Section* child);
        std::string _fullLabel() const;
        void _nextChild(Section* child) { AddChild(child); }

        std::string _label;
        bool _isSplit = false;
        float _startTime = 0;
        float _duration = 0;
        std::map<std::string, int> _intData;
        std::map<std::string, float> _floatData;
        float _durationAcc = 0;
        int _numIters = 0;
        Section* _parent = nullptr;
        Section* _firstChild = nullptr;
        Section* _nextSibling = nullptr;
    };

    explicit DebugProfiler(int maxSections);
    ~DebugProfiler();
    DebugProfiler(const DebugProfiler&) = delete;
    DebugProfiler& operator=(const DebugProfiler&) = delete;

    void Reset();
    void BeginSection(const std::string& label, const std::string& firstSplitLabel = {});
    void SplitSection(const std::string& splitLabel);
    void EndSection(bool isDumpToConsole = false);
    void SetInt(const std::string& data, int value);
    void Increment(const std::string& data);
    void FinalizeFrame();
    std::string Dump();
    // Draws the dump in a box over `rect` (window pixels) on black at half alpha.
    void RenderGui(const Rect& rect);

    bool IsShowAccumulated() const { return _isShowAccumulated; }
    void IsShowAccumulated(bool value) { _isShowAccumulated = value; }
    const Section* _pRootSection() const { return _rootSection; }
    const Section* _pCurrSection() const { return _currSection; }
    // The overlay's font size on a screen that many pixels high: 20 at 1000.
    static int DefaultFontSize(float screenHeight);
    // The overlay's look, shared by every profiler: white text, drawn plain, at the font size of the screen it was
    // first asked for on; it stays fixed for the run.
    struct GuiStyle {
        Color textColor = Color::White();
        int fontSize = 0;
    };
    static const GuiStyle& _defaultGuiStyle(float screenHeight);

private:
    void _BeginSection(const std::string& label, bool isSplit);
    void _EndSection(bool isDumpToConsole);
    void DumpSection(const Section& section, int depth, std::string& out) const;

    bool _isShowAccumulated = true;
    Section* _rootSection = nullptr;
    Section* _currSection = nullptr;
    ObjectPool<Section*> _sectionPool;
    std::string _outputString;
};
