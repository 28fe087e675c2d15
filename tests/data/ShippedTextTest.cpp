// The game's texts in the shipped fonts, at every size the game uses, drawn
// by SDLFont (kept results, numbers from digits) exactly as SDL's alpha blit
// of a fresh rendering draws them: over black and over noise, drawn once and
// drawn again over the same pixels, cut at the screen's right edge.
#include "SDLFont.h"
#include "ShippedFiles.h"

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// One font file at one size; each entry of Faces runs every test of the suite once.
struct Face {
    const char* file;
    int size;
    bool numbers; // the game draws numbers with it
};

const Face Faces[] = {
    {.file = "fonts/nocontrol.ttf", .size = 14, .numbers = true},  // HUD, messages
    {.file = "fonts/nocontrol.ttf", .size = 24, .numbers = false}, // menu items, titles
    {.file = "fonts/arial.ttf", .size = 10, .numbers = true},      // power-up counters
    {.file = "fonts/arial.ttf", .size = 14, .numbers = false},     // credits
    {.file = "fonts/arial.ttf", .size = 16, .numbers = true},      // options menu
};

// Every text is drawn at four x positions; besides the game's own strings, one line of letters
// reaching below the baseline plus quote marks checks the glyph extents, and the last string holds
// bytes above 127.
const char* const Texts[] = {"Level",
                             "Balls",
                             "Points",
                             "Loading Level",
                             "Paused",
                             "press select to start",
                             "press start key for menu",
                             "GAME OVER",
                             "New Game",
                             "Options",
                             "Credits",
                             "Exit",
                             "Tarvolin",
                             "Tarvolin 1.0",
                             "by the Tarvolin team",
                             "Play Music",
                             "Music Volume",
                             "Sound Volume",
                             "Music mode",
                             "Music file",
                             "Computer Player",
                             "Speed Mhz",
                             "Skin",
                             "On",
                             "Off",
                             "Radom",
                             "Single Song",
                             "calm.xm",
                             "My Credits to:",
                             "SDL, SDL_image, SDL_mixer, SDL_ttf",
                             "and SDL_gfx, for pictures and sound",
                             "All peopels that share there resources for free",
                             "press select for menu",
                             "press space for menu",
                             "Return: done",
                             "gjpqy_'\"",
                             "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"};

