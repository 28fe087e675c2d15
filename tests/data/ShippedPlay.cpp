#include "ShippedPlay.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

time_t startSeconds = 0;
Uint32 ticks = 0;

} // namespace

void SimulatedClock::Reset(time_t seconds)
{
    startSeconds = seconds;
    ticks = 0;
}

void SimulatedClock::Advance(Uint32 milliseconds)
{
    ticks += milliseconds;
}

extern "C" time_t __wrap_time(time_t* t)
{
    time_t now = startSeconds + ticks / 1000;
    if (t)
        *t = now;
    return now;
}

extern "C" Uint32 __wrap_SDL_GetTicks()
{
    return ticks;
}

extern "C" void __wrap_SDL_Delay(Uint32 ms)
{
    ticks += ms;
}

std::string ShippedLevel(int number)
{
    return std::string(TARVOLIN_SOURCE_DIR) + "/data/levels/level" + std::to_string(number) +
           ".txt";
}

std::vector<int> ShippedLevels()
{
    std::vector<int> numbers;
    for (int n = 1; std::filesystem::exists(ShippedLevel(n)); ++n)
        numbers.push_back(n);
    return numbers;
}

void ShippedDataScene::SetUp()
{
    ScreenTest::SetUp();
    ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512)) << SDL_GetError();
    dir.Enter();
    std::filesystem::create_directory_symlink(std::string(TARVOLIN_SOURCE_DIR) + "/data", "data");
}

void ShippedDataScene::TearDown()
{
    Mix_CloseAudio();
    ScreenTest::TearDown();
}
