// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode's layout: for both heights of the design area (with and without the
// diagram) and texts from none to the widest a read-out can show, every box stays in the free
// bands of the simulation panel, none covers another or the observer line, and the line runs
// from the read-out above it to the one below.
#include "core/ProjectorLayout.h"
#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::projector::Box;

constexpr int PanelWidth = 1000, PanelHeight = 417;

std::string show(const Box &b)
{
    return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " +
           std::to_string(b.width) + " x " + std::to_string(b.height) + ")";
}

TEST(ProjectorLayout, EveryBoxKeepsToTheFreeBandsAndToItself)
{
    for (const int designHeight : {core::DesignHeight, core::projector::DiagramDesignHeight}) {
        const int font = core::projector::FontPixels(designHeight);
        // From an empty read-out to "1000,0 %" in bold (a digit is 0.56 of the font's size).
        for (const double share : {0.0, 1.0, 2.5, 4.0, 5.0}) {
            const int w = int(share * font);
            // The rest length's part right of the observer is never more than "100,0 %"; the
            // names and the marks as wide as their German words in the large font.
            core::projector::TextWidths widths{.realLength = w, .realLeft = w,
                                             .realRight = std::min(w, 4 * font),
                                             .seenLeft = w, .seenRight = w,
                                             .seenLength = w, .caption = 12 * font,
                                             .rowLabelReal = 7 * font,
                                             .restLengthName = 5 * font,
                                             .seenLengthName = 8 * font,
                                             .beyondLeft = 9 * font, .beyondRight = 9 * font,
                                             .modelSwitch = 12 * font};
            const core::projector::Layout l = core::projector::Arrange(font, widths);
            SCOPED_TRACE("design height " + std::to_string(designHeight) + ", text width " +
                         std::to_string(w));
            const std::vector<std::pair<const char *, Box>> upper = {
                {"real length", l.realLength}, {"real left", l.realLeft},
                {"real right", l.realRight},   {"caption", l.caption},
                {"row label real", l.rowLabelReal}, {"rest length's name", l.restLengthName},
                {"model switch", l.modelSwitch}};
            const std::vector<std::pair<const char *, Box>> lower = {
                {"seen left", l.seenLeft},     {"seen right", l.seenRight},
                {"seen length", l.seenLength}, {"row label seen", l.rowLabelSeen},
                {"seen length's name", l.seenLengthName},
                {"mark left", l.beyondLeft},   {"mark right", l.beyondRight}};
            std::vector<std::pair<const char *, Box>> all = upper;
            all.insert(all.end(), lower.begin(), lower.end());
            all.push_back({"observer line", l.observer});
            for (const auto &[name, box] : all) {
                EXPECT_GE(box.left, 0) << name << show(box);
                EXPECT_LE(box.right(), PanelWidth) << name << show(box);
                EXPECT_GT(box.width, 0) << name << show(box);
            }
            for (const auto &[name, box] : upper) {
                EXPECT_GE(box.top, core::projector::UpperBand(font).top) << name << show(box);
                EXPECT_LE(box.bottom(), core::projector::UpperBand(font).bottom) << name << show(box);
            }
            for (const auto &[name, box] : lower) {
                EXPECT_GE(box.top, core::projector::LowerBand(font).top) << name << show(box);
                EXPECT_LE(box.bottom(), PanelHeight) << name << show(box);
            }
            for (std::size_t i = 0; i < all.size(); ++i)
                for (std::size_t j = i + 1; j < all.size(); ++j)
                    EXPECT_FALSE(all[i].second.intersects(all[j].second))
                        << all[i].first << show(all[i].second) << " and " << all[j].first
                        << show(all[j].second);
            // The read-outs hold their texts; the line passes between those beside it.
            for (const Box &box : {l.realLength, l.realLeft, l.seenLeft, l.seenRight,
                                   l.seenLength})
                EXPECT_GT(box.width, w);
            EXPECT_GT(l.realRight.width, widths.realRight);
            // The model switch is as wide as its words and a line of the large text high.
            EXPECT_EQ(l.modelSwitch.width, widths.modelSwitch);
            EXPECT_EQ(l.modelSwitch.height, core::projector::LineHeight(font));
            EXPECT_EQ(l.observer.left, core::ObserverLine);
            EXPECT_LT(l.realLeft.right(), core::ObserverLine);
            EXPECT_GT(l.realRight.left, core::ObserverLine);
            EXPECT_EQ(l.observer.top, l.realLength.bottom() + 1);
            EXPECT_EQ(l.observer.bottom(), l.seenLength.top - 1);
            // The centred read-outs stand over the observer's column.
            for (const Box &box : {l.realLength, l.seenLength})
                EXPECT_LE(std::abs((box.left + box.right() - 1) - 2 * core::ObserverLine), 1)
                    << show(box);
        }
    }
}

