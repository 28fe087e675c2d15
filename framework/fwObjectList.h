// The owning list of framework objects, in insertion order.
//
// The image list, the animation sequences, the music list and the game's
// sprite lists derive from it. Members are deleted by Clear and by the
// destructor; Detach and DetachAt hand a member back to the caller, who then
// owns it. Members are matched by number (fwObject::SameAs), and a null member
// may be stored like any other.
#pragma once

#include "fwObject.h"

#include <vector>

class fwObjectList {
public:
    fwObjectList() = default;
    virtual ~fwObjectList();

    fwObjectList(const fwObjectList&) = delete;
    fwObjectList& operator=(const fwObjectList&) = delete;

    // Appends obj (null too) and returns its index.
    int Add(fwObject* obj);
    // Index of the first member with obj's number; -1 when none.
    int IndexOf(const fwObject* obj) const;
    // First member with that number; null when none.
    fwObject* FindById(int id) const;
    // Takes the member at index out of the list and deletes it. False for an
    // empty list, an index outside the list or a null member.
    bool RemoveAt(int index);
    // Takes obj out of the list if it is a member, then deletes it either way:
    // the call takes ownership. False (nothing deleted) for an empty list or
    // a null obj.
    bool Remove(fwObject* obj);
    // Takes obj out of the list without deleting it. True whether or not it
    // was a member; false for an empty list or a null obj.
    bool Detach(fwObject* obj);
    // Takes the member at index out of the list and hands it to the caller.
    // Null for an empty list or an index outside it.
    fwObject* DetachAt(int index);
    // Deletes every member, first to last, and empties the list.
    void Clear();

    int Count() const { return static_cast<int>(elements.size()); }
    // The member at index; null outside the list.
    fwObject* At(int index) const;

protected:
    std::vector<fwObject*> elements;

private:
    // Drops the first member with obj's number from the array.
    void Unlink(const fwObject* obj);
};
