// The application's hooks, its music choice and its flow: every change from
// one screen to the next is written in this file, in Follow and in the few
// operations beside it (the steps that show nothing, Escape, the A+B chord).
// The loading, the steps into a game, the settings, the high scores and the
// test run's report live in their own sources; the screens in screens/.
#include "TarvolinApp.h"

#include "ConsoleKeys.h"
#include "ScreenClear.h"
#include "screens/Screens.h"

#include <SDL.h>

namespace {

// Keeps the A+B chord from acting again in the menu it returns to.
constexpr Uint32 ChordWait = 100;

} // namespace

TarvolinApp::TarvolinApp()
    : screens(std::make_unique<Screens>(*this))
{
}

TarvolinApp::~TarvolinApp() = default;

void TarvolinApp::SetupOptions()
{
    options.RegisterValue("level");
    // The level check (LevelCheck): a level file and how many runs.
    options.RegisterValue("check-level");
    options.RegisterValue("check-runs");
    options.RegisterValue("check-speed");
    options.RegisterValue("test-level");
}

void TarvolinApp::OptionsParsed(int argc, char** argv)
{
    runMode = RunMode::Decide(*this, argc, argv);
}

// --- Which screen shows -------------------------------------------------------

::Screen* TarvolinApp::ScreenOf(Sint32 of) const
{
    switch (of) {
    case LoadingScreen: return &screens->loading;
    case MainMenu: return runMode.ShowsMainMenu() ? &screens->mainMenu : nullptr;
    case OptionsMenu: return &screens->options;
    case CreditsScreen: return &screens->credits;
    case HighScoresScreen: return &screens->highScores;
    case NameEntryScreen: return &screens->nameEntry;
    case VictoryScreen: return &screens->victory;
    case Playing: return &screens->play;
    case LevelClearedScreen: return &screens->levelCleared;
    case GameOverScreen: return &screens->gameOver;
    case LevelSetNotice: return &screens->levelSetNotice;
    default: return nullptr;
    }
}

::Screen* TarvolinApp::Shown()
{
    ::Screen* shown = ScreenOf(state);
    if (shown != entered) {
        if (entered)
            entered->Leave();
        entered = shown;
        if (entered) {
            ShowPointer(entered->ShowsPointer());
            SetButtonsAsControls(!entered->ReadsClicks());
            entered->Enter();
        }
    }
    return shown;
}

// --- The flow -------------------------------------------------------------------

void TarvolinApp::Follow(Outcome outcome)
{
    if (outcome == Outcome::Stay)
        return;
    switch (state) {
    case LoadingScreen: state = AfterLoading; break;
    case MainMenu:
        switch (outcome) {
        case Outcome::Continue:
            continuing = true;
            state = NewGame;
            break;
        case Outcome::NewGame:
            continuing = false;
            state = NewGame;
            break;
        case Outcome::Options: state = OptionsMenu; break;
        case Outcome::HighScores:
            UseScoresOfPlayedSet();
            state = HighScoresScreen;
            break;
        case Outcome::Credits: state = CreditsScreen; break;
        case Outcome::Exit: state = ExitGame; break;
        default: break;
        }
        break;
    // The options have saved the settings.
    case OptionsMenu:
    case CreditsScreen: state = MainMenu; break;
    case HighScoresScreen:
        newPlace = -1;
        state = MainMenu;
        break;
    // The name is given.
    case NameEntryScreen: state = HighScoresScreen; break;
    case LevelSetNotice:
        continuing = false;
        state = MainMenu;
        break;
    case VictoryScreen: state = OfferHighScore(); break;
    case Playing:
        // A test run ends with its one level.
        if (runMode.ReportsResult()) {
            EndTestRun(outcome == Outcome::LevelCleared ? "cleared"
                       : outcome == Outcome::GameOver   ? "lost"
                                                        : "left");
            break;
        }
        switch (outcome) {
        case Outcome::LevelCleared: state = LevelClearedScreen; break;
        case Outcome::GameOver:
            FinishGame();
            state = GameOverScreen;
            break;
        case Outcome::Left: {
            // A game the player chose to leave on the desktop is named when
            // it enters the table; it is kept with its entry.
            const bool entered = runMode.AsksBeforeLeaving() && KeepGame();
            KeepUnfinishedGame();
            selectAfterPlay.Latch();
            state = entered ? NameEntryScreen : MainMenu;
            break;
        }
        default: break;
        }
        break;
    case LevelClearedScreen:
        switch (outcome) {
        case Outcome::NextLevel: state = Playing; break;
        case Outcome::GameOver:
            FinishGame();
            state = GameOverScreen;
            break;
        case Outcome::Won:
            FinishGame();
            selectAfterPlay.Latch();
            state = VictoryScreen;
            break;
        default: break;
        }
        break;
    case GameOverScreen:
        selectAfterPlay.Latch();
        state = OfferHighScore();
        break;
    default: break;
    }
    // The next screen is entered at once: what it starts with (the name
    // entry's name) is there before its first frame.
    Shown();
}

void TarvolinApp::Pass()
{
    switch (state) {
    case AfterLoading: state = MainMenu; break;
    // Only in a run of one level, which never shows the menu: every return
    // to it starts that level again.
    case MainMenu: state = NewGame; break;
    case NewGame:
        UseScoresOfPlayedSet();
        if (!UseLevelSet())
            state = LevelSetNotice;
        // A failure has ended the run.
        else if (PrepareGame())
            state = StartLevel;
        break;
    case StartLevel: state = BeginGame() ? Playing : ExitGame; break;
    case ExitGame: Quit(); break;
    default: state = MainMenu; break;
    }
}

