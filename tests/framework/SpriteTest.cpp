/*
 * Tests sprites and their animation: fwAnimSequences holds lists of frame rectangles, a sprite
 * keeps a sequence index and a frame counter, Animate advances that counter under rules of state,
 * delay, looping and kill-at-end, and Draw blits the current frame's rectangle of the sprite's
 * image. AnimateTest builds a sheet of seven seven-frame sequences and a ready sprite, and spoils
 * one condition at a time. SpriteDrawTest draws from a real 2 x 2 sheet of one-colour cells and
 * reads pixels back to tell which cell was used. The rest covers defaults, movement, rectangle
 * rounding, SetImage's reset of animation and RandomRange.
 */
#include "MediaFiles.h"
#include "RandomRange.h"
#include "fwAnimSequences.h"
#include "fwSDLImage.h"
#include "fwSDLSprite.h"

#include "LogTail.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Counts kills, to show that Animate kills through the virtual table.
class KillCounting : public fwSDLSprite {
public:
    // Forwards to the base Kill after counting, so the state still becomes Dead.
    void Kill() override
    {
        ++kills;
        fwSDLSprite::Kill();
    }
    int kills = 0;
};

// Seven sequences of seven 23 x 11 frames, laid out as the play field lays
// out its power-up sheet: frame j of sequence i at (23 i, 11 j).
void BuildSheetSequences(fwAnimSequences& sequences)
{
    for (int i = 0; i < 7; ++i) {
        sequences.AddSequence();
        for (int j = 0; j < 7; ++j)
            sequences.AddFrame(i, 23 * i, 11 * j, 23, 11);
    }
}

class AnimateTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, SDL_Init(0)) << SDL_GetError(); // starts the tick counter
        BuildSheetSequences(sequences);
        Ready();
    }
    // An alive sprite animating sequence 2 from frame 0, without delay.
    void Ready()
    {
        sprite.SetSequences(&sequences);
        sprite.SetSequence(2);
        sprite.SetAnimated(true);
        sprite.SetAlive();
        // The frame is set directly; Ready is called again before each case of the spoiling test
        // to undo the last one.
        sprite.frame = 0;
    }
    void TearDown() override { SDL_Quit(); }
    // Animates n times and returns the frame reached.
    int Advance(int n)
    {
        for (int i = 0; i < n; ++i)
            sprite.Animate();
        return sprite.frame;
    }

    fwAnimSequences sequences;
    // A KillCounting sprite lets tests see that Animate's kill reached the override.
    KillCounting sprite;
};

} // namespace

TEST(SpriteTest, NewSpriteDefaults)
{
    fwSDLSprite sprite;
    EXPECT_EQ(fwSDLSprite::Idle, sprite.state);
    EXPECT_EQ(0.0f, sprite.dx);
    // A new sprite moves one unit down the y axis per Move at speed 1.
    EXPECT_EQ(1.0f, sprite.dy);
    EXPECT_EQ(1.0f, sprite.speed);
    EXPECT_FALSE(sprite.animated);
    EXPECT_FALSE(sprite.loaded);
    EXPECT_EQ(nullptr, sprite.image);
}

TEST(SpriteTest, MoveAddsDirectionTimesSpeed)
{
    fwSDLSprite sprite;
    sprite.SetPosition(10, 20);
    sprite.SetVelocity(1.5f, -2.0f);
    sprite.SetSpeed(2.0f);
    // x = 10 + 1.5 * 2 = 13 and y = 20 + -2 * 2 = 16.
    sprite.Move();
    EXPECT_FLOAT_EQ(13.0f, sprite.x);
    EXPECT_FLOAT_EQ(16.0f, sprite.y);
}

TEST(SpriteTest, GetRectTruncatesTowardZero)
{
    struct Case {
        float x, y;
        int rx, ry;
    };
    for (Case c :
         {Case{-0.5f, 3.9f, 0, 3}, Case{-1.7f, 10.2f, -1, 10}, Case{319.99f, -0.01f, 319, 0}}) {
        fwSDLSprite sprite;
        sprite.SetSize(23, 11);
        sprite.x = c.x;
        sprite.y = c.y;
        SDL_Rect rect = sprite.GetRect();
        EXPECT_EQ(c.rx, rect.x) << c.x;
        EXPECT_EQ(c.ry, rect.y) << c.y;
        EXPECT_EQ(23, rect.w);
        EXPECT_EQ(11, rect.h);
    }
}

