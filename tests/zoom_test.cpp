// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's arithmetic without a window: the k that fits a screen, a fixed k that does not fit,
// the centred design area, design pixels on screen without gaps, and the fonts' sizes.
#include "core/Zoom.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <vector>

namespace {

struct FitRow {
    const char *screen;
    int width, height;
    double wanted;
    double k;
    int left, top; // the design area's corner
};

// Classroom screens and projectors, the window's own size, and both ends of the zoom.
const FitRow fits[] = {
    {"design size", 1016, 657, core::FitWindow, 1.0, 0, 0},
    {"1024x768", 1024, 768, core::FitWindow, 1024.0 / 1016, 0, 53},
    {"1280x800", 1280, 800, core::FitWindow, 800.0 / 657, 21, 0},
    {"1366x768", 1366, 768, core::FitWindow, 768.0 / 657, 89, 0},
    {"1920x1080", 1920, 1080, core::FitWindow, 1080.0 / 657, 125, 0},
    {"1:1 on 1920x1080", 1920, 1080, 1.0, 1.0, 452, 211},
    {"2 does not fit 1920x1080", 1920, 1080, 2.0, 1080.0 / 657, 125, 0},
    {"1.5 fits 1600x1000", 1600, 1000, 1.5, 1.5, 38, 7},
    {"too small: 0.5", 300, 200, core::FitWindow, 0.5, 0, 0},
    {"4K: at most 4", 8000, 6000, core::FitWindow, 4.0, 1968, 1686},
};

// With the light-path diagram the design area is 1016 × 968; the README gives these k.
TEST(Zoom, DiagramFitsClassroomScreens)
{
    const int height = 968;
    struct Row {
        int width, height;
        const char *k; // as the README writes it
    };
    for (const Row &row : {Row{1024, 768, "0.793"}, Row{1920, 1080, "1.116"}}) {
        SCOPED_TRACE(row.width);
        const double k = core::ChooseZoom(core::FitWindow, row.width, row.height, height);
        char text[16];
        std::snprintf(text, sizeof text, "%.3f", k);
        EXPECT_STREQ(text, row.k);
        const core::Origin o = core::CentredOrigin(k, row.width, row.height, height);
        EXPECT_LE(o.left + core::ToScreen(k, core::DesignWidth), row.width);
        EXPECT_LE(o.top + core::ToScreen(k, height), row.height);
    }
}

TEST(Zoom, FitsTheScreenAndCentres)
{
    for (const FitRow &row : fits) {
        SCOPED_TRACE(row.screen);
        const double k = core::ChooseZoom(row.wanted, row.width, row.height);
        EXPECT_DOUBLE_EQ(k, row.k);
        const core::Origin o = core::CentredOrigin(k, row.width, row.height);
        EXPECT_EQ(o.left, row.left);
        EXPECT_EQ(o.top, row.top);
        // Where k fits, the design area lies wholly inside the window.
        if (row.width >= 508 && row.height >= 329) {
            EXPECT_LE(o.left + core::ToScreen(k, core::DesignWidth), row.width);
            EXPECT_LE(o.top + core::ToScreen(k, core::DesignHeight), row.height);
        }
    }
}

const std::vector<double> zooms = {0.5,        0.75, 1.0, 1024.0 / 1016, 768.0 / 657, 800.0 / 657,
                                   1.5,        1080.0 / 657, 2.0, 2.5, 3.3, 4.0};

// Neighbouring parts share their edge: a part's right edge on screen is the left edge of the part
// that starts where it ends, also when they sit in different parents (the split view's halves in
// the simulation panel at 8, the speed group in the control panel).
TEST(Zoom, NeighboursNeverGapOrOverlap)
{
    for (double k : zooms) {
        SCOPED_TRACE(k);
        for (int parent : {0, 8, 400}) {
            for (int x = 0; x < 1000; ++x) {
                for (int w : {3, 7, 125}) {
                    const core::ScreenSpan a = core::ToScreen(k, parent, parent + x, w);
                    const core::ScreenSpan b = core::ToScreen(k, parent, parent + x + w, 5);
                    ASSERT_EQ(a.start + a.length, b.start) << "x " << x << " w " << w;
                }
                // In any parent, a design pixel lies on screen at Round(k x).
                const core::ScreenSpan nested = core::ToScreen(k, parent, parent + x, 3);
                ASSERT_EQ(nested.start + core::ToScreen(k, parent), core::ToScreen(k, parent + x));
            }
        }
    }
}

// The white edge and the observer line are one design pixel wide: on screen at least one pixel,
// growing with k.
TEST(Zoom, OnePixelLinesNeverVanish)
{
    int previous = 0;
    for (double k = 0.5; k <= 4.0; k += 0.01) {
        const core::ScreenSpan line = core::ToScreen(k, 8, 8 + 625, 1);
        const core::ScreenSpan edge = core::ToScreen(k, 8, 8, 1);
        ASSERT_GE(line.length, 1) << k;
        ASSERT_GE(edge.length, 1) << k;
        ASSERT_LE(line.length, int(k) + 1) << k;
        previous = std::max(previous, line.length);
    }
    EXPECT_EQ(previous, 4);
    EXPECT_EQ(core::ToScreen(0.0 + 0.5, 8, 8 + 124, 0).length, 0); // nothing stays nothing
}

TEST(Zoom, PositionsByHand)
{
    struct Row {
        double k;
        int x, screen;
    };
    // Round(k x) with ties to even, as every other position of the program.
    for (const Row &r : {Row{1, 375, 375}, Row{1.5, 375, 562}, Row{1.5, 383, 574},
                         Row{1.5, 625, 938}, Row{2, 633, 1266}, Row{0.5, 625, 312},
                         Row{1080.0 / 657, 633, 1041}}) {
        EXPECT_EQ(core::ToScreen(r.k, r.x), r.screen) << r.k << " " << r.x;
    }
}

TEST(Zoom, FontsNeverOutgrowTheirControls)
{
    struct Row {
        double k;
        int design, pixels;
    };
    for (const Row &r : {Row{1, 11, 11}, Row{1, 13, 13}, Row{1.5, 13, 19}, Row{1.5, 11, 16},
                         Row{2, 13, 26}, Row{1080.0 / 657, 13, 21}, Row{0.5, 11, 5},
                         Row{4, 13, 52}}) {
        EXPECT_EQ(core::FontPixels(r.k, r.design), r.pixels) << r.k << " " << r.design;
    }
}

TEST(Zoom, ParsesAFactorInEitherNotation)
{
    struct Row {
        const char *text;
        double k;
    };
    for (const Row &r : {Row{"1", 1}, Row{"1.5", 1.5}, Row{"1,5", 1.5}, Row{"0.5", 0.5},
                         Row{"4", 4}, Row{"4.0", 4}, Row{"0.4", 0}, Row{"4.5", 0}, Row{"", 0},
                         Row{"1.5.1", 0}, Row{" 1", 0}, Row{"+1", 0}, Row{"inf", 0},
                         Row{"1e0", 0}, Row{"2x", 0}}) {
        EXPECT_DOUBLE_EQ(core::ParseZoom(r.text), r.k) << r.text;
    }
}

} // namespace
