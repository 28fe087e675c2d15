/*
 * Keeps owned object pointers in a vector and finds them by index or by number; each removal goes
 * through Unlink, which matches by number, before deleting the object or handing it back.
 */
#include "fwObjectList.h"

#include <utility>

fwObjectList::~fwObjectList()
{
    Clear();
}

int fwObjectList::Add(fwObject* obj)
{
    elements.push_back(obj);
    // Index of the member just pushed: the third Add gives 2.
    return Count() - 1;
}

int fwObjectList::IndexOf(const fwObject* obj) const
{
    // Null members are skipped, so a stored null is never found.
    for (int i = 0; i < Count(); ++i)
        if (elements[i] && elements[i]->SameAs(obj))
            return i;
    return -1;
}

fwObject* fwObjectList::FindById(int id) const
{
    for (fwObject* member : elements)
        if (member && member->id == id)
            return member;
    return nullptr;
}

bool fwObjectList::RemoveAt(int index)
{
    fwObject* member = At(index);
    if (!member)
        return false;
    // Unlink matches by number, so the first member carrying that number leaves the array.
    Unlink(member);
    delete member;
    return true;
}

bool fwObjectList::Remove(fwObject* obj)
{
    if (elements.empty() || !obj)
        return false;
    Unlink(obj);
    delete obj;
    return true;
}

bool fwObjectList::Detach(fwObject* obj)
{
    if (elements.empty() || !obj)
        return false;
    Unlink(obj);
    return true;
}

fwObject* fwObjectList::DetachAt(int index)
{
    fwObject* member = At(index);
    // A null member makes Detach return false, and the call returns null.
    Detach(member);
    return member;
}

void fwObjectList::Clear()
{
    // Emptied before the deletions so that a member's destructor never sees
    // a list that still holds it.
    std::vector<fwObject*> doomed;
    std::swap(doomed, elements);
    for (fwObject* member : doomed)
        delete member;
}

fwObject* fwObjectList::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return elements[index];
}

void fwObjectList::Unlink(const fwObject* obj)
{
    int index = IndexOf(obj);
    // Only the first match is erased; a second entry with the same number stays.
    if (index >= 0)
        elements.erase(elements.begin() + index);
}
