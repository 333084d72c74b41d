/*
 * Tests of the base class that numbers and counts objects, and of the list that owns them. The
 * list keeps its own position: First and Last set it, Next and Previous move it. Taking an item
 * out leaves it alive, while DeleteAll and the list's destructor delete what is still in the list,
 * which the tests see through Thing's death counter.
 */
#include "kivlib/platform/object.h"

#include <gtest/gtest.h>

#include <vector>

namespace object_tests {

struct Thing : Object {
    explicit Thing(int* counter = nullptr) : deaths(counter) {}
    ~Thing() override {
        if (deaths) ++*deaths;
    }
    int* deaths;
};

// Moves the list's own position, so it cannot run inside another walk of the same list.
std::vector<Object*> Forward(List& list) {
    std::vector<Object*> out;
    for (Object* o = list.First(); o; o = list.Next()) out.push_back(o);
    return out;
}

TEST(Object, NumbersObjectsAndCountsLiveOnes) {
    // Other objects may have been made before, so the test compares with the values found now. The
    // serial counter does not go back when objects die.
    int live = Object::GetLiveCount();
    int serial = Object::GetSerialCounter();
    {
        Thing a, b;
        EXPECT_EQ(a.GetSerial(), serial + 1);
        EXPECT_EQ(b.GetSerial(), serial + 2);
        EXPECT_EQ(Object::GetLiveCount(), live + 2);
    }
    EXPECT_EQ(Object::GetLiveCount(), live);
    EXPECT_EQ(Object::GetSerialCounter(), serial + 2);
}

TEST(List, GrowsByTenAndOwnsItsItems) {
    int deaths = 0;
    {
        List list;
        EXPECT_EQ(list.GetCapacity(), 10);
        for (int i = 0; i < 10; ++i) list.Add(new Thing(&deaths));
        EXPECT_EQ(list.GetCapacity(), 10);
        list.Add(new Thing(&deaths));
        EXPECT_EQ(list.GetCapacity(), 20);
        EXPECT_EQ(list.GetCount(), 11);
    }
    EXPECT_EQ(deaths, 11);
}

TEST(List, IteratesBothWaysAndStopsAtTheEnds) {
    List list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    Thing* a = new Thing;
    Thing* b = new Thing;
    Thing* c = new Thing;
    list.Add(a);
    list.Add(b);
    list.Add(c);
    EXPECT_EQ(Forward(list), (std::vector<Object*>{a, b, c}));
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.Next(), nullptr);

    EXPECT_EQ(list.Last(), c);
    EXPECT_EQ(list.Previous(), b);
    EXPECT_EQ(list.Previous(), a);
    EXPECT_EQ(list.Previous(), nullptr);
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
}

TEST(List, InsertRemoveAndMoveWithoutDeleting) {
    int deaths = 0;
    List list;
    Thing* a = new Thing(&deaths);
    Thing* b = new Thing(&deaths);
    Thing* c = new Thing(&deaths);
    Thing* d = new Thing(&deaths);
    list.Add(a);
    list.Add(c);
    list.InsertAfter(a, b);  // a b c
    list.AddToFront(d);      // d a b c
    EXPECT_EQ(Forward(list), (std::vector<Object*>{d, a, b, c}));
    // d is now in the list twice. The second entry has to go again before DeleteAll, which would
    // otherwise delete d twice.
    list.InsertAfter(c, d);  // after the last item: d a b c d
    EXPECT_EQ(list.GetCount(), 5);
    list.RemoveAt(4);
    list.Remove(a);  // d b c
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(Forward(list), (std::vector<Object*>{d, b, c}));
    list.MoveToFront(c);  // c d b
    EXPECT_EQ(Forward(list), (std::vector<Object*>{c, d, b}));
    // a was taken out above and belongs to the test until this call gives it back, so DeleteAll
    // counts four deaths.
    list.MoveToFront(a);  // not a member: still added at the front
    EXPECT_EQ(Forward(list), (std::vector<Object*>{a, c, d, b}));
    list.RemoveAt(7);
    list.RemoveAt(-1);
    EXPECT_EQ(list.GetCount(), 4);
    list.DeleteAll();
    EXPECT_EQ(deaths, 4);
    EXPECT_EQ(list.First(), nullptr);
}

}  // namespace object_tests
