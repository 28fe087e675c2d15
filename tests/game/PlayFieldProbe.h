// What tests need of a play field beyond its public operations: the scene
// set up directly (the state, the counters, bricks, sprites) and the media
// and lists looked at. The play field lets this class alone reach its
// fields; bricks written here still reach the brick grid and the brick layer
// as the play field's own operations tell them.
//
//     PlayFieldProbe(field).SetState(PlayState::Running);
//     PlayFieldProbe(field).PutBrick(0, brick);
#pragma once

#include "PlayField.h"

class PlayFieldProbe {
public:
    explicit PlayFieldProbe(PlayField& field);

    void SetState(PlayState state);
    void SetLevelNumber(int number);
    void SetScore(int score);
    // What "Level N cleared" says the level scored.
    void SetLevelScore(int score);
    void SetLives(int lives);
    void SetPaddleX(int x);
    void SetStepsSinceHit(int steps);
    Uint32 LastShotTicks() const;
    void SetLastShotTicks(Uint32 ticks);
    int EffectVolume() const;
    int ShownFps() const;
    bool ComputerPlayer() const;

    // A brick table entry written as it stands.
    void PutBrick(int slot, const BrickSlot& brick);
    // Every entry of the table empty.
    void ClearBricks();

    taBalls& Balls();
    taSprites& Shots();
    TAPowerUps& FallingPowerUps();
    TAPowerUps& RunningPowerUps();

    // The image of a brick kind (1 to 10).
    fwSDLImage& BrickImage(int kind);
    fwSDLImage& PaddleImage();
    // Null until the first LoadMedia that succeeded.
    fwSDLImage* FireImage();
    SDLFont& BigFont();
    SDLFont& SmallFont();
    fwAnimSequences& PowerUpAnimations();
    PlayEffects& Effects();

private:
    PlayField& field;
};
