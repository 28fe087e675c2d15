/*
 * Runs a table of operations on a fresh list holding three objects, plus one object that is not a
 * member. Each operation is checked for its return value, the list's order afterwards, and which
 * objects it deleted. Counted destructors record deletions in the shared vector, and the fixture
 * maps object numbers to the letters a, b, c and o. Further tests cover the empty list, deletion
 * order in the destructor, detaching, and how fwObject numbers are handed out and compared.
 */
#include "fwObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records the numbers of deleted objects, in deletion order.
std::vector<int> deleted;

// The destructor appends the object's id, so the test can see both whether an object was deleted
// and in what order.
class Counted : public fwObject {
public:
    ~Counted() override { deleted.push_back(id); }
};

// A list with three members a, b, c, and an object that is not a member.
struct Fixture {
    fwObjectList list;
    // All four are heap objects. Members are freed by the list; the test frees anything that is
    // neither deleted nor still in the list.
    Counted* a = new Counted;
    Counted* b = new Counted;
    Counted* c = new Counted;
    Counted* outsider = new Counted;

    Fixture()
    {
        list.Add(a);
        list.Add(b);
        list.Add(c);
    }
    // The members as letters ('-' for null), for comparing order.
    std::string Members() const
    {
        std::string names;
        for (int i = 0; i < list.Count(); ++i)
            names += Name(list.At(i));
        return names;
    }
    char Name(const fwObject* obj) const { return obj ? NameOf(obj->id) : '-'; }
    // Returns '?' for an id that none of the four fixture objects has.
    char NameOf(int id) const
    {
        for (int i = 0; i < 4; ++i)
            if (id == ids[i])
                return "abco"[i];
        return '?';
    }
    // Declared after a to outsider, so it is initialised only once those pointers exist; moving it
    // above them would read unset pointers.
    int ids[4] = {a->id, b->id, c->id, outsider->id};
};

// operation returns long so that bools, indexes and id differences all fit one type. For example,
// FindById's result minus the expected id gives 0 on a match.
struct Case {
    const char* name;
    std::function<long(Fixture&)> operation;
    long result;
    const char* members; // afterwards, in order
    const char* deleted; // by the operation, in order
};

long IdOrZero(const fwObject* obj)
{
    return obj ? obj->id : 0;
}

// RemoveStrangerStillDeletesIt shows that Remove on a non-member returns true, deletes the object
// and leaves "abc" unchanged. RemoveAtDeletesAndShifts deletes b and closes the gap, leaving "ac".
const Case cases[] = {
    {"AddReturnsTheNewIndex", [](Fixture& f) { return long{f.list.Add(f.outsider)}; }, 3, "abco",
     ""},
    {"AddAppendsNull", [](Fixture& f) { return long{f.list.Add(nullptr)}; }, 3, "abc-", ""},
    {"IndexOfMember", [](Fixture& f) { return long{f.list.IndexOf(f.c)}; }, 2, "abc", ""},
    {"IndexOfStranger", [](Fixture& f) { return long{f.list.IndexOf(f.outsider)}; }, -1, "abc", ""},
    {"IndexOfNull", [](Fixture& f) { return long{f.list.IndexOf(nullptr)}; }, -1, "abc", ""},
    {"FindByIdMember", [](Fixture& f) { return IdOrZero(f.list.FindById(f.b->id)) - f.b->id; }, 0,
     "abc", ""},
    {"FindByIdStranger", [](Fixture& f) { return IdOrZero(f.list.FindById(f.outsider->id)); }, 0,
     "abc", ""},
    {"RemoveAtDeletesAndShifts", [](Fixture& f) { return long{f.list.RemoveAt(1)}; }, 1, "ac", "b"},
    {"RemoveAtNullMember",
     [](Fixture& f) {
         // The null slot is index 3, so RemoveAt there returns false and the slot stays, giving
         // "abc-".
         f.list.Add(nullptr);
         return long{f.list.RemoveAt(3)};
     },
     0, "abc-", ""},
    {"RemoveAtOutsideTheList",
     [](Fixture& f) { return long{f.list.RemoveAt(3)} + f.list.RemoveAt(-1); }, 0, "abc", ""},
    {"RemoveMember", [](Fixture& f) { return long{f.list.Remove(f.b)}; }, 1, "ac", "b"},
    {"RemoveStrangerStillDeletesIt", [](Fixture& f) { return long{f.list.Remove(f.outsider)}; }, 1,
     "abc", "o"},
    {"RemoveNull", [](Fixture& f) { return long{f.list.Remove(nullptr)}; }, 0, "abc", ""},
    {"DetachMemberKeepsIt", [](Fixture& f) { return long{f.list.Detach(f.a)}; }, 1, "bc", ""},
    {"DetachStrangerIsTrue", [](Fixture& f) { return long{f.list.Detach(f.outsider)}; }, 1, "abc",
     ""},
    {"DetachNull", [](Fixture& f) { return long{f.list.Detach(nullptr)}; }, 0, "abc", ""},
    {"DetachAtHandsTheMemberBack",
     [](Fixture& f) { return IdOrZero(f.list.DetachAt(2)) - f.c->id; }, 0, "ab", ""},
    {"DetachAtOutsideTheList", [](Fixture& f) { return IdOrZero(f.list.DetachAt(7)); }, 0, "abc",
     ""},
    {"ClearDeletesFirstToLastSkippingNull",
     [](Fixture& f) {
         // With a null entry present, Clear still deletes a, b, c in list order and leaves Count
         // at 0.
         f.list.Add(nullptr);
         f.list.Clear();
         return long{f.list.Count()};
     },
     0, "", "abc"},
};

