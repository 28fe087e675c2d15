// Lets a test make every later allocation through operator new fail, so the
// option parser's out-of-memory path runs for real. Meant for a death test's
// child process, which never switches it off again.
#pragma once

void FailAllocationsFromNowOn();
