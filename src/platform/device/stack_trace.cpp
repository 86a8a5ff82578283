#include "platform/device/stack_trace.h"
#include "platform/base/type_name.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// "quibbo(_ZN5Class6MethodEv+0x1c) [0x55d0]" becomes "Class::Method() +0x1c" when the symbol can be read.
std::string Readable(const char* symbol) {
    std::string line(symbol);
    // The program's folder says nothing about the call.
    const size_t slash = line.rfind('/', line.find('('));
    if (slash != std::string::npos) line.erase(0, slash + 1);
    const size_t open = line.find('('), plus = line.find('+', open), close = line.find(')', open);
    if (open == std::string::npos || plus == std::string::npos || close == std::string::npos || plus == open + 1)
        return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    const std::string name = Demangle(mangled.c_str());
    if (name == mangled) return line;
    return name + " " + line.substr(plus, close - plus);
}

// The frame's address in the running process says nothing that its offset does not.
std::string WithoutAddress(std::string line) {
    const size_t open = line.rfind(" [0x");
    if (open != std::string::npos && line.back() == ']') line.erase(open);
    return line;
}

}  // namespace

std::string StackTrace::Capture(int skipFrames) {
    void* frames[32];
    const int count = backtrace(frames, 32);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) return {};
    std::string trace;
    for (int i = skipFrames + 1; i < count; ++i) {
        trace += WithoutAddress(Readable(symbols.get()[i]));
        if (i + 1 < count) trace += '\n';
    }
    return trace;
}

std::string StackTrace::CaptureCaller(std::string_view logFrame) {
    std::string trace = Capture(1);
    // The log's frames come first; a dozen is more than it ever has.
    size_t cut = 0, start = 0;
    for (int line = 0; line < 12 && start < trace.size(); ++line) {
        const size_t end = std::min(trace.find('\n', start), trace.size());
        if (std::string_view(trace).substr(start, end - start).find(logFrame) != std::string_view::npos)
            cut = std::min(end + 1, trace.size());
        start = end + 1;
    }
    return trace.substr(cut);
}
