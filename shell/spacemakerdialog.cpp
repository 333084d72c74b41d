#include "shell/spacemakerdialog.h"

#include "shell/decorations.h"
#include "shell/shell.h"

namespace {

kivPlane* g_pSpacemakerPlane = nullptr;
void (*g_pSelectRow)(int) = nullptr;

int KindOf(const SpaceMakerItem& record) {
    return GetItemPlacement(record.m_nItem).nKind;
}

int KeyOf(const SpaceMakerItem& record) {
    return 10000 * KindOf(record) + record.m_nPriority;
}

}  // namespace

kivPlane* GetSpacemakerPlane() {
    return g_pSpacemakerPlane;
}

void SelectSpacemakerRow(int slot) {
    if (g_pSelectRow) g_pSelectRow(slot);
}

void SetSpacemakerPlane(kivPlane* plane, void (*selectRow)(int record)) {
    g_pSpacemakerPlane = plane;
    g_pSelectRow = plane ? selectRow : nullptr;
}

DecorationPlacement GetItemPlacement(int item) {
    CatalogRecord record;
    Shell* shell = GetShell();
    if (!shell || !shell->GetCatalogRecord(item, &record, 0)) return {};
    return GetDecorationPlacement(record);
}

void RecomputePriorities(SpaceMakerItem* records, int count) {
    bool done[kMaxDecorations] = {};
    // Front pass: ascending keys above the back layer's range.
    int threshold = 40190, value = 200;
    for (;;) {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            if (!records[i].m_bPlaced || done[i]) continue;
            const int key = KeyOf(records[i]);
            if (key > threshold && (best < 0 || key < KeyOf(records[best]))) best = i;
        }
        if (best < 0) break;
        threshold = KeyOf(records[best]);
        records[best].m_nPriority = value++;
        done[best] = true;
    }
    // Back pass: descending keys below the front layer's range.
    threshold = 30109;
    value = 99;
    for (;;) {
        int best = -1;
        for (int i = 0; i < count; ++i) {
            if (!records[i].m_bPlaced || done[i]) continue;
            const int key = KeyOf(records[i]);
            if (key < threshold && (best < 0 || key > KeyOf(records[best]))) best = i;
        }
        if (best < 0) break;
        threshold = KeyOf(records[best]);
        if (records[best].m_nItem == kCuckooClockItem) value -= 2;
        if (value < 0) value = 0;
        records[best].m_nPriority = value;
        done[best] = true;
        if (--value < 0) value = 0;
    }
}

void BringToFront(SpaceMakerItem* records, int count, int r) {
    RecomputePriorities(records, count);
    records[r].m_nPriority = 300;
    RecomputePriorities(records, count);
}

void SendToBack(SpaceMakerItem* records, int count, int r) {
    RecomputePriorities(records, count);
    records[r].m_nPriority = -1;
    RecomputePriorities(records, count);
}

void MoveForwardBack(SpaceMakerItem* records, int count, int r, int direction) {
    RecomputePriorities(records, count);
    const int p = records[r].m_nPriority;
    bool clockNext = false;
    for (int i = 0; i < count; ++i) {
        if (!records[i].m_bPlaced) continue;
        int& e = records[i].m_nPriority;
        if (records[i].m_nItem == kCuckooClockItem &&
            ((direction < 0 && e == p - 3) || (direction > 0 && e == p + 1)))
            clockNext = true;
        // Spread the values ten apart so a step can pass one neighbour.
        e = e >= 200 ? 200 + 10 * (e - 200) : 99 - 10 * (99 - e);
    }
    int& value = records[r].m_nPriority;
    if (direction > 0 && value != 99)
        value += records[r].m_nItem == kCuckooClockItem || clockNext ? 35 : 15;
    else if (direction < 0 && value != 200)
        value -= clockNext ? 35 : 15;
    RecomputePriorities(records, count);
}

bool HasNeighbourInDirection(const SpaceMakerItem* records, int count, int r, int direction) {
    const int kind = KindOf(records[r]);
    for (int i = 0; i < count; ++i) {
        if (i == r || !records[i].m_bPlaced || KindOf(records[i]) != kind) continue;
        if (direction > 0 ? records[i].m_nPriority > records[r].m_nPriority
                          : records[i].m_nPriority < records[r].m_nPriority)
            return true;
    }
    return false;
}

void ClampNudge(const SpaceMakerItem& record, int dx, int dy, int* outDx, int* outDy) {
    const DecorationPlacement place = GetItemPlacement(record.m_nItem);
    if ((dx < 0 && record.m_nX <= place.nMinX) || (dx > 0 && record.m_nX >= place.nMaxX)) dx = 0;
    if ((dy < 0 && record.m_nY <= place.nMinY) || (dy > 0 && record.m_nY >= place.nMaxY)) dy = 0;
    if (outDx) *outDx = dx;
    if (outDy) *outDy = dy;
}

void NudgeItem(SpaceMakerItem& record, int dx, int dy) {
    ClampNudge(record, dx, dy, &dx, &dy);
    record.m_nX += dx;
    record.m_nY += dy;
}

void NextPosition(SpaceMakerItem& record) {
    const DecorationPlacement place = GetItemPlacement(record.m_nItem);
    int start = 0;
    for (int i = 0; i < 5; ++i)
        if (place.anPresetX[i] == record.m_nX && place.anPresetY[i] == record.m_nY) {
            start = (i + 1) % 5;
            break;
        }
    for (int n = 0; n < 5; ++n) {
        const int i = (start + n) % 5;
        if (place.anPresetX[i] != -1000 && place.anPresetY[i] != -1000) {
            record.m_nX = place.anPresetX[i];
            record.m_nY = place.anPresetY[i];
            return;
        }
    }
}
