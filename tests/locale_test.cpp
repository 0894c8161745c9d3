// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator comes from the locale variables as Qt reads them. Qt reads the system
// locale once per process, so each environment is its own test run (see CMakeLists.txt), and
// EXPECTED_SEPARATOR says what that environment must give.
#include "model/readouts.h"
#include "platform/locale.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <string>

TEST(SystemSeparator, FollowsTheLocaleVariables)
{
    const std::string expected = qgetenv("EXPECTED_SEPARATOR").toStdString();
    ASSERT_FALSE(expected.empty()) << "EXPECTED_SEPARATOR not set";
    platform::UseSystemDecimalSeparator();
    EXPECT_EQ(platform::DecimalSeparator(), expected);
    EXPECT_EQ(model::FormatPercent(435.89), "435" + expected + "9 %");
    EXPECT_EQ(model::FormatBeta(0.35), "0" + expected + "35");
}
