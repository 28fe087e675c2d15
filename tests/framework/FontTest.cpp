/*
 * Tests SDLFont and SDLLabel with the DejaVu Sans file of the system: opening, drawing text in
 * white, drawing numbers exactly as their text, and refusing missing, cut-short and special files
 * with a message on stderr. CountingFont overrides Render to count the renderings of each text,
 * which lets the cache tests see when drawing renders anew. A text drawn again comes from a cache
 * of SDLTextCache::Capacity renderings that drops the one drawn longest ago. Reopening forgets the
 * cache. Numbers are put together from characters rendered at opening, unless pairs of characters
 * render differently. Drawings are compared pixel by pixel through TestSurface.
 */
#include "MediaFiles.h"
#include "SDLFont.h"
#include "SDLLabel.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace {

// A fixed system path: FontTest's SetUp asserts it opens, so these tests need the file installed.
const char* const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.Open(FontFile, 14)); }
    SDLFont font;
};

} // namespace

TEST_F(FontTest, OpenMarksTheFontLoadedAndStartsTheEngineOnce)
{
    EXPECT_TRUE(font.loaded);
    EXPECT_TRUE(font.IsReady());
    SDLFont second;
    ASSERT_TRUE(second.Open(FontFile, 10));
    // A second opened font leaves TTF_WasInit at 1.
    EXPECT_EQ(1, TTF_WasInit());
}

TEST(FontLookTest, TextIsRenderedWhite)
{
    SDLFont big; // large enough for stems fully covering some pixels
    ASSERT_TRUE(big.Open(FontFile, 40));
    TestSurface canvas(80, 60);
    big.DrawText(canvas.surface, 2, 2, "Il");
    EXPECT_GT(canvas.LitPixels(), 100);
    Uint32 brightest = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Red (bits 16 to 23) must equal blue (the low byte) at every pixel.
            Uint32 color = ColorAt(canvas.surface, x, y);
            brightest = std::max(brightest, color);
            // White blended over black leaves only greys.
            EXPECT_EQ(color & 0xFF, color >> 16) << x << "," << y;
        }
    }
    // SDL's alpha blend of an opaque pixel may come out one step short.
    EXPECT_GE(brightest, 0xFEFEFEu);
}

TEST_F(FontTest, NumbersDrawAsTheirText)
{
    struct Case {
        void (*draw)(SDLFont&, SDL_Surface*);
        const char* text;
    };
    // Each case draws a number and names the text it must match: DrawFloat shows two decimals, so
    // 1/3 gives "0.33".
    const Case cases[] = {
        {[](SDLFont& f, SDL_Surface* s) { f.DrawInt(s, 3, 4, -5); }, "-5"},
        {[](SDLFont& f, SDL_Surface* s) { f.DrawFloat(s, 3, 4, 2.5f); }, "2.50"},
        {[](SDLFont& f, SDL_Surface* s) { f.DrawFloat(s, 3, 4, 1.0f / 3); }, "0.33"},
    };
    for (const Case& c : cases) {
        TestSurface number, text;
        c.draw(font, number.surface);
        font.DrawText(text.surface, 3, 4, c.text);
        EXPECT_GT(text.LitPixels(), 0) << c.text;
        // The number must light the same pixels as its text drawn at the same place.
        EXPECT_EQ(text.Pixels(), number.Pixels()) << c.text;
    }
}

TEST(FontFailureTest, UnopenedFontDrawsNothing)
{
    SDLFont font;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(font.Open("nofont.ttf", 14));
    // The message names the file and gives the system's reason.
    EXPECT_EQ("TrueType \"nofont.ttf\" font not loaded (No such file or directory)\n",
              testing::internal::GetCapturedStderr());
    EXPECT_FALSE(font.loaded);
    // Render of an unopened font gives nullptr.
    EXPECT_EQ(nullptr, font.Render("x"));

    TestSurface canvas;
    font.DrawText(canvas.surface, 0, 0, "text");
    font.DrawInt(canvas.surface, 0, 0, 12);
    font.DrawFloat(canvas.surface, 0, 0, 1.5f);
    EXPECT_EQ(0, canvas.LitPixels());

    SDLLabel label;
    label.SetText(&font, "text");
    // A label on an unopened font lights no pixel.
    EXPECT_EQ(0, label.Draw(canvas.surface, 0, 0));
}

