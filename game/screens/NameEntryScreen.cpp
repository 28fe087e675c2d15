/*
 * Lets the player name a game that entered the high-score table. Enter starts the NameEntry from
 * the kept game's name, then the keys and typed letters edit it. Confirming hands the finished
 * name to the application. Draw shows the score line and, for each place of the name, its letter
 * over a short bar, the current place's bar brighter.
 */
#include "NameEntryScreen.h"

#include "ConsoleKeys.h"

std::span<const TarvolinApp::PlacedText> NameEntryScreen::Lines()
{
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 10, "New High Score"},
        {&TarvolinApp::textFont, 40, 140, "up, down: letter    left, right: place"},
        {&TarvolinApp::textFont, 40, 160, "select: done", "Return: done"},
    };
    return lines;
}

std::string NameEntryScreen::ScoreLine(int score, int level)
{
    return "Score " + std::to_string(score) + "   Level " + std::to_string(level);
}

NameEntryScreen::NameEntryScreen(TarvolinApp& app)
    : app(app)
{
}

void NameEntryScreen::Enter()
{
    entry.Start(app.KeptGameName());
}

void NameEntryScreen::Draw(SDL_Surface* screen)
{
    for (const TarvolinApp::PlacedText& line : Lines())
        app.DrawPlaced(screen, line);
    app.menuFont.DrawText(screen, ScoreX, ScoreY,
                          ScoreLine(app.GameScore(), app.LevelReached()).c_str());
    // Both colours are mapped to the surface's own pixel format on every frame.
    const Uint32 markColor = SDL_MapRGB(screen->format, 96, 96, 96);
    const Uint32 chosenColor = SDL_MapRGB(screen->format, 255, 208, 64);
    for (int place = 0; place < NameEntry::Length; ++place) {
        // Each letter is drawn as its own one-character string at the fixed x of its place: place
        // 2 stands at 56 + 26 * 2 = 108.
        const char letter[2] = {entry.Letter(place), '\0'};
        app.titleFont.DrawText(screen, LetterX(place), LettersY, letter);
        // The x narrows to Sint16 for SDL_Rect's field; the bar starts where its letter does.
        SDL_Rect mark = {static_cast<Sint16>(LetterX(place)), MarkY, MarkWidth, MarkHeight};
        SDL_FillRect(screen, &mark, place == entry.Place() ? chosenColor : markColor);
    }
}

Outcome NameEntryScreen::HandleInput()
{
    if (app.IsKeyDown(Key::Up, true))
        entry.Up();
    if (app.IsKeyDown(Key::Down, true))
        entry.Down();
    if (app.IsKeyDown(Key::Left, true))
        entry.Left();
    if (app.IsKeyDown(Key::Right, true))
        entry.Right();
    // The keyboard's Return confirms as well.
    if (app.selectAfterPlay.Pressed(app) || app.IsKeyDown(Key::Start, true)) {
        // The name is handed to the application before Done is returned, so it is set by the time
        // this screen leaves.
        app.NameKeptGame(entry.Name());
        return Outcome::Done;
    }
    return Outcome::Stay;
}

bool NameEntryScreen::HandleEvent(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN)
        return false;
    const SDLKey key = event.key.keysym.sym;
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL's key codes for a to z run in order, so the offset gives upper-case letters whatever
        // the shift state: 'c' gives 'A' + 2 = 'C'.
        entry.Type(static_cast<char>('A' + (key - SDLK_a)));
        return true;
    }
    if (key == SDLK_BACKSPACE) {
        entry.Erase();
        return true;
    }
    // Every other key press is reported as not taken.
    return false;
}
