// A ball: a sprite that moves by angle and speed, bounces inside its area and
// reports where it touches a rectangle. The play field keeps its balls in a
// taBalls list and applies the paddle and brick rules to them.
//
// Unlike other sprites, x and y are the ball's centre for Move and HitSide;
// Draw still puts the image's top-left corner there.
#pragma once

#include "taSprite.h"

// Where the ball's centre lies against a rectangle it touches.
enum class BallSide { NoHit, Left, Top, Right, Bottom };

class taBall : public taSprite {
public:
    // What the last Move reported, in moveResult.
    enum MoveResult : int {
        NotMoved = 0, // no move yet
        Moved = 1,    // stayed in the area or bounced off a side or the top
        Lost = 2,     // reached the bottom
    };

    // One frame of flight. Bounces off the left, right or top edge of
    // moveArea, or reports the ball Lost at the bottom. Only
    // one edge is handled per move, so a corner turns the ball on one axis now
    // and on the other in a later move.
    void Move() override;

    // Stores the direction in degrees, normalised to 0..360 and kept out of
    // the near-horizontal bands and the band around straight up (80..110),
    // which the levels' ball paths rely on.
    void SetAngle(float degrees);
    BallSide HitSide(SDL_Rect rect) const;
    // The square that touches what it overlaps: 2 radius wide, around the
    // centre rounded to whole pixels. HitSide is NoHit exactly when it does
    // not overlap the rectangle.
    SDL_Rect Square() const;

    int moveResult = NotMoved;
    // Degrees: 0 right, 90 up, 180 left, 270 down. Written only by SetAngle.
    float angle = 0;
    // Added to speed while LowerSpeed (-1) or FasterSpeed (+1) runs.
    float speedDelta = 0;
    // 1 while IronBall runs: breakable bricks do not reflect the ball.
    Uint8 iron = 0;
    // Half the side of the collision square.
    int radius = 3;
    SDL_Rect moveArea = {0, 17, 319, 236};
};
