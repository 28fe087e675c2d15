// The power-up rules of the play field: falling power-ups and catching them,
// the effect of each kind, shots, and the countdown of running power-ups.
#include "PlayField.h"

#include "BallSpeed.h"
#include "BrickGeometry.h"
#include "GameClock.h"
#include "LevelFormat.h"
#include "Overlap.h"
#include "SDLApp.h"

#include <memory>
#include <utility>

namespace {

// Milliseconds between two openings of the firing gate.
constexpr Uint32 ShotGate = 100;
constexpr int ShotWidth = 8;
constexpr int ShotHeight = 12;
// A falling power-up whose y passes this line is lost.
constexpr int FallLimit = ScreenHeight;

// A power-up of that kind from the sprite sheet, animated, with its top-left
// corner at (x, y).
std::unique_ptr<CustomPowerUp> MakePowerUp(int kind, int x, int y, fwSDLImage& sheet,
                                           fwAnimSequences& animations)
{
    auto powerUp = std::make_unique<CustomPowerUp>();
    powerUp->powerUpKind = kind;
    powerUp->SetImage(&sheet, 1, 0);
    powerUp->SetSequences(&animations);
    powerUp->SetFrameDelay(100);
    powerUp->SetSequence(kind - 1);
    powerUp->SetAnimated(true);
    powerUp->SetSize(PlayField::PowerUpWidth, PlayField::PowerUpHeight);
    powerUp->SetPosition(x, y);
    powerUp->SetAlive();
    return powerUp;
}

} // namespace

CustomPowerUp* PlayField::SpawnPowerUp(int kind, int x, int y)
{
    std::unique_ptr<CustomPowerUp> powerUp =
        MakePowerUp(kind, x, y, powerUpImage, powerUpAnimations);
    CustomPowerUp* spawned = powerUp.get();
    fallingPowerUps.Add(std::move(powerUp));
    return spawned;
}

CustomPowerUp* PlayField::RunPowerUp(int kind, int count)
{
    return StartRunning(MakePowerUp(kind, 0, 0, powerUpImage, powerUpAnimations), count);
}

// The gate restarts whenever it opens, whether or not the fire key is held,
// so at most one shot leaves per opening.
void PlayField::FireShots(SDLApp& app)
{
    for (int i = 0; i < activePowerUps.Count(); ++i) {
        CustomPowerUp* powerUp = activePowerUps.PowerUpAt(i);
        if (!powerUp || powerUp->powerUpKind != SingleShot)
            continue;
        const Uint32 now = GameClock::Ticks();
        if (now - lastShotTicks <= ShotGate)
            continue;
        lastShotTicks = now;
        if (!app.IsKeyDown(KeyFire) || powerUp->remaining <= 0)
            continue;

        AddShot(paddleX + paddleImage.Width() / 2, paddleY - ShotHeight);
        powerUp->UseOne();
        shotSound.Play(effectVolume);
    }
}

taSprite* PlayField::AddShot(int x, int y)
{
    auto shot = std::make_unique<taSprite>();
    shot->SetImage(fireImage.get(), 1, 0);
    shot->SetPosition(x, y);
    shot->SetSize(ShotWidth, ShotHeight);
    shot->SetVelocity(0, -2);
    shot->SetAlive();
    taSprite* added = shot.get();
    shots.Add(std::move(shot));
    return added;
}

void PlayField::MoveShots()
{
    for (int i = 0; i < shots.Count(); ++i) {
        fwSDLSprite* shot = shots.SpriteAt(i);
        if (!shot || shot->state != fwSDLSprite::Alive)
            continue;
        shot->Move();
        if (static_cast<int>(shot->y) < 0)
            shot->Kill();
    }
}

// A shot is neither reflected nor releases a power-up; a fixed brick just
// stops it. Runs inside HitBricks' scan, which took the shots' rectangles.
void PlayField::ShotsHitBrick(int slot)
{
    const BrickSlot& entry = bricks[slot];
    for (const ShotRect& shotRect : shotRects) {
        fwSDLSprite* shot = shotRect.shot;
        if (shot->state != fwSDLSprite::Alive || !RectsOverlap(shotRect.rect, entry.rect))
            continue;
        shot->Kill();
        score += entry.points;
        if (entry.breakable == 1) {
            HitBrick(slot);
            stepsSinceHit = 0;
        }
    }
}

