// Drawing that asks for its own next step: the frame loop asks for a step after any step that
// drew, since whatever drew may go on changing, except for drawing noted here.
#pragma once

#include <cstdint>

namespace stepwake {
// Pixels drawn in this step by something that asks for its own next step (a flash on its
// timer): drawing no larger than what was noted asks for no step after it.
void NoteTimedDrawing(uint32_t area);
// The area noted since the last take, which forgets it (as stepwake::ClearDueTick does).
uint32_t TakeTimedDrawing();

// While one lives, the rectangles a window is asked to redraw are work that asks for its own
// next step (a figure's script, a cycle's step): when presented they count as noted.
class TimedDrawingScope {
public:
    TimedDrawingScope();
    ~TimedDrawingScope();
    TimedDrawingScope(const TimedDrawingScope&) = delete;
    TimedDrawingScope& operator=(const TimedDrawingScope&) = delete;
};
bool InTimedDrawing();
}  // namespace stepwake
