// Root of the scene and game model, and its growable pointer array.
#pragma once

#include <cstdint>

class kivObject {
public:
    virtual ~kivObject() = default;
};

// Deletes what each pointer of the array or container holds, in order, and nulls the pointers.
template <class Pointers>
void DeleteEach(Pointers& pointers) {
    for (auto*& pointer : pointers) {
        delete pointer;
        pointer = nullptr;
    }
}

// A growable array of engine object pointers. It never owns what it holds unless
// DeleteAll is called.
class kivList : public kivObject {
public:
    kivList();
    ~kivList() override;
    kivList(const kivList&) = delete;
    kivList& operator=(const kivList&) = delete;

    void Grow();
    void AddToEnd(kivObject* item);
    void AddToFront(kivObject* item);
    void MoveToFront(kivObject* item);
    int AddAfter(kivObject* existing, kivObject* item);
    int Delete(kivObject* item);
    bool DeleteAll();
    void RemoveAll();
    int Size() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    kivObject* At(int index) const { return index >= 0 && index < m_nCount ? m_ppItems[index] : nullptr; }
    void SetAt(int index, kivObject* item);
    int IndexOf(const kivObject* item) const;
    bool Contains(const kivObject* item) const { return IndexOf(item) != -1; }
    // Bubble sort: swaps neighbours while compare(a, b) > 0.
    void Sort(int (*compare)(kivObject*, kivObject*));
    int GetCapacity() const { return m_nCapacity; }

private:
    int32_t m_nCount;
    int32_t m_nCapacity;
    kivObject** m_ppItems;
};

// The read-only TrueType font information table used by the text feature.
struct FTFontInfo {
    int32_t iFTInfoID;
    int32_t iPointSize;
    uint8_t nRed;
    uint8_t nGreen;
    uint8_t nBlue;
    uint8_t bAntiAlias;
    int32_t bKerning;
};

FTFontInfo GetFTFontInfo(int id);
