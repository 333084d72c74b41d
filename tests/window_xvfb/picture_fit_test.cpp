// Where the SDL window shows the picture: as it is when the window has its size, else scaled to
// fit with its shape kept and centred.
#include <gtest/gtest.h>

#include "kivlib/platform/sdl/sdldisplay.h"

namespace picture_fit_tests {

TEST(FitPicture, UnscaledWhenTheSizesMatchElseScaledToFitAndCentred) {
    struct Case {
        int windowWidth, windowHeight;
        plat::PictureRect expected;
    };
    const Case cases[] = {
        {800, 600, {0, 0, 800, 600}},        // the window: unscaled
        {1024, 768, {0, 0, 1024, 768}},      // a screen of the same shape: scaled, no border
        {1920, 1080, {240, 0, 1440, 1080}},  // wide: black left and right
        {1280, 1024, {0, 32, 1280, 960}},    // tall: black above and below
        {800, 700, {0, 50, 800, 600}},       // taller only: unscaled, centred
        {801, 601, {0, 0, 801, 601}},        // rounded to whole pixels
        {0, 0, {0, 0, 0, 0}},                // no window
    };
    for (const Case& c : cases) {
        plat::PictureRect place = plat::FitPicture(c.windowWidth, c.windowHeight, 800, 600);
        EXPECT_EQ(place.x, c.expected.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(place.y, c.expected.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(place.width, c.expected.width) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(place.height, c.expected.height) << c.windowWidth << "x" << c.windowHeight;
    }
}

}  // namespace picture_fit_tests
