// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode's layout: for both heights of the design area (with and without the
// diagram) and texts from none to the widest a read-out can show, every box stays in the free
// bands of the simulation panel, none covers another or the observer line, and the line runs
// from the read-out above it to the one below.
#include "ui/ProjectorLayout.h"
#include "ui/ViewGeometry.h"
#include "ui/Zoom.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ui::projector::Box;

constexpr int PanelWidth = 1000, PanelHeight = 417;

std::string show(const Box &b)
{
    return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " +
           std::to_string(b.width) + " x " + std::to_string(b.height) + ")";
}

TEST(ProjectorLayout, EveryBoxKeepsToTheFreeBandsAndToItself)
{
    for (const int designHeight : {ui::DesignHeight, 968}) {
        const int font = ui::projector::FontPixels(designHeight);
        // From an empty read-out to "1000,0 %" in bold (a digit is 0.56 of the font's size).
        for (const double share : {0.0, 1.0, 2.5, 4.0, 5.0}) {
            const int w = int(share * font);
            ui::projector::TextWidths widths{.realLength = w, .realLeft = w, .realRight = w,
                                             .seenLeft = w, .seenRight = w, .seenLength = w,
                                             .caption = 12 * font, .rowLabelReal = 7 * font};
            const ui::projector::Layout l = ui::projector::Arrange(font, widths);
            SCOPED_TRACE("design height " + std::to_string(designHeight) + ", text width " +
                         std::to_string(w));
            const std::vector<std::pair<const char *, Box>> upper = {
                {"real length", l.realLength}, {"real left", l.realLeft},
                {"real right", l.realRight},   {"caption", l.caption},
                {"row label real", l.rowLabelReal}};
            const std::vector<std::pair<const char *, Box>> lower = {
                {"seen left", l.seenLeft},     {"seen right", l.seenRight},
                {"seen length", l.seenLength}, {"row label seen", l.rowLabelSeen},
                {"model switch", l.modelSwitch}};
            std::vector<std::pair<const char *, Box>> all = upper;
            all.insert(all.end(), lower.begin(), lower.end());
            all.push_back({"observer line", l.observer});
            for (const auto &[name, box] : all) {
                EXPECT_GE(box.left, 0) << name << show(box);
                EXPECT_LE(box.right(), PanelWidth) << name << show(box);
                EXPECT_GT(box.width, 0) << name << show(box);
            }
            for (const auto &[name, box] : upper) {
                EXPECT_GE(box.top, ui::projector::UpperBand().top) << name << show(box);
                EXPECT_LE(box.bottom(), ui::projector::UpperBand().bottom) << name << show(box);
            }
            for (const auto &[name, box] : lower) {
                EXPECT_GE(box.top, ui::projector::LowerBand().top) << name << show(box);
                EXPECT_LE(box.bottom(), PanelHeight) << name << show(box);
            }
            for (std::size_t i = 0; i < all.size(); ++i)
                for (std::size_t j = i + 1; j < all.size(); ++j)
                    EXPECT_FALSE(all[i].second.intersects(all[j].second))
                        << all[i].first << show(all[i].second) << " and " << all[j].first
                        << show(all[j].second);
            // The read-outs hold their texts; the line passes between those beside it.
            for (const Box &box : {l.realLength, l.realLeft, l.realRight, l.seenLeft,
                                   l.seenRight, l.seenLength})
                EXPECT_GT(box.width, w);
            EXPECT_EQ(l.observer.left, ui::ObserverLine);
            EXPECT_LT(l.realLeft.right(), ui::ObserverLine);
            EXPECT_GT(l.realRight.left, ui::ObserverLine);
            EXPECT_EQ(l.observer.top, l.realLength.bottom() + 1);
            EXPECT_EQ(l.observer.bottom(), l.seenLength.top - 1);
            // The centred read-outs stand over the observer's column.
            for (const Box &box : {l.realLength, l.seenLength})
                EXPECT_LE(std::abs((box.left + box.right() - 1) - 2 * ui::ObserverLine), 1)
                    << show(box);
        }
    }
}

// The large text is as tall on a 1080 px screen whether the diagram is shown or not.
TEST(ProjectorLayout, TheFontIsAsLargeOnTheScreenWithAndWithoutTheDiagram)
{
    for (const int designHeight : {ui::DesignHeight, 968}) {
        const double k = ui::FitZoom(1920, 1080, designHeight);
        EXPECT_EQ(ui::FontPixels(k, ui::projector::FontPixels(designHeight)), 42)
            << designHeight;
    }
}

TEST(ProjectorLayout, AThinLineIsWidenedAboutItsMiddle)
{
    struct Row {
        ui::projector::Span in;
        int minimum;
        ui::projector::Span out;
    };
    const Row rows[] = {
        {{625, 1}, 3, {624, 3}}, // k = 1: one pixel either side
        {{1027, 2}, 3, {1027, 3}}, // the odd pixel to the right
        {{500, 3}, 3, {500, 3}},  // wide enough already
        {{800, 5}, 3, {800, 5}},
        {{0, 1}, 4, {-1, 4}},
    };
    for (const Row &r : rows)
        EXPECT_EQ(ui::projector::Widened(r.in, r.minimum), r.out)
            << r.in.start << " " << r.in.length;
}

} // namespace
