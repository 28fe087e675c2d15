// The brick stage of Step, which visits only the bricks in the balls' and
// shots' cells, against a scan of every slot as the rules state it (each
// present brick in slot order, the shots and then the balls against it): on
// random scenes both make the same hits in the same order, so the same
// scores, damage, released power-ups, shots and ball directions.
#include "PlayFieldFixture.h"

#include "LevelFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// Two play fields get identical scenes: field runs HitBricks, and reference runs the scan of every
// slot.
class PlayFieldBrickScanTest : public PlayFieldTest {
protected:
    void SetUp() override
    {
        PlayFieldTest::SetUp();
        // The reference loads the same media, from the temporary folder that the base SetUp
        // entered.
        reference = std::make_unique<PlayField>();
        ASSERT_TRUE(reference->LoadMedia(""));
        reference->ResetGame();
    }
    void TearDown() override
    {
        // The reference is released before the base TearDown closes audio and the screen.
        reference.reset();
        PlayFieldTest::TearDown();
    }

    // Draws uniformly from 0 to below - 1, so below must be at least 1.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    // Bricks in most cells of a level, a wall, and some anywhere; balls and
    // shots among them. The same scene in both play fields.
    void MakeScene()
    {
        // Balls, shots, falling power-ups and score are emptied in both fields, so neither keeps
        // anything from the last scene.
        for (PlayField* f : {field.get(), reference.get()}) {
            PlayFieldProbe probe(*f);
            probe.Balls().Clear();
            probe.Shots().Clear();
            probe.FallingPowerUps().Clear();
            probe.SetScore(0);
        }
        for (int slot = 0; slot < PlayField::BrickCount; ++slot) {
            BrickSlot brick;
            // Slots below 200 are the 20 x 10 level cells, and slots from WallFirst on are the
            // wall row at y 230. A level cell gets a brick four times in five, a wall slot one
            // time in two, and any slot also one time in forty.
            const bool levelCell = slot < 200;
            const bool wall = slot >= PlayField::WallFirst;
            if ((levelCell && Pick(5) != 0) || (wall && Pick(2) == 0) || Pick(40) == 0) {
                brick.present = 1;
                brick.kind = Pick(11);
                // Only FixedBrickKind is unbreakable; a present kind 0 can be drawn, and the scan
                // skips it.
                brick.breakable = brick.kind == FixedBrickKind ? 0 : 1;
                brick.points = 5 * Pick(10);
                brick.powerUp = Pick(4) == 0 ? Pick(8) : 0;
                // Slot 23 is column 3, row 1, so its brick sits at (49, 31) on a 16 x 10 grid with
                // one-pixel gaps.
                if (levelCell)
                    brick.rect = SDL_Rect{static_cast<Sint16>(16 * (slot % 20) + 1),
                                          static_cast<Sint16>(21 + 10 * (slot / 20)), 15, 9};
                else if (wall)
                    brick.rect = SDL_Rect{
                        static_cast<Sint16>(1 + 16 * (slot - PlayField::WallFirst)), 230, 15, 9};
                else
                    brick.rect = SDL_Rect{
                        static_cast<Sint16>(Pick(340) - 10), static_cast<Sint16>(Pick(260) - 10),
                        static_cast<Uint16>(Pick(30)), static_cast<Uint16>(Pick(20))};
            }
            // Empty slots are written too, so no brick from the last scene survives.
            PutBrick(slot, brick);
            PlayFieldProbe(*reference).PutBrick(slot, brick);
        }
        const int balls = 1 + Pick(5);
        for (int i = 0; i < balls; ++i) {
            // Each value is drawn once and given to both fields, in tenths: x from 0.0 to 319.9, y
            // from 17.0 to 246.9, angle from 0.0 to 359.9. The two ball lists therefore match
            // index by index.
            const float x = static_cast<float>(Pick(3200)) / 10;
            const float y = static_cast<float>(170 + Pick(2300)) / 10;
            const float angle = static_cast<float>(Pick(3600)) / 10;
            const Uint8 iron = Pick(4) == 0 ? 1 : 0;
            for (PlayField* f : {field.get(), reference.get()}) {
                taBall* ball = f->SpawnBall(0, 0);
                ball->x = x;
                ball->y = y;
                ball->SetAngle(angle);
                ball->iron = iron;
            }
        }
        // Zero to five shots, placed alike in both fields.
        const int shots = Pick(6);
        for (int i = 0; i < shots; ++i) {
            const int x = Pick(320);
            const int y = Pick(250);
            for (PlayField* f : {field.get(), reference.get()})
                f->AddShot(x, y);
        }
    }

    // Every present brick in slot order: the alive shots, then the balls.
    static bool ScanEverySlot(PlayField& f)
    {
        PlayFieldProbe probe(f);
        // Completion is judged before any hit in the same pass, so a breakable brick above the
        // line that breaks now still makes the result false.
        bool complete = true;
        for (int slot = 0; slot < PlayField::BrickCount; ++slot) {
            const BrickSlot& entry = f.Brick(slot);
            if (entry.present != 1 || entry.kind == 0)
                continue;
            if (entry.breakable == 1 && entry.rect.y < PlayField::CompletionLine)
                complete = false;
            // Each alive shot that overlaps the brick is killed and adds the brick's points; only
            // a breakable brick also takes a hit.
            for (int i = 0; i < probe.Shots().Count(); ++i) {
                auto* shot = dynamic_cast<taSprite*>(probe.Shots().SpriteAt(i));
                if (!shot || shot->state != fwSDLSprite::Alive || !shot->Overlaps(entry.rect))
                    continue;
                shot->Kill();
                probe.SetScore(f.Score() + entry.points);
                if (entry.breakable == 1)
                    f.HitBrick(slot);
            }
            // entry is a reference into the table, so a brick that the shots just removed is not
            // offered to the balls.
            if (entry.present != 1)
                continue;
            for (int i = 0; i < f.Balls().Count(); ++i)
                if (taBall* ball = f.Balls().BallAt(i))
                    f.BallHitsBrick(*ball, slot);
        }
        return complete;
    }