// FreeType opens a font whose end is missing and then draws its text as
// nothing; such a file fails to open instead, as a missing one does.
TEST(FontFileTest, FontCutShortFailsToOpen)
{
    const std::string whole = TempDir::Read(FontFile);
    ASSERT_GT(whole.size(), 1000u);
    struct Case {
        const char* what;
        size_t size;
        bool opens;
        // Most cut files report "cut short"; the empty one instead gets SDL_ttf's own message.
        std::string reason = "cut short";
    };
    // 40 bytes end inside the table directory at the file's start; the empty file fails before any
    // table is read.
    const Case cases[] = {
        {"whole", whole.size(), true},
        {"half", whole.size() / 2, false},
        {"all but the last byte", whole.size() - 1, false},
        {"inside its table directory", 40, false},
        {"empty", 0, false, "Couldn't load font file"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Each case rewrites the same file name, so the earlier content is gone.
        const std::string path = dir.Write("font.ttf", whole.substr(0, c.size));
        SDLFont font;
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.opens, font.Open(path.c_str(), 14)) << c.what;
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.opens, font.loaded) << c.what;
        EXPECT_EQ(c.opens ? "" : "TrueType \"" + path + "\" font not loaded (" + c.reason + ")\n",
                  error)
            << c.what;
    }
}

// A font's name may lead to a FIFO nothing writes to or a device that never
// ends: each is refused at once, as a missing file is.
TEST(FontFileTest, SpecialFilesAreRefusedAtOnce)
{
    // The first callback opens each special path and reports whether it was refused with "not a
    // regular file".
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            SDLFont font;
            testing::internal::CaptureStderr();
            const bool opened = font.Open(path.c_str(), 14);
            const std::string error = testing::internal::GetCapturedStderr();
            return !opened && !font.loaded &&
                   error == "TrueType \"" + path + "\" font not loaded (not a regular file)\n";
        },
        [](const std::string&) { return std::string(); });
}

TEST_F(FontTest, LabelDrawsItsLatestText)
{
    SDLLabel label;
    label.SetText(&font, "Level");
    // The second SetText replaces the first; only "-5" must show.
    label.SetText(&font, "-5");
    TestSurface byLabel, byFont;
    EXPECT_EQ(0, label.Draw(byLabel.surface, 3, 4));
    font.DrawText(byFont.surface, 3, 4, "-5");
    EXPECT_EQ(byFont.Pixels(), byLabel.Pixels());
    // Drawing again needs no new rendering.
    EXPECT_EQ(0, label.Draw(byLabel.surface, 3, 4));
}

TEST(LabelTest, WithoutTextDrawsNothing)
{
    SDLLabel label;
    TestSurface canvas;
    EXPECT_EQ(0, label.Draw(canvas.surface, 0, 0));
    // A null font leaves the label drawing nothing.
    label.SetText(nullptr, "text");
    EXPECT_EQ(0, label.Draw(canvas.surface, 0, 0));
    EXPECT_EQ(0, canvas.LitPixels());
}

namespace {

// Counts the renderings that drawing asks for, text by text.
class CountingFont : public SDLFont {
public:
    SDL_Surface* Render(const char* text) override
    {
        // Counted before the base call, so a failed rendering still counts.
        ++renders[text];
        return SDLFont::Render(text);
    }
    // operator[] adds a zero entry for a text never rendered, which is why this is not const.
    int RendersOf(const std::string& text) { return renders[text]; }
    int Renders() const
    {
        int all = 0;
        for (const auto& [text, count] : renders)
            all += count;
        return all;
    }
    std::map<std::string, int> renders;
};

class FontCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(font.Open(FontFile, 14));
        // Opening renders the characters of numbers.
        font.renders.clear();
    }
    CountingFont font;
};

} // namespace

TEST_F(FontCacheTest, TextDrawnAgainIsNotRenderedAgain)
{
    TestSurface first, again;
    font.DrawText(first.surface, 3, 4, "Points");
    font.DrawText(again.surface, 3, 4, "Points");
    // Two more draws of "Points" must render nothing new.
    font.DrawText(again.surface, 3, 4, "Points");
    EXPECT_EQ(1, font.RendersOf("Points"));
    // The kept rendering draws what a fresh one drew.
    TestSurface fresh;
    SDLFont other;
    ASSERT_TRUE(other.Open(FontFile, 14));
    TestSurface kept;
    font.DrawText(kept.surface, 3, 4, "Points");
    other.DrawText(fresh.surface, 3, 4, "Points");
    EXPECT_EQ(fresh.Pixels(), kept.Pixels());
}

