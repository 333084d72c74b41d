// The engine's portable window: a frame buffer of the logical size and a queue of dirty
// rectangles flushed once per frame step. Each platform supplies presentation; the engine
// supplies the redraw of the window's planes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kivlib/platform/object.h"
#include "kivlib/platform/rect.h"

class FrameBuffer;

// Process-wide "ShowDirtyRects" (set from the settings by the application).
extern bool g_bShowDirtyRects;

// One queued dirty rectangle; nodes come from a process-wide pool of 32-node blocks.
class VWindowRECT : public Object {
public:
    explicit VWindowRECT(const Rect& rect)
        : left(rect.left), top(rect.top), right(rect.right), bottom(rect.bottom) {}
    ~VWindowRECT() override = default;

    static void* operator new(size_t size);
    static void operator delete(void* node, size_t size);

    Rect GetRect() const { return Rect(left, top, right, bottom); }
    void SetRect(const Rect& r) {
        left = r.left;
        top = r.top;
        right = r.right;
        bottom = r.bottom;
    }
    bool Equals(const VWindowRECT& o) const { return GetRect() == o.GetRect(); }
    bool Intersects(const VWindowRECT& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool ContainsPoint(int32_t x, int32_t y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    bool Contains(const VWindowRECT& o) const {
        return left <= o.left && top <= o.top && o.right <= right && o.bottom <= bottom;
    }
    bool LiesWithin(const VWindowRECT& o) const { return o.Contains(*this); }

    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

class VWindow : public Object {
public:
    VWindow();
    ~VWindow() override;

    virtual void Create(int32_t width, int32_t height);
    virtual void Show() { m_bVisible = true; }
    virtual void Hide() { m_bVisible = false; }
    virtual void ClearRect(const Rect& rect) {}
    virtual void AddDirtyRect(const Rect& rect);
    // Copies a rectangle of the frame buffer to the screen.
    virtual void PresentRect(const Rect& rect) {}
    virtual void SetTitle(const char* text);
    virtual void EnterFullScreen() {}
    virtual void LeaveFullScreen(bool save) {}
    virtual void ToggleFullScreen() {}
    virtual bool CanSwitchScreenMode() { return false; }
    virtual bool IsFullScreen() { return false; }
    virtual void DestroySurface() {}
    virtual int32_t GetOuterWidth() { return GetClientWidth(); }
    virtual int32_t GetOuterHeight() { return GetClientHeight(); }

    int32_t GetClientWidth() const { return m_rcClient.Width(); }
    int32_t GetClientHeight() const { return m_rcClient.Height(); }
    int32_t GetClientAreaWidth() const { return m_rcClientArea.Width(); }
    int32_t GetClientAreaHeight() const { return m_rcClientArea.Height(); }
    bool IsVisible() const { return m_bVisible; }
    FrameBuffer* GetFrameBuffer() const { return m_pFrameBuffer; }
    const char* GetTitle() const { return m_pszTitle; }

    void InvalidateAll();
    void ClearDirtyRects();
    void FlushDirtyRects();
    void UpdateRect(const Rect& rect);
    void UpdateAll();
    void EnablePresent() { m_bPresent = true; }
    void DisablePresent() { m_bPresent = false; }
    // Nothing is presented until a plane has drawn into the frame buffer: a window never shows
    // the black of a frame buffer nothing has drawn yet.
    void HoldPresentsUntilDrawn() { m_bHeldUntilDrawn = true; }
    void NoteDrawn() { m_bDrawnSinceHold = true; }
    bool IsHeldUntilDrawn() const { return m_bHeldUntilDrawn; }
    void DrawDirtyRectOutline(const Rect& rect);

    int GetDirtyRectCount() const { return m_dirtyRects.GetCount(); }
    Rect GetDirtyRect(int index) const;

    Rect m_rcWindow;
    Rect m_rcClientArea;
    Rect m_rcClient;

protected:
    FrameBuffer* m_pFrameBuffer = nullptr;
    bool m_bRedrawOnDisplayChange = true;
    bool m_bInputWhileInactive = false;
    bool m_bModeSwitchLocked = false;
    List m_dirtyRects;
    bool m_bVisible = false;
    char* m_pszTitle = nullptr;
    bool m_bPresent = true;
    bool m_bHeldUntilDrawn = false;
    bool m_bDrawnSinceHold = false;
};

// Has the window's planes redraw a rectangle into its frame buffer; the engine installs it.
using WindowRedrawFunction = void (*)(VWindow& window, const Rect& rect);
void SetWindowRedrawFunction(WindowRedrawFunction function);

// Writes the application window's frame buffer as "<folder>screenshotNNN.tga" with the first
// free number below 1000 (folder "screenshots" when null). False when nothing was written.
bool SaveScreenshot(const char* folder);
bool SaveFrameBufferScreenshot(const FrameBuffer& frameBuffer, const char* folder);
