// The main loop's pacing and frame-rate measurement, on the simulated clock:
// each frame's work takes a time the test chooses, and the loop's own waits
// move the clock, so every frame's length is exact.
#include "SDLApp.h"
#include "SimulatedClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each frame's work takes `workMs` of the clock; the app records when each
// frame started and the rate it had measured by then.
class PacedApp : public SDLApp {
public:
    Uint32 workMs = 0;
    int framesToRun = 0;
    std::vector<Uint32> starts;
    std::vector<float> rates;

    void DrawFrame(SDL_Surface*) override
    {
        starts.push_back(SDL_GetTicks());
        rates.push_back(fps);
        SimulatedClock::Advance(workMs);
        if (static_cast<int>(starts.size()) >= framesToRun)
            Quit();
    }
};

class SDLAppPacingTest : public testing::Test {
protected:
    void SetUp() override
    {
        SimulatedClock::Reset(0);
        app.Initialize();
    }
    PacedApp app;
};

struct PacingCase {
    Uint32 workMs;
    Uint32 frameMs; // start to start
};

} // namespace

TEST_F(SDLAppPacingTest, EveryFrameLastsSixteenMillisecondsUnlessItsWorkTakesLonger)
{
    const PacingCase cases[] = {
        {.workMs = 0, .frameMs = 16},  {.workMs = 5, .frameMs = 16},  {.workMs = 15, .frameMs = 16},
        {.workMs = 16, .frameMs = 16}, {.workMs = 17, .frameMs = 17}, {.workMs = 40, .frameMs = 40},
    };
    for (const PacingCase& c : cases) {
        app.workMs = c.workMs;
        app.starts.clear();
        app.framesToRun = 5;
        app.Run();
        for (size_t i = 1; i < app.starts.size(); ++i)
            EXPECT_EQ(c.frameMs, app.starts[i] - app.starts[i - 1])
                << "work " << c.workMs << " ms, frame " << i;
    }
}

TEST_F(SDLAppPacingTest, RateIsZeroForTheFirstSecondThenTheLastWindowsRate)
{
    app.framesToRun = 200;
    app.Run();
    // The 63rd frame is drawn 62 x 16 = 992 ms after the loop started: the
    // first window longer than 989 ms. The windows after it hold 62 frames.
    for (int frame = 0; frame < 63; ++frame)
        EXPECT_EQ(0.0f, app.rates[frame]) << frame;
    EXPECT_FLOAT_EQ(63 * 1000.0f / 992, app.rates[63]);
    EXPECT_FLOAT_EQ(62.5f, app.rates.back());

    // Slower frames show in the next window only.
    app.workMs = 25;
    app.starts.clear();
    app.rates.clear();
    app.framesToRun = 100;
    app.Run();
    EXPECT_FLOAT_EQ(62.5f, app.rates[0]) << "the window of the earlier run still counts";
    EXPECT_FLOAT_EQ(40.0f, app.rates.back());
}
