// The two steps into a game, one frame each, that show nothing: the play
// field readied with the chosen skin, then the first level begun.
#include "TarvolinApp.h"

#include "BallSpeed.h"
#include "PaddleSpeed.h"
#include "fwLog.h"
#include "screens/Screens.h"

bool TarvolinApp::PrepareGame()
{
    gameWon = false;
    gameBegun = false;
    screens->play.ResetCounts();
    if (!playField.LoadMedia(ChosenSkin())) {
        FailRun("Cannot load " + playField.FailedMedia());
        return false;
    }
    playField.ResetGame();
    // A continued game keeps the pace it was played at.
    playedSpeed = continuing ? keptGame.Speed() : ballSpeed;
    playField.SetBallSpeed(BallSpeed::PixelsPerFrame(playedSpeed));
    // The console keeps the handheld's step, which the play field starts with.
    if (DesktopEdition())
        playField.SetPaddleStep(PaddleSpeed::PixelsPerStep(paddleSpeed));
    return true;
}

bool TarvolinApp::BeginGame()
{
    if (runMode.PlaysOneLevel()) {
        const std::string& name = runMode.Level();
        if (!playField.LoadNamedLevel(name.c_str())) {
            if (runMode.TestsLevel())
                FailRun("cannot read " + playField.NamedLevelPath(name.c_str()));
            return false;
        }
        playField.BeginLevel(false);
        OnLevelStarted();
    } else {
        gameContinued = continuing && keptGame.Present();
        continuing = false;
        if (gameContinued)
            playField.ContinueGame(keptGame.Level(), keptGame.Score(), keptGame.Balls());
        if (playField.BeginLevel(true)) {
            OnLevelStarted();
            gameBegun = true;
        } else if (gameContinued) {
            // A kept level that is gone (a level set changed by hand) is
            // nothing to continue.
            theLog.Write("TarvolinApp::BeginGame", "The kept game's level cannot be read");
            FinishGame();
        }
    }
    // A missing numbered level has left the play field in its leaving state,
    // so its first update returns to the menu.
    playField.SetComputerPlayer(computerPlayer);
    playField.SetAimedServe(DesktopEdition());
    playField.SetAskBeforeLeaving(DesktopEdition() && !runMode.PlaysOneLevel());
    return true;
}
