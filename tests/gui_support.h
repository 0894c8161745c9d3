// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh window per test, shown, with the run and model state of the last test cleared.
#pragma once

#include "model/appearance.h"
#include "run/RunState.h"
#include "core/DiagramLayout.h"
#include "ui/LightPathDiagram.h"
#include "core/ProjectorLayout.h"
#include "ui/Unit1.h"
#include "core/Zoom.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QScreen>
#include <QTest>

#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        run::ResetState();
        model::ResetState();
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { form.reset(); }

    // Hides the info screen, as a user clicking "Simulation" does.
    void showSimulation() { QTest::mouseClick(form->Button7, Qt::LeftButton); }

    // The window as painted, in device-independent pixels, as 32-bit RGB.
    QImage grabWindow() const
    {
        QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return image.scaled(form->size()); // a no-op at a device pixel ratio of 1
    }

    std::unique_ptr<TForm1> form;
};

// Runs a script from inside every pass of the event pump: each step is called until it returns
// true, then the next one. Steps never run inside each other.
class Script {
public:
    using Step = std::function<bool()>;
    explicit Script(std::vector<Step> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { pass(); });
        timer_.start(0);
    }
    bool finished() const { return next_ == steps_.size(); }
    void stop() { timer_.stop(); }

private:
    void pass()
    {
        if (busy_ || finished())
            return;
        busy_ = true;
        if (steps_[next_]())
            ++next_;
        busy_ = false;
    }
    QTimer timer_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool busy_ = false;
};

// The seen-length segment that the light-path diagram paints along its top, as the span of
// window x pixels [first, last] in its colour; {-1, -1} where none is painted.
// With fromScreen, as the screen shows it now (the window's last painted frame) rather than
// painted afresh.
inline std::pair<int, int> SeenSegmentOnScreen(TForm1 &form, bool fromScreen = false)
{
    const QRect area(form.PaintBox1->mapTo(&form, QPoint()), form.PaintBox1->size());
    const QImage image =
        (fromScreen ? form.screen()->grabWindow(form.winId()).toImage().copy(area)
                    : form.PaintBox1->grab().toImage())
            .convertToFormat(QImage::Format_RGB32);
    const double k = form.zoom();
    // In the projector mode the diagram stands in the control panel's place, its seen length in
    // the middle of its first row.
    int top = 432, row = core::diagram::SeenRowY;
    if (form.projectorMode()) {
        const core::projector::DiagramPanel panel = core::projector::ArrangeDiagram(
            core::projector::FontPixels(core::projector::DiagramDesignHeight));
        top = panel.top, row = panel.seenRow.top + panel.seenRow.height / 2;
    }
    const int origin = core::ToScreen(k, top), y = core::ToScreen(k, top + row) - origin;
    int first = -1, last = -1;
    const qreal ratio = image.devicePixelRatio();
    for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, int(y * ratio))) == QColor(0x00, 0xe5, 0xff)) {
            if (first < 0)
                first = x;
            last = x;
        }
    if (first < 0)
        return {-1, -1};
    const int offset = form.PaintBox1->mapTo(&form, QPoint()).x();
    return {int(first / ratio) + offset, int(last / ratio) + offset};
}

// A window that has the keyboard, at the fastest pace, for tests that type at it.
class ActiveWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->ScrollBar3->setValue(10);
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), k, mods);
    }
};

// Where the style draws a part (the thumb, an arrow, the track) of a horizontal scroll bar now.
inline QRect ScrollBarPart(QScrollBar *bar, QStyle::SubControl which)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, which, bar);
}
