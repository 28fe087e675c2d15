#include "MediaFiles.h"
#include "SDLApp.h"
#include "fwSDLImage.h"
#include "fwSDLImages.h"

#include "LogTail.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "TestSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr Uint32 Red = 0xFF0000;
constexpr Uint32 Green = 0x00FF00;
constexpr Uint32 Blue = 0x0000FF;
constexpr Uint32 Black = 0x000000;

class ImageTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        dir.Enter();
    }
    TempDir dir;
};

// A folder path of about 600 characters, made of 100-character parts.
std::string LongFolder()
{
    std::string path;
    for (int i = 0; i < 6; ++i)
        path += std::string(99, static_cast<char>('a' + i)) + "/";
    std::filesystem::create_directories(path);
    return path.substr(0, path.size() - 1);
}

struct DepthCase {
    int bits;
    Uint32 written;
    Uint32 read;
};

class PixelDepth : public ImageTest, public testing::WithParamInterface<DepthCase> {};

} // namespace

TEST_P(PixelDepth, GetPixelReadsTheSourceValue)
{
    const DepthCase& c = GetParam();
    // Every pixel different, so a wrong row or column reads another value.
    WriteBmp("p.bmp", c.bits, 3, 2,
             [&c](int x, int y) { return x == 2 && y == 1 ? c.written : Uint32(x + 4 * y); });
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("p.bmp"));
    EXPECT_EQ(c.read, image.GetPixel(2, 1));
    EXPECT_EQ(1u, image.GetPixel(1, 0));
    EXPECT_EQ(0u, image.GetPixel(3, 1)) << "outside the image";
    EXPECT_EQ(0u, image.GetPixel(-1, 0)) << "outside the image";
}

INSTANTIATE_TEST_SUITE_P(Depths, PixelDepth,
                         testing::Values(DepthCase{8, 0xAB, 0xAB}, DepthCase{16, 0x7C1F, 0x7C1F},
                                         DepthCase{24, 0x123456, 0x123456},
                                         DepthCase{32, 0xFF123456, 0xFF123456}),
                         [](const testing::TestParamInfo<DepthCase>& info) {
                             return std::to_string(info.param.bits) + "Bit";
                         });

TEST_F(ImageTest, SamePathIsDecodedOnce)
{
    WriteSolidBmp("a.bmp", 4, 3, Red);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("a.bmp"));
    EXPECT_TRUE(image.loaded);
    EXPECT_STREQ("a.bmp", image.Path());

    WriteSolidBmp("a.bmp", 5, 5, Green);
    EXPECT_TRUE(image.LoadFromFile("a.bmp"));
    EXPECT_EQ(Red, image.GetPixel(0, 0));
    EXPECT_EQ(4, image.Width());
    EXPECT_EQ(3, image.Height());
}

TEST_F(ImageTest, AnotherPathReplacesThePicture)
{
    WriteSolidBmp("a.bmp", 4, 3, Red);
    WriteSolidBmp("b.bmp", 6, 2, Green);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("a.bmp"));
    ASSERT_TRUE(image.LoadFromFile("b.bmp"));
    EXPECT_EQ(Green, image.GetPixel(0, 0));
    EXPECT_EQ(6, image.Width());
    EXPECT_EQ(2, image.Height());
    EXPECT_STREQ("b.bmp", image.Path());
    SDL_Rect at = image.BoundsAt(7, -3);
    EXPECT_EQ(7, at.x);
    EXPECT_EQ(-3, at.y);
    EXPECT_EQ(6, at.w);
    EXPECT_EQ(2, at.h);
}

