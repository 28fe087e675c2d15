// The application's life cycle, its state machine and its music choice. The
// loading screen, the menus, the settings, the high scores and the test run
// of one level live in their own sources.
#include "TarvolinApp.h"

#include "ConsoleKeys.h"
#include "ScreenClear.h"

#include <SDL.h>

namespace {

// Keeps the A+B chord from acting again in the menu it returns to.
constexpr Uint32 ChordWait = 100;

} // namespace

TarvolinApp::TarvolinApp() = default;

TarvolinApp::~TarvolinApp() = default;

void TarvolinApp::SetupOptions()
{
    options.RegisterValue("level");
    // The level check (LevelCheck): a level file and how many runs.
    options.RegisterValue("check-level");
    options.RegisterValue("check-runs");
    options.RegisterValue("test-level");
}

void TarvolinApp::ClearScreen()
{
    if (state == Playing && playField.CoversScreen())
        return;
    if (ShowsMenuBackground() && ScreenClear::CoveredBy(MenuBackground(), screen))
        return;
    ScreenClear::Clear(screen);
}

void TarvolinApp::DrawFrame(SDL_Surface* screen)
{
    music.Update();
    switch (state) {
    case LoadingScreen:
        LoadResources(screen);
        state = AfterLoading;
        break;
    case AfterLoading: state = MainMenu; break;
    case MainMenu:
        // With a level named on the command line the menu is never shown:
        // every return to it starts that level again.
        if (NamedLevelGiven())
            state = NewGame;
        else
            DrawMainMenu(screen);
        break;
    case NewGame: {
        const bool chosenSkin = skinIndex >= 1 && skinIndex < static_cast<Sint32>(skins.size());
        gameLost = gameWon = false;
        playedSteps = ballsLost = 0;
        if (playField.LoadMedia(chosenSkin ? skins[skinIndex].c_str() : "")) {
            playField.ResetGame();
            state = StartLevel;
        } else {
            FailRun("Cannot load " + playField.FailedMedia());
        }
        break;
    }
    case StartLevel:
        if (NamedLevelGiven()) {
            const char* name = NamedLevel();
            if (!name || !playField.LoadNamedLevel(name)) {
                if (TestingLevel())
                    FailRun(name ? std::string("cannot read data/levels/") + name
                                 : std::string("no level named"));
                state = ExitGame;
                break;
            }
            playField.BeginLevel(false);
            OnLevelStarted();
        } else if (playField.BeginLevel(true)) {
            OnLevelStarted();
        }
        // A missing numbered level has left the play field in its leaving
        // state, so its first update returns to the menu.
        playField.SetComputerPlayer(computerPlayer);
        state = Playing;
        break;
    case Playing:
        playField.Paint(screen);
        playField.ShowFrameRate(static_cast<int>(fps), frameRateShown);
        break;
    case OptionsMenu: DrawOptions(screen); break;
    case CreditsScreen: DrawCredits(screen); break;
    case HighScoresScreen: DrawHighScores(screen); break;
    case NameEntryScreen: DrawNameEntry(screen); break;
    case VictoryScreen: DrawVictory(screen); break;
    case ExitGame: Quit(); break;
    default: state = MainMenu; break;
    }
}

void TarvolinApp::HandleEvent(const SDL_Event& event)
{
    // The name entry takes letters typed on a keyboard.
    if (state == NameEntryScreen && event.type == SDL_KEYDOWN) {
        const SDLKey key = event.key.keysym.sym;
        if (key >= SDLK_a && key <= SDLK_z) {
            nameEntry.Type(static_cast<char>('A' + (key - SDLK_a)));
            // Letters typed one after the other are no A+B chord.
            if (key == Key::A)
                chordHeldA = true;
            if (key == Key::B)
                chordHeldB = true;
            return;
        }
        if (key == SDLK_BACKSPACE) {
            nameEntry.Erase();
            return;
        }
    }
    // Escape steps back: from play and the other screens to the main menu;
    // from the main menu, or from a run of one named level, out of the game.
    if (event.type == SDL_KEYDOWN && IsKeyDown(Key::Escape)) {
        if (TestingLevel()) {
            EndTestRun("left");
        } else if (state == MainMenu || NamedLevelGiven()) {
            Quit();
        } else {
            KeepLeftGame();
            state = MainMenu;
        }
        return;
    }
    SDLApp::HandleEvent(event);
}

