// The hints under the screens name the keys of the build that shows them:
// the console's buttons on the console, the keyboard's keys on the desktop.
#include "BuildVariant.h"
#include "TarvolinAppFixture.h"

using App = TarvolinApp;

namespace {

class HintWordsTest : public TarvolinAppTest {};

} // namespace

TEST_F(HintWordsTest, EachScreenNamesTheKeysOfItsBuild)
{
    const struct {
        const char* screen;
        Sint32 state;
        int x;
        int y;
        const char* console;
        const char* desktop;
    } cases[] = {
        {"credits", App::CreditsScreen, 30, 150, "press select for menu", "press space for menu"},
        {"high scores", App::HighScoresScreen, 30, 218, "press select for menu",
         "press space for menu"},
        {"victory", App::VictoryScreen, 40, 160, "press select", "press space"},
        {"name entry", App::NameEntryScreen, 40, 160, "select: done", "Return: done"},
    };
    Load();
    for (const auto& c : cases) {
        app->state = c.state;
        Frame();
        const SDL_Rect hint = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y),
                               static_cast<Uint16>(320 - c.x), 16};
        EXPECT_TRUE(Shows(hint, {{app->textFont, c.x, c.y, ConsoleBuild ? c.console : c.desktop}}))
            << c.screen;
    }
}
