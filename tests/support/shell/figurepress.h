// Where a press lands on a character's figure: the point nearest the middle of its picture that
// the figure takes, in the coordinates of the window its plane stands in.
#pragma once

#include <cstdlib>

#include "kivlib/kivevent.h"
#include "kivlib/kivplane.h"
#include "shell/character/character.h"

namespace dravo_test {

// False when the figure has no picture on a plane or no point near its middle takes a press.
inline bool FigurePressPoint(Character* figure, int& x, int& y) {
    CharacterPart* part = figure ? figure->GetPortraitPart() : nullptr;
    if (!part || !part->GetPlane()) return false;
    const Rect& r = part->GetRect();
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    for (int ring = 0; ring < 40; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
                kivEvent probe;
                probe.m_nType = EVENT_MOUSE_DOWN;
                probe.m_nX = cx + dx * 3;
                probe.m_nY = cy + dy * 3;
                if (!figure->IsHit(&probe)) continue;
                x = probe.m_nX + part->GetPlane()->GetLeft();
                y = probe.m_nY + part->GetPlane()->GetTop();
                return true;
            }
    return false;
}

}  // namespace dravo_test
