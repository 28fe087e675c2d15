// A game left unfinished on the desktop, kept for the main menu's
// "Continue Level N": the level set it played (a player's set by name; none
// for the shipped one), the level it was at, its score, the balls it had
// left and the ball speed it was played at. It lives in its own small file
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

    // Replaces what is kept with the file's game. No file keeps nothing;
    // a file that does not read, or holds no sound game, keeps nothing and
    // is logged. True when a game is kept.
    bool Read(const std::string& path);
    // Keeps the game and writes the file; false when it could not be
    // written (logged). A set whose name holds a quotation mark cannot be
    // written in the file's format, so its game is kept for this run only.
    bool Write(const std::string& path, const std::string& levelSet, Sint32 level, Sint32 score,
               Sint32 balls, Sint32 speed);
    // Keeps nothing from now on and removes the file.
    void Remove(const std::string& path);

    bool Present() const { return level > 0; }
    // As the settings name the chosen set: empty for the shipped one.
    const std::string& LevelSet() const { return levelSet; }
    Sint32 Level() const { return level; }
    Sint32 Score() const { return score; }
    Sint32 Balls() const { return balls; }
    Sint32 Speed() const { return speed; }

private:
    std::string levelSet;
    Sint32 level = 0; // 0: no game kept
    Sint32 score = 0;
    Sint32 balls = 0;
    Sint32 speed = 0;
};
