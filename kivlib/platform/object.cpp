/*
 * Counts live objects, hands out serial numbers, and keeps a growable array of object pointers
 * with a forward and a backward walk. The walk positions are stored in the list itself, so Remove
 * and InsertAfter, which search with First and Next, disturb a walk already under way. A removed
 * item is not deleted and passes to the caller; DeleteAll and the destructor delete what is left.
 */
#include "kivlib/platform/object.h"

namespace {
int32_t g_nLiveObjects = 0;
int32_t g_nSerialCounter = 0;
}  // namespace

// The first object gets serial 1. Numbers are not handed out again when objects die.
Object::Object() {
    ++g_nLiveObjects;
    m_nSerial = ++g_nSerialCounter;
}

Object::~Object() {
    --g_nLiveObjects;
    m_nSerial = 0;
}

int32_t Object::GetLiveCount() {
    return g_nLiveObjects;
}
int32_t Object::GetSerialCounter() {
    return g_nSerialCounter;
}

List::List()
    : m_nCount(0),
      m_ppItems(new Object*[10]()),
      m_nCapacity(10),
      m_nForward(0),
      m_nBackward(0),
      m_ppCursor(nullptr) {}

List::~List() {
    DeleteAll();
    delete[] m_ppItems;
}

// Adds ten slots: 10, 20, 30. The cursor points into the old array, so it is dropped with it.
void List::Grow() {
    int32_t capacity = m_nCapacity + 10;
    Object** items = new Object*[capacity]();
    for (int32_t i = 0; i < m_nCount; ++i) items[i] = m_ppItems[i];
    delete[] m_ppItems;
    m_ppItems = items;
    m_nCapacity = capacity;
    m_ppCursor = nullptr;
}

void List::Add(Object* object) {
    if (m_nCount >= m_nCapacity) Grow();
    m_ppItems[m_nCount++] = object;
}

int List::InsertAt(Object* object, int index) {
    if (index < 0 || index > m_nCount) return -1;
    if (m_nCount >= m_nCapacity) Grow();
    for (int32_t i = m_nCount; i > index; --i) m_ppItems[i] = m_ppItems[i - 1];
    m_ppItems[index] = object;
    ++m_nCount;
    return index;
}

void List::InsertAfter(Object* member, Object* object) {
    // Next returns null at the end but leaves the cursor set, so the count test in the body is
    // what ends a failed search.
    for (Object* item = First(); m_ppCursor; item = Next()) {
        if (item == member) {
            // m_nForward is already one past the item found: a member at index 2 leaves it at 3.
            InsertAt(object, m_nForward);
            return;
        }
        if (m_nForward >= m_nCount) return;
    }
}

void List::Remove(Object* object) {
    for (Object* item = First(); m_ppCursor; item = Next()) {
        if (item == object) {
            RemoveAt(m_nForward - 1);
            return;
        }
        if (m_nForward >= m_nCount) return;
    }
}

void List::RemoveAt(int index) {
    if (m_nCount <= 0 || index < 0 || index >= m_nCount) return;
    --m_nCount;
    for (int32_t i = index; i < m_nCount; ++i) m_ppItems[i] = m_ppItems[i + 1];
    m_ppItems[m_nCount] = nullptr;
}

void List::MoveToFront(Object* object) {
    // An object that was not in the list is simply inserted.
    Remove(object);
    InsertAt(object, 0);
}

Object* List::First() {
    m_nForward = 1;
    m_nBackward = 0;
    if (m_nCount == 0) {
        m_ppCursor = nullptr;
        return nullptr;
    }
    m_ppCursor = &m_ppItems[0];
    return *m_ppCursor;
}

Object* List::Next() {
    if (m_nForward >= m_nCount) return nullptr;
    m_ppCursor = &m_ppItems[m_nForward++];
    return *m_ppCursor;
}

Object* List::Last() {
    if (m_nCount == 0) {
        m_ppCursor = nullptr;
        return nullptr;
    }
    m_nBackward = m_nCount - 1;
    m_ppCursor = &m_ppItems[m_nBackward];
    return *m_ppCursor;
}

Object* List::Previous() {
    if (m_nBackward <= 0) return nullptr;
    m_ppCursor = &m_ppItems[--m_nBackward];
    return *m_ppCursor;
}

void List::DeleteAll() {
    while (m_nCount > 0) {
        // Count and slot are cleared before the delete, so a destructor that looks at the list
        // does not meet the dying item.
        --m_nCount;
        Object* item = m_ppItems[m_nCount];
        m_ppItems[m_nCount] = nullptr;
        delete item;
    }
    m_ppCursor = nullptr;
}

Object* List::At(int index) const {
    if (index < 0 || index >= m_nCount) return nullptr;
    return m_ppItems[index];
}