    void ExpectSameOutcome(const std::string& where)
    {
        // The comparison covers score, each slot's presence, kind and power-up, ball angles, shot
        // states, and falling power-ups' kinds and positions.
        EXPECT_EQ(reference->Score(), field->Score()) << where;
        for (int slot = 0; slot < PlayField::BrickCount; ++slot) {
            const BrickSlot& a = field->Brick(slot);
            const BrickSlot& b = reference->Brick(slot);
            ASSERT_TRUE(a.present == b.present && a.kind == b.kind && a.powerUp == b.powerUp)
                << where << ", slot " << slot;
        }
        ASSERT_EQ(reference->Balls().Count(), field->Balls().Count()) << where;
        for (int i = 0; i < field->Balls().Count(); ++i)
            EXPECT_EQ(reference->Balls().BallAt(i)->angle, field->Balls().BallAt(i)->angle)
                << where << ", ball " << i;
        PlayFieldProbe mine = Probe();
        PlayFieldProbe theirs(*reference);
        ASSERT_EQ(theirs.Shots().Count(), mine.Shots().Count()) << where;
        for (int i = 0; i < mine.Shots().Count(); ++i)
            EXPECT_EQ(theirs.Shots().SpriteAt(i)->state, mine.Shots().SpriteAt(i)->state)
                << where << ", shot " << i;
        ASSERT_EQ(theirs.FallingPowerUps().Count(), mine.FallingPowerUps().Count()) << where;
        for (int i = 0; i < mine.FallingPowerUps().Count(); ++i) {
            const CustomPowerUp* a = mine.FallingPowerUps().PowerUpAt(i);
            const CustomPowerUp* b = theirs.FallingPowerUps().PowerUpAt(i);
            EXPECT_TRUE(a->powerUpKind == b->powerUpKind && a->x == b->x && a->y == b->y)
                << where << ", power-up " << i;
        }
    }

    std::unique_ptr<PlayField> reference;
    // A fixed seed gives the same scenes on every run.
    std::mt19937 random{20260101};
};

} // namespace

// Each scene runs for a while: the balls move between the stages, bricks
// break, and now and then the table is written directly, as a new level,
// a wall or a test would.
TEST_F(PlayFieldBrickScanTest, SameHitsInTheSameOrderAsAScanOfEverySlot)
{
    // 60 scenes of 40 brick stages each. The value that HitBricks returns must equal the scan's
    // completion flag.
    int hits = 0;
    for (int scene = 0; scene < 60; ++scene) {
        MakeScene();
        for (int step = 0; step < 40; ++step) {
            const std::string where =
                "scene " + std::to_string(scene) + ", step " + std::to_string(step);
            const int scoreBefore = field->Score();
            ASSERT_EQ(ScanEverySlot(*reference), field->HitBricks()) << where;
            ExpectSameOutcome(where);
            // This counts stages in which the score changed, not single hits.
            hits += field->Score() != scoreBefore;
            // Only the balls move between stages, in both fields alike, without the rest of Step.
            for (PlayField* f : {field.get(), reference.get()}) {
                for (int i = 0; i < f->Balls().Count(); ++i)
                    f->Balls().BallAt(i)->Move();
            }
            // About one stage in ten copies the field's brick from one random slot into another
            // random slot in both fields. The copied brick may be absent, which removes a brick;
            // this writes the table directly, without any hit.
            if (Pick(10) == 0) {
                const int slot = Pick(PlayField::BrickCount);
                const BrickSlot brick = field->Brick(Pick(PlayField::BrickCount));
                PutBrick(slot, brick);
                PlayFieldProbe(*reference).PutBrick(slot, brick);
            }
        }
    }
    // The threshold shows that the random scenes really reach the hit paths.
    EXPECT_GT(hits, 500) << "the scenes make many hits";
}

TEST_F(PlayFieldBrickScanTest, CompletionCountsOnlyBreakableBricksAboveTheWallRow)
{
    struct Case {
        const char* name;
        BrickSlot brick;
        bool complete;
    };
    // A 15 x 9 brick at x 100 with only the fields that decide completion.
    auto brick = [](Uint8 present, int kind, Uint8 breakable, Sint16 y) {
        BrickSlot slot;
        slot.present = present;
        slot.kind = kind;
        slot.breakable = breakable;
        slot.rect = SDL_Rect{100, y, 15, 9};
        return slot;
    };
    // The wall-row cases place the completion line between y 229 and y 230.
    const Case cases[] = {
        {.name = "breakable", .brick = brick(1, 1, 1, 50), .complete = false},
        {.name = "fixed", .brick = brick(1, 10, 0, 50), .complete = true},
        {.name = "wall row", .brick = brick(1, 1, 1, 230), .complete = true},
        {.name = "just above", .brick = brick(1, 1, 1, 229), .complete = false},
        {.name = "kind 0", .brick = brick(1, 0, 1, 50), .complete = true},
        {.name = "not present", .brick = brick(0, 1, 1, 50), .complete = true},
    };
    StartScene();
    for (const Case& c : cases) {
        // Each case stands alone in slot 77, with no balls or shots after StartScene, so HitBricks
        // only decides completion.
        Probe().ClearBricks();
        PutBrick(77, c.brick);
        EXPECT_EQ(c.complete, field->HitBricks()) << c.name;
    }
}
