/*
 * Keeps object pointers packed from index 0 up to the count, and looks up TrueType font settings
 * by id. Insertions shift the tail up and Delete shifts it down, so an index kept across either
 * may point at another item. The adding methods call Grow before they write past the capacity.
 * Slots beyond the count are kept null, and the list's own destructor frees the array but not the
 * items.
 */
#include "kivlib/kivlib.h"

#include <cstring>

#include "kivlib/platform/kivassert.h"

kivList::kivList() : m_nCount(0), m_nCapacity(32), m_ppItems(new kivObject*[32]()) {}

kivList::~kivList() {
    RemoveAll();
    delete[] m_ppItems;
}

// Doubles the capacity, 32 to 64 for example. The () zeroes the new slots, which SetAt relies on
// when it leaves a gap.
void kivList::Grow() {
    int32_t capacity = m_nCapacity * 2;
    kivObject** items = new kivObject*[capacity]();
    for (int32_t i = 0; i < m_nCount; ++i) items[i] = m_ppItems[i];
    delete[] m_ppItems;
    m_ppItems = items;
    m_nCapacity = capacity;
}

void kivList::AddToEnd(kivObject* item) {
    if (m_nCount >= m_nCapacity) Grow();
    m_ppItems[m_nCount++] = item;
}

void kivList::AddToFront(kivObject* item) {
    if (m_nCount >= m_nCapacity) Grow();
    // Runs from the top down so no pointer is overwritten before it has been moved.
    for (int32_t i = m_nCount; i > 0; --i) m_ppItems[i] = m_ppItems[i - 1];
    m_ppItems[0] = item;
    ++m_nCount;
}

// An item not yet in the list is simply added; of duplicates only the first is taken out.
void kivList::MoveToFront(kivObject* item) {
    if (Contains(item)) Delete(item);
    AddToFront(item);
}

// With existing at index 2 of 5 items, items 3 and 4 move to 4 and 5 and the new one gets 3.
// Returns -1 and adds nothing when existing is absent.
int kivList::AddAfter(kivObject* existing, kivObject* item) {
    int index = IndexOf(existing);
    if (index == -1) return -1;
    if (m_nCount >= m_nCapacity) Grow();
    for (int32_t i = m_nCount; i > index + 1; --i) m_ppItems[i] = m_ppItems[i - 1];
    m_ppItems[index + 1] = item;
    ++m_nCount;
    return index + 1;
}

// Takes out the first match without destroying it and returns the index it had.
int kivList::Delete(kivObject* item) {
    int index = IndexOf(item);
    if (index == -1) return -1;
    for (int32_t i = index; i < m_nCount - 1; ++i) m_ppItems[i] = m_ppItems[i + 1];
    m_ppItems[--m_nCount] = nullptr;
    return index;
}

bool kivList::DeleteAll() {
    // Detach first: a destructor may look at or change this list.
    int32_t count = m_nCount;
    kivObject** items = new kivObject*[count > 0 ? count : 1];
    for (int32_t i = 0; i < count; ++i) items[i] = m_ppItems[i];
    RemoveAll();
    for (int32_t i = 0; i < count; ++i) delete items[i];
    delete[] items;
    return true;
}

void kivList::RemoveAll() {
    for (int32_t i = 0; i < m_nCount; ++i) m_ppItems[i] = nullptr;
    m_nCount = 0;
}

// Writing past the end stretches the count: index 40 in a list of 3 grows the array to 64, makes
// the count 41 and leaves 3 to 39 null. A negative index is ignored.
void kivList::SetAt(int index, kivObject* item) {
    if (index < 0) return;
    while (m_nCapacity <= index) Grow();
    m_ppItems[index] = item;
    if (index >= m_nCount) m_nCount = index + 1;
}

int kivList::IndexOf(const kivObject* item) const {
    for (int32_t i = 0; i < m_nCount; ++i)
        if (m_ppItems[i] == item) return i;
    return -1;
}

// After pass i the i + 1 largest items stand at the end, so the inner loop gets shorter. Swapping
// only on a result above 0 keeps equal items in order.
void kivList::Sort(int (*compare)(kivObject*, kivObject*)) {
    for (int32_t i = 0; i < m_nCount; ++i) {
        for (int32_t j = 0; j < m_nCount - i - 1; ++j) {
            kivObject* a = m_ppItems[j];
            kivObject* b = m_ppItems[j + 1];
            if (compare(a, b) > 0) {
                SetAt(j, b);
                SetAt(j + 1, a);
            }
        }
    }
}

namespace {
// The settings of the TrueType fonts; the table ends with id -1.
// clang-format off
const FTFontInfo kFTFontInfo[] = {
    {10, 11, 191, 253,  91, 1, 1},
    { 1, 17, 255,   0,   0, 1, 1},
    { 2, 17,   0, 174, 239, 1, 1},
    { 3, 17, 237, 184,  58, 1, 1},
    { 4, 19, 255, 242,   0, 1, 1},
    { 5, 19, 227,   0,   0, 1, 1},
    { 6, 19,  32,   0,  64, 1, 1},
    { 7, 17, 255, 242,   0, 1, 1},
    { 8, 17, 255, 255, 255, 1, 1},
    { 9, 10,   0,   0,   0, 1, 1},
    {90, 14,  82, 227, 255, 1, 1},
    {91, 12,   0, 255,   0, 1, 1},
    {92, 10,  16,  32,  64, 1, 1},
    {93, 10, 116, 132, 164, 1, 1},
    {94, 10, 133,  96, 168, 1, 1},
    {95, 10,  45,  45,  70, 1, 1},
    {96, 10, 242, 101,  34, 1, 1},
    {97, 10,   0, 113,  53, 1, 1},
    {98, 12,   0,   0,   0, 1, 1},
    {99, 11,  91,  31,   6, 1, 1},
    {-1,  0,   0,   0,   0, 0, 0},
};
// clang-format on
}  // namespace

FTFontInfo GetFTFontInfo(int id) {
    const FTFontInfo* row = kFTFontInfo;
    for (; row->iFTInfoID != -1; ++row)
        if (row->iFTInfoID == id) return *row;
    // If Assert returns, the caller gets the end row: id -1 and zeros.
    Assert("false", "kivlib/kivlib", 21);
    return *row;
}
