// Drawing the play field: the HUD, running power-ups, bricks, sprites, the
// paddle and the message of the state, in that order, with the HUD's and the
// messages' texts and places.
#include "PlayField.h"

#include "LevelFormat.h"
#include "Overlap.h"

#include <SDL_gfxPrimitives.h>

namespace {

// SDL_gfx reads this as red 255, green 255, blue 0, alpha 0.
constexpr Uint32 HitOutlineColor = 0xFFFF0000;

} // namespace

std::span<const PlayField::HudField> PlayField::HudFields()
{
    static constexpr HudField fields[] = {
        {&PlayField::levelLabel, "Level", 10, &PlayField::levelNumber, 55},
        {&PlayField::ballsLabel, "Balls", 80, &PlayField::lives, 130},
        {&PlayField::pointsLabel, "Points", 160, &PlayField::score, 210},
        {nullptr, nullptr, 0, &PlayField::shownFps, 300},
    };
    return fields;
}

std::span<const PlayField::PlacedText> PlayField::Message(PlayState state)
{
    static constexpr PlacedText loading[] = {{100, 160, "Loading Level"}};
    static constexpr PlacedText paused[] = {{100, 160, "Paused"}};
    static constexpr PlacedText ready[] = {
        {80, 160, "press select to start"},
        {80, 180, "press start key for menu"},
    };
    static constexpr PlacedText gameOver[] = {{100, 160, "GAME OVER"}};
    switch (state) {
    case PlayState::LoadingLevel: return loading;
    case PlayState::Paused: return paused;
    case PlayState::Ready: return ready;
    case PlayState::GameOver: return gameOver;
    default: return {};
    }
}

void PlayField::Paint(SDL_Surface* screen)
{
    PaintHud(screen);
    // While the next level loads, only the HUD and the message show.
    if (playState == PlayState::LoadingLevel) {
        PaintMessage(screen);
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
    for (const HudField& field : HudFields()) {
        if (field.label)
            (this->*field.label).Draw(screen, field.captionX, HudY);
    }
    for (const HudField& field : HudFields())
        bigFont.DrawInt(screen, field.numberX, HudY, this->*field.number);
}

// Running power-ups are not animated: each shows the frame it was caught in.
void PlayField::PaintActivePowerUps(SDL_Surface* screen)
{
    int shown = 0;
    for (int i = 0; i < activePowerUps.Count(); ++i) {
        CustomPowerUp* powerUp = activePowerUps.PowerUpAt(i);
        if (!powerUp)
            continue;
        const int y = RunningY(shown++);
        powerUp->SetPosition(RunningX, y);
        powerUp->Draw(screen);
        smallFont.DrawInt(screen, RunningCountX, y + RunningCountDrop, powerUp->Remaining());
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
    for (const PlacedText& text : Message(playState))
        bigFont.DrawText(screen, text.x, text.y, text.text);
}

fwSDLImage* PlayField::BrickImage(int kind)
{
    if (kind < 1 || kind > FixedBrickKind)
        return nullptr;
    return &brickImages[kind - 1];
}
