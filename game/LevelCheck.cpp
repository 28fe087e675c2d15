#include "LevelCheck.h"

#include "LevelRunner.h"
#include "PlayField.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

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
        if (!SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE))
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
    }
    return "timeout";
}

// A whole number from 1 to MostRuns, nothing else.
bool ReadRuns(const char* text, int& runs)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > LevelCheck::MostRuns)
        return false;
    runs = static_cast<int>(value);
    return true;
}

} // namespace

int LevelCheck::Run(SDLApp& app, const char* fileName, const char* runsText, std::FILE* out)
{
    int runs = DefaultRuns;
    if (runsText && !ReadRuns(runsText, runs))
        return Error(out, "--check-runs wants a whole number from 1 to " +
                              std::to_string(MostRuns) + ", not \"" + runsText + "\"");
    if (!fileName || fileName[0] == '\0')
        return Error(out, "--check-level wants the name of a level file in data/levels/");

    HeadlessSDL sdl;
    if (!sdl.Problem().empty())
        return Error(out, "cannot start SDL: " + sdl.Problem());
    // Made after SDL and gone before it: its pictures and sounds are SDL's.
    PlayField field;
    if (!field.LoadMedia(""))
        return Error(out, "cannot load the game's pictures, fonts and sounds (see log.txt)");

    LevelRunner runner(field, app);
    for (int k = 1; k <= runs; ++k) {
        const time_t start = LevelRunner::StartTime(k - 1);
        LevelRunner::Run run;
        if (!runner.Play(fileName, start, run))
            return Error(out, std::string("cannot read the level data/levels/") + fileName);
        std::fprintf(out,
                     "check run=%d start=%lld result=%s time=%.1f hits=%d untouched=%d "
                     "since-hit=%.1f\n",
                     k, static_cast<long long>(start), ResultName(run.result),
                     LevelRunner::Seconds(run.steps), run.hits, run.untouched,
                     LevelRunner::Seconds(run.stepsSinceHit));
        // The editor shows its progress as the lines come.
        std::fflush(out);
    }
    return 0;
}
