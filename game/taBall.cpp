/*
 * Moves a ball by its angle and speed inside its area, keeps its angle within the allowed bands,
 * and tests its square against rectangles.
 */
#include "taBall.h"

#include "Overlap.h"

#include <cmath>

void taBall::Move()
{
    // Degrees to radians; the sine is negated because screen y grows downward, so angle 90 moves
    // up. For example, angle 45 at speed 2 moves by 1.41 across and -1.41 down.
    const double d = angle * 3.1415927;
    const double s = speed + speedDelta;
    const float nx = static_cast<float>(x + std::cos(d / 180) * s);
    const float ny = static_cast<float>(y + std::sin(d / -180) * s);
    moveResult = Moved;

    const int r = radius;
    const int left = moveArea.x;
    const int top = moveArea.y;
    const int right = left + moveArea.w;
    const int bottom = top + moveArea.h;
    // Each reflection goes through SetAngle: off the left wall 150 becomes 390, normalised to 30;
    // off the right wall 30 becomes 150; off the top 60 becomes 300.
    if (nx - r < left) {
        SetAngle(540 - angle);
        x = static_cast<float>(left + r);
        y = ny;
    } else if (nx + r >= right) {
        SetAngle(180 - angle);
        x = static_cast<float>(right - r);
        y = ny;
    } else if (ny - r < top) {
        SetAngle(360 - angle);
        y = static_cast<float>(top + r);
        x = nx;
    } else if (ny + r < bottom) {
        x = nx;
        y = ny;
    } else {
        // Past the bottom the angle is still reflected, and the ball keeps its unclamped position
        // while it reports Lost.
        SetAngle(360 - angle);
        moveResult = Lost;
        x = nx;
        y = ny;
    }
}

void taBall::SetAngle(float a)
{
    // A direction that is not a number (a degenerate paddle could produce
    // one) would poison every later move; keep the current one instead.
    if (!std::isfinite(a))
        return;
    a = std::fmod(a, 360.0f);
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;

    // For example, 10 becomes 30, 170 becomes 150, 200 becomes 210, 340 becomes 330, 85 becomes 80
    // and 95 becomes 110.
    if (a < 30)
        a = 30;
    else if (a > 150 && a <= 180)
        a = 150;
    else if (a > 180 && a < 210)
        a = 210;
    else if (a > 330 && a < 360)
        a = 330;
    else if (a >= 80 && a <= 110)
        a = a < 90 ? 80 : 110;
    angle = a;
}

BallSide taBall::HitSide(SDL_Rect rect) const
{
    if (!RectsOverlap(Square(), rect))
        return BallSide::NoHit;

    const int tx = static_cast<int>(x);
    if (tx < rect.x)
        return BallSide::Left;
    if (tx >= rect.x + rect.w)
        return BallSide::Right;
    const int ty = static_cast<int>(y);
    // Inside the rectangle's columns, the centre's row picks the face: a rect at y 20 with height
    // 9 splits at 24, so a centre at y 24 reports Bottom.
    return ty >= rect.y + rect.h / 2 ? BallSide::Bottom : BallSide::Top;
}

SDL_Rect taBall::Square() const
{
    const int r = radius;
    SDL_Rect square;
    square.x = static_cast<Sint16>(std::lround(x) - r);
    square.y = static_cast<Sint16>(std::lround(y) - r);
    square.w = static_cast<Uint16>(2 * r);
    square.h = static_cast<Uint16>(2 * r);
    return square;
}