TEST_F(AnimateTest, WithoutDelayEveryCallAdvancesAndTheSequenceLoops)
{
    EXPECT_EQ(1, Advance(1));
    EXPECT_EQ(6, Advance(5));
    // Frame 6 is the last of seven, so the next advance wraps to 0; wrapping without kill-at-end
    // leaves the sprite alive.
    EXPECT_EQ(0, Advance(1));
    EXPECT_EQ(fwSDLSprite::Alive, sprite.state);
    EXPECT_EQ(0, sprite.kills);
}

TEST_F(AnimateTest, DelayGatesOnTheLastFrameTime)
{
    sprite.SetFrameDelay(100);
    Uint32 now = SDL_GetTicks();

    sprite.lastFrameTime = now;
    // Last frame at this very tick and a 100 ms delay: too early.
    EXPECT_EQ(0, Advance(1)) << "the delay has not passed";

    // Exactly 100 ms ago counts as the delay having passed.
    sprite.lastFrameTime = now - 100;
    EXPECT_EQ(1, Advance(1));
    // The advance stores the current ticks, which are at least the time read above.
    EXPECT_GE(sprite.lastFrameTime, now) << "the time of this advance is kept";
    EXPECT_EQ(1, Advance(1)) << "the next advance waits for the delay again";
}

TEST_F(AnimateTest, KillAtEndKillsOnTheSeventhAdvance)
{
    sprite.SetKillAtEnd(true);
    EXPECT_EQ(6, Advance(6));
    EXPECT_EQ(fwSDLSprite::Alive, sprite.state);
    // The seventh advance wraps to 0 and kills through the virtual Kill, once.
    EXPECT_EQ(0, Advance(1));
    EXPECT_EQ(fwSDLSprite::Dead, sprite.state);
    EXPECT_EQ(1, sprite.kills);
    EXPECT_EQ(0, Advance(3)) << "a dead sprite no longer animates";
    EXPECT_EQ(1, sprite.kills);
}

TEST_F(AnimateTest, NoAdvanceWithoutEverythingInPlace)
{
    struct Case {
        const char* what;
        void (*spoil)(fwSDLSprite&);
    };
    // Each case breaks one condition Animate needs, including indexes before and past the seven
    // sequences; frame 3 must stay.
    const Case cases[] = {
        {"idle", [](fwSDLSprite& s) { s.SetIdle(); }},
        {"dead", [](fwSDLSprite& s) { s.Kill(); }},
        {"animation off", [](fwSDLSprite& s) { s.SetAnimated(false); }},
        {"no sequences", [](fwSDLSprite& s) { s.SetSequences(nullptr); }},
        {"sequence -1", [](fwSDLSprite& s) { s.SetSequence(-1); }},
        {"sequence past the list", [](fwSDLSprite& s) { s.SetSequence(7); }},
    };
    for (const Case& c : cases) {
        Ready();
        sprite.frame = 3;
        c.spoil(sprite);
        sprite.Animate();
        EXPECT_EQ(3, sprite.frame) << c.what;
    }
}

TEST_F(AnimateTest, EmptySequenceWrapsAtOnce)
{
    // A sequence with no frames: the first advance already counts as reaching its end.
    fwAnimSequences empty;
    empty.AddSequence();
    sprite.SetSequences(&empty);
    sprite.SetSequence(0);
    sprite.SetKillAtEnd(true);
    EXPECT_EQ(0, Advance(1));
    EXPECT_EQ(fwSDLSprite::Dead, sprite.state);
}

TEST(AnimSequenceTest, FrameRectReadsFrameZeroOutsideTheSequence)
{
    fwAnimSequences sequences;
    fwAnimSequence* first = sequences.AddSequence();
    EXPECT_EQ(first, sequences.Sequence(0));
    sequences.AddFrame(0, 1, 2, 3, 4);
    // 70000 does not fit a Sint16 and is stored truncated; -5 is kept.
    first->AddFrame(70000, -5, 23, 11); // cut to 16 bits
    sequences.AddFrame(5, 9, 9, 9, 9);  // no such sequence: ignored

    SDL_Rect second = sequences.FrameRect(0, 1);
    EXPECT_EQ(static_cast<Sint16>(70000), second.x);
    EXPECT_EQ(-5, second.y);
    // A frame before the first or past the last reads frame 0's rectangle.
    for (int frame : {-1, 2}) {
        SDL_Rect rect = sequences.FrameRect(0, frame);
        EXPECT_EQ(1, rect.x) << frame;
        EXPECT_EQ(4, rect.h) << frame;
    }
    // A sequence that does not exist gives an empty rectangle.
    SDL_Rect none = sequences.FrameRect(1, 0);
    EXPECT_EQ(0, none.w);
    EXPECT_EQ(1, sequences.Count());
}

