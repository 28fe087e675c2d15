// The two steps into a game, one frame each, that show nothing: the level
// set checked and the play field readied with the chosen skin, then the
// first level begun.
#include "TarvolinApp.h"

#include "BallSpeed.h"
#include "LevelData.h"
#include "LevelSets.h"
#include "PaddleSpeed.h"
#include "fwLog.h"
#include "screens/Screens.h"

#include <filesystem>
#include <system_error>

namespace {

const char* const ShippedLevels = "data/levels/";

// Why the set in that folder cannot be played; empty when it can.
std::string LevelSetProblem(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator listing(folder, error);
    if (error)
        return "cannot be read";
    if (LevelSets::CountLevels(folder) == 0)
        return "has no levels";
    // Read once here so that a broken first level is told, not just left.
    LevelData first;
    if (first.Loading(LevelSets::LevelFile(folder, 1).c_str(), 0) == 0)
        return "cannot read its first level";
    return {};
}

} // namespace

std::string TarvolinApp::NewGameSet() const
{
    return continuing && keptGame.Present() ? keptGame.Kept().levelSet : ChosenLevelSet();
}

std::string TarvolinApp::PlayedSetFolder() const
{
    if (!levelsFolder.empty())
        return levelsFolder;
    const std::string set = NewGameSet();
    return set.empty() ? ShippedLevels : LevelSets(LevelSets::Root()).FolderOf(set);
}

std::string TarvolinApp::PlayedSetName() const
{
    if (!levelsFolder.empty()) {
        // The folder's own name: "sets/My levels/" plays "My levels".
        const std::filesystem::path folder = std::filesystem::path(levelsFolder).lexically_normal();
        const std::string name =
            (folder.has_filename() ? folder : folder.parent_path()).filename().string();
        return name.empty() || name == "." || name == ".." ? levelsFolder : name;
    }
    const std::string set = NewGameSet();
    return set.empty() ? LevelSets::ShippedName : set;
}

bool TarvolinApp::UseLevelSet()
{
    gameSet = NewGameSet();
    if (!runMode.PlaysChosenSet())
        return true;
    playField.UseLevelFolder(PlayedSetFolder());
    // With the "/" the play field puts at its end.
    const std::string& folder = playField.LevelFolder();
    const std::string problem = LevelSetProblem(folder);
    if (problem.empty())
        return true;
    const std::string message = "Level set \"" + PlayedSetName() + "\" " + problem + ": " + folder;
    theLog.Write("TarvolinApp::UseLevelSet", message.c_str());
    screens->levelSetNotice.Tell(PlayedSetName(), problem);
    return false;
}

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
    playedSpeed = continuing ? keptGame.Kept().speed : ballSpeed;
    playField.SetBallSpeed(BallSpeed::PixelsPerFrame(playedSpeed));
    // The console keeps the handheld's step, which the play field starts with.
    if (DesktopEdition())
        playField.SetPaddleStep(PaddleSpeed::PixelsPerStep(paddleSpeed));
    return true;
}

bool TarvolinApp::BeginGame()
{
    if (!runMode.Level().empty()) {
        const std::string& name = runMode.Level();
        if (!playField.LoadNamedLevel(name.c_str())) {
            if (runMode.ReportsResult())
                FailRun("cannot read " + playField.NamedLevelPath(name.c_str()));
            return false;
        }
        playField.BeginLevel(false);
        OnLevelStarted();
    } else {
        gameContinued = continuing && keptGame.Present();
        continuing = false;
        const KeptGame::Game& kept = keptGame.Kept();
        gameEntry = gameContinued ? ScoreTable::EntryKey{kept.entryScore, kept.entryLevel}
                                  : ScoreTable::EntryKey{};
        if (gameContinued)
            playField.ContinueGame(kept.level, kept.score, kept.balls);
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
    playField.SetAskBeforeLeaving(runMode.AsksBeforeLeaving());
    return true;
}
