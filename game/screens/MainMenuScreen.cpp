/*
 * Builds the main menu's rows from a fixed entry table. While the application keeps a game, a
 * "Continue" row stands in front, and every later row's index is one higher. Rows, Y, ChoiceOf and
 * Label each ask ContinueShown afresh, and Enter keeps the selection on the same entry when that
 * row comes or goes. Input comes from the pointer first (hover, then the first left click), then
 * from the keys, with wrapping last. Prepare paints the menu onto a scratch surface over what lies
 * under it.
 */
#include "MainMenuScreen.h"

#include "ConsoleKeys.h"

#include <algorithm>

namespace {

const char* const TitleLine = "Tarvolin";
const char* const ByLine = "by the Tarvolin team";

} // namespace

std::span<const MainMenuScreen::Entry> MainMenuScreen::Entries()
{
    static constexpr Entry entries[] = {
        {"New Game", Outcome::NewGame},
        {"Options", Outcome::Options},
        {"High Scores", Outcome::HighScores},
        {"Credits", Outcome::Credits},
        {"Exit", Outcome::Exit},
    };
    return entries;
}

std::span<const TarvolinApp::PlacedText> MainMenuScreen::TitleLines()
{
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 190, TitleLine},
        {&TarvolinApp::titleFont, 40, 210, ByLine},
    };
    return lines;
}

std::string MainMenuScreen::ContinueLabel(int level)
{
    return "Continue Level " + std::to_string(level);
}

MainMenuScreen::MainMenuScreen(TarvolinApp& app)
    : app(app)
{
}

bool MainMenuScreen::ContinueShown() const
{
    return app.keptGame.Present();
}

int MainMenuScreen::Rows() const
{
    return static_cast<int>(Entries().size()) + (ContinueShown() ? 1 : 0);
}

int MainMenuScreen::Y(int row) const
{
    return ContinueShown() ? ContinueRowY(row) : RowY(row);
}

Outcome MainMenuScreen::ChoiceOf(int row) const
{
    // With Continue shown, row 0 maps to entry -1, the Continue choice, and row 3 maps to entry 2,
    // "High Scores".
    const int entry = ContinueShown() ? row - 1 : row;
    if (entry == -1 && ContinueShown())
        return Outcome::Continue;
    // Rows off either end choose nothing and come back as Stay.
    if (entry < 0 || entry >= static_cast<int>(Entries().size()))
        return Outcome::Stay;
    return Entries()[entry].choice;
}

int MainMenuScreen::RowOf(Outcome choice) const
{
    // The search runs over the rows shown now, so the answer shifts with Continue, and Continue
    // itself is found only while it is shown.
    for (int row = 0; row < Rows(); ++row)
        if (ChoiceOf(row) == choice)
            return row;
    return -1;
}

std::string MainMenuScreen::Label(int row) const
{
    if (ContinueShown()) {
        // The kept game's level makes the row's text: level 4 reads "Continue Level 4".
        if (row == 0)
            return ContinueLabel(app.keptGame.Kept().level);
        --row;
    }
    return Entries()[row].label;
}

void MainMenuScreen::Enter()
{
    // Hover and clicks gathered while another screen was shown are dropped.
    pointer.Forget();
    if (ContinueShown() != continueRow) {
        continueRow = ContinueShown();
        // The shift keeps the arrow on the same entry: item 2 ("High Scores") becomes 3 when
        // Continue appears. When Continue goes while it was selected, item 0 becomes -1 and is
        // clamped back to 0.
        item = std::clamp(item + (continueRow ? 1 : -1), 0, Rows() - 1);
    }
}

void MainMenuScreen::Draw(SDL_Surface* screen)
{
    for (int row = 0; row < Rows(); ++row)
        app.titleFont.DrawText(screen, LabelX, Y(row), Label(row).c_str());
    for (const TarvolinApp::PlacedText& line : TitleLines())
        app.DrawPlaced(screen, line);
    app.arrow.Draw(screen, TarvolinApp::ArrowX, Y(item) + ArrowDrop);
}

Outcome MainMenuScreen::HandleInput()
{
    const int rows = Rows();
    const int hovered = pointer.TakeHovered();
    if (hovered >= 0)
        item = hovered;
    // Only a left-button click (direction +1, not the wheel) chooses. The first one ends the frame
    // before any key is read, and right clicks and wheel turns are drained and ignored.
    for (const MenuPointer::Click& click : pointer.TakeClicks())
        if (click.direction > 0 && !click.wheel) {
            item = click.row;
            return ChoiceOf(click.row);
        }

    Outcome chosen = Outcome::Stay;
    if (app.IsKeyDown(Key::Up, true))
        --item;
    if (app.IsKeyDown(Key::Down, true))
        ++item;
    // The choice takes the row before wrapping, so Up on the first row and
    // Select in one frame choose nothing.
    if (app.IsKeyDown(Key::Select, true))
        chosen = ChoiceOf(item);
    if (item < 0)
        item = rows - 1;
    if (item >= rows)
        item = 0;
    return chosen;
}

bool MainMenuScreen::HandleEvent(const SDL_Event& event)
{
    return pointer.Take(event, [this](int x, int y) { return RowAt(x, y); });
}

int MainMenuScreen::RowAt(int x, int y) const
{
    // Hit-testing must use the same spacing as Y, so the same ContinueShown test picks between the
    // two row layouts.
    return MenuPointer::RowOf(x, y, Rows(), TarvolinApp::ArrowX,
                              ContinueShown() ? &MainMenuScreen::ContinueRowY
                                              : &MainMenuScreen::RowY);
}

void MainMenuScreen::Prepare(SDL_Surface* scratch)
{
    app.PaintUnder(*this, scratch);
    Draw(scratch);
}
