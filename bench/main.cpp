// The benchmark program. Three ways to run it (bench/run.sh runs them all):
//
//   tarvolin-bench [Google Benchmark options]
//       wall time per frame of each scene;
//   tarvolin-bench count SCENE FRAMES [SCALE]
//       runs FRAMES frames of one scene (floor, floor-noclear, scaled, menu,
//       options, play in a game whose skin has no background pictures, and
//       menu-picture, options-picture, play-picture with them, as shipped),
//       from the scene's first frame on, play on the game's clock at 16 ms
//       a frame from a fixed second, each inside MeasuredFrame, for
//       callgrind's --toggle-collect='MeasuredFrame(*' (and
//       --dump-after='MeasuredFrame(BenchApp&)' for each frame's count); with
//       SCALE the game starts with --scale=SCALE (on a real display, run
//       with SDL_VIDEODRIVER=x11);
//   tarvolin-bench audio TRACK SECONDS
//       the busy play scene paced as the main loop paces it, with the shipped
//       music track of that name or "none" (sound effects only), for the audio
//       thread's figures: under callgrind (--separate-threads=yes) the counts
//       are zeroed after a second and dumped after SECONDS more; prints
//       "mixed_ms", the milliseconds of sound the mixer made meanwhile;
//   tarvolin-bench session SECONDS
//       a paced play session with music for the memory and start-up figures;
//       prints "startup_ms", "loading_ms" and what was played.
//
// All of them work in a scratch folder that links the shipped data, with the
// dummy SDL drivers when no others are set.
#include "BenchApp.h"
#include "BenchFolder.h"
#include "BusyPlay.h"
#include "GameClock.h"
#include "SessionApp.h"

#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <atomic>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// The one function whose instructions callgrind counts: a frame and nothing
// else. Outside the anonymous namespace so that its name is plain
// "MeasuredFrame(BenchApp&)" for --toggle-collect.
__attribute__((noinline)) void MeasuredFrame(BenchApp& app)
{
    app.Frame();
    benchmark::ClobberMemory();
}

namespace {

struct SceneName {
    const char* name;
    BenchScene scene;
    // The skin's background pictures drawn, as shipped.
    bool pictures;
};

// "scaled" is counted only: it needs a game started with a window three times
// enlarged, and the wall-time runs share one game.
constexpr SceneName Scenes[] = {
    {"floor", BenchScene::Floor, false},
    {"floor-noclear", BenchScene::FloorNoClear, false},
    {"scaled", BenchScene::Scaled, false},
    {"menu", BenchScene::MainMenu, false},
    {"options", BenchScene::Options, false},
    {"play", BenchScene::Play, false},
    {"menu-picture", BenchScene::MainMenu, true},
    {"options-picture", BenchScene::Options, true},
    {"play-picture", BenchScene::Play, true},
};

// The second the counted scenes' play starts at.
constexpr time_t CountStart = 1767225600;

// The frames of a scene's start: run before the wall-time runs, so that
// every cache holds what a steady run holds; counted apart ("cold") by
// bench/run.sh.
constexpr int WarmUpFrames = 30;

BenchApp* benchApp = nullptr;

void FrameBenchmark(benchmark::State& state, const SceneName* scene)
{
    if (!benchApp->Enter(scene->scene, scene->pictures)) {
        state.SkipWithError("the scene could not be set up");
        return;
    }
    for (int i = 0; i < WarmUpFrames; ++i) {
        benchApp->Prepare();
        benchApp->Frame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        benchApp->Prepare();
        state.ResumeTiming();
        benchApp->Frame();
    }
}

// The scene of that name; null when there is none.
const SceneName* SceneNamed(const char* name)
{
    for (const SceneName& entry : Scenes)
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    return nullptr;
}

int Count(BenchApp& app, const SceneName& scene, int frames)
{
    // Play runs on the game's clock, 16 ms a frame from a fixed second, so
    // that its random turns and timed counters repeat: every run, and a run
    // of another build, counts the same frames.
    GameClock::Simulate(CountStart);
    if (!app.Enter(scene.scene, scene.pictures)) {
        std::fprintf(stderr, "the scene %s could not be set up\n", scene.name);
        return 1;
    }
    // From the first frame on: bench/run.sh tells the cold frames (the first
    // WarmUpFrames) from the steady ones.
    for (int i = 0; i < frames; ++i) {
        GameClock::Advance(BusyPlay::FrameMilliseconds);
        app.Prepare();
        MeasuredFrame(app);
    }
    std::printf("frames %d\n", frames);
    return 0;
}

// The audio thread's measurement, driven from the main thread and done by the
// mixer's post-mix hook, which runs at the end of each mixing on the audio
// thread: so the counts cover whole mixings, and callgrind's dump is that
// thread's.
enum class Phase { Waiting, Start, Measuring, Stop, Done };
std::atomic<Phase> audioPhase{Phase::Waiting};
std::atomic<long> mixedBytes{0};

void MeasureMixing(void*, Uint8*, int bytes)
{
    switch (audioPhase.load()) {
    case Phase::Start:
        CALLGRIND_ZERO_STATS;
        mixedBytes = 0;
        audioPhase = Phase::Measuring;
        break;
    case Phase::Measuring: mixedBytes += bytes; break;
    case Phase::Stop:
        mixedBytes += bytes;
        CALLGRIND_DUMP_STATS_AT("audio");
        audioPhase = Phase::Done;
        break;
    default: break;
    }
}

int Audio(BenchApp& app, const char* track, int seconds)
{
    if (!app.Enter(BenchScene::Play, true) || !app.ChooseMusic(track)) {
        std::fprintf(stderr, "the scene or the track %s could not be set up\n", track);
        return 1;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels))
        return 1;
    const double bytesPerMs = frequency * channels * ((format & 0xFF) / 8) / 1000.0;
    Mix_SetPostMix(MeasureMixing, nullptr);
    // A second for the track and the effects to get going.
    const int framesPerSecond = 1000 / BusyPlay::FrameMilliseconds;
    app.RunPaced(framesPerSecond);
    audioPhase = Phase::Start;
    while (audioPhase != Phase::Measuring)
        app.RunPaced(1);
    const Uint32 start = SDL_GetTicks();
    int frames = 0;
    for (; SDL_GetTicks() - start < static_cast<Uint32>(seconds) * 1000; ++frames)
        app.RunPaced(1);
    audioPhase = Phase::Stop;
    while (audioPhase != Phase::Done)
        app.RunPaced(1);
    Mix_SetPostMix(nullptr, nullptr);
    std::printf("mixed_ms %.1f\nframes %d\nframe_ms %.1f\n", mixedBytes / bytesPerMs, frames,
                static_cast<double>(seconds) * 1000 / frames);
    return 0;
}

