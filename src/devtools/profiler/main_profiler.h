#pragma once
// The app's one section profiler: see `DebugProfilerBase`.
#include "devtools/profiler/debug_profiler_base.h"
