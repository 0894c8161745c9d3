// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the GUI test programs: a QApplication on the offscreen platform unless a platform is
// given, Qt's Fusion style as the program uses it, and German number texts.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    core::SetDecimalSeparator(",");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
