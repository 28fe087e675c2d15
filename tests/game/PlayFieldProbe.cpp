#include "PlayFieldProbe.h"

PlayFieldProbe::PlayFieldProbe(PlayField& field)
    : field(field)
{
}

void PlayFieldProbe::SetState(PlayState state)
{
    field.playState = state;
}

void PlayFieldProbe::SetLevelNumber(int number)
{
    field.levelNumber = number;
}

void PlayFieldProbe::SetScore(int score)
{
    field.score = score;
}

void PlayFieldProbe::SetLevelScore(int score)
{
    field.levelScore = score;
}

void PlayFieldProbe::SetLives(int lives)
{
    field.lives = lives;
}

void PlayFieldProbe::SetPaddleX(int x)
{
    field.paddleX = x;
}

void PlayFieldProbe::SetStepsSinceHit(int steps)
{
    field.stepsSinceHit = steps;
}

Uint32 PlayFieldProbe::LastShotTicks() const
{
    return field.lastShotTicks;
}

void PlayFieldProbe::SetLastShotTicks(Uint32 ticks)
{
    field.lastShotTicks = ticks;
}

int PlayFieldProbe::EffectVolume() const
{
    return field.effectVolume;
}

int PlayFieldProbe::ShownFps() const
{
    return field.shownFps;
}

bool PlayFieldProbe::ComputerPlayer() const
{
    return field.autoPlay == 1;
}

void PlayFieldProbe::PutBrick(int slot, const BrickSlot& brick)
{
    field.bricks[slot] = brick;
    field.BrickChanged(slot);
}

void PlayFieldProbe::ClearBricks()
{
    for (int slot = 0; slot < PlayField::BrickCount; ++slot)
        PutBrick(slot, BrickSlot{});
}

taBalls& PlayFieldProbe::Balls()
{
    return field.balls;
}

taSprites& PlayFieldProbe::Shots()
{
    return field.shots;
}

TAPowerUps& PlayFieldProbe::FallingPowerUps()
{
    return field.fallingPowerUps;
}

TAPowerUps& PlayFieldProbe::RunningPowerUps()
{
    return field.activePowerUps;
}

fwSDLImage& PlayFieldProbe::BrickImage(int kind)
{
    return field.brickImages[kind - 1];
}

fwSDLImage& PlayFieldProbe::PaddleImage()
{
    return field.paddleImage;
}

fwSDLImage* PlayFieldProbe::FireImage()
{
    return field.fireImage.get();
}

SDLFont& PlayFieldProbe::BigFont()
{
    return field.bigFont;
}

SDLFont& PlayFieldProbe::SmallFont()
{
    return field.smallFont;
}

fwAnimSequences& PlayFieldProbe::PowerUpAnimations()
{
    return field.powerUpAnimations;
}

PlayEffects& PlayFieldProbe::Effects()
{
    return field.effects;
}
