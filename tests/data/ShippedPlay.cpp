/*
 * Finds the shipped levels in the source tree and sets up the scene that plays them: the screen,
 * the mixer, and a working folder whose data link points at the shipped data.
 */
#include "ShippedPlay.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

std::string ShippedLevel(int number)
{
    return std::string(TARVOLIN_SOURCE_DIR) + "/data/levels/level" + std::to_string(number) +
           ".txt";
}

std::vector<int> ShippedLevels()
{
    std::vector<int> numbers;
    // Stops at the first missing number: with level1 to level3 and level5 present, the result is
    // {1, 2, 3}.
    for (int n = 1; std::filesystem::exists(ShippedLevel(n)); ++n)
        numbers.push_back(n);
    return numbers;
}

void ShippedDataScene::SetUp()
{
    ScreenTest::SetUp();
    ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512)) << SDL_GetError();
    dir.Enter();
    // The link name is relative, so it is made in the current folder and must follow dir.Enter().
    std::filesystem::create_directory_symlink(std::string(TARVOLIN_SOURCE_DIR) + "/data", "data");
}

void ShippedDataScene::TearDown()
{
    // Closes the mixer before the screen's teardown, the reverse of the order SetUp opened them
    // in.
    Mix_CloseAudio();
    ScreenTest::TearDown();
}
