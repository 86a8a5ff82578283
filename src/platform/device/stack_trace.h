#pragma once
// The calls that led here, one line a frame, innermost first, for the developer tools' log capture.
#include <string>
#include <string_view>

namespace StackTrace {

std::string Capture(int skipFrames);
// The trace from the caller of the last frame near the top whose function's name holds `logFrame` (the log's own
// functions), so that its first line names the code that logged.
std::string CaptureCaller(std::string_view logFrame);

}  // namespace StackTrace
