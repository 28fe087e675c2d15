#include "fwObject.h"

namespace {

// Objects are made on the main thread only, so the counter needs no lock.
int lastId = 0;

} // namespace

fwObject::fwObject()
    : id(++lastId)
{
}

fwObject::~fwObject() = default;

bool fwObject::SameAs(const fwObject* other) const
{
    return other && other->id == id;
}
