// The owning list of animation sequences that sprites animate from. The play
// field builds one and hands it to its power-up sprites.
#pragma once

#include "fwAnimSequence.h"
#include "fwObjectList.h"

class fwAnimSequences : public fwObjectList {
public:
    ~fwAnimSequences() override;

    // Creates an empty sequence, adds it and returns it (still owned here).
    fwAnimSequence* AddSequence();
    // Appends a frame to the sequence at that index; nothing when there is no
    // such sequence.
    void AddFrame(int sequence, int x, int y, int w, int h);
    // The sequence at that index; null outside the list or for a member that
    // is not a sequence.
    fwAnimSequence* Sequence(int index) const;
    // The frame as fwAnimSequence::FrameRect reads it; an empty rectangle when
    // there is no such sequence.
    SDL_Rect FrameRect(int sequence, int frame) const;
};