// The fixture holds SDLFont, the code under test, and a plain TTF_Font opened from the same file
// at the same size, whose blended rendering is the reference.
class ShippedTextTest : public testing::TestWithParam<Face> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(font.Open(DataPath(GetParam().file).c_str(), GetParam().size));
        plain = TTF_OpenFont(DataPath(GetParam().file).c_str(), GetParam().size);
        ASSERT_NE(nullptr, plain);
        // Three 320×48 surfaces in 16-bit RGB565 with no alpha mask: noise is the background
        // pattern, drawn receives SDLFont's output and blitted receives SDL's blit of the
        // reference; 320 is narrow enough for x of 290 and 303 to cut text at the right edge.
        for (Surface* surface : {&noise, &drawn, &blitted})
            surface->reset(
                SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 48, 16, 0xF800, 0x7E0, 0x1F, 0));
        // Seeded with the font size, so the noise repeats exactly from run to run but differs from
        // one size to the next.
        std::mt19937 random(GetParam().size);
        // Pixels are written row by row through pitch, because a row may hold more bytes than its
        // 320 pixels; each pixel takes the low 16 bits of one random value.
        for (int y = 0; y < noise->h; ++y)
            for (int x = 0; x < noise->w; ++x)
                reinterpret_cast<Uint16*>(static_cast<Uint8*>(noise->pixels) +
                                          y * noise->pitch)[x] = static_cast<Uint16>(random());
    }
    void TearDown() override { TTF_CloseFont(plain); }

    // Draws the text at x over black and over noise, twice each, and holds
    // every drawing against SDL's blit of a fresh rendering.
    void ExpectDrawnAsBlitted(const std::string& text, int x)
    {
        SDL_Surface* rendering =
            TTF_RenderText_Blended(plain, text.c_str(), SDL_Color{255, 255, 255, 0});
        ASSERT_NE(nullptr, rendering) << text;
        // The background is laid again at the start of each round, so the second round draws over
        // the same pixels as the first and exercises SDLFont's kept result rather than a first
        // rendering.
        for (bool overNoise : {false, true}) {
            for (int round = 0; round < 2; ++round) {
                // Both surfaces get the same background before each drawing, so any byte that
                // differs comes from the text alone.
                for (SDL_Surface* surface : {drawn.get(), blitted.get()}) {
                    if (overNoise)
                        SDL_BlitSurface(noise.get(), nullptr, surface, nullptr);
                    else
                        SDL_FillRect(surface, nullptr, 0);
                }
                // The blit uses the source's own size, so width and height stay 0; SDL_UpperBlit
                // clips to the destination, which is how text at x 290 is cut at the edge.
                SDL_Rect at = {static_cast<Sint16>(x), 4, 0, 0};
                SDL_UpperBlit(rendering, nullptr, blitted.get(), &at);
                font.DrawText(drawn.get(), x, 4, text.c_str());
                // The comparison covers pitch times height bytes, every row in full.
                ASSERT_EQ(0, std::memcmp(drawn->pixels, blitted->pixels,
                                         static_cast<size_t>(drawn->pitch) * drawn->h))
                    << '"' << text << "\" at " << x << (overNoise ? " over noise" : " over black")
                    << (round ? ", drawn again" : "");
            }
        }
        // The one rendering serves all four drawings and is freed once they have passed.
        SDL_FreeSurface(rendering);
    }

    SDLFont font;
    TTF_Font* plain = nullptr;
    Surface noise, drawn, blitted;
};

} // namespace

// At 290 only 30 pixels remain, so longer texts are cut at the right edge.
TEST_P(ShippedTextTest, TextsDrawAsTheirBlittedRendering)
{
    for (const char* text : Texts)
        for (int x : {0, 40, 170, 290})
            ExpectDrawnAsBlitted(text, x);
}

TEST_P(ShippedTextTest, NumbersDrawAsTheirBlittedRendering)
{
    if (!GetParam().numbers)
        GTEST_SKIP() << "the game draws no numbers with this font";
    // Every value from -20 to 1200, then 300 random ones: mt19937 gives 32 bits that may turn
    // negative as int, and a right shift of 0 to 30 bits spreads their lengths; a shift of 28, for
    // example, leaves a value from -8 to 7.
    std::vector<long long> values;
    for (int n = -20; n <= 1200; ++n)
        values.push_back(n);
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i)
        values.push_back(static_cast<int>(random()) >> (random() % 31));
    // The two ends of the 32-bit int range, with the longest texts, including the minus sign of
    // the lowest.
    values.push_back(2147483647);
    values.push_back(-2147483647 - 1);
    for (long long value : values) {
        // Odd values go to 210 and even ones to 303, where 17 pixels remain and most numbers are
        // cut; a negative odd value has remainder -1, which also counts as odd.
        ExpectDrawnAsBlitted(std::to_string(value), value % 2 ? 210 : 303);
        // A failed ASSERT inside ExpectDrawnAsBlitted leaves only that helper, so the loop checks
        // here and stops at the first mismatch.
        if (HasFatalFailure())
            return;
    }
}

// "fonts/" is 6 characters and the stem ends at the first dot: "fonts/arial.ttf" at 10 gives
// substr(6, 5) = "arial", so the name is "arial10".
INSTANTIATE_TEST_SUITE_P(EverySizeTheGameUses, ShippedTextTest, testing::ValuesIn(Faces),
                         [](const testing::TestParamInfo<Face>& info) {
                             std::string name = info.param.file;
                             name = name.substr(6, name.find('.') - 6);
                             return name + std::to_string(info.param.size);
                         });
