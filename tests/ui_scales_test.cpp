// SPDX-License-Identifier: GPL-3.0-or-later
// The scales and the edge marks as painted: the rows' and the diagram's ticks stand a whole
// number of rest lengths from the observer, to the pixel, with the right number beside them; at
// the start of a fast approach the rear end's emission event, beyond the diagram's left edge, is
// marked by an arrow and how long ago its light left; and no text of the scales or the marks
// overlaps another or a line of the diagram.
#include "gui_support.h"

#include "core/numbers.h"
#include "ui/RowScale.h"
#include "core/ViewGeometry.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace
{

constexpr double Observer = 625, RestPx = 125;
constexpr int PanelLeft = 8, PanelTop = 8, DiagramTop = 432; // design area: Panel1, Panel5

const QColor Tick(0xc8, 0xc8, 0xc8), Yellow(0xff, 0xff, 0x00);

// n from a place tick's number: "−2 L_0" → −2, "0" → 0.
int placeNumber(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const int n = text.section(QLatin1Char(' '), 0, 0).toInt(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return n;
}

// Window column of design x in the design area at the window's zoom.
int column(const TForm1 &form, int x)
{
    return form.onScreen(QRect(x, 0, 1, 1)).left();
}

// The emission ct ago of the rear end, solved on the light cone by bisection.
double rearCtAgo(double beta)
{
    const double x0 = Observer + (model::RealRear - Observer) * std::sqrt(1 - beta * beta);
    auto f = [&](double a) { return std::abs(Observer - (x0 - beta * a)) - a; };
    double lo = 0, hi = 1e5;
    for (int i = 0; i < 200; ++i)
        ((f((lo + hi) / 2) > 0) ? lo : hi) = (lo + hi) / 2;
    return (lo + hi) / 2;
}

class Scales : public WindowTest, public ::testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        showSimulation();
        form->resize(GetParam());
        QTest::keyClick(form->windowHandle(), Qt::Key_L);
        ASSERT_TRUE(form->Panel5->isVisible());
    }
};

// In the gap between the rows each number "n L_0" stands right beside a tick n rest lengths from
// the observer: its column is the observer line's plus n · 125 design pixels; tick 0 is the
// observer line itself. With the seen row's label in the gap, a number that would cover it is
// left out, and every other one is there.
TEST_P(Scales, RowTicksStandRestLengthsFromTheObserver)
{
    const QImage image = grabWindow();
    const double k = form->zoom();
    const auto &numbers = form->rowScale->numbers();
    ASSERT_GE(numbers.size(), 6u);
    const QPoint scaleAt = form->rowScale->mapTo(form.get(), QPoint());
    const int tickRow = form->onScreen(QRect(0, PanelTop + core::ScaleTop + 2, 1, 1)).top();
    for (const auto &number : numbers) {
        const int n = placeNumber(number.text);
        SCOPED_TRACE(n);
        const int x = column(*form, PanelLeft + int(Observer + n * RestPx));
        EXPECT_EQ(QColor(image.pixel(x, tickRow)), n == 0 ? Yellow : Tick);
        const double left = scaleAt.x() + number.box.left();
        EXPECT_GT(left, x);
        EXPECT_LT(left, x + 10 * k);
    }
    const QRect label(form->Label8->mapTo(form.get(), QPoint()),
                      QSize(form->Label8->sizeHint().width(), form->Label8->height()));
    for (const auto &number : numbers)
        EXPECT_FALSE(number.box.translated(scaleAt).intersects(label));
    EXPECT_EQ(numbers.size() + 1, core::PlaceTicks().size()); // only the one under "gesehen"
}

// Along "now" in the diagram: a tick every L_0, at the same columns as the rows'; the time axis
// a tick every L_0/c, 125/3 design pixels apart, numbered 1 to 5.
TEST_P(Scales, DiagramTicksStandRestLengthsAndLightTimesApart)
{
    const QImage image = grabWindow();
    const double k = form->zoom();
    for (double x = Observer - 5 * RestPx; x < 1000; x += RestPx) {
        if (x == Observer)
            continue;
        const QRect at = form->onScreen(QRect(PanelLeft + int(x), DiagramTop + core::diagram::NowY + 2, 1, 1));
        EXPECT_EQ(QColor(image.pixel(at.topLeft())), Tick) << x;
    }
    const QPoint diagramAt = form->PaintBox1->mapTo(form.get(), QPoint());
    int placeNumbers = 0, timeNumbers = 0;
    for (const auto &text : form->PaintBox1->drawnTexts()) {
        static const QRegularExpression place(QStringLiteral("^\u2212?\\d+ L_0$"));
        if (place.match(text.text).hasMatch()) {
            const int n = placeNumber(text.text);
            const int x = column(*form, PanelLeft + int(Observer + n * RestPx));
            const double left = diagramAt.x() + text.box.left(), right = left + text.box.width();
            EXPECT_LT(std::min(std::abs(left - x), std::abs(right - x)), 10 * k) << n;
            ++placeNumbers;
        }
        bool ok = false;
        const int n = text.text.toInt(&ok);
        if (ok && n > 0) {
            const int y = core::Round(core::diagram::NowY + n * RestPx / 3);
            const QRect at = form->onScreen(QRect(PanelLeft + 996, DiagramTop + y, 1, 1));
            EXPECT_EQ(QColor(image.pixel(at.topLeft())), Tick) << n;
            const double top = diagramAt.y() + text.box.top();
            EXPECT_LT(std::min(std::abs(top - at.top()), std::abs(top + text.box.height() - at.top())),
                      4 * k) << n;
            ++timeNumbers;
        }
    }
    EXPECT_GE(placeNumbers, 3);
    EXPECT_EQ(timeNumbers, 5);
}

