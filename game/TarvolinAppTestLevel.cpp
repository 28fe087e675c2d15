// A test run of one level (--test-level, the editor's "Test Level"): the
// level is played as with --level, but clearing it, losing the last ball or
// leaving ends the program, which prints one line on standard output for the
// editor to read:
//
//     test-level result=cleared time=12.3 balls-lost=1 score=450
//
// with the time of running play in seconds. A run that fails (a level that
// cannot be read, a font or picture that does not load, a start-up error)
// gives "test-level error <text>" instead, and the program ends with a
// status that is not 0.
#include "TarvolinApp.h"

#include "screens/Screens.h"

#include <cstdio>

namespace {

// Frames of play are paced to 16 ms.
constexpr double StepSeconds = 0.016;

} // namespace

void TarvolinApp::EndTestRun(const char* result)
{
    if (!testResult)
        testResult = result;
    Quit();
}

void TarvolinApp::FailRun(const std::string& text)
{
    // The shell keeps the first failure's text; a later one must not change
    // the string it points into.
    if (Failure())
        return;
    failureText = text;
    Fail(failureText.c_str());
}

std::string TarvolinApp::TestLevelReport() const
{
    // Whatever ended the run as a failure (a level, a font, a picture that
    // would not load) is its error.
    if (Failure())
        return std::string("test-level error ") + Failure();
    char line[160];
    std::snprintf(line, sizeof line, "test-level result=%s time=%.1f balls-lost=%d score=%d",
                  testResult ? testResult : "left", screens->play.RunningFrames() * StepSeconds,
                  static_cast<int>(screens->play.BallsLost()), static_cast<int>(GameScore()));
    return line;
}

void TarvolinApp::ExitApp()
{
    if (!runMode.ReportsResult())
        return;
    // A run ended any other way (Escape, the window closed) was left.
    std::printf("%s\n", TestLevelReport().c_str());
    std::fflush(stdout);
}

void TarvolinApp::StartFailed(const char* text)
{
    if (!runMode.ReportsResult())
        return;
    std::printf("test-level error %s\n", text);
    std::fflush(stdout);
}