void TarvolinApp::HandleInput(SDL_Surface*)
{
    // A chord that has acted is ignored until each of its keys has been let
    // go: held on after leaving play, it must not quit from the main menu.
    if (!IsKeyDown(Key::A))
        chordHeldA = false;
    if (!IsKeyDown(Key::B))
        chordHeldB = false;
    if (IsKeyDown(Key::A) && IsKeyDown(Key::B) && !chordHeldA && !chordHeldB) {
        chordHeldA = chordHeldB = true;
        // Leaving the options menu this way keeps its changes for this run
        // but does not save them.
        if (state == MainMenu) {
            Quit();
            return;
        }
        if (TestingLevel()) {
            EndTestRun("left");
            return;
        }
        KeepLeftGame();
        state = MainMenu;
        SDL_Delay(ChordWait);
    }
    // A move of the mouse in play sends the paddle after the pointer; the
    // keys take over again as soon as one is pressed. Moves made outside play
    // do not count.
    const int pointerX = PointerX();
    const bool pointerMoved = pointerX >= 0 && pointerX != lastPointerX;
    lastPointerX = pointerX;
    // A test run that has ended plays on no further, even for the rest of
    // its last frame.
    if (state == Playing && !testResult) {
        if (pointerMoved)
            playField.FollowPointer(pointerX);
        if (playField.State() == PlayState::Running)
            ++playedSteps;
        const Sint32 livesBefore = playField.Lives();
        playField.Update(*this);
        if (playField.Lives() < livesBefore)
            ballsLost += livesBefore - playField.Lives();
        FollowGameEnd();
    }
}

void TarvolinApp::FollowGameEnd()
{
    if (playField.State() == PlayState::GameOver)
        gameLost = true;
    if (TestingLevel()) {
        // A test run ends with its one level.
        if (playField.State() == PlayState::LoadingLevel)
            EndTestRun("cleared");
        else if (gameLost)
            EndTestRun("lost");
        else if (playField.Finished())
            EndTestRun("left");
        return;
    }
    if (!playField.Finished())
        return;
    selectLatched = true;
    if (gameWon)
        state = VictoryScreen;
    else if (gameLost)
        OfferHighScore();
    else
        state = MainMenu;
}

void TarvolinApp::OnLastLevelCleared()
{
    gameWon = true;
}

const char* TarvolinApp::NamedLevel()
{
    return HasOption("test-level") ? GetOption("test-level") : GetOption("level");
}

bool TarvolinApp::NamedLevelGiven()
{
    return HasOption("test-level") || HasOption("level");
}

void TarvolinApp::OnMusicFinished()
{
    // The end of a track that faded out for a change of tracks: the change
    // itself starts the next one.
    if (music.Switching())
        return;
    if (playMusic && music.current)
        music.current->Play(musicVolume, true, 0);
}

void TarvolinApp::OnLevelStarted()
{
    if (!playMusic || musicMode != LevelMusic)
        return;
    // A level whose name matches no track keeps the music that plays.
    const int index = music.IndexOfName(playField.Level().name.c_str());
    if (index >= 0)
        music.PlayIndex(index);
}

void TarvolinApp::PlayMusicAt(int index)
{
    if (!playMusic)
        return;
    SDLMusic* track = music.Track(index);
    if (track && track->LoadFromFile(track->Path()))
        track->Play(musicVolume, true, 0);
}

void TarvolinApp::StopMusicAt(int index)
{
    if (SDLMusic* track = music.Track(index))
        track->Stop();
}
