// The two TrueType faces open at every size the game uses, and the texts of
// the HUD, the menus and the credits fit the screen and the gaps the
// screens leave for them. A text's box is what SDL_ttf's TTF_SizeText gives
// at its draw position; what a player sees of it is its visible ink, since
// the game draws rendered text trimmed to its visible rows and columns.
#include "ShippedFiles.h"

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string TitleFace = DataPath("fonts/nocontrol.ttf");
const std::string PlainFace = DataPath("fonts/arial.ttf");

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 240;

// The visible rows of a rendered text, relative to its draw position.
struct InkRows {
    int top = -1;
    int bottom = -1;
};

class ShippedDataFontsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, TTF_Init()) << TTF_GetError(); }
    void TearDown() override
    {
        for (TTF_Font* font : opened)
            TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* Open(const std::string& path, int size)
    {
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (font)
            opened.push_back(font);
        return font;
    }

    int Width(TTF_Font* font, const char* text)
    {
        int w = 0, h = 0;
        TTF_SizeText(font, text, &w, &h);
        return w;
    }

    int Height(TTF_Font* font, const char* text)
    {
        int w = 0, h = 0;
        TTF_SizeText(font, text, &w, &h);
        return h;
    }

    // Renders the text as the game does (blended, white) and finds the
    // first and last row that any visible pixel lies in.
    InkRows Ink(TTF_Font* font, const char* text)
    {
        InkRows ink;
        SDL_Color white = {255, 255, 255, 0};
        SDL_Surface* surface = TTF_RenderText_Blended(font, text, white);
        if (!surface)
            return ink;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                if (row[x] & surface->format->Amask) {
                    if (ink.top < 0)
                        ink.top = y;
                    ink.bottom = y;
                    break;
                }
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
        return ink;
    }

    std::vector<TTF_Font*> opened;
};

} // namespace

TEST_F(ShippedDataFontsTest, BothFacesOpenAtEverySizeTheGameUses)
{
    struct Case {
        const std::string& path;
        int size;
    };
    const Case cases[] = {
        {TitleFace, 24}, {TitleFace, 14}, {PlainFace, 16}, {PlainFace, 14}, {PlainFace, 10}};
    for (const Case& c : cases)
        EXPECT_NE(nullptr, Open(c.path, c.size))
            << c.path << " at " << c.size << ": " << TTF_GetError();
}

// HUD labels stand at x = 10, 80 and 160; their numbers at x = 55, 130, 210.
TEST_F(ShippedDataFontsTest, HudLabelsEndBeforeTheirNumbers)
{
    TTF_Font* hud = Open(TitleFace, 14);
    ASSERT_NE(nullptr, hud);
    EXPECT_LE(Width(hud, "Level"), 55 - 10 - 2);
    EXPECT_LE(Width(hud, "Balls"), 130 - 80 - 2);
    EXPECT_LE(Width(hud, "Points"), 210 - 160 - 2);
}

// Options labels stand at x = 40, their values at x = 170; the widest value
// is a track's file name, a skin's name or a mode's name.
TEST_F(ShippedDataFontsTest, OptionLabelsEndBeforeTheirValuesAndValuesFitTheScreen)
{
    TTF_Font* menu = Open(PlainFace, 16);
    ASSERT_NE(nullptr, menu);
    for (const char* label : {"Play Music", "Music Volume", "Sound Volume", "Music mode",
                              "Music file", "Computer Player", "Speed Mhz", "Skin", "Exit"})
        EXPECT_LE(Width(menu, label), 170 - 40 - 4) << label;

    std::vector<std::string> values = {"Off",   "128",         "250",    "Level",
                                       "Radom", "Single Song", "default"};
    for (const std::string& track : FolderEntries(DataPath("music")))
        values.push_back(track);
    for (const std::string& skin : SubFolders(DataPath("images")))
        values.push_back(skin);
    for (const std::string& value : values)
        EXPECT_LE(170 + Width(menu, value.c_str()), ScreenWidth) << value;
}

// The credits' lines stand at x = 10 ("My Credits to:") and x = 30 (the
// rest); the longest of them is the thanks to everybody who shares.
TEST_F(ShippedDataFontsTest, CreditsLinesFitTheScreen)
{
    TTF_Font* text = Open(PlainFace, 14);
    ASSERT_NE(nullptr, text);
    struct Case {
        int x, y;
        const char* line;
    };
    const Case cases[] = {
        {.x = 10, .y = 30, .line = "My Credits to:"},
        {.x = 30, .y = 120, .line = "All peopels that share there resources for free"},
        {.x = 30, .y = 150, .line = "press select for menu"},
    };
    for (const Case& c : cases) {
        EXPECT_LE(c.x + Width(text, c.line), ScreenWidth) << c.line;
        EXPECT_LE(c.y + Height(text, c.line), ScreenHeight) << c.line;
    }
}

// The main menu, the options and the credits end with the title at (40, 190)
// and the by-line at (40, 210): both boxes lie on the screen, and a clear
// row of pixels separates the title's ink from the by-line's.
TEST_F(ShippedDataFontsTest, TitleAndByLineFitTheScreenWithoutTouching)
{
    TTF_Font* title = Open(TitleFace, 24);
    ASSERT_NE(nullptr, title);
    for (const char* line : {"Tarvolin", "Tarvolin 1.0"}) {
        EXPECT_LE(40 + Width(title, line), ScreenWidth) << line;
        const InkRows titleInk = Ink(title, line);
        const InkRows byLineInk = Ink(title, "by the Tarvolin team");
        ASSERT_GE(titleInk.top, 0) << line;
        ASSERT_GE(byLineInk.top, 0);
        EXPECT_LT(190 + titleInk.bottom + 1, 210 + byLineInk.top)
            << line << ": its ink ends on row " << 190 + titleInk.bottom
            << ", the by-line's starts on row " << 210 + byLineInk.top;
    }
    EXPECT_LE(40 + Width(title, "by the Tarvolin team"), ScreenWidth);
    EXPECT_LE(210 + Height(title, "by the Tarvolin team"), ScreenHeight);
}
