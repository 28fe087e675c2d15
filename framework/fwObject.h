// The base of every media and game object: a process-unique number and a
// "loaded" mark.
//
// Images, fonts, sounds, music tracks, sprites and animation sequences all
// derive from it, and the owning lists (fwObjectList) find their members by
// this number rather than by address. Numbers come from one counter shared by
// all objects, are handed out in construction order and never reused; an
// object that embeds another takes its number first, the member the next one.
#pragma once

class fwObject {
public:
    fwObject();
    virtual ~fwObject();
    // True when both objects carry the same number.
    virtual bool SameAs(const fwObject* other) const;

    // A copy would share the original's number and break identity by number.
    fwObject(const fwObject&) = delete;
    fwObject& operator=(const fwObject&) = delete;

    int id;
    // Set by media objects once their resource is held; callers test it to
    // skip loading again.
    bool loaded = false;
};
