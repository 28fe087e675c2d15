/*
 * Keeps up to Capacity renderings keyed by exact text, found by a linear search; each hit or
 * insertion stamps a rising use count, and a full cache overwrites the entry with the lowest
 * stamp.
 */
#include "SDLTextCache.h"

#include <cstring>

SDLTextCache::SDLTextCache() = default;

SDLTextCache::~SDLTextCache() = default;

SDLTextImage* SDLTextCache::Find(const char* text)
{
    const size_t length = std::strlen(text);
    for (Entry& entry : entries) {
        if (entry.text.size() == length && std::memcmp(entry.text.data(), text, length) == 0) {
            entry.lastUse = ++uses;
            return &entry.image;
        }
    }
    return nullptr;
}

SDLTextImage& SDLTextCache::Keep(const char* text, SDL_Surface* rendered)
{
    if (static_cast<int>(entries.size()) < Capacity) {
        entries.push_back(Entry{text, SDLTextImage(rendered), ++uses});
        return entries.back().image;
    }
    // Full: the entry found or kept longest ago, with the smallest lastUse, is replaced in place.
    Entry* oldest = &entries.front();
    for (Entry& entry : entries)
        if (entry.lastUse < oldest->lastUse)
            oldest = &entry;
    *oldest = Entry{text, SDLTextImage(rendered), ++uses};
    return oldest->image;
}

void SDLTextCache::Clear()
{
    entries.clear();
}