TEST_F(ImageTest, FailedReloadLeavesAHarmlessEmptyImage)
{
    WriteSolidBmp("a.bmp", 4, 3, Red);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("a.bmp"));

    LogTail log;
    EXPECT_FALSE(image.LoadFromFile("missing.bmp"));
    EXPECT_TRUE(log.Contains("missing.bmp")) << log.Text();
    EXPECT_FALSE(image.loaded);
    EXPECT_EQ(0, image.Width());
    EXPECT_EQ(0, image.Height());
    EXPECT_EQ(0u, image.GetPixel(0, 0));
    EXPECT_EQ(-1, image.SetColorKey(0, 0, 0));
    FillScreen(Blue);
    image.Draw(screen, 0, 0);
    EXPECT_EQ(OnScreen(Blue), ColorAt(screen, 0, 0));

    // Both the previous and the failed path load afresh.
    WriteSolidBmp("a.bmp", 2, 2, Green);
    ASSERT_TRUE(image.LoadFromFile("a.bmp"));
    EXPECT_EQ(Green, image.GetPixel(0, 0));
    ASSERT_FALSE(image.LoadFromFile("missing.bmp"));
    WriteSolidBmp("missing.bmp", 1, 1, Blue);
    ASSERT_TRUE(image.LoadFromFile("missing.bmp"));
    EXPECT_EQ(Blue, image.GetPixel(0, 0));
}

// A picture's name may lead to a FIFO nothing writes to or a device that
// never ends: each is refused at once with the reason, as a missing file is.
TEST_F(ImageTest, SpecialFilesAreRefusedAtOnce)
{
    ExpectSpecialFilesRefused(
        [](const std::string& path) {
            fwSDLImage image;
            return !image.LoadFromFile(path.c_str()) && !image.loaded;
        },
        [](const std::string& path) {
            return "  fwSDLImage::LoadFromFile: " + path + ": not a regular file\n";
        });
}

// What a copy of the image depends on is marked by its version: every load,
// release and colour key gives a number no image has had before.
TEST_F(ImageTest, VersionChangesWithEveryChangeOfThePicture)
{
    WriteSolidBmp("a.bmp", 4, 3, Red);
    WriteSolidBmp("b.bmp", 4, 3, Green);
    fwSDLImage image, other;
    std::vector<Uint32> seen = {image.Version()};
    auto expectNew = [&](const char* change) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), image.Version()), 0) << change;
        seen.push_back(image.Version());
    };
    ASSERT_TRUE(image.LoadFromFile("a.bmp"));
    expectNew("loaded");
    ASSERT_TRUE(image.LoadFromFile("a.bmp"));
    EXPECT_EQ(seen.back(), image.Version()) << "the same path is not loaded again";
    image.SetColorKey(0, 0, 0);
    expectNew("colour key");
    ASSERT_TRUE(image.LoadFromFile("b.bmp"));
    expectNew("another file");
    ASSERT_TRUE(other.LoadFromFile("a.bmp"));
    seen.push_back(other.Version());
    ASSERT_FALSE(image.LoadFromFile("missing.bmp"));
    expectNew("released by a failed load");
    EXPECT_NE(image.Version(), other.Version());
}