int Session(SessionApp::Clock::time_point started, int seconds)
{
    SessionApp app(started, seconds);
    char name[] = "tarvolin-bench";
    char* argv[] = {name, nullptr};
    app.ParseArguments(1, argv);
    app.Initialize();
    app.Run();
    std::printf("startup_ms %.0f\nloading_ms %.0f\nplayed_frames %d\ngames %d\nhighest_level %d\n",
                app.startupMs, app.loadingMs, app.playedFrames, app.games, app.highestLevel);
    return app.playedFrames > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const SessionApp::Clock::time_point started = SessionApp::Clock::now();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        const bool counting = (argc == 4 || argc == 5) && std::strcmp(argv[1], "count") == 0;
        const SceneName* counted = counting ? SceneNamed(argv[2]) : nullptr;
        if (counting && !counted) {
            std::fprintf(stderr, "unknown scene %s\n", argv[2]);
            return 2;
        }
        // A counted scene without pictures runs a game whose skin has none,
        // from its loading screen on, so that its first frames are that
        // game's. The other runs share one game as shipped, and leave the
        // pictures out where a scene asks (BenchApp::Enter).
        BenchFolder folder(!counted || counted->pictures);
        folder.WriteLevel(BusyPlay::LevelFile, BusyPlay::LevelText());

        if (argc == 3 && std::strcmp(argv[1], "session") == 0)
            return Session(started, std::atoi(argv[2]));

        int scale = counting && argc == 5 ? std::atoi(argv[4]) : 0;
        if (counted && counted->scene == BenchScene::Scaled)
            scale = 3;
        auto app = std::make_unique<BenchApp>();
        if (!app->Start(scale)) {
            std::fprintf(stderr, "the loading screen failed; see log.txt\n");
            return 1;
        }
        if (counted)
            return Count(*app, *counted, std::atoi(argv[3]));
        if (argc == 4 && std::strcmp(argv[1], "audio") == 0)
            return Audio(*app, argv[2], std::atoi(argv[3]));

        benchApp = app.get();
        for (const SceneName& entry : Scenes)
            if (entry.scene != BenchScene::Scaled)
                benchmark::RegisterBenchmark((std::string("Frame/") + entry.name).c_str(),
                                             FrameBenchmark, &entry)
                    ->Unit(benchmark::kMicrosecond);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 2;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const char* text) {
        std::fprintf(stderr, "%s\n", text);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
