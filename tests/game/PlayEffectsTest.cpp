// The effects of play: started by the rules where a brick breaks or takes
// damage, a power-up is caught or a ball is lost, drawn from the skin's sheets
// at their places, and gone after their time, frame by frame as the game's
// Update runs.
#include "PlayFieldFixture.h"

#include "LevelFormat.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The colour of a sheet cell: red tells the frame, green the row.
Uint32 CellColour(int frame, int row)
{
    return (0x30 + 0x20 * frame) << 16 | (0x20 + 0x10 * row) << 8 | 0x80;
}

class PlayEffectsTest : public PlayFieldTest {
protected:
    void SetUp() override
    {
        PlayFieldTest::SetUp();
        for (int kind = 0; kind < PlayEffects::KindCount; ++kind) {
            const PlayEffects::Sheet& sheet = PlayEffects::SheetOf(PlayEffects::Kind(kind));
            WriteBmp(dir.File(std::string("data/images/") + sheet.file), 24,
                     sheet.frames * sheet.width, 9 * sheet.height,
                     [&](int x, int y) { return CellColour(x / sheet.width, y / sheet.height); });
        }
        ASSERT_TRUE(field->LoadMedia(""));
        StartScene();
    }

    // A screen pixel of an effect's place: halfway across, a quarter down,
    // which a lost ball's effect half below the screen shows too.
    Uint32 MiddleOf(PlayEffects::Kind kind, SDL_Rect at)
    {
        FillScreen(0);
        field->Paint(screen);
        const PlayEffects::Sheet& sheet = PlayEffects::SheetOf(kind);
        return ColorAt(screen, at.x + sheet.width / 2, at.y + sheet.height / 4);
    }
};

struct EffectCase {
    const char* name;
    PlayEffects::Kind kind;
    // The sheet's row that shows.
    int row;
    friend void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }
};

class EffectTest : public PlayEffectsTest, public testing::WithParamInterface<EffectCase> {
protected:
    // Makes the event of the kind happen through the rules of play; the
    // top-left corner of its effect.
    SDL_Rect Cause(PlayEffects::Kind kind)
    {
        switch (kind) {
        case PlayEffects::Break: {
            // A one-hit brick of kind 3 breaks.
            PutBrick(0, 3, 100, 50);
            field->BallHitsBrick(PlaceBall(107, 61, 80), 0);
            return SDL_Rect{91, 44, 0, 0};
        }
        case PlayEffects::Damage: {
            // A three-hit brick of kind 7 becomes kind 4.
            PutBrick(0, 7, 100, 50);
            field->BallHitsBrick(PlaceBall(107, 61, 80), 0);
            return SDL_Rect{100, 50, 0, 0};
        }
        case PlayEffects::Catch:
            PutBrick(0, 3, 1, 21);
            PlaceBall(60, 100, 60);
            Catch(ExtraBall);
            return SDL_Rect{static_cast<Sint16>(PaddleX() - 4), static_cast<Sint16>(PaddleY() - 4),
                            0, 0};
        case PlayEffects::Lost: {
            PutBrick(0, 3, 1, 21);
            // Falling straight down, so it leaves at the x it has now.
            const int x = static_cast<int>(PlaceBall(200, 249, 270).x);
            Step();
            const int half = PlayEffects::SheetOf(PlayEffects::Lost).width / 2;
            // Centred on the bottom edge where the ball left.
            return SDL_Rect{static_cast<Sint16>(x - half), static_cast<Sint16>(240 - half), 0, 0};
        }
        case PlayEffects::KindCount: break;
        }
        return SDL_Rect{};
    }
};

// The effect shows each frame of its row in turn, lives between 0.2 and 0.5
// seconds of frames (16 ms each), and is gone from the list and the screen
// after its last frame.
TEST_P(EffectTest, ShowsItsFramesAndEndsOnTime)
{
    const EffectCase& c = GetParam();
    const SDL_Rect at = Cause(c.kind);
    ASSERT_EQ(1, Probe().Effects().Count()) << c.name;
    ASSERT_EQ(c.kind, Probe().Effects().KindAt(0)) << c.name;
    // Nothing but the frames moves the effect on.
    Probe().Balls().Clear();
    Probe().SetState(PlayState::GameOver);

    const int lifetime = PlayEffects::Lifetime(c.kind);
    EXPECT_GE(lifetime * 16, 200) << c.name;
    EXPECT_LE(lifetime * 16, 500) << c.name;
    const PlayEffects::Sheet& sheet = PlayEffects::SheetOf(c.kind);
    for (int age = 0; age < lifetime; ++age) {
        EXPECT_EQ(OnScreen(CellColour(age / sheet.stepsPerFrame, c.row)), MiddleOf(c.kind, at))
            << c.name << " at age " << age;
        Update();
    }
    EXPECT_EQ(0, Probe().Effects().Count()) << c.name;
    const int last = sheet.frames - 1;
    EXPECT_NE(OnScreen(CellColour(last, c.row)), MiddleOf(c.kind, at)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    PlayEffectsTest, EffectTest,
    testing::Values(EffectCase{.name = "broken brick", .kind = PlayEffects::Break, .row = 2},
                    EffectCase{.name = "damaged brick", .kind = PlayEffects::Damage, .row = 3},
                    EffectCase{.name = "caught power-up", .kind = PlayEffects::Catch, .row = 0},
                    EffectCase{.name = "lost ball", .kind = PlayEffects::Lost, .row = 0}));

// A paused game stands still, its effects too; they go on afterwards.
TEST_F(PlayEffectsTest, PausedGameHoldsItsEffects)
{
    PutBrick(0, 3, 100, 50);
    field->BallHitsBrick(PlaceBall(107, 61, 80), 0);
    Probe().Balls().Clear();
    Probe().SetState(PlayState::Paused);
    Update(2);
    ASSERT_EQ(1, Probe().Effects().Count());
    EXPECT_EQ(0, Probe().Effects().AgeAt(0));
    Probe().SetState(PlayState::GameOver);
    Update(PlayEffects::Lifetime(PlayEffects::Break));
    EXPECT_EQ(0, Probe().Effects().Count());
}

// A hit on a fixed brick leaves no effect; neither does play in a skin
// without sheets, which still plays on.
TEST_F(PlayEffectsTest, FixedBrickAndSkinWithoutSheetsLeaveNone)
{
    PutBrick(0, 10, 100, 50);
    field->BallHitsBrick(PlaceBall(107, 61, 80), 0);
    EXPECT_EQ(0, Probe().Effects().Count());

    for (int kind = 0; kind < PlayEffects::KindCount; ++kind)
        std::filesystem::remove(dir.File(std::string("data/images/") +
                                         PlayEffects::SheetOf(PlayEffects::Kind(kind)).file));
    ASSERT_TRUE(field->LoadMedia(""));
    StartScene();
    const BrickSlot& brick = PutBrick(0, 3, 100, 50);
    field->BallHitsBrick(PlaceBall(107, 61, 80), 0);
    EXPECT_EQ(0, brick.present);
    EXPECT_EQ(0, Probe().Effects().Count());
}

} // namespace