// Escape steps back: from play and the other screens to the main menu; from
// the main menu, or from a run of one level, out of the game.
void TarvolinApp::Escape()
{
    // On the desktop a game in play asks before it is left; Escape again
    // plays on.
    if (state == Playing && runMode.AsksBeforeLeaving()) {
        if (playField.State() == PlayState::Asking)
            playField.AnswerLeave(false);
        else
            playField.AskToLeave();
        return;
    }
    if (runMode.ReportsResult()) {
        EndTestRun("left");
    } else if (state == MainMenu || !runMode.ShowsMainMenu()) {
        Quit();
    } else {
        KeepLeftGame();
        state = MainMenu;
    }
}

// Leaving the options menu this way keeps its changes for this run but does
// not save them.
void TarvolinApp::LeaveByChord()
{
    if (state == MainMenu) {
        Quit();
        return;
    }
    if (runMode.ReportsResult()) {
        EndTestRun("left");
        return;
    }
    KeepLeftGame();
    state = MainMenu;
    SDL_Delay(ChordWait);
}

void TarvolinApp::KeepLeftGame()
{
    if (state == VictoryScreen || state == GameOverScreen)
        KeepGame();
    newPlace = -1;
}

TarvolinApp::AppState TarvolinApp::OfferHighScore()
{
    if (!runMode.KeepsScores())
        return MainMenu;
    return KeepGame() ? NameEntryScreen : HighScoresScreen;
}

// --- The shell's hooks ------------------------------------------------------------

void TarvolinApp::ClearScreen()
{
    ::Screen* shown = Shown();
    if (shown && shown->CoversScreen())
        return;
    if (shown && shown->ShowsMenuBackground() && ScreenClear::CoveredBy(MenuBackground(), screen))
        return;
    ScreenClear::Clear(screen);
}

void TarvolinApp::DrawBackground(SDL_Surface* surface)
{
    ::Screen* shown = Shown();
    if (!shown || !shown->ShowsMenuBackground())
        return;
    if (fwSDLImage* picture = MenuBackground())
        picture->Draw(surface, 0, 0);
}

void TarvolinApp::DrawFrame(SDL_Surface* surface)
{
    music.Update();
    if (::Screen* shown = Shown())
        shown->Draw(surface);
    else
        Pass();
}

void TarvolinApp::HandleEvent(const SDL_Event& event)
{
    // Play stands still while another window has the focus (or the window is
    // minimised); a key or a click on it plays on, and does nothing else.
    if (state == Playing && event.type == SDL_ACTIVEEVENT && !event.active.gain &&
        (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)))
        playField.PauseForFocus();
    if (state == Playing && playField.PausedByFocus() &&
        (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN)) {
        playField.ResumeFromFocus();
        return;
    }
    // The mouse over a menu (the desktop's: the console has none).
    if (DesktopEdition() && (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                             event.type == SDL_MOUSEBUTTONUP)) {
        if (::Screen* shown = Shown())
            shown->HandleEvent(event);
        return;
    }
    // A game under way when the window is closed is kept for Continue.
    if (event.type == SDL_QUIT)
        KeepUnfinishedGame();
    if (event.type == SDL_KEYDOWN) {
        const SDLKey key = event.key.keysym.sym;
        ::Screen* shown = Shown();
        if (shown && shown->HandleEvent(event)) {
            // Letters typed one after the other are no A+B chord.
            if (key == Key::A)
                chordHeldA = true;
            if (key == Key::B)
                chordHeldB = true;
            return;
        }
        if (IsKeyDown(Key::Escape)) {
            Escape();
            return;
        }
    }
    SDLApp::HandleEvent(event);
}

void TarvolinApp::HandleInput(SDL_Surface*)
{
    // A move of the mouse counts in play only, and only when it is made:
    // moves made on other screens do not count.
    const int pointerX = PointerX();
    pointerMoved = pointerX >= 0 && pointerX != lastPointerX;
    lastPointerX = pointerX;

    if (ChordPressed()) {
        LeaveByChord();
        return;
    }
    // A test run that has ended plays on no further, even for the rest of
    // its last frame.
    if (testResult)
        return;
    if (::Screen* shown = Shown())
        Follow(shown->HandleInput());
}

bool TarvolinApp::ChordPressed()
{
    // A chord that has acted is ignored until each of its keys has been let
    // go: held on after leaving play, it must not quit from the main menu.
    if (!IsKeyDown(Key::A))
        chordHeldA = false;
    if (!IsKeyDown(Key::B))
        chordHeldB = false;
    if (!IsKeyDown(Key::A) || !IsKeyDown(Key::B) || chordHeldA || chordHeldB)
        return false;
    chordHeldA = chordHeldB = true;
    return true;
}

void TarvolinApp::OnLastLevelCleared()
{
    gameWon = true;
}

// --- Music ---------------------------------------------------------------------------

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

void TarvolinApp::DrawPlaced(SDL_Surface* surface, const PlacedText& text)
{
    (this->*text.font).DrawText(surface, text.x, text.y, text.Words());
}
