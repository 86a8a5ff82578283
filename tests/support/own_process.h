#pragma once
// Runs a part of a test in a forked process of its own, as a launch of the game that ends: what it left on the disk
// is all the next part sees. True when the part ran to its end without a failed check.
#include <functional>

bool InOwnProcess(const std::function<void()>& launch);
