// The game's sprite lists as owners: a sprite handed to a list with Add
// belongs to it, a power-up taken out with TakeAt belongs to the caller, the
// typed accessors see only members of their type, and dead sprites die when
// their list is purged.
#include "TAPowerUps.h"
#include "fwObject.h"
#include "taBalls.h"
#include "taSprites.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its destructions, so a test sees who destroyed it and when.
template <class Sprite>
class Counted : public Sprite {
public:
    explicit Counted(int* destroyed)
        : destroyed(destroyed)
    {
    }
    ~Counted() override { ++*destroyed; }
    int* destroyed;
};
using CountedPowerUp = Counted<CustomPowerUp>;

TEST(SpriteListTest, AddTakesTheSpriteOverAndReturnsItsIndex)
{
    int destroyed = 0;
    {
        TAPowerUps list;
        EXPECT_EQ(0, list.Add(std::make_unique<CountedPowerUp>(&destroyed)));
        EXPECT_EQ(1, list.Add(std::make_unique<CountedPowerUp>(&destroyed)));
        EXPECT_EQ(0, destroyed);
    }
    EXPECT_EQ(2, destroyed) << "the list destroys what it owns";

    taBalls balls;
    taSprites shots;
    EXPECT_EQ(0, balls.Add(std::make_unique<taBall>()));
    EXPECT_EQ(0, shots.Add(std::make_unique<taSprite>()));
    EXPECT_NE(nullptr, balls.BallAt(0));
    EXPECT_NE(nullptr, shots.SpriteAt(0));
}

TEST(SpriteListTest, TakeAtHandsThePowerUpToTheCaller)
{
    int destroyed = 0;
    TAPowerUps falling;
    falling.Add(std::make_unique<CountedPowerUp>(&destroyed));
    auto* second = new CountedPowerUp(&destroyed);
    falling.Add(std::unique_ptr<CustomPowerUp>(second));

    std::unique_ptr<CustomPowerUp> taken = falling.TakeAt(1);
    EXPECT_EQ(second, taken.get());
    EXPECT_EQ(1, falling.Count());
    falling.Clear();
    EXPECT_EQ(1, destroyed) << "the list no longer owns the one taken";

    TAPowerUps running;
    running.Add(std::move(taken));
    EXPECT_EQ(second, running.PowerUpAt(0));
    running.Clear();
    EXPECT_EQ(2, destroyed);
}

TEST(SpriteListTest, TakeAtWithoutAPowerUpThereLeavesTheListAlone)
{
    TAPowerUps list;
    auto* stranger = new fwObject;
    list.Add(nullptr);
    list.Add(stranger);
    EXPECT_EQ(nullptr, list.TakeAt(0));
    EXPECT_EQ(nullptr, list.TakeAt(1)) << "a member that is no power-up";
    EXPECT_EQ(nullptr, list.TakeAt(2));
    EXPECT_EQ(nullptr, list.TakeAt(-1));
    ASSERT_EQ(2, list.Count());
    EXPECT_EQ(stranger, list.At(1));
    EXPECT_EQ(nullptr, list.PowerUpAt(1));
    EXPECT_EQ(nullptr, list.SpriteAt(1));
}

TEST(SpriteListTest, PurgeDeadDestroysDeadMembersAndKeepsTheOrder)
{
    int destroyed = 0;
    taSprites sprites;
    taSprite* kept[3];
    for (int i = 0; i < 6; ++i) {
        auto* sprite = new Counted<taSprite>(&destroyed);
        sprite->SetAlive();
        if (i % 2 == 1)
            sprite->Kill();
        else
            kept[i / 2] = sprite;
        sprites.Add(sprite);
    }
    sprites.Add(nullptr);

    sprites.PurgeDead();

    EXPECT_EQ(3, destroyed);
    ASSERT_EQ(4, sprites.Count());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kept[i], sprites.At(i));
    EXPECT_EQ(nullptr, sprites.At(3));
}

} // namespace
