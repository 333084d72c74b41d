// Printing a window's picture onto printer pages. VPrintJob holds the page maths in screen
// pixels for the caller; PrintJob is this platform's printer, and there is none: its job never
// starts, so pages and pictures report failure.
#pragma once

#include "kivlib/platform/object.h"
#include "kivlib/platform/rect.h"

class VWindow;

// How FitRect sizes a picture on the page; 10 and above is a percentage of actual size.
enum : int {
    PRINT_FIT_GIVEN = 1,   // the caller's rectangle
    PRINT_FIT_PAGE = 2,    // the printable area, keeping the aspect ratio
    PRINT_FIT_ACTUAL = 3,  // one screen pixel per screen pixel's width of paper
    PRINT_FIT_WIDTH = 4,   // the caller's width, height by the aspect ratio
    PRINT_FIT_HEIGHT = 5,  // the caller's height, width by the aspect ratio
};
// AlignRect flags, applied in this order.
enum : int {
    PRINT_ALIGN_TOP = 0x01,
    PRINT_ALIGN_BOTTOM = 0x02,
    PRINT_ALIGN_LEFT = 0x04,
    PRINT_ALIGN_RIGHT = 0x08,
    PRINT_CENTER_VERT = 0x10,  // on the paper, not the printable area
    PRINT_CENTER_HORZ = 0x20,
};

// Page sizes in device units (printer dots).
struct PageMetrics {
    int printableWidth = 0;
    int printableHeight = 0;
    int paperWidth = 0;
    int paperHeight = 0;
    int offsetX = 0;
    int offsetY = 0;
};

class VPrintJob : public Object {
public:
    ~VPrintJob() override = default;
    virtual bool BeginJob() { return false; }
    virtual bool StartPage() { return false; }
    virtual bool EndPage() { return false; }
    virtual bool EndJob() { return false; }
    virtual bool PrintImage(VWindow* window, const Rect& source, Rect* dest, int mode, int flags) = 0;
    // Printable size in screen pixels; 0 without page metrics.
    virtual int GetPageWidth();
    virtual int GetPageHeight();
    // Turns the caller's rectangle (screen pixels) into device units by the mode; false for an
    // unknown mode, an empty source, or a mode that needs page metrics there are none of.
    virtual bool FitRect(const Rect& source, Rect& dest, int mode);
    // Moves a device rectangle on the page; false when a flag needs page metrics there are none of.
    virtual bool AlignRect(Rect& dest, int flags);
    // Printer dots per screen pixel, across and down; either output may be null.
    virtual bool GetScale(float* sx, float* sy) = 0;
    virtual bool GetPageMetrics(PageMetrics& metrics) = 0;
    // FitRect and AlignRect, then the result back in screen pixels. dest may be null.
    bool PlaceRect(const Rect& source, Rect* dest, int mode, int flags);
};

class PrintJob : public VPrintJob {
public:
    // Shows no dialog: logs that no printer is available and returns false.
    bool Begin(const char* documentName, int orientation);
    bool PrintImage(VWindow* window, const Rect& source, Rect* dest, int mode, int flags) override;
    // One to one: there is no printer resolution to compare with.
    bool GetScale(float* sx, float* sy) override;
    bool GetPageMetrics(PageMetrics& metrics) override { return false; }
};
