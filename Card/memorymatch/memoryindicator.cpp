/*
 * Keeps a row of marker pictures, hidden at first, and shows them one after another, with m_nCount
 * the index of the next. Reset sets the count back without hiding anything, so a fresh start needs
 * HideAll as well.
 */
#include "Card/memorymatch/memoryindicator.h"

#include "Card/memorymatch/memorymatchpictures.h"
#include "kivlib/kivview.h"
#include "shell/shell.h"

MemoryIndicator::MemoryIndicator(int x, int y) {
    for (int i = 0; i < kMarkers; ++i) {
        auto* marker = new kivView;
        marker->SetView(MEMORY_TRIPLET_MARKER_VIEW);
        marker->Hide();
        // Each marker lies 15 to the right of the one before: with x at 100 the sixth is at 175.
        marker->InitAt(x + 15 * i, y + 25, 2000 - i, -1);
        marker->SetCel(0);
        m_apMarkers[i] = marker;
    }
}

MemoryIndicator::~MemoryIndicator() {
    for (kivView* marker : m_apMarkers) delete marker;
}

void MemoryIndicator::Reset() {
    for (kivView* marker : m_apMarkers) marker->SetCel(0);
    m_nCount = 0;
}

void MemoryIndicator::HideAll() {
    for (kivView* marker : m_apMarkers) marker->Hide();
}

void MemoryIndicator::ShowAll() {
    for (kivView* marker : m_apMarkers) marker->Show();
}

void MemoryIndicator::AddMarker(bool withSound) {
    if (m_nCount >= kMarkers) return;
    if (withSound)
        if (Shell* shell = GetShell())
            shell->PlayGameSound(MEMORY_SOUND_TRIPLET, nullptr, false, 1, false, 1.0f, 0.5f, nullptr);
    m_apMarkers[m_nCount++]->Show();
}
