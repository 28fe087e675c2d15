// Pads and the mouse act as the console's controls: events go through the
// shell's frame function and the test reads the key states the game reads.
#include "ConsoleKeys.h"
#include "PadControls.h"
#include "SDLApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Makes SDLApp's RunFrame callable from the tests, so events can be fed one frame at a time.
class ControlsApp : public SDLApp {
public:
    using SDLApp::RunFrame;
};

class DesktopControlsTest : public testing::Test {
protected:
    // Clears SDL's keyboard state array after Initialize, so that no key reads as held. Some tests
    // write into this array directly.
    void SetUp() override
    {
        app.Initialize();
        std::memset(SDL_GetKeyState(nullptr), 0, SDLK_LAST);
    }
    // Each test ends with SDL_Quit, so the next Initialize starts from a fresh SDL.
    void TearDown() override { SDL_Quit(); }

    // Pushes a pad 0 button event onto SDL's queue. The next RunFrame reads it.
    void Button(int button, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        event.jbutton.which = 0;
        event.jbutton.button = static_cast<Uint8>(button);
        event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    // The pad index is left zero by the value-initialised event, so this is pad 0.
    void Axis(int axis, int value)
    {
        SDL_Event event{};
        event.type = SDL_JOYAXISMOTION;
        event.jaxis.axis = static_cast<Uint8>(axis);
        event.jaxis.value = static_cast<Sint16>(value);
        SDL_PushEvent(&event);
    }
    void Hat(Uint8 value)
    {
        SDL_Event event{};
        event.type = SDL_JOYHATMOTION;
        event.jhat.value = value;
        SDL_PushEvent(&event);
    }
    void Mouse(Uint8 type, Uint8 button, int x = 0)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Uint16>(x);
        } else {
            event.button.button = button;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&event);
    }
    // The controls that read held, among the console's.
    std::vector<int> Held()
    {
        std::vector<int> held;
        // Keys come back in this fixed order, whatever order they were pressed in. Expected
        // vectors must follow it, for example Up before Left.
        for (int key : {Key::A, Key::B, Key::X, Key::Y, Key::L, Key::R, Key::Select, Key::Start,
                        Key::Up, Key::Down, Key::Left, Key::Right})
            if (app.IsKeyDown(key))
                held.push_back(key);
        return held;
    }

    ControlsApp app;
};

} // namespace

TEST_F(DesktopControlsTest, PadButtonsActAsTheConsoleButtons)
{
    const struct {
        int button;
        int key;
    } cases[] = {
        {.button = 0, .key = Key::A},      {.button = 1, .key = Key::B},
        {.button = 2, .key = Key::X},      {.button = 3, .key = Key::Y},
        {.button = 4, .key = Key::L},      {.button = 5, .key = Key::R},
        {.button = 6, .key = Key::Select}, {.button = 7, .key = Key::Start},
    };
    // Each button is pressed for one frame and released in the next. Exactly its own key must be
    // held, and then none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Button(c.button, true);
        app.RunFrame();
        EXPECT_EQ(std::vector<int>{c.key}, Held());
        Button(c.button, false);
        app.RunFrame();
        EXPECT_TRUE(Held().empty());
    }
    // The button table has exactly eight entries, so the cases above cover all of them.
    EXPECT_EQ(8u, sizeof PadControls::Buttons / sizeof PadControls::Buttons[0]);
}

TEST_F(DesktopControlsTest, DPadAndStickActAsTheArrows)
{
    Hat(SDL_HAT_LEFTUP);
    app.RunFrame();
    EXPECT_EQ((std::vector<int>{Key::Up, Key::Left}), Held()) << "a diagonal sets both";
    Hat(SDL_HAT_CENTERED);
    // The centred hat and the stick move arrive in the same frame. The diagonal is released, and
    // only the stick's Right remains.
    Axis(0, 30000);
    app.RunFrame();
    EXPECT_EQ(std::vector<int>{Key::Right}, Held());
    // Both axes are set one step inside the dead zone, the vertical one on its negative (up) side.
    // Right is released and no arrow is set.
    Axis(0, PadControls::DeadZone - 1);
    Axis(1, -PadControls::DeadZone + 1);
    app.RunFrame();
    EXPECT_TRUE(Held().empty()) << "within the dead zone";
    Axis(1, 32767);
    app.RunFrame();
    EXPECT_EQ(std::vector<int>{Key::Down}, Held());
}

TEST_F(DesktopControlsTest, PadReleaseKeepsAKeyHeldOnTheKeyboard)
{
    // A is held on the keyboard while the pad presses and releases the same key. The pad's release
    // must not clear it, and only the keyboard's release does.
    SDL_GetKeyState(nullptr)[Key::A] = 1;
    Button(0, true);
    app.RunFrame();
    Button(0, false);
    app.RunFrame();
    EXPECT_TRUE(app.IsKeyDown(Key::A));
    SDL_GetKeyState(nullptr)[Key::A] = 0;
    app.RunFrame();
    EXPECT_FALSE(app.IsKeyDown(Key::A));
}

TEST_F(DesktopControlsTest, MouseButtonsChooseAndFire)
{
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    app.RunFrame();
    EXPECT_EQ(std::vector<int>{Key::Select}, Held());
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    // The left release and the right press arrive in the same frame, so only the right button's
    // key is left.
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    app.RunFrame();
    EXPECT_EQ(std::vector<int>{Key::A}, Held());
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    app.RunFrame();
    EXPECT_TRUE(Held().empty());
}

TEST_F(DesktopControlsTest, PointerReportsThePictureColumn)
{
    // Before any mouse motion, PointerX reports -1.
    EXPECT_EQ(-1, app.PointerX()) << "no move yet";
    // The dummy driver's window is unscaled.
    Mouse(SDL_MOUSEMOTION, 0, 200);
    app.RunFrame();
    EXPECT_EQ(200, app.PointerX());
}

TEST_F(DesktopControlsTest, AltReturnIsNoStart)
{
    Uint8* keyboard = SDL_GetKeyState(nullptr);
    // Return is held in both frames. Only the Alt state differs between them.
    keyboard[SDLK_RETURN] = 1;
    keyboard[SDLK_LALT] = 1;
    app.RunFrame();
    EXPECT_FALSE(app.IsKeyDown(Key::Start));
    keyboard[SDLK_LALT] = 0;
    app.RunFrame();
    EXPECT_TRUE(app.IsKeyDown(Key::Start));
}
