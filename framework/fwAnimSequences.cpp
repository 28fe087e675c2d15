/*
 * Creates sequences inside the owning list and forwards frame additions and reads to the sequence
 * at an index, skipping missing ones.
 */
#include "fwAnimSequences.h"

fwAnimSequences::~fwAnimSequences() = default;

fwAnimSequence* fwAnimSequences::AddSequence()
{
    auto* sequence = new fwAnimSequence;
    // From here the list owns the sequence and deletes it in Clear.
    Add(sequence);
    return sequence;
}

void fwAnimSequences::AddFrame(int sequence, int x, int y, int w, int h)
{
    if (fwAnimSequence* target = Sequence(sequence))
        target->AddFrame(x, y, w, h);
}

fwAnimSequence* fwAnimSequences::Sequence(int index) const
{
    // Add accepts any object, so the member's type is checked.
    return dynamic_cast<fwAnimSequence*>(At(index));
}

SDL_Rect fwAnimSequences::FrameRect(int sequence, int frame) const
{
    if (const fwAnimSequence* target = Sequence(sequence))
        return target->FrameRect(frame);
    return SDL_Rect{0, 0, 0, 0};
}
