// Continue: a game of the numbered levels left unfinished on the desktop
// (the leave question answered Y, or the window closed while the game is
// under way, "Level N cleared" included) is kept beside the high scores, and
// the main menu offers it as "Continue Level N" from then on, in this run and
// the next. It starts that level of the set it played anew (whichever set the
// options choose by then) with the score, the balls and the ball speed it
// had, and its high-score entry from when it was left is replaced by its
// next. A continued game that ends (game over, victory) takes the kept one
// with it; any game left later is kept in its place.
#include "TarvolinApp.h"

#include "RunFolder.h"
#include "fwLog.h"

std::string TarvolinApp::KeptGamePath() const
{
    return RunFolder::WrittenFile(KeptGame::FileName);
}

void TarvolinApp::LoadKeptGame()
{
    if (runMode.KeepsUnfinishedGame())
        keptGame.Read(KeptGamePath());
}

void TarvolinApp::KeepUnfinishedGame()
{
    if (!runMode.KeepsUnfinishedGame() || !gameBegun || playField.ComputerPlayer() ||
        playField.Lives() <= 0)
        return;
    Sint32 level = playField.LevelNumber();
    if (state == LevelClearedScreen && playField.State() == PlayState::LoadingLevel)
        ++level; // cleared: the next one is the player's
    else if (state != Playing || playField.State() == PlayState::GameOver)
        return;
    keptGame.Write(KeptGamePath(), {gameSet, level, playField.Score(), playField.Lives(),
                                    playedSpeed, gameEntry.score, gameEntry.level});
    gameBegun = false;
}

void TarvolinApp::FinishGame()
{
    if (gameContinued && keptGame.Present())
        keptGame.Remove(KeptGamePath());
    gameContinued = false;
    gameBegun = false;
}
