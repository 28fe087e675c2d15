/*
 * Moves a sprite by direction times speed, steps its frame on the game clock and blits a plain
 * image cell or the current sequence frame. SetImage resets the animation settings, so they must
 * be set after it.
 */
#include "fwSDLSprite.h"

#include "GameClock.h"
#include "fwLog.h"

fwSDLSprite::fwSDLSprite() = default;

fwSDLSprite::~fwSDLSprite() = default;

void fwSDLSprite::SetSize(int newW, int newH)
{
    w = newW;
    h = newH;
}

void fwSDLSprite::SetPosition(int newX, int newY)
{
    // Whole-pixel positions only; any fractional part built up by Move is dropped.
    x = static_cast<float>(newX);
    y = static_cast<float>(newY);
}

void fwSDLSprite::SetVelocity(float newDx, float newDy)
{
    dx = newDx;
    dy = newDy;
}

void fwSDLSprite::SetSpeed(float newSpeed)
{
    speed = newSpeed;
}

void fwSDLSprite::Move()
{
    // E.g. dx 0.5 and speed 4 move 2 pixels per step; the fraction is kept in the float position.
    x = x + dx * speed;
    y = y + dy * speed;
}

void fwSDLSprite::SetIdle()
{
    state = Idle;
}

void fwSDLSprite::SetAlive()
{
    state = Alive;
}

void fwSDLSprite::Kill()
{
    state = Dead;
}

void fwSDLSprite::SetSequences(fwAnimSequences* s)
{
    sequences = s;
}

void fwSDLSprite::SetFrameDelay(int ms)
{
    frameDelay = ms;
}

void fwSDLSprite::SetSequence(int index)
{
    sequence = index;
}

void fwSDLSprite::SetKillAtEnd(bool on)
{
    killAtEnd = on;
}

void fwSDLSprite::Animate()
{
    if (!sequences || !animated || state != Alive || sequence < 0 || sequence >= sequences->Count())
        return;

    if (frameDelay > 0) {
        // With a 100 ms delay and the last advance at 1000, ticks 1050 return here and 1100
        // advance the frame.
        if (GameClock::Ticks() < lastFrameTime + static_cast<Uint32>(frameDelay))
            return;
        lastFrameTime = GameClock::Ticks();
    }

    const fwAnimSequence* current = sequences->Sequence(sequence);
    int frameCount = current ? current->FrameCount() : 0;
    ++frame;
    // A missing or empty sequence has 0 frames, so every advance wraps to 0 and, with kill at end,
    // kills at once.
    if (frame >= frameCount) {
        if (killAtEnd)
            Kill();
        frame = 0;
    }
}

void fwSDLSprite::SetAnimated(bool on)
{
    animated = on;
}

void fwSDLSprite::Draw(SDL_Surface* target)
{
    if (!image || !image->DisplaySurface())
        return;
    SDL_Rect source = SourceRect();
    SDL_Rect destination = GetRect();
    // SDL clips the blit and uses only x and y of the destination.
    if (SDL_UpperBlit(image->DisplaySurface(), &source, target, &destination) == -1)
        theLog.Write("SDLImage::Draw", SDL_GetError());
}

void fwSDLSprite::SetImage(fwSDLImage* newImage, int newColumns, int newRows)
{
    image = newImage;
    columns = newColumns;
    rows = newRows;
    // Without an image the size and animation settings are left as they were.
    if (!image)
        return;

    w = image->Width();
    h = image->Height();
    killAtEnd = false;
    sequences = nullptr;
    lastFrameTime = 0;
    frameDelay = 0;
    frame = 0;
    sequence = 0;
    animated = false;
    // E.g. a 256-pixel-wide image in 8 columns gives cells 32 wide; a remainder is dropped.
    if (columns > 0)
        w = w / columns;
    if (rows > 0)
        h = h / rows;
}

SDL_Rect fwSDLSprite::GetRect() const
{
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(static_cast<int>(x));
    rect.y = static_cast<Sint16>(static_cast<int>(y));
    rect.w = static_cast<Uint16>(w);
    rect.h = static_cast<Uint16>(h);
    return rect;
}

SDL_Rect fwSDLSprite::SourceRect() const
{
    SDL_Rect cell = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
    if (!animated || !sequences)
        return cell;
    // A sequence index the list does not hold, or an empty sequence, shows
    // the plain cell; a counter left past the end by SetSequence shows
    // frame 0 (FrameRect's reading of an index outside the sequence).
    const fwAnimSequence* current = sequences->Sequence(sequence);
    if (!current || current->FrameCount() == 0)
        return cell;
    return current->FrameRect(frame);
}
