// A screen of the game: one thing the player sees, from the loading screen
// to the menus, play and the end of a game, with what the controls do there.
//
// The application (TarvolinApp) shows one screen at a time and alone decides
// which screen follows which (TarvolinApp::Follow): a screen only reports
// what happened on it, as an Outcome. Each frame the application draws the
// screen (Draw), then lets it read the controls (HandleInput); the shell
// flips the picture after both. Menus read buttons with the waiting form of
// IsKeyDown, so a press acts once, on release, and the picture stays still
// while a button is held.
#pragma once

#include <SDL.h>

// What happened on a screen during a frame.
enum class Outcome {
    Stay, // nothing that changes the screen
    Done, // the screen ended the way it ends: loading finished; Select or
          // "Exit" in a menu, the table, the credits or the victory; a name
          // given; Select after the game over
    // The main menu's rows.
    Continue,
    NewGame,
    Options,
    HighScores,
    Credits,
    Exit,
    // The play field.
    LevelCleared, // no breakable brick left
    NextLevel,    // the next level waits for the serve
    GameOver,     // the last ball was lost
    Won,          // the last level was cleared
    Left,         // play was left with the leave key, or could not begin
};

class Screen {
public:
    virtual ~Screen() = default;

    // The screen is about to be shown; its first frame follows.
    virtual void Enter() {}
    // Draws the frame's picture over what the application put under it
    // (black, or the skin's menu background).
    virtual void Draw(SDL_Surface* screen) = 0;
    // Reads the controls once the picture is drawn.
    virtual Outcome HandleInput() = 0;
    // An event the screen takes as its own (a letter typed on a keyboard; on
    // the desktop the mouse over a menu): true when it took it, and nothing
    // else then sees it.
    virtual bool HandleEvent(const SDL_Event&) { return false; }
    // Another screen takes its place.
    virtual void Leave() {}

    // Whether the mouse pointer shows over the screen (the desktop).
    virtual bool ShowsPointer() const { return true; }
    // Whether the screen reads the mouse's clicks at their place from its
    // events, rather than taking the buttons as SELECT and A.
    virtual bool ReadsClicks() const { return false; }
    // Whether the skin's menu background lies under the screen.
    virtual bool ShowsMenuBackground() const { return true; }
    // True when Draw sets every pixel, so that the frame needs no clear.
    virtual bool CoversScreen() const { return false; }
    // Draws the screen once onto a scratch surface at the end of the loading
    // screen, so that its first real frame renders no text.
    virtual void Prepare(SDL_Surface*) {}
};