// Only a picture that draws every pixel of its area is opaque: one with a
// transparent colour (set by the game, or a PNG's tRNS chunk) is not.
TEST_F(ImageTest, OpaqueOnlyWithoutAColourKey)
{
    const std::vector<Uint32> palette = {Black, Red, Green};
    auto stripes = [](int x, int) { return static_cast<Uint8>(x % 3); };
    WritePalettePng("plain.png", 6, 2, palette, -1, stripes);
    WritePalettePng("keyed.png", 6, 2, palette, 0, stripes);
    WriteRgbaPng("alpha.png", 6, 2, [](int x, int) { return x == 0 ? 0u : 0xFFFF0000u; });
    WriteSolidBmp("solid.bmp", 6, 2, Red);
    const struct {
        const char* file;
        bool keyedByTheGame;
        bool opaque;
    } cases[] = {
        {"plain.png", false, true}, {"keyed.png", false, false}, {"solid.bmp", false, true},
        {"solid.bmp", true, false}, {"alpha.png", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fwSDLImage image;
        ASSERT_TRUE(image.LoadFromFile(c.file));
        if (c.keyedByTheGame)
            image.SetColorKey(0xFF, 0, 0);
        EXPECT_EQ(c.opaque, image.Opaque());
        // Drawn over blue, the see-through pixels show it.
        FillScreen(Blue);
        image.Draw(screen, 0, 0);
        bool blueShows = false;
        for (int x = 0; x < 6; ++x)
            blueShows = blueShows || ColorAt(screen, x, 0) == OnScreen(Blue);
        EXPECT_EQ(c.opaque, !blueShows);
    }
    EXPECT_FALSE(fwSDLImage().Opaque()) << "nothing loaded draws nothing";
}

TEST_F(ImageTest, NewImageIsEmpty)
{
    fwSDLImage image;
    EXPECT_FALSE(image.loaded);
    EXPECT_STREQ("", image.Path());
    EXPECT_EQ(0, image.Width());
    EXPECT_EQ(nullptr, image.DisplaySurface());
    // The stored path is empty, so "" counts as already loaded.
    EXPECT_TRUE(image.LoadFromFile(""));
    EXPECT_FALSE(image.loaded);
}

TEST_F(ImageTest, ConversionFailureGoesToStandardError)
{
    WriteSolidBmp("a.bmp", 2, 2, Red);
    SDL_Quit(); // no screen, so no display format to convert to
    fwSDLImage image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.LoadFromFile("a.bmp"));
    EXPECT_EQ("No video mode has been set\n", testing::internal::GetCapturedStderr());
    EXPECT_FALSE(image.loaded);
    EXPECT_EQ(0, image.Width());
}

TEST_F(ImageTest, ColorKeyMakesBlackTransparent)
{
    WriteBmp("k.bmp", 24, 2, 1, [](int x, int) { return x == 0 ? Black : Red; });
    struct Case {
        int r, g, b;
    };
    // Components are cut to their low 8 bits: 256 and 512 are 0.
    for (Case key : {Case{0, 0, 0}, Case{256, 512, 0}}) {
        fwSDLImage image;
        ASSERT_TRUE(image.LoadFromFile("k.bmp"));
        EXPECT_EQ(0, image.SetColorKey(key.r, key.g, key.b));
        FillScreen(Blue);
        image.Draw(screen, 10, 20);
        EXPECT_EQ(OnScreen(Blue), ColorAt(screen, 10, 20)) << key.r;
        EXPECT_EQ(OnScreen(Red), ColorAt(screen, 11, 20)) << key.r;
    }
}

TEST_F(ImageTest, DrawClipsAtTheTargetEdge)
{
    WriteSolidBmp("r.bmp", 4, 4, Red);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("r.bmp"));
    FillScreen(Blue);
    image.Draw(screen, -2, -3);
    EXPECT_EQ(OnScreen(Red), ColorAt(screen, 0, 0));
    EXPECT_EQ(OnScreen(Red), ColorAt(screen, 1, 0));
    EXPECT_EQ(OnScreen(Blue), ColorAt(screen, 2, 0));
    EXPECT_EQ(OnScreen(Blue), ColorAt(screen, 0, 1));

    image.Draw(screen, 318, 238, 1, 1); // the size of the rectangle does not matter
    EXPECT_EQ(OnScreen(Red), ColorAt(screen, 319, 239));
}

namespace {

// Targets for comparing two ways of drawing: every pixel a different colour,
// so a pixel drawn in the wrong place shows.
constexpr int TargetWidth = 40;
constexpr int TargetHeight = 30;
constexpr TestSurface::Fill Pattern = TestSurface::Fill::Pattern;

} // namespace

