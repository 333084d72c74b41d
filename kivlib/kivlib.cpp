#include "kivlib/kivlib.h"

#include <cstring>

#include "kivlib/ossvc.h"

kivList::kivList() : m_nCount(0), m_nCapacity(32), m_ppItems(new kivObject*[32]()) {}

kivList::~kivList() {
    RemoveAll();
    delete[] m_ppItems;
}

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
    for (int32_t i = m_nCount; i > 0; --i) m_ppItems[i] = m_ppItems[i - 1];
    m_ppItems[0] = item;
    ++m_nCount;
}

void kivList::MoveToFront(kivObject* item) {
    if (Contains(item)) Delete(item);
    AddToFront(item);
}

int kivList::AddAfter(kivObject* existing, kivObject* item) {
    int index = IndexOf(existing);
    if (index == -1) return -1;
    if (m_nCount >= m_nCapacity) Grow();
    for (int32_t i = m_nCount; i > index + 1; --i) m_ppItems[i] = m_ppItems[i - 1];
    m_ppItems[index + 1] = item;
    ++m_nCount;
    return index + 1;
}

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

kivObject* kivList::At(int index) const {
    if (index < 0 || index >= m_nCount) return nullptr;
    return m_ppItems[index];
}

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
// Rows are added with the fonts; the table ends with id -1.
const FTFontInfo kFTFontInfo[] = {
    {-1, 0, 0, 0, 0, 0, 0},
};
}  // namespace

FTFontInfo GetFTFontInfo(int id) {
    const FTFontInfo* row = kFTFontInfo;
    for (; row->iFTInfoID != -1; ++row)
        if (row->iFTInfoID == id) return *row;
    Assert("false", "kivlib/kivlib", 21);
    return *row;
}