// The rows in the projector mode: the upper row under the two rows of large text above it, the
// gap between the rows one line of the large text high, the seen row under it; each a picture
// high, as in the fixed layout, and the panel's bottom left for the seen row's two rows of text.
TEST(ProjectorLayout, TheRowsLeaveALineOfLargeTextBetweenThem)
{
    const core::projector::RowPlaces fixed = core::projector::FixedRows();
    EXPECT_EQ(fixed.realTop, core::ViewTop);
    EXPECT_EQ(fixed.seenTop, core::ApparentTop);
    for (const int designHeight : {core::DesignHeight, core::projector::DiagramDesignHeight}) {
        const int font = core::projector::FontPixels(designHeight);
        const int h = core::projector::LineHeight(font);
        const core::projector::RowPlaces r = core::projector::ProjectorRows(font);
        const core::projector::Layout l = core::projector::Arrange(font, {});
        SCOPED_TRACE(designHeight);
        EXPECT_GT(r.realTop, std::max(l.rowLabelReal.bottom(), l.realLeft.bottom()));
        EXPECT_EQ(r.scaleTop, r.realTop + core::PictureHeight);
        EXPECT_GE(r.scaleHeight, h);
        EXPECT_EQ(r.seenTop, r.scaleTop + r.scaleHeight);
        EXPECT_LT(std::max(l.seenLength.bottom(), l.rowLabelSeen.bottom()), PanelHeight);
        EXPECT_GE(l.seenLeft.top, r.seenTop + core::PictureHeight);
    }
}

// The large text is as tall on a 1080 px screen whether the diagram is shown or not.
TEST(ProjectorLayout, TheFontIsAsLargeOnTheScreenWithAndWithoutTheDiagram)
{
    for (const int designHeight : {core::DesignHeight, core::projector::DiagramDesignHeight}) {
        const double k = core::FitZoom(1920, 1080, designHeight);
        EXPECT_EQ(core::FontPixels(k, core::projector::FontPixels(designHeight)), 42)
            << designHeight;
    }
}

// The diagram in the control panel's place: the rows keep at least 95 % of their width on the
// usual screens, and the panel's rows follow one another from under the seen row's large texts
// to the design area's bottom margin, each a line of the large text high.
TEST(ProjectorLayout, TheDiagramTakesTheControlPanelsPlaceAndKeepsTheRowsWide)
{
    for (const auto [width, height] : {std::pair{1920, 1080}, {1366, 768}, {1280, 800},
                                       {1024, 768}, {1280, 1024}, {3840, 2160}}) {
        const int without = core::ToScreen(core::FitZoom(width, height), 1000);
        const int with =
            core::ToScreen(core::FitZoom(width, height, core::projector::DiagramDesignHeight), 1000);
        EXPECT_GE(with, 0.95 * without) << width << " x " << height;
    }
    const int font = core::projector::FontPixels(core::projector::DiagramDesignHeight);
    const core::projector::DiagramPanel d = core::projector::ArrangeDiagram(font);
    const core::projector::Layout rows = core::projector::Arrange(font, {});
    const int h = core::projector::LineHeight(font);
    EXPECT_GT(d.top, 8 + std::max(rows.seenLength.bottom(), rows.rowLabelSeen.bottom()));
    EXPECT_LE(d.top, 8 + PanelHeight);
    EXPECT_EQ(d.top + d.height, core::projector::DiagramDesignHeight - 8);
    const std::vector<std::pair<const char *, Box>> inOrder = {
        {"seen row", d.seenRow}, {"measured row", d.measuredRow},
        {"now to the past's edge", {0, d.nowY, PanelWidth, d.plotBottom - d.nowY}},
        {"controls", d.controls[0]}, {"more controls", d.controls[1]}, {"legend", d.legend}};
    int bottom = 0;
    for (const auto &[name, box] : inOrder) {
        EXPECT_GE(box.top, bottom) << name;
        EXPECT_GT(box.height, 0) << name;
        bottom = box.bottom();
    }
    EXPECT_LE(bottom, d.height);
    for (const Box &row : {d.seenRow, d.measuredRow, d.controls[0], d.controls[1], d.legend})
        EXPECT_EQ(row.height, h);
    // Time keeps its direction and its ends: "now" and the past's edge.
    EXPECT_DOUBLE_EQ(core::projector::PlotY(d, 34, 34, 209), d.nowY);
    EXPECT_DOUBLE_EQ(core::projector::PlotY(d, 34 + 209, 34, 209), d.plotBottom);
}

TEST(ProjectorLayout, ALabelStandsBesideItsSegmentWhereItsRowIsFree)
{
    using core::projector::Interval;
    struct Row {
        const char *what;
        Interval segment;
        std::vector<Interval> obstacles;
        int expected;
    };
    // A label 100 wide, 8 from what it stands beside, in [4, 996).
    const Row rows[] = {
        {"right of it", {100, 300}, {}, 308},
        {"left of it at the right edge", {700, 950}, {}, 592},
        {"left of it where a guide is right of it", {300, 400}, {{450, 455}}, 192},
        {"past the observer where both sides are taken", {300, 400}, {{180, 185}, {450, 455}},
         463},
        {"at the left edge", {0, 0}, {{623, 628}}, 8},
        {"right of a guide at the left edge", {0, 0}, {{20, 25}}, 33},
        {"nowhere free: right of it", {0, 990}, {}, 998},
    };
    for (const Row &r : rows)
        EXPECT_EQ(core::projector::LabelLeft(100, r.segment, r.obstacles.data(),
                                           int(r.obstacles.size()), 4, 996, 8),
                  r.expected)
            << r.what;
}

TEST(ProjectorLayout, AThinLineIsWidenedAboutItsMiddle)
{
    struct Row {
        core::projector::Span in;
        int minimum;
        core::projector::Span out;
    };
    const Row rows[] = {
        {{625, 1}, 3, {624, 3}}, // k = 1: one pixel either side
        {{1027, 2}, 3, {1027, 3}}, // the odd pixel to the right
        {{500, 3}, 3, {500, 3}},  // wide enough already
        {{800, 5}, 3, {800, 5}},
        {{0, 1}, 4, {-1, 4}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(core::projector::Widened(r.in, r.minimum), r.out)
            << r.in.start << " " << r.in.length;
}

} // namespace