// Images drawn by the hundred each frame are copied without SDL's blit where
// that gives the same pixels; whatever the case, the result is SDL's own.
TEST_F(ImageTest, DrawGivesWhatSDLsBlitGives)
{
    struct Case {
        const char* what;
        int x, y;
        SDL_Rect clip;
        bool colorKey;
        int surfaceAlpha; // -1: the alpha flag left as loading leaves it
        int bits;
    };
    const SDL_Rect whole = {0, 0, TargetWidth, TargetHeight};
    const SDL_Rect clip = {8, 6, 20, 20};
    const Case cases[] = {
        {"inside", 5, 4, whole, false, -1, 16},
        {"in the far corner", 33, 25, whole, false, -1, 16},
        {"past the left and top edges", -3, -2, whole, false, -1, 16},
        {"past the right and bottom edges", 36, 27, whole, false, -1, 16},
        {"crossing the clip rectangle's left edge", 5, 10, clip, false, -1, 16},
        {"crossing the clip rectangle's top edge", 12, 4, clip, false, -1, 16},
        {"crossing the clip rectangle's right edge", 25, 10, clip, false, -1, 16},
        {"crossing the clip rectangle's bottom edge", 12, 24, clip, false, -1, 16},
        {"inside the clip rectangle", 10, 8, clip, false, -1, 16},
        {"colour keyed", 5, 4, whole, true, -1, 16},
        {"with an opaque surface alpha", 5, 4, whole, false, 255, 16},
        {"half transparent", 5, 4, whole, false, 128, 16},
        {"on a target of another format", 5, 4, whole, false, -1, 32},
    };
    // Black at the corners, for the colour key.
    WriteBmp("pattern.bmp", 24, 7, 5, [](int x, int y) {
        return (x == 0 || x == 6) && (y == 0 || y == 4) ? Black
                                                        : Uint32(x * 0x240000 + y * 0x3300 + 0x40);
    });
    for (const Case& c : cases) {
        fwSDLImage image;
        ASSERT_TRUE(image.LoadFromFile("pattern.bmp"));
        if (c.colorKey)
            image.SetColorKey(0, 0, 0);
        if (c.surfaceAlpha >= 0)
            SDL_SetAlpha(image.DisplaySurface(), SDL_SRCALPHA, static_cast<Uint8>(c.surfaceAlpha));
        TestSurface drawn(TargetWidth, TargetHeight, c.bits, Pattern);
        TestSurface blitted(TargetWidth, TargetHeight, c.bits, Pattern);
        if (c.bits == 16) {
            // The screen's own format, where drawing may copy without a blit.
            const SDL_PixelFormat* format = drawn.surface->format;
            ASSERT_EQ(screen->format->Rmask, format->Rmask);
            ASSERT_EQ(screen->format->Gmask, format->Gmask);
            ASSERT_EQ(screen->format->Bmask, format->Bmask);
        }
        SDL_SetClipRect(drawn.surface, &c.clip);
        SDL_SetClipRect(blitted.surface, &c.clip);

        image.Draw(drawn.surface, c.x, c.y);
        SDL_Rect at = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0};
        SDL_UpperBlit(image.DisplaySurface(), nullptr, blitted.surface, &at);
        EXPECT_EQ(blitted.Pixels(), drawn.Pixels()) << c.what;
    }
}

namespace {

// An application whose screen is the test's.
class ScreenApp : public SDLApp {
public:
    explicit ScreenApp(SDL_Surface* drawn) { screen = drawn; }
};

} // namespace