void PlayField::MoveFallingPowerUps(SDL_Rect paddle)
{
    int i = 0;
    while (i < fallingPowerUps.Count()) {
        CustomPowerUp* powerUp = fallingPowerUps.PowerUpAt(i);
        if (!powerUp || powerUp->state != fwSDLSprite::Alive) {
            ++i;
        } else if (static_cast<int>(powerUp->y) > FallLimit) {
            powerUp->Kill();
            ++i;
        } else if (powerUp->Overlaps(paddle)) {
            // Taken out of the list, so the next member moves up to index i
            // and still gets its turn.
            CatchPowerUp(fallingPowerUps.TakeAt(i));
        } else {
            powerUp->Move();
            ++i;
        }
    }
}

// A caught power-up that does not go on running dies when this returns.
void PlayField::CatchPowerUp(std::unique_ptr<CustomPowerUp> caught)
{
    const int kind = caught->powerUpKind;
    effects.Start(PlayEffects::Catch, 0, paddleX - 4, paddleY - 4);
    powerUpSound.Play(effectVolume);
    if (CustomPowerUp* running = activePowerUps.FindKind(kind)) {
        running->Refresh();
        return;
    }

    taBall* first = FirstBall();
    switch (kind) {
    case SingleShot: StartRunning(std::move(caught), PowerUpShots); break;
    case ExtraBall: SpawnBall(paddleX + paddleImage.Width() / 2, paddleY - 6); break;
    case LowerSpeed:
    case FasterSpeed: {
        // The two speed kinds end each other; the one ended is only killed,
        // its expiry (which would reset the speed) never runs.
        const int opposite = kind == LowerSpeed ? FasterSpeed : LowerSpeed;
        if (CustomPowerUp* other = activePowerUps.FindKind(opposite))
            other->Kill();
        StartRunning(std::move(caught), PowerUpSeconds);
        if (first)
            first->speedDelta = (kind == LowerSpeed ? -1 : 1) * BallSpeed::PowerUpChange(ballSpeed);
        break;
    }
    case IronBall:
        StartRunning(std::move(caught), PowerUpSeconds);
        if (first)
            first->iron = 1;
        break;
    case Wall: BuildWall(); break;
    default: break;
    }
}

CustomPowerUp* PlayField::StartRunning(std::unique_ptr<CustomPowerUp> powerUp, int count)
{
    powerUp->Activate(count);
    CustomPowerUp* running = powerUp.get();
    activePowerUps.Add(std::move(powerUp));
    return running;
}

// Fills the wall row, replacing what is there, so a second Wall repairs it.
// The row lies on the completion line, so it never holds the level open.
void PlayField::BuildWall()
{
    for (int i = 0; i < WallCount; ++i) {
        BrickSlot& entry = bricks[WallFirst + i];
        entry.breakable = 1;
        entry.present = 1;
        entry.kind = 1;
        const BrickGeometry::Place place = BrickGeometry::WallBrickPlace(i);
        entry.rect = SDL_Rect{static_cast<Sint16>(place.x), static_cast<Sint16>(place.y),
                              static_cast<Uint16>(place.w), static_cast<Uint16>(place.h)};
        entry.points = 10;
        BrickChanged(WallFirst + i);
    }
}

void PlayField::RemoveWall()
{
    for (int i = WallFirst; i < WallFirst + WallCount; ++i) {
        bricks[i].present = 0;
        BrickChanged(i);
    }
}

void PlayField::ExpirePowerUps()
{
    for (int i = 0; i < activePowerUps.Count(); ++i) {
        CustomPowerUp* powerUp = activePowerUps.PowerUpAt(i);
        if (!powerUp || powerUp->state != fwSDLSprite::Alive)
            continue;
        if (powerUp->remaining <= 0) {
            // The effect comes off whichever ball is first now, which need
            // not be the ball that received it.
            if (taBall* first = FirstBall()) {
                if (powerUp->powerUpKind == FasterSpeed || powerUp->powerUpKind == LowerSpeed)
                    first->speedDelta = 0;
                else if (powerUp->powerUpKind == IronBall)
                    first->iron = 0;
            }
            powerUp->Kill();
        } else if (powerUp->powerUpKind != SingleShot) {
            // Counted after the expiry test, so a timed power-up shows 0 for
            // one frame before it goes.
            powerUp->Tick();
        }
    }
}
