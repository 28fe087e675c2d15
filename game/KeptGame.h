// A game left unfinished on the desktop, kept for the main menu's
// "Continue Level N": the level set it played (a player's set by name; none
// for the shipped one), the level it was at, its score, the balls it had
// left, the ball speed it was played at, and the high-score entry it made
// when it was left, which its next entry replaces. It lives in its own small file
// beside the high scores, in the settings file's format, written with the
// same safe replace and read with the same limits; a broken file keeps no
// game (logged) and is written over by the next game left.
#pragma once

#include <SDL.h>

#include <string>

class KeptGame {
public:
    // The file's name among the files the game writes.
    static constexpr const char* FileName = "continue.cfg";

    struct Game {
        // As the settings name the chosen set: empty for the shipped one.
        std::string levelSet;
        Sint32 level = 0; // 0: no game
        Sint32 score = 0;
        Sint32 balls = 0;
        Sint32 speed = 0;
        // The score and level of its high-score entry; score 0: none.
        Sint32 entryScore = 0;
        Sint32 entryLevel = 0;
    };

    // Replaces what is kept with the file's game. No file keeps nothing;
    // a file that does not read, or holds no sound game, keeps nothing and
    // is logged. True when a game is kept.
    bool Read(const std::string& path);
    // Keeps the game and writes the file; false when it could not be
    // written (logged). A set whose name holds a quotation mark cannot be
    // written in the file's format, so its game is kept for this run only.
    bool Write(const std::string& path, const Game& game);
    // Keeps nothing from now on and removes the file.
    void Remove(const std::string& path);

    bool Present() const { return kept.level > 0; }
    const Game& Kept() const { return kept; }

private:
    Game kept;
};
