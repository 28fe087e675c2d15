// The application's life cycle, its state machine and its music choice. The
// loading screen, the menus and the settings live in their own sources.
#include "TarvolinApp.h"

#include "ConsoleKeys.h"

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
}

void TarvolinApp::ClearScreen()
{
    if (state == Playing && playField.CoversScreen())
        return;
    SDLApp::ClearScreen();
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
        if (HasOption("level"))
            state = NewGame;
        else
            DrawMainMenu(screen);
        break;
    case NewGame: {
        const bool chosenSkin = skinIndex >= 1 && skinIndex < static_cast<Sint32>(skins.size());
        if (playField.LoadMedia(chosenSkin ? skins[skinIndex].c_str() : "")) {
            playField.ResetGame();
            state = StartLevel;
        } else {
            Fail("Cannot load the play field's pictures of the chosen skin");
        }
        break;
    }
    case StartLevel:
        if (HasOption("level")) {
            const char* name = GetOption("level");
            if (!name || !playField.LoadNamedLevel(name)) {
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
        playField.autoPlay = computerPlayer ? 1 : 0;
        state = Playing;
        break;
    case Playing:
        playField.Paint(screen);
        playField.shownFps = static_cast<Sint32>(fps);
        break;
    case OptionsMenu: DrawOptions(screen); break;
    case CreditsScreen: DrawCredits(screen); break;
    case ExitGame: Quit(); break;
    default: state = MainMenu; break;
    }
}

void TarvolinApp::HandleEvent(const SDL_Event& event)
{
    // Escape steps back: from play and the other screens to the main menu;
    // from the main menu, or from a run of one named level, out of the game.
    if (event.type == SDL_KEYDOWN && IsKeyDown(Key::Escape)) {
        if (state == MainMenu || HasOption("level"))
            Quit();
        else
            state = MainMenu;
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
        state = MainMenu;
        SDL_Delay(ChordWait);
    }
    // A move of the mouse in play sends the paddle after the pointer; the
    // keys take over again as soon as one is pressed. Moves made outside play
    // do not count.
    const int pointerX = PointerX();
    const bool pointerMoved = pointerX >= 0 && pointerX != lastPointerX;
    lastPointerX = pointerX;
    if (state == Playing) {
        if (pointerMoved)
            playField.FollowPointer(pointerX);
        playField.Update(*this);
        if (playField.finished)
            state = MainMenu;
    }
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
    const int index = music.IndexOfName(playField.levelData.name.c_str());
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
