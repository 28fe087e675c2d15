// The mouse in the desktop's menus: a move over a row selects it, a click
// chooses the row clicked (never the one the keys left selected), a click
// beside the rows does nothing, and in the options the clicks and the wheel
// change the value of the row under the pointer. The pointer shows over the
// menus and hides over play, where the buttons serve and fire again.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

using App = TarvolinApp;

namespace {

class MenuPointerTest : public TarvolinAppTest {
protected:
    void SetUp() override
    {
        TarvolinAppTest::SetUp();
        if (ConsoleBuild)
            GTEST_SKIP() << "the console has no mouse";
    }

    // A point inside a row's label, a little below its top.
    static int MainRowY(int row) { return MainMenuScreen::RowY(row) + 10; }
    static int OptionsRowY(int row) { return OptionsScreen::RowY(row) + 5; }
    static constexpr int LabelX = MainMenuScreen::LabelX + 10;
    // A click held as long as a person holds it.
    static constexpr int ClickFrames = 5;

    void ClickAndWait(int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        Click(x, y, button, ClickFrames);
        Frame(ClickFrames + 2);
    }
};

} // namespace

TEST_F(MenuPointerTest, MovingOverAMainMenuRowSelectsIt)
{
    Load();
    for (int row : {2, 4, 0, 3}) {
        MovePointer(LabelX, MainRowY(row));
        Frame();
        EXPECT_EQ(row, app->mainMenuItem);
    }
    // Beside the rows the selection stays; the keys still move it.
    MovePointer(LabelX, 200);
    Frame();
    EXPECT_EQ(3, app->mainMenuItem);
    Press(Key::Down);
    Frame();
    EXPECT_EQ(4, app->mainMenuItem);
    EXPECT_EQ(App::MainMenu, app->state);
}

// The click's own row counts, whatever the arrow stood on: the keys left
// "New Game" selected and the pointer never moved.
TEST_F(MenuPointerTest, AClickChoosesTheRowClicked)
{
    const struct {
        int row;
        Sint32 state;
    } cases[] = {
        {2, App::HighScoresScreen},
        {1, App::OptionsMenu},
        {3, App::CreditsScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Load();
        ASSERT_EQ(0, app->mainMenuItem);
        ClickAndWait(LabelX, MainRowY(c.row));
        EXPECT_EQ(c.state, app->state);
        EXPECT_EQ(c.row, app->mainMenuItem);
        app.reset();
        SDL_Quit();
    }
}

TEST_F(MenuPointerTest, AClickBesideTheRowsOrDraggedOffItsRowDoesNothing)
{
    Load();
    app->mainMenuItem = 0;
    const struct {
        const char* what;
        int x;
        int y;
    } beside[] = {
        {"on the title line", LabelX, 195},
        {"left of the arrow's column", 2, MainRowY(1)},
        {"above the first row", LabelX, MainMenuScreen::RowY(0) - 5},
    };
    for (const auto& at : beside) {
        ClickAndWait(at.x, at.y);
        EXPECT_EQ(App::MainMenu, app->state) << at.what;
        EXPECT_EQ(0, app->mainMenuItem) << at.what;
    }
    // Pressed on "Exit", let go on "High Scores": no choice.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = LabelX;
    press.button.y = static_cast<Uint16>(MainRowY(4));
    SDL_PushEvent(&press);
    Frame(3);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.y = static_cast<Uint16>(MainRowY(2));
    SDL_PushEvent(&release);
    Frame(3);
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_FALSE(app->quit);
}

TEST_F(MenuPointerTest, ClicksAndTheWheelChangeTheValueOfTheRowUnderThePointer)
{
    const struct {
        const char* what;
        Uint8 button; // 0: the wheel
        bool up;
        Sint32 musicVolume;
    } cases[] = {
        {"left click", SDL_BUTTON_LEFT, true, 75},
        {"right click", SDL_BUTTON_RIGHT, false, 65},
        {"wheel up", 0, true, 75},
        {"wheel down", 0, false, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        OpenOptions(OptionsScreen::SoundVolumeRow);
        ASSERT_EQ(70, app->musicVolume);
        const int y = OptionsRowY(OptionsScreen::MusicVolumeRow);
        if (c.button) {
            ClickAndWait(OptionsScreen::ValueX + 5, y, c.button);
        } else {
            TurnWheel(OptionsScreen::ValueX + 5, y, c.up);
            Frame();
        }
        EXPECT_EQ(c.musicVolume, app->musicVolume);
        EXPECT_EQ(100, app->fxVolume) << "the selected row is left alone";
        EXPECT_EQ(OptionsScreen::MusicVolumeRow, app->optionsItem);
        EXPECT_EQ(App::OptionsMenu, app->state);
        app.reset();
        SDL_Quit();
    }
}

TEST_F(MenuPointerTest, OptionsRowsThatDoNotApplyTakeNoPointerAndTheWheelNeverLeaves)
{
    Load();
    OpenOptions(OptionsScreen::PlayMusicRow);
    const int x = OptionsScreen::LabelX + 5;
    // "Music file" is passed over outside "Single Song".
    MovePointer(x, OptionsRowY(OptionsScreen::MusicFileRow));
    Frame();
    EXPECT_EQ(OptionsScreen::PlayMusicRow, app->optionsItem);
    TurnWheel(x, OptionsRowY(OptionsScreen::ExitRow()), true);
    Frame();
    EXPECT_EQ(App::OptionsMenu, app->state) << "the wheel over \"Exit\"";
    ClickAndWait(x, 200 + OptionsScreen::RowY(OptionsScreen::RowCount()));
    EXPECT_EQ(App::OptionsMenu, app->state) << "a click below the rows";
    EXPECT_FALSE(SettingsExist());

    ClickAndWait(x, OptionsRowY(OptionsScreen::ExitRow()));
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_TRUE(SettingsExist()) << "leaving by a click saves";
}

// Over the menus the pointer shows and the buttons are the menu's; over play
// it hides, the left button serves and the right one is A again.
TEST_F(MenuPointerTest, ThePointerShowsOverMenusAndHidesInPlay)
{
    Load();
    EXPECT_EQ(SDL_ENABLE, SDL_ShowCursor(SDL_QUERY));
    ClickAndWait(LabelX, MainRowY(0));
    Frame(2); // into the game
    ASSERT_EQ(App::Playing, app->state);
    EXPECT_EQ(SDL_DISABLE, SDL_ShowCursor(SDL_QUERY));
    ASSERT_EQ(PlayState::Ready, app->playField.State());
    ClickAndWait(160, 120);
    EXPECT_EQ(PlayState::Running, app->playField.State()) << "a click serves";

    Hold({Key::Escape}, 1);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    Frame();
    Press(PlayField::KeyYes);
    Frame(2);
    ASSERT_EQ(App::MainMenu, app->state);
    EXPECT_EQ(SDL_ENABLE, SDL_ShowCursor(SDL_QUERY));
}