TEST(SpriteImageTest, SetImageCutsCellsAndResetsAnimation)
{
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    ASSERT_NE(nullptr, SDL_SetVideoMode(320, 240, 16, 0));
    TempDir dir;
    dir.Enter();
    WriteSolidBmp("sheet.bmp", 46, 11, 0xFF0000);
    fwSDLImage image;
    ASSERT_TRUE(image.LoadFromFile("sheet.bmp"));
    fwAnimSequences sequences;

    struct Case {
        int columns, rows, w, h;
    };
    for (Case c :
         {Case{2, 0, 23, 11}, Case{1, 0, 46, 11}, Case{0, 0, 46, 11}, Case{2, 11, 23, 1}}) {
        fwSDLSprite sprite;
        sprite.SetSequences(&sequences);
        sprite.SetAnimated(true);
        sprite.SetKillAtEnd(true);
        sprite.SetFrameDelay(100);
        sprite.SetSequence(3);
        sprite.frame = 4;
        // Every animation field is set to a non-default value so the reset by SetImage shows.
        sprite.lastFrameTime = 99;

        sprite.SetImage(&image, c.columns, c.rows);
        EXPECT_EQ(c.w, sprite.w) << c.columns << "x" << c.rows;
        EXPECT_EQ(c.h, sprite.h) << c.columns << "x" << c.rows;
        EXPECT_EQ(&image, sprite.image);
        EXPECT_EQ(nullptr, sprite.sequences);
        EXPECT_FALSE(sprite.animated);
        EXPECT_FALSE(sprite.killAtEnd);
        EXPECT_EQ(0, sprite.frameDelay);
        EXPECT_EQ(0, sprite.sequence);
        EXPECT_EQ(0, sprite.frame);
        EXPECT_EQ(0u, sprite.lastFrameTime);
    }
    SDL_Quit();
}

TEST(SpriteImageTest, NullImageOnlyRecordsTheCounts)
{
    fwAnimSequences sequences;
    fwSDLSprite sprite;
    sprite.SetSize(5, 6);
    sprite.SetSequences(&sequences);
    sprite.SetAnimated(true);
    sprite.SetFrameDelay(100);
    sprite.frame = 4;

    // Without an image only columns and rows are stored; size and animation are left as they were.
    sprite.SetImage(nullptr, 3, 4);
    EXPECT_EQ(nullptr, sprite.image);
    EXPECT_EQ(3, sprite.columns);
    EXPECT_EQ(4, sprite.rows);
    EXPECT_EQ(5, sprite.w);
    EXPECT_EQ(6, sprite.h);
    EXPECT_EQ(&sequences, sprite.sequences);
    EXPECT_TRUE(sprite.animated);
    EXPECT_EQ(100, sprite.frameDelay);
    EXPECT_EQ(4, sprite.frame);
}

namespace {

// A 46 x 22 sheet of four one-colour cells: two sequences of two frames.
class SpriteDrawTest : public ScreenTest {
protected:
    // Indexed by row, then column, of the sheet.
    static constexpr Uint32 Cell[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFF00}};

