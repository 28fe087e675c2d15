// The ball rules of the play field: new balls, the paddle bounce and brick
// hits.
#include "PlayField.h"

#include "LevelFormat.h"
#include "RandomRange.h"

#include <memory>
#include <utility>

taBall* PlayField::SpawnBall(int x, int y)
{
    auto ball = std::make_unique<taBall>();
    ball->speed = ballSpeed;
    ball->speedDelta = 0;
    ball->iron = 0;
    ball->moveResult = taBall::NotMoved;
    ball->SetImage(&ballImage, 1, 0);
    ball->SetPosition(x, y);
    ball->radius = 3;
    // RandomRange(45, -45) runs from 45 down to -43: a start between 47 and
    // 135 degrees, with the band around straight up pushed to 80 or 110.
    ball->SetAngle(static_cast<float>(90 + RandomRange(45, -45)));
    ball->moveArea = SDL_Rect{0, 17, 319, 236};
    ball->SetAlive();
    taBall* spawned = ball.get();
    balls.Add(std::move(ball));
    return spawned;
}

void PlayField::BounceOffPaddle(taBall& ball, SDL_Rect paddle)
{
    if (ball.HitSide(paddle) == BallSide::NoHit)
        return;
    double w = 360.0 - ball.angle;
    const int tx = static_cast<int>(ball.x);
    const int p = tx - paddle.x + 3;
    const bool wasUpLeft = w >= 90;
    w += PaddleHitAngle(p);
    // The clamp keeps the turn on the side of straight up it came from.
    if (wasUpLeft) {
        if (w > 150)
            w = 150;
    } else if (w < 30) {
        w = 30;
    }
    ball.SetAngle(static_cast<float>(w));
    if (stepsSinceHit >= RallySteps)
        TurnAtRandom(ball);
    ball.SetPosition(tx, paddleY - 3);
    paddleSound.Play(effectVolume);
}

void PlayField::TurnAtRandom(taBall& ball)
{
    // The directions SetAngle allows: up and right, up and left, down.
    struct Band {
        float low;
        float high;
    };
    static constexpr Band bands[] = {{30, 80}, {110, 150}, {210, 330}};
    // 1 to 2 * RallyTurn: the first half turns clockwise, the second half
    // counter-clockwise.
    const int drawn = RandomRange(1, 2 * RallyTurn);
    const float turn = static_cast<float>(drawn <= RallyTurn ? -drawn : drawn - RallyTurn);
    float turned = ball.angle + turn;
    for (const Band& band : bands) {
        if (ball.angle >= band.low && ball.angle <= band.high) {
            // At a band's edge the turn goes the other way, so it is never
            // lost to SetAngle's limits.
            if (turned < band.low || turned > band.high)
                turned = ball.angle - turn;
            break;
        }
    }
    ball.SetAngle(turned);
}

double PlayField::PaddleHitAngle(int p) const
{
    const int width = paddleImage.Width();
    const int half = width / 2;
    // A paddle of under four pixels has no slope to speak of; without this the
    // divisors below reach zero.
    if (p < half) {
        const int divisor = width - half - width % 2 - 1;
        return divisor == 0 ? 0.0 : (half - p - 1) * 50.0 / divisor;
    }
    const int divisor = width - half - 1;
    return divisor == 0 ? 0.0 : (p - half) * -50.0 / divisor;
}

void PlayField::BallHitsBrick(taBall& ball, int slot)
{
    BrickSlot& entry = bricks[slot];
    const BallSide side = ball.HitSide(entry.rect);
    if (side == BallSide::NoHit)
        return;
    // Each touched brick reflects on its own, so two bricks met on the same
    // axis in one Step cancel out and the ball flies on; levels rely on it.
    if (!(ball.iron == 1 && entry.breakable == 1)) {
        switch (side) {
        case BallSide::Left: ball.SetAngle(180 - ball.angle); break;
        case BallSide::Right: ball.SetAngle(540 - ball.angle); break;
        default: ball.SetAngle(360 - ball.angle); break;
        }
    }
    // The brick's place and look stay, so the grid and the layer need not
    // hear of its power-up going.
    if (entry.powerUp != 0) {
        if (entry.powerUp >= SingleShot && entry.powerUp <= Wall)
            SpawnPowerUp(entry.powerUp, entry.rect.x, entry.rect.y + entry.rect.h);
        entry.powerUp = 0;
    }
    score += entry.points;
    if (entry.breakable == 1) {
        HitBrick(slot);
        stepsSinceHit = 0;
    } else {
        PlayBrickSound(steelSound);
        // Caught between bricks that never break and the walls, a ball may
        // never come back to the paddle: a long rally shakes it loose here
        // too.
        if (stepsSinceHit >= RallySteps)
            TurnAtRandom(ball);
    }
}

void PlayField::HitBrick(int slot)
{
    BrickSlot& entry = bricks[slot];
    if (entry.kind >= 4 && entry.kind <= 9) {
        entry.kind -= 3;
        BrickChanged(slot);
        effects.Start(PlayEffects::Damage, entry.kind - 1, entry.rect.x, entry.rect.y);
        PlayBrickSound(damageSound);
    } else if (entry.kind >= 1 && entry.kind <= 3) {
        entry.present = 0;
        BrickChanged(slot);
        effects.Start(PlayEffects::Break, entry.kind - 1, entry.rect.x - 9, entry.rect.y - 6);
        PlayBrickSound(breakSound);
    }
}

void PlayField::PlayBrickSound(SDLSoundFX& sound)
{
    if (sound.loaded)
        sound.Play(effectVolume);
    else
        hitEffect.Play(effectVolume);
}
