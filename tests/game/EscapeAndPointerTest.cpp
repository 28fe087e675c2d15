// Escape steps back through the game (asking before a game is left on the
// desktop), the mouse steers the paddle and aims the serve, and a game loses
// no ball while its window has lost the focus.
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
    void PressReturn()
    {
        Press(Key::Start);
        Frame();
    }
    void PressNo()
    {
        Press(PlayField::KeyNo);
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
    if (!ConsoleBuild) {
        // The desktop asks first; Y leaves.
        EXPECT_EQ(App::Playing, app->state);
        ASSERT_EQ(PlayState::Asking, app->playField.State());
        Press(PlayField::KeyYes);
        Frame(2);
    }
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

// On the desktop Escape or Return in play asks "Leave this game? Y / N" over
// the frozen game; N or Escape plays on where it stood, Y leaves, and a left
// game that enters the table is named.
TEST_F(EscapeAndPointerTest, LeavingAGameAsksFirstOnTheDesktop)
{
    SKIP_ON_CONSOLE();
    Load();
    StartGame();
    const PlayField& field = app->playField;
    const struct {
        PlayState from;
        bool askWithEscape; // else Return
        bool noWithEscape;  // else N
    } rounds[] = {
        {PlayState::Ready, true, true},
        {PlayState::Running, false, false},
        {PlayState::Running, true, false},
    };
    for (const auto& round : rounds) {
        if (round.from == PlayState::Running && field.State() == PlayState::Ready) {
            Press(Key::Select);
            Frame();
        }
        ASSERT_EQ(round.from, field.State());
        if (round.askWithEscape)
            PressEscape();
        else
            PressReturn();
        ASSERT_EQ(PlayState::Asking, field.State());
        const float ballY = field.Balls().BallAt(0)->y;
        Frame(5);
        EXPECT_FLOAT_EQ(ballY, field.Balls().BallAt(0)->y) << "frozen while asking";
        EXPECT_EQ(App::Playing, app->state);
        if (round.noWithEscape)
            PressEscape();
        else
            PressNo();
        EXPECT_EQ(round.from, field.State()) << "plays on where it stood";
    }
    FieldProbe().SetScore(900);
    PressReturn();
    ASSERT_EQ(PlayState::Asking, field.State());
    Press(PlayField::KeyYes);
    Frame(2);
    EXPECT_EQ(App::NameEntryScreen, app->state) << "900 points enter the empty table";
}

TEST_F(EscapeAndPointerTest, EscapeEndsARunOfANamedLevel)
{
    Load({"--level=level1.txt"});
    Frame(3);
    ASSERT_EQ(App::Playing, app->state);
    PressEscape();
    EXPECT_TRUE(app->quit);
}

TEST_F(EscapeAndPointerTest, PointerPlacesThePaddleAtOnceWithinTheField)
{
    SKIP_ON_CONSOLE();
    Load();
    StartGame();
    Press(Key::Select);
    Frame();
    ASSERT_EQ(PlayState::Running, app->playField.State());
    const int width = app->playField.PaddleRect().w;

    MovePointer(319);
    Frame();
    EXPECT_EQ(320 - width, app->playField.PaddleRect().x) << "at the edge at once, in the field";
    MovePointer(100);
    Frame();
    EXPECT_EQ(100 - width / 2, app->playField.PaddleRect().x)
        << "the paddle's middle under the pointer";

    // The ball is still on its way: nothing was reset meanwhile. A direction
    // key takes over; the pointer, not moved again, does not pull back.
    Hold({Key::Left}, 5);
    Frame(5);
    const int afterKeys = app->playField.PaddleRect().x;
    EXPECT_EQ(100 - width / 2 - 5 * PlayField::ClassicPaddleStep, afterKeys);
    Frame(10);
    EXPECT_EQ(afterKeys, app->playField.PaddleRect().x);
}

// On the desktop the serve is aimed: before it, mouse and keys move the
// paddle with the ball resting on it, and the ball leaves from there at the
// angle it was given. The console's paddle waits in the middle.
TEST_F(EscapeAndPointerTest, TheServeIsAimedOnTheDesktop)
{
    Load();
    StartGame();
    const PlayField& field = app->playField;
    ASSERT_EQ(PlayState::Ready, field.State());
    const int width = field.PaddleRect().w;
    const int middle = field.PaddleRect().x;
    const float angle = field.Balls().BallAt(0)->angle;
    const float ballY = field.Balls().BallAt(0)->y;

    MovePointer(60);
    Frame();
    Hold({Key::Right}, 4);
    Frame(4);
    const int aimed = ConsoleBuild ? middle : 60 - width / 2 + 4 * PlayField::ClassicPaddleStep;
    EXPECT_EQ(aimed, field.PaddleRect().x);
    EXPECT_FLOAT_EQ(static_cast<float>(aimed + width / 2), field.Balls().BallAt(0)->x);
    EXPECT_FLOAT_EQ(ballY, field.Balls().BallAt(0)->y) << "resting";

    Press(Key::Select);
    Frame();
    ASSERT_EQ(PlayState::Running, field.State());
    EXPECT_FLOAT_EQ(angle, field.Balls().BallAt(0)->angle);
}

// Another window taking the focus pauses running play; a key or a click on
// the game plays on.
TEST_F(EscapeAndPointerTest, LosingTheFocusPausesUntilAKeyOrAClick)
{
    Load();
    StartGame();
    Press(Key::Select);
    Frame();
    const PlayField& field = app->playField;
    ASSERT_EQ(PlayState::Running, field.State());
    for (Uint8 resume : {Uint8{SDL_KEYDOWN}, Uint8{SDL_MOUSEBUTTONDOWN}}) {
        SCOPED_TRACE(resume == SDL_KEYDOWN ? "key" : "click");
        SDL_Event event{};
        event.type = SDL_ACTIVEEVENT;
        event.active.gain = 0;
        event.active.state = SDL_APPINPUTFOCUS;
        SDL_PushEvent(&event);
        Frame();
        ASSERT_EQ(PlayState::Paused, field.State());
        const float ballY = field.Balls().BallAt(0)->y;
        Frame(5);
        EXPECT_EQ(PlayState::Paused, field.State());
        EXPECT_FLOAT_EQ(ballY, field.Balls().BallAt(0)->y) << "nothing moves";

        SDL_Event wake{};
        wake.type = resume;
        if (resume == SDL_KEYDOWN)
            wake.key.keysym.sym = SDLK_x;
        else
            wake.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&wake);
        Frame();
        EXPECT_EQ(PlayState::Running, field.State());
        EXPECT_EQ(App::Playing, app->state);
    }
}
