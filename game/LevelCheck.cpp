#include "LevelCheck.h"

#include "BallSpeed.h"
#include "LevelRunner.h"
#include "PlayField.h"
#include "ScreenSize.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// SDL on its dummy video driver for as long as it lives: a screen surface
// that no window shows. The audio device stays closed, so the game's sounds
// load as silence and never play: a check runs many times faster than play,
// and a mixer would only run out of channels.
class HeadlessSDL {
public:
    HeadlessSDL()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) < 0) {
            problem = SDL_GetError();
            return;
        }
        started = true;
        if (!SDL_SetVideoMode(ScreenWidth, ScreenHeight, 16, SDL_SWSURFACE))
            problem = SDL_GetError();
    }
    ~HeadlessSDL()
    {
        if (started)
            SDL_Quit();
    }
    HeadlessSDL(const HeadlessSDL&) = delete;
    HeadlessSDL& operator=(const HeadlessSDL&) = delete;

    // Empty when SDL is ready.
    const std::string& Problem() const { return problem; }

private:
    bool started = false;
    std::string problem;
};

// The signal that asked the check to stop; 0 while none has.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal)
{
    stopSignal = signal;
}

// SIGTERM and SIGINT stop the check, for as long as this lives. Without it
// SDL would turn them into quit events that a headless check never reads, and
// the runs would go on to their end.
class StopSignals {
public:
    StopSignals()
    {
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        // A line being written when the signal comes is written whole.
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, &previousTerm);
        sigaction(SIGINT, &action, &previousInt);
    }
    ~StopSignals()
    {
        sigaction(SIGTERM, &previousTerm, nullptr);
        sigaction(SIGINT, &previousInt, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction previousTerm {};
    struct sigaction previousInt {};
};

int Error(std::FILE* out, const std::string& text)
{
    std::fprintf(out, "check error %s\n", text.c_str());
    std::fflush(out);
    return 1;
}

const char* ResultName(LevelRunner::Result result)
{
    switch (result) {
    case LevelRunner::Result::Cleared: return "cleared";
    case LevelRunner::Result::Lost: return "lost";
    case LevelRunner::Result::Timeout: return "timeout";
    case LevelRunner::Result::Stopped: return "stopped";
    }
    return "timeout";
}

// A whole number from 1 to MostRuns written in digits alone: no sign, no
// blank.
bool ReadRuns(const char* text, int& runs)
{
    const std::size_t length = std::strlen(text);
    if (length == 0 || std::strspn(text, "0123456789") != length)
        return false;
    const long value = std::strtol(text, nullptr, 10);
    if (value < 1 || value > LevelCheck::MostRuns)
        return false;
    runs = static_cast<int>(value);
    return true;
}

// True when the argument is the option, alone or with "=" and a value.
bool IsOption(const char* argument, const char* option)
{
    const std::size_t length = std::strlen(option);
    return std::strncmp(argument, option, length) == 0 &&
           (argument[length] == '\0' || argument[length] == '=');
}

} // namespace

bool LevelCheck::Requested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (IsOption(argv[i], "--check-level") || IsOption(argv[i], "--check-runs") ||
            IsOption(argv[i], "--check-speed"))
            return true;
    }
    return false;
}

int LevelCheck::Run(SDLApp& app, const char* fileName, const char* runsText, const char* speedText,
                    std::FILE* out)
{
    int runs = DefaultRuns;
    if (runsText && !ReadRuns(runsText, runs))
        return Error(out, "--check-runs wants a whole number from 1 to " +
                              std::to_string(MostRuns) + ", not \"" + runsText + "\"");
    const Sint32 speed = speedText ? BallSpeed::Named(speedText) : BallSpeed::Default();
    if (speed < 0)
        return Error(out, std::string("--check-speed wants Classic, Fast or Faster, not \"") +
                              speedText + "\"");
    if (!fileName || fileName[0] == '\0')
        return Error(out, "--check-level wants a level file: a name in data/levels/ or a path");

    StopSignals signals;
    HeadlessSDL sdl;
    if (!sdl.Problem().empty())
        return Error(out, "cannot start SDL: " + sdl.Problem());
    // Made after SDL and gone before it: its pictures and sounds are SDL's.
    PlayField field;
    if (!field.LoadMedia(""))
        return Error(out, "cannot load the game's pictures, fonts and sounds (see log.txt)");

    LevelRunner runner(field, app, &stopSignal);
    runner.SetBallSpeed(speed);
    // Start times can lead to the very same game; only different runs count,
    // from as many more start times as it takes, within a bound for a level
    // that plays the same whatever the start.
    std::vector<LevelRunner::Run> played;
    for (int index = 0; int(played.size()) < runs && index < runs * TriesPerRun; ++index) {
        const time_t start = LevelRunner::StartTime(index);
        LevelRunner::Run run;
        if (!runner.Play(fileName, start, run))
            return Error(out, "cannot read the level " + field.NamedLevelPath(fileName));
        // A run cut short says nothing of the level; the status says what
        // stopped it, as a shell reports a program a signal ended.
        if (run.result == LevelRunner::Result::Stopped) {
            const int signal = stopSignal;
            Error(out, std::string("stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
            return StoppedStatus + signal;
        }
        if (std::find(played.begin(), played.end(), run) != played.end())
            continue;
        played.push_back(run);
        std::fprintf(out,
                     "check run=%d start=%lld result=%s time=%.1f hits=%d untouched=%d "
                     "since-hit=%.1f\n",
                     int(played.size()), static_cast<long long>(start), ResultName(run.result),
                     run.milliseconds / 1000.0, run.hits, run.untouched,
                     LevelRunner::Seconds(run.stepsSinceHit));
        // The editor shows its progress as the lines come.
        std::fflush(out);
    }
    return 0;
}
