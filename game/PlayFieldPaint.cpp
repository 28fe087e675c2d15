// Drawing the play field: the HUD, running power-ups, bricks, sprites, the
// paddle and the message of the state, in that order.
#include "PlayField.h"

#include "LevelFormat.h"
#include "Overlap.h"

#include <SDL_gfxPrimitives.h>

namespace {

// SDL_gfx reads this as red 255, green 255, blue 0, alpha 0.
constexpr Uint32 HitOutlineColor = 0xFFFF0000;

} // namespace

void PlayField::Paint(SDL_Surface* screen)
{
    PaintHud(screen);
    if (playState == PlayState::LoadingLevel) {
        bigFont.DrawText(screen, 100, 160, "Loading Level");
        return;
    }
    PaintActivePowerUps(screen);
    PaintBricks(screen);
    PaintSprites(screen);
    paddleImage.Draw(screen, paddleX, paddleY);
    PaintMessage(screen);
}

void PlayField::PaintHud(SDL_Surface* screen)
{
    levelLabel.Draw(screen, 10, 0);
    ballsLabel.Draw(screen, 80, 0);
    pointsLabel.Draw(screen, 160, 0);
    bigFont.DrawInt(screen, 55, 0, levelNumber);
    bigFont.DrawInt(screen, 130, 0, lives);
    bigFont.DrawInt(screen, 210, 0, score);
    bigFont.DrawInt(screen, 300, 0, shownFps);
}

// Running power-ups are not animated: each shows the frame it was caught in.
// The column stands as far right as the 23-pixel icons stay whole.
void PlayField::PaintActivePowerUps(SDL_Surface* screen)
{
    int y = 20;
    for (int i = 0; i < activePowerUps.Count(); ++i) {
        CustomPowerUp* powerUp = activePowerUps.PowerUpAt(i);
        if (!powerUp)
            continue;
        powerUp->SetPosition(297, y);
        powerUp->Draw(screen);
        smallFont.DrawInt(screen, 307, y + 10, powerUp->Remaining());
        y += 30;
    }
}

// A brick that a ball touches gets an outline per touching ball.
void PlayField::PaintBricks(SDL_Surface* screen)
{
    TakeBallSquares();
    for (const BrickSlot& entry : bricks) {
        if (entry.present != 1 || entry.kind == 0)
            continue;
        const SDL_Rect& r = entry.rect;
        for (const BallSquare& ball : ballSquares) {
            if (RectsOverlap(ball.square, r))
                rectangleColor(screen, r.x, r.y, static_cast<Sint16>(r.x + r.w),
                               static_cast<Sint16>(r.y + r.h), HitOutlineColor);
        }
        if (fwSDLImage* image = BrickImage(entry.kind))
            image->Draw(screen, r.x, r.y);
    }
}

void PlayField::PaintSprites(SDL_Surface* screen)
{
    for (int i = 0; i < shots.Count(); ++i) {
        fwSDLSprite* shot = shots.SpriteAt(i);
        if (shot && shot->state == fwSDLSprite::Alive)
            shot->Draw(screen);
    }
    for (int i = 0; i < fallingPowerUps.Count(); ++i) {
        CustomPowerUp* powerUp = fallingPowerUps.PowerUpAt(i);
        if (powerUp && powerUp->state == fwSDLSprite::Alive) {
            powerUp->Draw(screen);
            powerUp->Animate();
        }
    }
    for (int i = 0; i < balls.Count(); ++i) {
        if (taBall* ball = balls.BallAt(i))
            ball->Draw(screen);
    }
}

void PlayField::PaintMessage(SDL_Surface* screen)
{
    switch (playState) {
    case PlayState::Paused: bigFont.DrawText(screen, 100, 160, "Paused"); break;
    case PlayState::Ready:
        bigFont.DrawText(screen, 80, 160, "press select to start");
        bigFont.DrawText(screen, 80, 180, "press start key for menu");
        break;
    case PlayState::GameOver: bigFont.DrawText(screen, 100, 160, "GAME OVER"); break;
    default: break;
    }
}

fwSDLImage* PlayField::BrickImage(int kind)
{
    if (kind < 1 || kind > FixedBrickKind)
        return nullptr;
    return &brickImages[kind - 1];
}
