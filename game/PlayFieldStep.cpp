// One frame of running play, in this order: the balls move, a life is lost
// when none is left, the paddle moves (by keys or by the computer player),
// the pause key, firing, the shots, the falling power-ups, the paddle bounce,
// the bricks, the running power-ups' countdown, and the clean-up of the dead.
#include "PlayField.h"

#include "Overlap.h"
#include "SDLApp.h"

#include <algorithm>

void PlayField::Step(SDLApp& app)
{
    ++stepsSinceHit;
    MoveBalls();
    // Dead balls leave the list only at the end of a Step, so the life is
    // lost on the Step after the last ball went out.
    if (balls.Count() == 0) {
        LoseLife();
        return;
    }
    MovePaddle(app);
    if (app.IsKeyDown(KeyPause)) {
        playState = PlayState::Paused;
        focusPaused = 0;
        return;
    }
    FireShots(app);
    const SDL_Rect paddle = PaddleRect();
    MoveShots();
    MoveFallingPowerUps(paddle);
    for (int i = 0; i < balls.Count(); ++i) {
        if (taBall* ball = balls.BallAt(i))
            BounceOffPaddle(*ball, paddle);
    }
    const bool complete = HitBricks();
    ExpirePowerUps();
    PurgeDead();
    if (complete) {
        playState = PlayState::LoadingLevel;
        clearedSound.Play(effectVolume);
        levelScore = score - levelStartScore;
    }
}

void PlayField::MoveBalls()
{
    for (int i = 0; i < balls.Count(); ++i) {
        taBall* ball = balls.BallAt(i);
        if (!ball)
            continue;
        const float angle = ball->angle;
        ball->Move();
        if (ball->moveResult == taBall::Lost) {
            ball->Kill();
            // Centred where the ball left the player's sight: its x on the
            // screen's bottom edge (the ball flies on below it until lost).
            const int size = PlayEffects::SheetOf(PlayEffects::Lost).width;
            effects.Start(PlayEffects::Lost, 0, static_cast<int>(ball->x) - size / 2,
                          ScreenBottom - size / 2);
            lostSound.Play(effectVolume);
        } else if (ball->angle != angle) {
            wallSound.Play(effectVolume);
        }
    }
}

void PlayField::LoseLife()
{
    --lives;
    if (lives <= 0) {
        playState = PlayState::GameOver;
        gameOverEffect.Play(effectVolume);
    } else {
        BeginLevel(false);
    }
}

void PlayField::MovePaddle(SDLApp& app)
{
    if (autoPlay == 1) {
        AutoPlayPaddle();
        return;
    }
    const int rightmost = ScreenWidth - paddleImage.Width();
    if (app.IsKeyDown(KeyLeft)) {
        paddleX -= paddleStep;
        if (paddleX < 0)
            paddleX = 0;
    } else if (app.IsKeyDown(KeyRight)) {
        paddleX += paddleStep;
        if (paddleX > rightmost)
            paddleX = rightmost;
    }
}

void PlayField::FollowPointer(int x)
{
    const bool aiming = playState == PlayState::Ready && aimedServe;
    if (playState != PlayState::Running && !aiming)
        return;
    const int rightmost = std::max(0, ScreenWidth - paddleImage.Width());
    paddleX = std::clamp(x - paddleImage.Width() / 2, 0, rightmost);
    if (aiming)
        CarryServedBall();
}

void PlayField::PauseForFocus()
{
    if (playState == PlayState::Running) {
        playState = PlayState::Paused;
        focusPaused = 1;
    }
}

void PlayField::ResumeFromFocus()
{
    if (PausedByFocus())
        playState = PlayState::Running;
    focusPaused = 0;
}

void PlayField::AskToLeave()
{
    if (playState == PlayState::Ready || playState == PlayState::Running ||
        playState == PlayState::Paused) {
        askedFrom = playState;
        playState = PlayState::Asking;
    }
}

void PlayField::AnswerLeave(bool leave)
{
    if (playState == PlayState::Asking)
        playState = leave ? PlayState::Leaving : askedFrom;
}

void PlayField::CarryServedBall()
{
    if (taBall* ball = FirstBall())
        ball->SetPosition(paddleX + paddleImage.Width() / 2, static_cast<int>(ball->y));
}

// The computer player: the paddle jumps under the first ball, even one that
// was lost in this Step's move; the next Step follows the ball that is first
// by then.
void PlayField::AutoPlayPaddle()
{
    const taBall* ball = FirstBall();
    if (!ball)
        return;
    const int bx = static_cast<int>(ball->x);
    paddleX = bx - paddleImage.Width() / 2;
    if (paddleX < 0)
        paddleX = 0;
    else if (paddleX > ScreenWidth - paddleImage.Width())
        paddleX = ScreenWidth - paddleImage.Width();
}

// Returns whether the level is complete: no present breakable brick above the
// wall row when the brick scan began. A brick destroyed now still counts, so
// completion shows one Step later.
bool PlayField::HitBricks()
{
    // A slot changes only while it is visited, so the count taken now is the
    // one a scan of every slot would find brick by brick.
    const bool complete = brickGrid.Holding() == 0;
    // A hit turns a ball but moves nothing, so the rectangles hold for the
    // whole scan; a ball or shot that does not overlap a brick does not hit
    // it, so only the slots in their cells are visited, in slot order.
    TakeShotRects();
    TakeBallSquares();
    BrickGrid::Slots touched;
    for (const ShotRect& shot : shotRects)
        brickGrid.Collect(shot.rect, touched);
    for (const BallSquare& ball : ballSquares)
        brickGrid.Collect(ball.square, touched);
    touched.ForEach([this](int slot) {
        const BrickSlot& entry = bricks[slot];
        if (entry.present != 1 || entry.kind == 0)
            return;
        ShotsHitBrick(slot);
        if (entry.present == 1) {
            for (const BallSquare& ball : ballSquares) {
                if (RectsOverlap(ball.square, entry.rect))
                    BallHitsBrick(*ball.ball, slot);
            }
        }
    });
    return complete;
}

void PlayField::TakeBallSquares()
{
    ballSquares.clear();
    for (int i = 0; i < balls.Count(); ++i) {
        if (taBall* ball = balls.BallAt(i))
            ballSquares.push_back(BallSquare{ball, ball->Square()});
    }
}

void PlayField::TakeShotRects()
{
    shotRects.clear();
    for (int i = 0; i < shots.Count(); ++i) {
        if (fwSDLSprite* shot = shots.SpriteAt(i))
            shotRects.push_back(ShotRect{shot, shot->GetRect()});
    }
}

void PlayField::PurgeDead()
{
    activePowerUps.PurgeDead();
    fallingPowerUps.PurgeDead();
    shots.PurgeDead();
    balls.PurgeDead();
}

taBall* PlayField::FirstBall() const
{
    return balls.BallAt(0);
}