class ObjectListOperation : public testing::TestWithParam<Case> {
protected:
    // deleted is shared by every case, so it is emptied before each one; otherwise the previous
    // case's deletions would appear in gone.
    void SetUp() override { deleted.clear(); }
};

} // namespace

TEST_P(ObjectListOperation, GivesItsResultOrderAndDeletions)
{
    const Case& c = GetParam();
    Fixture f;
    fwObject* all[] = {f.a, f.b, f.c, f.outsider}; // named "abco"

    EXPECT_EQ(c.result, c.operation(f));
    EXPECT_EQ(c.members, f.Members());
    std::string gone;
    for (int id : deleted)
        gone += f.NameOf(id);
    EXPECT_EQ(c.deleted, gone);

    // Whatever the operation left out of the list and did not delete is
    // still usable and now belongs to the test.
    for (int i = 0; i < 4; ++i) {
        // Objects still in the list are freed by f.list when f goes out of scope. For example,
        // after DetachMemberKeepsIt, a is freed here, while outsider added by
        // AddReturnsTheNewIndex is left to the list.
        bool wasDeleted = gone.find("abco"[i]) != std::string::npos;
        if (!wasDeleted && f.list.IndexOf(all[i]) < 0)
            delete all[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectListOperation, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(ObjectListTest, EmptyListFindsNothingAndRefusesRemovals)
{
    fwObjectList list;
    fwObject stranger;
    EXPECT_EQ(0, list.Count());
    list.Clear();
    EXPECT_EQ(-1, list.IndexOf(&stranger));
    EXPECT_EQ(nullptr, list.FindById(stranger.id));
    EXPECT_FALSE(list.RemoveAt(0));
    EXPECT_FALSE(list.Remove(&stranger)); // and does not delete it
    EXPECT_FALSE(list.Detach(&stranger));
    EXPECT_EQ(nullptr, list.DetachAt(0));
    // Adding null to an empty list still takes index 0.
    EXPECT_EQ(0, list.Add(nullptr));
}

TEST(ObjectListTest, DestructorDeletesMembersInOrder)
{
    deleted.clear();
    int first, second;
    {
        fwObjectList list;
        auto* x = new Counted;
        auto* y = new Counted;
        first = x->id;
        second = y->id;
        list.Add(x);
        // The null entry is skipped on destruction, so only x then y are recorded.
        list.Add(nullptr);
        list.Add(y);
    }
    EXPECT_EQ((std::vector<int>{first, second}), deleted);
}

TEST(ObjectListTest, DetachedMemberStaysUsable)
{
    fwObjectList list;
    auto* only = new fwObject;
    int id = only->id;
    list.Add(only);
    fwObject* back = list.DetachAt(0);
    EXPECT_EQ(0, list.Count());
    ASSERT_EQ(only, back);
    EXPECT_EQ(id, back->id);
    delete back;
}

// Relies on no other fwObject being created between these lines; the counter goes on from the last
// number even after deletes.
TEST(ObjectTest, NumbersAreConsecutiveAndNeverReused)
{
    auto* first = new fwObject;
    auto* second = new fwObject;
    EXPECT_EQ(first->id + 1, second->id);
    EXPECT_FALSE(first->loaded);
    int last = second->id;
    delete first;
    delete second;
    fwObject third;
    EXPECT_EQ(last + 1, third.id);
}

// The base subobject is built before the member inner, so outer takes its number first.
TEST(ObjectTest, EmbeddingObjectTakesTheNumberBeforeItsMember)
{
    struct Outer : fwObject {
        fwObject inner;
    };
    fwObject before;
    Outer outer;
    EXPECT_EQ(before.id + 1, outer.id);
    EXPECT_EQ(outer.id + 1, outer.inner.id);
}

TEST(ObjectTest, SameAsComparesNumbers)
{
    fwObject one, other;
    EXPECT_TRUE(one.SameAs(&one));
    EXPECT_FALSE(one.SameAs(&other));
    // A null argument gives false rather than a match.
    EXPECT_FALSE(one.SameAs(nullptr));
}
