/*
 * Checks the pointer list, the font info lookup and the event record by calling them directly,
 * with no fixture. The list tests fill a kivList with the addresses of Items and compare its order
 * through Contents or At. Most Items live on the stack or in a vector, so the list must drop them
 * without destroying them; only DeleteAll is given objects made with new. Vectors of Items get
 * their full size before an address is taken, because growing them later would leave the list with
 * dangling pointers.
 */
#include "kivlib/kivlib.h"

#include <gtest/gtest.h>

#include <vector>

#include "kivlib/kivevent.h"

namespace kivlib_tests {

// Holds a value to sort by. If it is given a counter, its destructor adds one to it, which lets a
// test count the objects a list destroys.
struct Item : kivObject {
    explicit Item(int v = 0, int* counter = nullptr) : value(v), deaths(counter) {}
    ~Item() override {
        if (deaths) ++*deaths;
    }
    int value;
    int* deaths;
};

std::vector<kivObject*> Contents(const kivList& list) {
    std::vector<kivObject*> out;
    for (int i = 0; i < list.Size(); ++i) out.push_back(list.At(i));
    return out;
}

// 65 items cross two limits: the 33rd raises the capacity from 32 to 64 and the 65th raises it to
// 128. An index outside the list gives null.
TEST(KivList, GrowsByDoublingAndKeepsIndices) {
    std::vector<Item> items(65);
    kivList list;
    EXPECT_EQ(list.GetCapacity(), 32);
    for (int i = 0; i < 32; ++i) list.AddToEnd(&items[i]);
    EXPECT_EQ(list.GetCapacity(), 32);
    list.AddToEnd(&items[32]);
    EXPECT_EQ(list.GetCapacity(), 64);
    for (int i = 33; i < 65; ++i) list.AddToEnd(&items[i]);
    EXPECT_EQ(list.GetCapacity(), 128);
    ASSERT_EQ(list.Size(), 65);
    for (int i = 0; i < 65; ++i) EXPECT_EQ(list.At(i), &items[i]) << i;
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(65), nullptr);
}

TEST(KivList, InsertionsAndRemovals) {
    Item a, b, c, d, absent;
    kivList list;
    list.AddToEnd(&a);
    list.AddToEnd(&b);
    list.AddToFront(&c);  // c a b
    EXPECT_EQ(Contents(list), (std::vector<kivObject*>{&c, &a, &b}));
    EXPECT_EQ(list.AddAfter(&a, &d), 2);  // c a d b
    // When the object to insert after is not in the list, nothing is inserted and the result is
    // -1.
    EXPECT_EQ(list.AddAfter(&absent, &d), -1);
    EXPECT_EQ(Contents(list), (std::vector<kivObject*>{&c, &a, &d, &b}));
    list.MoveToFront(&b);       // b c a d
    list.MoveToFront(&absent);  // absent b c a d
    EXPECT_EQ(Contents(list), (std::vector<kivObject*>{&absent, &b, &c, &a, &d}));

    // Delete returns the index the object had and closes the gap. It only takes the pointer out,
    // as c is a local that the list must not destroy.
    EXPECT_EQ(list.Delete(&c), 2);
    EXPECT_EQ(Contents(list), (std::vector<kivObject*>{&absent, &b, &a, &d}));
    Item other;
    EXPECT_EQ(list.Delete(&other), -1);
    EXPECT_EQ(list.Size(), 4);
    EXPECT_TRUE(list.Contains(&d));
    EXPECT_EQ(list.IndexOf(&other), -1);

    kivList single;
    single.AddToEnd(&a);
    single.Delete(&a);
    EXPECT_TRUE(single.IsEmpty());
    // The emptied slot may not give back the old pointer.
    EXPECT_EQ(single.At(0), nullptr);
}

TEST(KivList, AddToFrontAndAddAfterGrowWhenFull) {
    std::vector<Item> items(34);
    kivList list;
    for (int i = 0; i < 32; ++i) list.AddToEnd(&items[i]);
    // The list is exactly full at 32, so this insertion has to grow it and also shift every entry:
    // items[31] moves from index 31 to 32.
    list.AddToFront(&items[32]);
    EXPECT_EQ(list.At(0), &items[32]);
    EXPECT_EQ(list.At(32), &items[31]);
    // Fills the list up to 64 again so that AddAfter meets a full one too. The addresses repeat,
    // which the list accepts.
    for (int i = 33; i < 64; ++i) list.AddToEnd(&items[i % 32]);
    ASSERT_EQ(list.Size(), 64);
    EXPECT_EQ(list.AddAfter(&items[32], &items[33]), 1);
    EXPECT_EQ(list.Size(), 65);
    EXPECT_EQ(list.At(2), &items[0]);
}

