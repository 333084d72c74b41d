// Root of the platform classes, and its owning list.
#pragma once

#include <cstdint>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    int32_t GetSerial() const { return m_nSerial; }

    static int32_t GetLiveCount();
    static int32_t GetSerialCounter();

private:
    int32_t m_nSerial;
};

// A growable list of Objects that owns its items: they are deleted with the list.
class List : public Object {
public:
    List();
    ~List() override;

    void Grow();
    void Add(Object* object);
    int InsertAt(Object* object, int index);
    void AddToFront(Object* object) { InsertAt(object, 0); }
    void InsertAfter(Object* member, Object* object);
    void Remove(Object* object);
    void RemoveAt(int index);
    void MoveToFront(Object* object);
    Object* First();
    Object* Next();
    Object* Last();
    Object* Previous();
    void DeleteAll();
    Object* At(int index) const;
    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }

private:
    int32_t m_nCount;
    Object** m_ppItems;
    int32_t m_nCapacity;
    int32_t m_nForward;
    int32_t m_nBackward;
    Object** m_ppCursor;
};
