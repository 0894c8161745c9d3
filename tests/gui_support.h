// A fresh window per test, shown, with the run and model state of the last test cleared.
#pragma once

#include "model/appearance.h"
#include "run/RunState.h"
#include "ui/Unit1.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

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
