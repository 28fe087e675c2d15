// Stops a program in the middle of saving, as a power cut or a killed process
// would: a child process saves over and over, and the parent kills it with
// SIGKILL after a random delay. The delays come from a seeded generator, so a
// failing run repeats.
#pragma once

#include <functional>
#include <random>

class SaveKiller {
public:
    SaveKiller(unsigned seed, int maxDelayMicroseconds);

    // Runs save() again and again in a child process until the kill; a save
    // that returns false ends the child early. True when the child died by
    // the SIGKILL; false when it ended by itself or could not be started.
    bool KillDuring(const std::function<bool()>& save);

private:
    std::mt19937 random;
    std::uniform_int_distribution<int> delay;
};
