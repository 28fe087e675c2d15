// The two TrueType faces open at every size the game uses, and the HUD and
// options-menu texts fit the gaps the screens leave for them.
#include "ShippedFiles.h"

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string TitleFace = DataPath("fonts/nocontrol.ttf");
const std::string PlainFace = DataPath("fonts/arial.ttf");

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

// Options labels stand at x = 40, their values at x = 170.
TEST_F(ShippedDataFontsTest, OptionLabelsEndBeforeTheirValues)
{
    TTF_Font* menu = Open(PlainFace, 16);
    ASSERT_NE(nullptr, menu);
    for (const char* label : {"Play Music", "Music Volume", "Sound Volume", "Music mode",
                              "Music file", "Computer Player", "Speed Mhz", "Skin", "Exit"})
        EXPECT_LE(Width(menu, label), 170 - 40 - 4) << label;
}