TEST(KivList, SetAtFillsGapsWithNull) {
    Item x, y;
    kivList list;
    // Setting index 5 in an empty list makes its size 6, with null in the five slots before it.
    list.SetAt(5, &x);
    EXPECT_EQ(list.Size(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.At(i), nullptr);
    list.SetAt(list.Size(), &y);  // appends
    EXPECT_EQ(list.Size(), 7);
    EXPECT_EQ(list.At(6), &y);
    list.SetAt(100, &x);  // grows until the slot exists
    EXPECT_EQ(list.Size(), 101);
    EXPECT_EQ(list.GetCapacity(), 128);
}

TEST(KivList, DeleteAllDestroysRemoveAllDoesNot) {
    int deaths = 0;
    Item kept(0, &deaths);
    {
        kivList list;
        list.AddToEnd(&kept);
        list.RemoveAll();
        EXPECT_EQ(list.Size(), 0);
        // Added again so that the list is not empty when its destructor runs.
        list.AddToEnd(&kept);
    }  // the destructor does not delete either
    EXPECT_EQ(deaths, 0);

    kivList owned;
    owned.AddToEnd(new Item(1, &deaths));
    owned.AddToEnd(new Item(2, &deaths));
    EXPECT_TRUE(owned.DeleteAll());
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(owned.Size(), 0);
    EXPECT_EQ(owned.At(0), nullptr);
}

// Five items take 5 x 4 / 2 = 10 comparisons. The two Items of value 1, at indices 1 and 3, must
// come out in that same order.
TEST(KivList, SortIsStableBubbleSortWithFixedCompareCount) {
    std::vector<Item> items = {Item(3), Item(1), Item(2), Item(1), Item(0)};
    kivList list;
    for (auto& item : items) list.AddToEnd(&item);
    // Being static, the counter can be used by the lambda without a capture. It is reset below
    // because its value would otherwise carry over if the test ran again.
    static int calls;
    calls = 0;
    list.Sort([](kivObject* a, kivObject* b) {
        ++calls;
        return static_cast<Item*>(a)->value - static_cast<Item*>(b)->value;
    });
    EXPECT_EQ(calls, 5 * 4 / 2);
    EXPECT_EQ(Contents(list),
              (std::vector<kivObject*>{&items[4], &items[1], &items[3], &items[2], &items[0]}));
}

// An unknown id gives an entry whose iFTInfoID is -1, so a caller can check that field.
TEST(FTFontInfoTable, UnknownIdGivesTerminator) {
    EXPECT_EQ(GetFTFontInfo(123456).iFTInfoID, -1);
}

TEST(KivEvent, StartsZeroedAndCopiesEveryField) {
    kivEvent fresh;
    EXPECT_FALSE(fresh.m_bClaimed);
    EXPECT_EQ(fresh.m_nKey, 0);
    EXPECT_EQ(fresh.m_nWheel, 0);
    EXPECT_EQ(fresh.m_nModifiers, 0);
    EXPECT_EQ(fresh.m_nType, 0);
    EXPECT_EQ(fresh.m_pPlane, nullptr);

    kivEvent source;
    source.m_bClaimed = true;
    source.m_nX = 1;
    source.m_nY = 2;
    source.m_nWheel = 3;
    source.m_nKey = 4;
    source.m_nType = EVENT_MOUSE_DOWN;
    source.m_nModifiers = MOD_RIGHT_BUTTON | MOD_DOUBLE_CLICK;
    // Any distinct address will do: the pointer is only compared and never followed.
    source.m_pPlane = reinterpret_cast<kivPlane*>(&fresh);
    kivEvent copy;
    // Assignment and copy construction are separate paths, so both results go through the same
    // checks.
    copy = source;
    kivEvent constructed(source);
    for (const kivEvent* e : {&copy, &constructed}) {
        EXPECT_TRUE(e->m_bClaimed);
        EXPECT_EQ(e->m_nX, 1);
        EXPECT_EQ(e->m_nY, 2);
        EXPECT_EQ(e->m_nWheel, 3);
        EXPECT_EQ(e->m_nKey, 4);
        EXPECT_EQ(e->m_nType, EVENT_MOUSE_DOWN);
        EXPECT_EQ(e->m_nModifiers, MOD_RIGHT_BUTTON | MOD_DOUBLE_CLICK);
        EXPECT_EQ(e->m_pPlane, source.m_pPlane);
    }
}

}  // namespace kivlib_tests
