/*
 * Checks the arithmetic that places a picture on a printed page, and what a print job answers
 * without a printer. FakePrinter supplies only a scale and page metrics, so the fitting and
 * aligning inherited from VPrintJob run on fixed numbers. Fitting turns screen pixels into printer
 * dots, aligning moves a rectangle already in dots, and placing does both and converts back to
 * pixels. The last test takes its job from a headless application instead.
 */
#include "kivlib/platform/printjob.h"

#include <gtest/gtest.h>

#include <memory>

#include "kivlib/platform/application.h"
#include "tests/support/testplatform.h"

namespace printjob_tests {

// A 600 dpi printer against a 96 dpi screen on letter paper whose printable area sits
// 100 dots from the paper's left edge and 120 from its top.
class FakePrinter : public VPrintJob {
public:
    bool PrintImage(VWindow*, const Rect&, Rect*, int, int) override { return false; }
    // Both axes give 6.25 dots per pixel, the factor behind the expected numbers below. Either
    // pointer may be null.
    bool GetScale(float* sx, float* sy) override {
        if (sx) *sx = 600.0f / 96.0f;
        if (sy) *sy = 600.0f / 96.0f;
        return true;
    }
    bool GetPageMetrics(PageMetrics& metrics) override {
        // In order: printable width and height, paper width and height, then the printable area's
        // left and top offsets, all in dots.
        metrics = {4800, 6300, 5100, 6600, 100, 120};
        return true;
    }
};

TEST(PrintJob, FitRectByMode) {
    struct Case {
        const char* what;
        Rect source;
        Rect dest;
        int mode;
        Rect expected;
    };
    // Edges are scaled by 6.25 and rounded: x 10 gives 62.5, so 63. At mode 50 the width is 100 *
    // 6.25 / 2 = 312.5, so 313, and the right edge is 63 + 313 = 376.
    const Case cases[] = {
        {"given rectangle scaled", {0, 0, 100, 80}, {10, 20, 110, 100}, PRINT_FIT_GIVEN, {63, 125, 688, 625}},
        {"actual size: 100 pixels are 625 dots",
         {0, 0, 100, 80},
         {10, 20, 0, 0},
         PRINT_FIT_ACTUAL,
         {63, 125, 688, 625}},
        {"landscape fits the page width", {0, 0, 200, 100}, {0, 0, 0, 0}, PRINT_FIT_PAGE, {0, 0, 4800, 2400}},
        {"portrait fits the page height", {0, 0, 100, 200}, {0, 0, 0, 0}, PRINT_FIT_PAGE, {0, 0, 3150, 6300}},
        {"caller's width", {0, 0, 100, 50}, {0, 0, 200, 0}, PRINT_FIT_WIDTH, {0, 0, 1250, 625}},
        {"caller's height", {0, 0, 100, 50}, {0, 0, 0, 100}, PRINT_FIT_HEIGHT, {0, 0, 1250, 625}},
        {"half size, position at full scale", {0, 0, 100, 80}, {10, 20, 0, 0}, 50, {63, 125, 376, 375}},
    };
    FakePrinter printer;
    for (const Case& c : cases) {
        Rect dest = c.dest;
        EXPECT_TRUE(printer.FitRect(c.source, dest, c.mode)) << c.what;
        EXPECT_EQ(dest, c.expected) << c.what;
    }
    // A refused mode must leave the caller's rectangle as it was.
    for (int bad : {0, 6, 7, 9, -1}) {
        Rect dest(1, 2, 3, 4);
        EXPECT_FALSE(printer.FitRect({0, 0, 100, 80}, dest, bad)) << bad;
        EXPECT_EQ(dest, Rect(1, 2, 3, 4)) << bad;
    }
    Rect dest;
    EXPECT_FALSE(printer.FitRect({0, 0, 0, 80}, dest, PRINT_FIT_PAGE));  // an empty picture has no aspect
}

TEST(PrintJob, AlignRectByFlags) {
    struct Case {
        int flags;
        Rect expected;
    };
    // The rectangle keeps its 625 by 500 dots, and a flag for one axis leaves the other alone.
    // Right starts at 4800 - 625 = 4175, bottom at 6300 - 500 = 5800.
    const Case cases[] = {
        {0, {63, 125, 688, 625}},
        {PRINT_ALIGN_TOP, {63, 0, 688, 500}},
        {PRINT_ALIGN_BOTTOM, {63, 5800, 688, 6300}},
        {PRINT_ALIGN_LEFT, {0, 125, 625, 625}},
        {PRINT_ALIGN_RIGHT, {4175, 125, 4800, 625}},
        // Centred on the paper: the printable area's centre (2088, 2900) moved by half the
        // margins less the offsets.
        {PRINT_CENTER_VERT | PRINT_CENTER_HORZ, {2138, 2930, 2763, 3430}},
        {PRINT_ALIGN_LEFT | PRINT_ALIGN_BOTTOM, {0, 5800, 625, 6300}},
    };
    FakePrinter printer;
    for (const Case& c : cases) {
        Rect dest(63, 125, 688, 625);
        EXPECT_TRUE(printer.AlignRect(dest, c.flags)) << c.flags;
        EXPECT_EQ(dest, c.expected) << c.flags;
    }
}

TEST(PrintJob, PlaceRectGivesScreenPixelsAndPageSizeFollowsTheScale) {
    FakePrinter printer;
    Rect dest(10, 20, 0, 0);
    EXPECT_TRUE(
        printer.PlaceRect({0, 0, 100, 80}, &dest, PRINT_FIT_ACTUAL, PRINT_ALIGN_TOP | PRINT_ALIGN_RIGHT));
    // Aligned in dots the rectangle is (4175, 0, 4800, 500); divided by 6.25 it gives these
    // pixels.
    EXPECT_EQ(dest, Rect(668, 0, 768, 80));
    EXPECT_TRUE(printer.PlaceRect({0, 0, 100, 80}, nullptr, PRINT_FIT_PAGE, PRINT_CENTER_HORZ));
    EXPECT_FALSE(printer.PlaceRect({0, 0, 100, 80}, &dest, 8, 0));
    // Page size is the printable area in pixels, not the paper: 4800 / 6.25 = 768 and 6300 / 6.25
    // = 1008.
    EXPECT_EQ(printer.GetPageWidth(), 768);
    EXPECT_EQ(printer.GetPageHeight(), 1008);
}

TEST(PrintJob, WithoutAPrinterNothingPrints) {
    VApplication app(dravo_test::Headless());
    std::unique_ptr<VPrintJob> job(app.CreatePrintJob());
    auto* printer = static_cast<PrintJob*>(job.get());
    EXPECT_FALSE(printer->Begin("Scores", 1));
    EXPECT_FALSE(job->StartPage());
    EXPECT_FALSE(job->EndPage());
    EXPECT_FALSE(job->EndJob());
    EXPECT_FALSE(job->PrintImage(nullptr, {0, 0, 10, 10}, nullptr, PRINT_FIT_ACTUAL, 0));
    EXPECT_EQ(job->GetPageWidth(), 0);
    // The maths still answer where they need no page: one dot per pixel.
    Rect dest(5, 6, 0, 0);
    EXPECT_TRUE(job->PlaceRect({0, 0, 10, 10}, &dest, PRINT_FIT_ACTUAL, 0));
    EXPECT_EQ(dest, Rect(5, 6, 15, 16));
    // Fitting to the page and aligning to an edge both need page metrics, which this job lacks, so
    // they fail where actual size with no flags succeeded.
    EXPECT_FALSE(job->PlaceRect({0, 0, 10, 10}, &dest, PRINT_FIT_PAGE, 0));
    EXPECT_FALSE(job->PlaceRect({0, 0, 10, 10}, &dest, PRINT_FIT_ACTUAL, PRINT_ALIGN_TOP));
}

}  // namespace printjob_tests
