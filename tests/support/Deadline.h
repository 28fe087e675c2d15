// Runs a piece of a test in a child process and waits for it only so long. A
// reader that blocks on a FIFO or reads /dev/zero for ever is then killed and
// reported as a failure of that test, instead of hanging the whole suite.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

// The exit status of body's result (0 to 255); nothing when the child was
// still running at the deadline (it is killed) or ended by a signal. The
// child ends with _exit, so the test program's exit handlers run only once.
std::optional<int> RunWithDeadline(const std::function<int()>& body,
                                   std::chrono::milliseconds deadline);