    void SetUp() override
    {
        ScreenTest::SetUp();
        dir.Enter();
        // Pixel (x, y) takes the colour of row y / 11, column x / 23.
        WriteBmp("sheet.bmp", 24, 46, 22, [](int x, int y) { return Cell[y / 11][x / 23]; });
        ASSERT_TRUE(image.LoadFromFile("sheet.bmp"));
        for (int s = 0; s < 2; ++s) {
            sequences.AddSequence();
            for (int f = 0; f < 2; ++f)
                sequences.AddFrame(s, 23 * s, 11 * f, 23, 11); // column s, row f
        }
        // Two columns and two rows give 23 x 11 frames; animation is off, so drawing uses the
        // top-left cell.
        sprite.SetImage(&image, 2, 2);
        sprite.SetPosition(100, 50);
        FillScreen(0);
    }
    // The colour the sprite drew at its top-left and bottom-right pixel; both
    // must agree for the whole frame to have come from one cell.
    Uint32 Drawn()
    {
        FillScreen(0);
        sprite.Draw(screen);
        // The frame drawn at (100, 50) ends at (122, 60); 123 and 61 are one past it.
        Uint32 corner = ColorAt(screen, 122, 60);
        EXPECT_EQ(ColorAt(screen, 100, 50), corner);
        EXPECT_EQ(0u, ColorAt(screen, 123, 50)) << "drawn wider than a frame";
        EXPECT_EQ(0u, ColorAt(screen, 100, 61)) << "drawn taller than a frame";
        return corner;
    }

    TempDir dir;
    fwSDLImage image;
    fwAnimSequences sequences;
    fwSDLSprite sprite;
};

} // namespace

TEST_F(SpriteDrawTest, WithoutAnimationDrawsTheTopLeftCell)
{
    EXPECT_EQ(OnScreen(Cell[0][0]), Drawn());
}

TEST_F(SpriteDrawTest, AnimatedDrawsTheCurrentFrame)
{
    sprite.SetSequences(&sequences);
    sprite.SetAnimated(true);
    sprite.SetSequence(1);
    // Sequence 1 is column 1 of the sheet; frame 1 is row 1.
    sprite.frame = 1;
    EXPECT_EQ(OnScreen(Cell[1][1]), Drawn());
    sprite.frame = 0;
    EXPECT_EQ(OnScreen(Cell[0][1]), Drawn());
}

TEST_F(SpriteDrawTest, SwitchToAShorterSequenceShowsItsFirstFrame)
{
    sequences.AddSequence();
    sequences.AddFrame(2, 23, 11, 23, 11); // one frame: the yellow cell
    sprite.SetSequences(&sequences);
    sprite.SetAnimated(true);
    sprite.frame = 1;
    sprite.SetSequence(2);
    // SetSequence does not reset the counter; frame 1 is past the one-frame sequence, so frame 0,
    // the yellow cell, is drawn.
    EXPECT_EQ(1, sprite.frame) << "the counter is kept";
    EXPECT_EQ(OnScreen(Cell[1][1]), Drawn());
}

TEST_F(SpriteDrawTest, MissingOrEmptySequenceDrawsTheTopLeftCell)
{
    sequences.AddSequence(); // index 2, no frames
    sprite.SetSequences(&sequences);
    sprite.SetAnimated(true);
    // An empty sequence, one past the list and -1 all fall back to the top-left cell.
    for (int index : {2, 3, -1}) {
        sprite.SetSequence(index);
        EXPECT_EQ(OnScreen(Cell[0][0]), Drawn()) << index;
    }
}

TEST_F(SpriteDrawTest, WithoutImageDrawsNothing)
{
    fwSDLSprite bare;
    bare.SetSize(10, 10);
    bare.Draw(screen);
    EXPECT_EQ(0u, ColorAt(screen, 0, 0));
}

TEST_F(SpriteDrawTest, FailedBlitIsLogged)
{
    LogTail log;
    // A null target makes the image's blit fail, which is logged under SDLImage::Draw.
    sprite.Draw(nullptr);
    EXPECT_TRUE(log.Contains("  SDLImage::Draw: ")) << log.Text();
}

TEST(RandomRangeTest, StaysInRangeAndRepeatsWithinASecond)
{
    struct Case {
        int lo, hi, least, most;
    };
    // Bounds given in either order; each case lists the least and most value the test accepts.
    for (Case c : {Case{1, 6, 1, 6}, Case{45, -45, -43, 45}, Case{3, 3, 3, 3}}) {
        int first, second;
        std::time_t before;
        // Two calls are expected to match only within the same second of std::time, so the pair is
        // retried until the second has not changed.
        do { // both calls must fall in the same second
            before = std::time(nullptr);
            first = RandomRange(c.lo, c.hi);
            second = RandomRange(c.lo, c.hi);
        } while (std::time(nullptr) != before);
        EXPECT_EQ(first, second);
        EXPECT_GE(first, c.least) << c.lo << ".." << c.hi;
        EXPECT_LE(first, c.most) << c.lo << ".." << c.hi;
    }
}