// At v/c 0,8 and 0,9 at the start the rear end's event lies beyond the left edge: an arrow at
// that edge and how long ago its light left, in L_0/c; no text of the scales or the marks
// overlaps another, an arrow, or a light line, a guide or the observer's line (their colours in
// the painted boxes) or a world line (its place from the light cone).
TEST_P(Scales, RearEventBeyondTheLeftEdgeIsMarked)
{
    for (int slider : {80, 90}) {
        SCOPED_TRACE(slider);
        form->ScrollBar2->setValue(slider);
        const QImage image = grabWindow();
        const double k = form->zoom();
        const QPoint at = form->PaintBox1->mapTo(form.get(), QPoint());
        const auto &texts = form->PaintBox1->drawnTexts();
        const QString ago = QString::number(rearCtAgo(slider / 100.0) / RestPx, 'f', 1)
                                .replace(QLatin1Char('.'), QString::fromStdString(core::DecimalSeparator()));
        const QString expected =
            QCoreApplication::translate("LightPathDiagram", "Hinterende: vor %1 L_0/c").arg(ago);
        const auto mark = std::find_if(texts.begin(), texts.end(),
                                       [&](const auto &t) { return t.text == expected; });
        ASSERT_NE(mark, texts.end()) << expected.toStdString();
        ASSERT_EQ(form->PaintBox1->drawnArrows().size(), 1u);
        const QLineF arrow = form->PaintBox1->drawnArrows().front();
        EXPECT_LE(arrow.p2().x(), 2 * k); // the tip on the left edge
        // The arrow is painted: light-coloured pixels at its middle.
        const QPointF mid = arrow.pointAt(0.4) + at;
        int light = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c(image.pixel(int(mid.x()) + dx, int(mid.y()) + dy));
                light += c.red() < 0x50 && c.blue() > 0xc0;
            }
        EXPECT_GT(light, 0);
        // The arrow's box and every text's box apart.
        std::vector<QRectF> boxes;
        for (const auto &t : texts)
            boxes.push_back(t.box.translated(at));
        const QRectF arrowBox = QRectF(arrow.p1(), arrow.p2()).normalized().adjusted(-3 * k, -3 * k, 3 * k, 3 * k).translated(at);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(boxes[i].intersects(arrowBox)) << texts[i].text.toStdString();
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                    << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
        }
        // Within each box no pixel of a light line, a guide (the light's cyan, blended with the
        // panel: little red, much blue) or the observer's yellow.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const QRect r = boxes[i].toAlignedRect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c(image.pixel(x, y));
                    ASSERT_FALSE(c.red() < 0x50 && c.blue() > c.red() + 0x60)
                        << texts[i].text.toStdString() << " crosses a light line at " << x << "," << y;
                    ASSERT_FALSE(c.blue() < 0x40 && c.red() > 0xc0 && c.green() > 0xc0)
                        << texts[i].text.toStdString() << " crosses the observer at " << x << "," << y;
                }
        }
        // The world lines x = x_now − β·ct, ct = 3 px per pixel down from "now", miss every box.
        const double beta = slider / 100.0;
        for (double realX : {model::RealRear, model::RealFront}) {
            const double now = Observer + (realX - Observer) * std::sqrt(1 - beta * beta);
            for (double y = core::diagram::NowY; y <= core::diagram::PlotBottom; y += 0.25) {
                const QPointF p(k * (PanelLeft + now - beta * 3 * (y - core::diagram::NowY)),
                                k * (DiagramTop + y));
                const QPointF onWindow = p + QPointF(form->onScreen(QRect(0, 0, 1, 1)).topLeft());
                for (std::size_t i = 0; i < boxes.size(); ++i)
                    EXPECT_FALSE(boxes[i].contains(onWindow)) << texts[i].text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Scales,
                         ::testing::Values(QSize(1016, 657 + 311), QSize(1920, 1080),
                                           QSize(1366, 768)),
                         [](const auto &info) {
                             return std::to_string(info.param.width()) + "x"
                                    + std::to_string(info.param.height());
                         });

} // namespace
