// The solo player's triplet markers, one per triplet, beside the figure.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class kivView;

class MemoryIndicator : public kivObject {
public:
    static constexpr int kMarkers = 6;

    MemoryIndicator(int x, int y);
    ~MemoryIndicator() override;
    MemoryIndicator(const MemoryIndicator&) = delete;
    MemoryIndicator& operator=(const MemoryIndicator&) = delete;

    void Reset();
    void HideAll();
    void ShowAll();
    // The next marker, with the triplet's sound when asked; nothing once all six show.
    void AddMarker(bool withSound);
    int GetCount() const { return m_nCount; }
    kivView* GetMarker(int n) const { return n >= 0 && n < kMarkers ? m_apMarkers[n] : nullptr; }

private:
    int32_t m_nCount = 0;
    kivView* m_apMarkers[kMarkers] = {};
};
