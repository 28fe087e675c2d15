// Escape steps back through the game, and the mouse steers the paddle.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

using App = TarvolinApp;

namespace {

class EscapeAndPointerTest : public TarvolinAppTest {
protected:
    void PressEscape()
    {
        Hold({Key::Escape}, 1);
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
        Frame();
    }
    void MovePointer(int x)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Uint16>(x);
        SDL_PushEvent(&event);
    }
};

} // namespace

TEST_F(EscapeAndPointerTest, EscapeInPlayReturnsToTheMainMenuAndQuitsFromThere)
{
    Load();
    StartGame();
    Press(Key::Select); // serve
    Frame(5);
    PressEscape();
    EXPECT_EQ(App::MainMenu, app->state);
    EXPECT_FALSE(app->quit);
    for (Sint32 from : {App::OptionsMenu, App::CreditsScreen, App::HighScoresScreen,
                        App::NameEntryScreen, App::VictoryScreen}) {
        app->state = from;
        PressEscape();
        EXPECT_EQ(App::MainMenu, app->state) << from;
        EXPECT_FALSE(app->quit);
    }
    PressEscape();
    EXPECT_TRUE(app->quit);
}

TEST_F(EscapeAndPointerTest, EscapeEndsARunOfANamedLevel)
{
    Load({"--level=level1.txt"});
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    PressEscape();
    EXPECT_TRUE(app->quit);
}

TEST_F(EscapeAndPointerTest, PointerMovesThePaddleAtAPaceAndWithinTheField)
{
    SKIP_ON_CONSOLE();
    Load();
    StartGame();
    Press(Key::Select);
    Frame();
    ASSERT_EQ(PlayState::Running, app->playField.State());
    const int width = app->playField.PaddleRect().w;
    const int start = app->playField.PaddleRect().x;

    MovePointer(319);
    Frame();
    const int step = app->playField.PaddleRect().x - start;
    EXPECT_GT(step, 0);
    EXPECT_LE(step, 6) << "no jump";
    Frame(40);
    EXPECT_EQ(320 - width, app->playField.PaddleRect().x) << "kept in the field";

    MovePointer(100);
    Frame(40);
    EXPECT_EQ(100 - width / 2, app->playField.PaddleRect().x)
        << "the paddle's middle under the pointer";

    // The ball is still on its way: nothing was reset meanwhile. A direction
    // key takes over; the pointer, not moved again, does not pull back.
    Hold({Key::Left}, 5);
    Frame(5);
    const int afterKeys = app->playField.PaddleRect().x;
    EXPECT_LT(afterKeys, 100 - width / 2);
    Frame(10);
    EXPECT_EQ(afterKeys, app->playField.PaddleRect().x);
}