// A keyed image's blits onto the game's screen are readied by blitting one of
// its see-through pixels there, wherever the first one lies: the screen stays
// as it was. Without such a pixel, or without a key, nothing is blitted.
TEST_F(ImageTest, PrepareBlitsReadiesAKeyedImageAndLeavesTheScreenAsItWas)
{
    struct Case {
        const char* what;
        int seeThrough; // the index of the one black pixel; -1: none
        bool keyed;
        bool readied;
    };
    const Case cases[] = {
        {"first pixel see-through", 0, true, true},
        {"a see-through pixel on the third row", 19, true, true},
        {"no see-through pixel", -1, true, false},
        {"no colour key", 0, false, false},
    };
    ScreenApp app(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBmp("sheet.bmp", 24, 8, 4, [&](int x, int y) {
            return y * 8 + x == c.seeThrough ? Black : Uint32(0x204080 + x * 0x100010 + y * 0x1800);
        });
        fwSDLImage image;
        ASSERT_TRUE(image.LoadFromFile("sheet.bmp"));
        if (c.keyed)
            image.SetColorKey(0, 0, 0);
        FillScreen(Blue);
        const std::vector<Uint8> before(static_cast<const Uint8*>(screen->pixels),
                                        static_cast<const Uint8*>(screen->pixels) +
                                            screen->pitch * screen->h);
        image.PrepareBlits();
        EXPECT_EQ(0, std::memcmp(before.data(), screen->pixels, before.size()));
        EXPECT_EQ(c.readied, (image.DisplaySurface()->flags & SDL_RLEACCEL) != 0);
    }
}

TEST_F(ImageTest, DrawOnALockedTargetIsRefusedAndLogged)
{
    WriteSolidBmp("r.bmp", 4, 4, Red);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("r.bmp"));
    TestSurface target(TargetWidth, TargetHeight, 16, Pattern);
    const std::string before = target.Pixels();
    LogTail log;
    SDL_LockSurface(target.surface);
    image.Draw(target.surface, 1, 1);
    SDL_UnlockSurface(target.surface);
    EXPECT_TRUE(log.Contains("  SDLImage::Draw: ")) << log.Text();
    EXPECT_EQ(before, target.Pixels());
}

TEST_F(ImageTest, FailedBlitIsLogged)
{
    WriteSolidBmp("r.bmp", 4, 4, Red);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("r.bmp"));
    LogTail log;
    image.Draw(nullptr, 0, 0);
    EXPECT_TRUE(log.Contains("  SDLImage::Draw: ")) << log.Text();
}

TEST_F(ImageTest, LongPathIsStoredCutTo511)
{
    std::string folder = LongFolder();
    std::string path = folder + "/x.bmp";
    ASSERT_GT(path.size(), 600u);
    WriteSolidBmp(path, 2, 2, Green);

    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile(path.c_str()));
    EXPECT_EQ(path.substr(0, 511), image.Path());
    EXPECT_EQ(Green, image.GetPixel(1, 1));
}

TEST_F(ImageTest, LoadFromDirectoryJoinsWithASlash)
{
    std::filesystem::create_directories("skin");
    WriteSolidBmp("skin/ball.bmp", 3, 3, Red);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromDirectory("skin", "ball.bmp"));
    EXPECT_STREQ("skin/ball.bmp", image.Path());
    EXPECT_EQ(Red, image.GetPixel(2, 2));
}

TEST_F(ImageTest, LoadFromDirectoryCutsLongPartsTo511)
{
    std::string folder = LongFolder();
    WriteSolidBmp(folder + "/x.bmp", 2, 2, Green);
    std::string longName(400, 'n');
    fwSDLImage image;
    LogTail log;
    // The joined path would be longer than 511 characters, so the file it
    // names cannot be found.
    EXPECT_FALSE(image.LoadFromDirectory(folder.c_str(), "x.bmp"));
    EXPECT_FALSE(image.LoadFromDirectory("skin", longName.c_str()));
    EXPECT_FALSE(image.loaded);
    EXPECT_EQ(2u, log.Lines().size()) << log.Text();
}

TEST(ImageListTest, DeletesItsImages)
{
    static int alive = 0;
    struct Tracked : fwSDLImage {
        Tracked() { ++alive; }
        ~Tracked() override { --alive; }
    };
    {
        fwSDLImages images;
        images.Add(new Tracked);
        images.Add(new Tracked);
        EXPECT_EQ(2, alive);
    }
    EXPECT_EQ(0, alive);
}
