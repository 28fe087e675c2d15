// The base of every moving object of the game (balls, power-ups, shots).
//
// A sprite has a floating-point position, a direction and speed, a life state
// and a picture: one cell of an image, or the current frame of an animation
// sequence cut out of it. The game's sprite classes override the virtual
// operations below and add their own after Draw. Sprites own neither their
// image nor their sequences. Dead sprites are deleted by the game's lists.
//
// Fields are public: the game's sprite lists, collision tests and power-ups
// read and set them directly, and tests set the last frame time instead of
// waiting.
#pragma once

#include "fwAnimSequences.h"
#include "fwObject.h"
#include "fwSDLImage.h"

#include <SDL.h>

class fwSDLSprite : public fwObject {
public:
    enum State : int { Idle = 0, Alive = 1, Dead = 2 };

    fwSDLSprite();
    ~fwSDLSprite() override;

    virtual void SetSize(int w, int h);
    virtual void SetPosition(int x, int y);
    virtual void SetVelocity(float dx, float dy);
    virtual void SetSpeed(float speed);
    // One step: the position moves by the direction times the speed.
    virtual void Move();
    virtual void SetIdle();
    virtual void SetAlive();
    // Marks the sprite for removal by its list.
    virtual void Kill();
    virtual void SetSequences(fwAnimSequences* s);
    virtual void SetFrameDelay(int ms);
    // Keeps the frame counter; Draw copes with a counter past the new
    // sequence's end by showing its frame 0 until Animate wraps it.
    virtual void SetSequence(int index);
    virtual void SetKillAtEnd(bool on);
    // Advances the frame when the frame delay has passed; at the end of the
    // sequence wraps to frame 0 and, with kill at end, kills the sprite.
    // Does nothing unless the sprite is Alive and animated with a valid
    // sequence.
    virtual void Animate();
    virtual void SetAnimated(bool on);
    // Blits the current frame (or, without animation, the image's top-left
    // w x h cell) at the position. Draws nothing without an image.
    virtual void Draw(SDL_Surface* target);

    // Uses the image cut into columns x rows cells (0 keeps that dimension
    // whole) and resets the animation. A null image only records the counts.
    void SetImage(fwSDLImage* image, int columns, int rows);
    // The position truncated toward zero, with the frame size.
    SDL_Rect GetRect() const;

    fwSDLImage* image = nullptr;
    State state = Idle;
    float x = 0;
    float y = 0;
    float dx = 0;
    float dy = 1.0f;
    int w = 0;
    int h = 0;
    float speed = 1.0f;
    int columns = 0;
    int rows = 0;
    bool animated = false;
    fwAnimSequences* sequences = nullptr;
    int frame = 0;
    int sequence = 0;
    // GameClock::Ticks value when the frame last advanced.
    Uint32 lastFrameTime = 0;
    // Milliseconds between frames; 0 or less advances on every Animate.
    int frameDelay = 0;
    bool killAtEnd = false;

private:
    // The part of the image that Draw shows.
    SDL_Rect SourceRect() const;
};