TEST_F(FontCacheTest, TextDrawnLongestAgoMakesRoomWhenFull)
{
    TestSurface canvas;
    auto text = [](int i) { return "text " + std::to_string(i); };
    for (int i = 0; i < SDLTextCache::Capacity; ++i)
        font.DrawText(canvas.surface, 0, 0, text(i).c_str());
    // Texts 0 to Capacity - 1 fill the cache; drawing 0 again makes it the most recent, so 1 is
    // now the oldest and "new" pushes it out.
    font.DrawText(canvas.surface, 0, 0, text(0).c_str()); // now 1 is the oldest
    font.DrawText(canvas.surface, 0, 0, "new");
    // One rendering per distinct text: Capacity of them plus "new".
    EXPECT_EQ(SDLTextCache::Capacity + 1, font.Renders());
    font.DrawText(canvas.surface, 0, 0, text(0).c_str());
    EXPECT_EQ(1, font.RendersOf(text(0))) << "0 was kept";
    font.DrawText(canvas.surface, 0, 0, text(1).c_str());
    EXPECT_EQ(2, font.RendersOf(text(1))) << "1 made room";
}

TEST_F(FontCacheTest, ReopeningForgetsTheRenderings)
{
    TestSurface small, big;
    font.DrawText(small.surface, 2, 2, "Il");
    font.DrawInt(small.surface, 30, 2, 7);
    ASSERT_TRUE(font.Open(FontFile, 24));
    font.DrawText(big.surface, 2, 2, "Il");
    font.DrawInt(big.surface, 30, 2, 7);
    // "Il" is rendered once at each size.
    EXPECT_EQ(2, font.RendersOf("Il"));
    // The digit rendering comes from reopening, not from DrawInt.
    EXPECT_EQ(1, font.RendersOf("7")) << "the digits of the new size";
    // The 24-point "Il" lights more pixels than the 14-point one.
    EXPECT_GT(big.LitPixels(), small.LitPixels());
}

// Numbers are drawn from the characters rendered when the font opened: a
// changing number renders nothing, and draws what SDL's blit of a fresh
// rendering of its text draws, over any pixels.
TEST_F(FontCacheTest, NumbersDrawFromTheirCharactersExactly)
{
    SDLFont fresh;
    ASSERT_TRUE(fresh.Open(FontFile, 14));
    // Covers zero, negatives, several digits and both int limits; the lowest is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal.
    const int values[] = {0, 7, -5, 10, 11, 42, 100, 1230, -98765, 2147483647, -2147483647 - 1};
    // 16 and 32-bit surfaces filled with a pattern check the blend over pixels other than black.
    for (int bits : {16, 32}) {
        for (int value : values) {
            // The second round draws the same value again and must give the same pixels.
            for (int round = 0; round < 2; ++round) {
                TestSurface drawn(110, 30, bits, TestSurface::Fill::Pattern);
                TestSurface blitted(110, 30, bits, TestSurface::Fill::Pattern);
                font.DrawInt(drawn.surface, 3, 4, value);
                // fresh renders the whole text, and its renderings are not counted.
                SDL_Surface* whole = fresh.Render(std::to_string(value).c_str());
                SDL_Rect at = {3, 4, 0, 0};
                SDL_UpperBlit(whole, nullptr, blitted.surface, &at);
                SDL_FreeSurface(whole);
                EXPECT_EQ(blitted.Pixels(), drawn.Pixels())
                    << value << " on " << bits << " bits, round " << round;
            }
        }
    }
    // Across every value, depth and round, the counting font rendered nothing.
    EXPECT_EQ(0, font.Renders());
}

namespace {

// A font whose renderings of two characters are not what the characters make
// side by side (here: one more pixel at the start).
class OddPairsFont : public CountingFont {
public:
    SDL_Surface* Render(const char* text) override
    {
        SDL_Surface* surface = CountingFont::Render(text);
        // Sets the top byte of the first pixel of any two-character rendering, so it differs from
        // its two characters side by side.
        if (surface && std::strlen(text) == 2)
            static_cast<Uint32*>(surface->pixels)[0] |= 0xFF000000;
        return surface;
    }
};

} // namespace

TEST(FontDigitsTest, FontWhosePairsDifferRendersNumbersAsText)
{
    OddPairsFont font;
    ASSERT_TRUE(font.Open(FontFile, 14));
    TestSurface byNumber, byText;
    // As the pair renders differently, DrawInt renders "12" as a whole text.
    font.DrawInt(byNumber.surface, 3, 4, 12);
    EXPECT_EQ(1, font.RendersOf("12")) << "rendered as any text";
    font.DrawInt(byNumber.surface, 3, 4, 12);
    EXPECT_EQ(1, font.RendersOf("12")) << "and kept";
    // This direct Render comes after the count checks, so it affects none of them.
    SDL_Surface* whole = font.Render("12");
    SDL_Rect at = {3, 4, 0, 0};
    SDL_UpperBlit(whole, nullptr, byText.surface, &at);
    // Two blits match the two DrawInt calls made on byNumber.
    SDL_UpperBlit(whole, nullptr, byText.surface, &at);
    SDL_FreeSurface(whole);
    EXPECT_EQ(byText.Pixels(), byNumber.Pixels());
}
