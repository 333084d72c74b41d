/*
 * Places a picture on the printed page, and provides the job class for a platform without a
 * printer. PlaceRect drives the work: FitRect sizes the rectangle in printer dots, AlignRect moves
 * it there, and the result is divided back into screen pixels. Scale and page metrics come from
 * virtual calls, so a derived class describes the device. PrintJob has no metrics, so fitting to
 * the page and the alignment flags fail for it.
 */
#include "kivlib/platform/printjob.h"

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

namespace {

int32_t Round(double value) {
    return static_cast<int32_t>(value + 0.5);
}

}  // namespace

int VPrintJob::GetPageWidth() {
    PageMetrics metrics;
    float sx = 1, sy = 1;
    // A scale of zero or less gives 0 instead of a division; 2400 printable dots at scale 4 make
    // 600 pixels.
    if (!GetPageMetrics(metrics) || !GetScale(&sx, &sy) || sx <= 0) return 0;
    return Round(metrics.printableWidth / sx);
}

int VPrintJob::GetPageHeight() {
    PageMetrics metrics;
    float sx = 1, sy = 1;
    if (!GetPageMetrics(metrics) || !GetScale(&sx, &sy) || sy <= 0) return 0;
    return Round(metrics.printableHeight / sy);
}

bool VPrintJob::FitRect(const Rect& source, Rect& dest, int mode) {
    // Modes 6 to 9 lie between the named modes and the percentages, so they are refused like those
    // below 1.
    if (mode < PRINT_FIT_GIVEN || (mode > PRINT_FIT_HEIGHT && mode < 10)) {
        KIV_ASSERT(false);
        return false;
    }
    const double w = source.Width();
    const double h = source.Height();
    if (w <= 0 || h <= 0) return false;
    float fx = 1, fy = 1;
    GetScale(&fx, &fy);
    const double sx = fx, sy = fy;
    auto scaleEdges = [&](double left, double top, double right, double bottom) {
        dest = Rect(Round(left * sx), Round(top * sy), Round(right * sx), Round(bottom * sy));
    };
    switch (mode) {
        case PRINT_FIT_GIVEN:
            scaleEdges(dest.left, dest.top, dest.right, dest.bottom);
            return true;
        case PRINT_FIT_PAGE: {
            PageMetrics metrics;
            if (!GetPageMetrics(metrics)) return false;
            const double kx = metrics.printableWidth / w;
            const double ky = metrics.printableHeight / h;
            // The smaller ratio lets both sides fit: a 200 x 100 picture on 1000 x 800 dots has
            // ratios 5 and 8 and becomes 1000 x 500.
            const double k = kx < ky ? kx : ky;
            dest.right = Round(dest.left + w * k);
            dest.bottom = Round(dest.top + h * k);
            return true;
        }
        case PRINT_FIT_WIDTH: {
            const double k = (dest.right - dest.left) / w;
            scaleEdges(dest.left, dest.top, dest.right, dest.top + h * k);
            return true;
        }
        case PRINT_FIT_HEIGHT: {
            const double k = (dest.bottom - dest.top) / h;
            scaleEdges(dest.left, dest.top, dest.left + w * k, dest.bottom);
            return true;
        }
        default: {
            // Actual size, or a percentage of it; the position takes the plain scale.
            const double percent = mode == PRINT_FIT_ACTUAL ? 1.0 : mode / 100.0;
            // Mode 50 at scale 4 makes a source 200 pixels wide 400 dots wide.
            const int32_t left = Round(dest.left * sx);
            const int32_t top = Round(dest.top * sy);
            dest = Rect(left, top, Round(left + w * sx * percent), Round(top + h * sy * percent));
            return true;
        }
    }
}

bool VPrintJob::AlignRect(Rect& dest, int flags) {
    // Without flags no metrics are asked for, so PlaceRect can still succeed for a job that has
    // none.
    if (!(flags & 0x3F)) return true;
    PageMetrics m;
    if (!GetPageMetrics(m)) return false;
    if (flags & PRINT_ALIGN_TOP) {
        // The far edge moves first, while top still holds its old value: 30 to 130 becomes 0 to
        // 100.
        dest.bottom -= dest.top;
        dest.top = 0;
    }
    if (flags & PRINT_ALIGN_BOTTOM) {
        dest.top += m.printableHeight - dest.bottom;
        dest.bottom = m.printableHeight;
    }
    if (flags & PRINT_ALIGN_LEFT) {
        dest.right -= dest.left;
        dest.left = 0;
    }
    if (flags & PRINT_ALIGN_RIGHT) {
        dest.left += m.printableWidth - dest.right;
        dest.right = m.printableWidth;
    }
    // Centred on the paper: the printable area starts at the offset, not at the paper's edge.
    if (flags & PRINT_CENTER_VERT) {
        const int32_t h = dest.Height();
        // With paper 900, printable 800, offset 40 and height 100 this is 350 + 50 - 40 = 360,
        // which lies 400 from the paper's edge and leaves 400 below.
        dest.top = Round(m.printableHeight / 2.0 - h / 2.0) +
                   Round((m.paperHeight - m.printableHeight) / 2.0) - m.offsetY;
        dest.bottom = dest.top + h;
    }
    if (flags & PRINT_CENTER_HORZ) {
        const int32_t w = dest.Width();
        dest.left = Round(m.printableWidth / 2.0 - w / 2.0) + Round((m.paperWidth - m.printableWidth) / 2.0) -
                    m.offsetX;
        dest.right = dest.left + w;
    }
    return true;
}

bool VPrintJob::PlaceRect(const Rect& source, Rect* dest, int mode, int flags) {
    Rect local;
    Rect& rect = dest ? *dest : local;
    // The steps work on a copy, so the caller's rectangle keeps its values when one of them fails.
    Rect work = rect;
    if (!FitRect(source, work, mode) || !AlignRect(work, flags)) return false;
    float sx = 1, sy = 1;
    GetScale(&sx, &sy);
    if (sx <= 0 || sy <= 0) return false;
    rect = Rect(Round(work.left / sx), Round(work.top / sy), Round(work.right / sx), Round(work.bottom / sy));
    return true;
}

bool PrintJob::Begin(const char* documentName, int orientation) {
    DebugLog("No printer is available to print \"%s\".\n", documentName ? documentName : "");
    return false;
}

bool PrintJob::PrintImage(VWindow* window, const Rect& source, Rect* dest, int mode, int flags) {
    // No document was started, so there is no page to print on.
    return false;
}

bool PrintJob::GetScale(float* sx, float* sy) {
    if (sx) *sx = 1;
    if (sy) *sy = 1;
    return true;
}
