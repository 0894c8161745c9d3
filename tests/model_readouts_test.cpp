// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out texts for the positions a teacher will point at, in a comma locale and in a
// point locale, and the number forms they rest on.
#include "model/appearance.h"
#include "model/readouts.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <tuple>

using namespace model;

namespace {

// Checks the model's percentage and speed texts, and below them the rounding and number formatting
// they are made of. The decimal separator and the model's speed and position are state shared by
// the whole process, so a test sets the separator first, then the speed, then the position, and
// only then reads the texts. This fixture is the base of the tests that change the separator. The
// tables hold comma texts or plain numbers, one test per row, while the minus sign check sweeps
// speeds and positions in a loop.
class WithSeparator : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test body early, so a comma never leaks into the next
    // test.
    void TearDown() override { core::SetDecimalSeparator("."); }
};

struct ReadoutRow {
    const char *what;
    int speed;
    double front;
    // apparent length, real-left, real-right, apparent-left, apparent-right, Lorentz, speed
    const char *texts[7];
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the type; without it
// a failing row is printed as raw bytes.
void PrintTo(const ReadoutRow &r, std::ostream *os) { *os << r.what; }

// The percentages are shares of the rest length, 125. At speed 0,8 an approaching part is seen
// stretched by √(1,8/0,2) = 3 and a receding one shrunk to a third. With the front at 737,5 the
// real parts are 12,5 and 112,5 (10 % and 90 %), and both are seen as 37,5, which is 30 %.
const ReadoutRow readoutRows[] = {
    {"start", 80, 500.0,
     {"300,0 %", "100,0 %", "0,0 %", "300,0 %", "0,0 %", "60,0 %", "0,8"}},
    {"front on the line", 80, 625.0,
     {"300,0 %", "100,0 %", "0,0 %", "300,0 %", "0,0 %", "60,0 %", "0,8"}},
    {"equal parts", 80, 737.5,
     {"60,0 %", "10,0 %", "90,0 %", "30,0 %", "30,0 %", "60,0 %", "0,8"}},
    {"receding", 80, 950.0,
     {"33,3 %", "0,0 %", "100,0 %", "0,0 %", "33,3 %", "60,0 %", "0,8"}},
    {"fastest start", 90, 500.0,
     {"435,9 %", "100,0 %", "0,0 %", "435,9 %", "0,0 %", "43,6 %", "0,9"}},
    {"slowest start", 30, 500.0,
     {"136,3 %", "100,0 %", "0,0 %", "136,3 %", "0,0 %", "95,4 %", "0,3"}},
    {"speed 0,35", 35, 500.0,
     {"144,1 %", "100,0 %", "0,0 %", "144,1 %", "0,0 %", "93,7 %", "0,35"}},
};

// Works on its own copy, so the table's text stays as it is.
std::string withPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

class ReadoutTextTable
    : public WithSeparator,
      public ::testing::WithParamInterface<std::tuple<ReadoutRow, const char *>> {};

TEST_P(ReadoutTextTable, AllSevenTexts)
{
    const auto &[row, separator] = GetParam();
    core::SetDecimalSeparator(separator);
    auto expect = [&](const char *text) {
        return std::string(separator) == "," ? std::string(text) : withPoint(text);
    };
    // ReadoutTexts takes no arguments: it reads what these three calls leave in the model, so they
    // must come first.
    SetSpeed(row.speed);
    PlaceAtStart();
    UpdateApparentPosition(row.front);
    const ReadoutTextSet t = ReadoutTexts();
    EXPECT_EQ(t.apparentLength, expect(row.texts[0])) << row.what;
    EXPECT_EQ(t.realLeft, expect(row.texts[1])) << row.what;
    EXPECT_EQ(t.realRight, expect(row.texts[2])) << row.what;
    EXPECT_EQ(t.apparentLeft, expect(row.texts[3])) << row.what;
    EXPECT_EQ(t.apparentRight, expect(row.texts[4])) << row.what;
    EXPECT_EQ(t.lorentz, expect(row.texts[5])) << row.what;
    EXPECT_EQ(FormatBeta(Beta), expect(row.texts[6])) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Locales, ReadoutTextTable,
                         ::testing::Combine(::testing::ValuesIn(readoutRows),
                                            ::testing::Values(",", ".")));

TEST_F(WithSeparator, NoReadoutEverShowsMinusZero)
{
    core::SetDecimalSeparator(",");
    for (int speed = 30; speed <= 90; ++speed) {
        SetSpeed(speed);
        PlaceAtStart();
        // Counts in whole tenths so that no rounding error builds up: 5000 is 500,0 and 9500 is
        // 950,0.
        for (int tenth = 5000; tenth <= 9500; ++tenth) {
            UpdateApparentPosition(tenth / 10.0);
            const ReadoutTextSet t = ReadoutTexts();
            for (const std::string *text : {&t.apparentLength, &t.realLeft, &t.realRight,
                                            &t.apparentLeft, &t.apparentRight, &t.lorentz})
                ASSERT_EQ(text->find('-'), std::string::npos) << *text << " at " << tenth;
        }
    }
}

struct RoundRow {
    double value;
    int expected;
};

void PrintTo(const RoundRow &r, std::ostream *os) { *os << r.value; }

class RoundTiesToEven : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundTiesToEven, Value)
{
    EXPECT_EQ(core::Round(GetParam().value), GetParam().expected) << GetParam().value;
}

// Ties go to the even neighbour, so 124.5 gives 124 but 125.5 gives 126. 0.49999999999999994
// catches rounding done by adding 0.5, since that sum is already 1.0 in a double. Values beyond
// int stop at its limits, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Values, RoundTiesToEven, ::testing::Values(
    RoundRow{0.5, 0}, RoundRow{1.5, 2}, RoundRow{2.5, 2}, RoundRow{-0.5, 0},
    RoundRow{-1.5, -2}, RoundRow{-44.862, -45}, RoundRow{124.5, 124}, RoundRow{125.5, 126},
    RoundRow{41.666, 42}, RoundRow{0.49999999999999994, 0}, RoundRow{1e12, INT_MAX},
    RoundRow{-1e12, INT_MIN}, RoundRow{NAN, 0}));

struct TextRow {
    double value;
    const char *expected;
};

void PrintTo(const TextRow &r, std::ostream *os) { *os << r.value; }

class FixedForm : public WithSeparator, public ::testing::WithParamInterface<TextRow> {};

TEST_P(FixedForm, OneDecimalFourDigits)
{
    core::SetDecimalSeparator(",");
    EXPECT_EQ(core::FormatFixed(GetParam().value, 4, 1), GetParam().expected)
        << GetParam().value;
}

// The exponent appears once four digits no longer reach the units: 1234.56 becomes 1235 and keeps
// a zero decimal, 12345.6 becomes 1,235E4.
INSTANTIATE_TEST_SUITE_P(Values, FixedForm, ::testing::Values(
    TextRow{0.25, "0,3"},      // an exact tie goes away from zero
    TextRow{-0.25, "-0,3"},
    TextRow{0.35, "0,3"},      // stored just below the tie
    TextRow{0.05, "0,1"},      // stored just above the tie
    TextRow{0.04, "0,0"},
    TextRow{0.0, "0,0"},
    TextRow{-0.0, "0,0"},
    TextRow{-0.04, "0,0"},     // never "-0,0"
    TextRow{-1e-13, "0,0"},
    TextRow{33.333333333, "33,3"},
    TextRow{435.889894354, "435,9"},
    TextRow{9.96, "10,0"},     // carry into a new digit
    TextRow{999.95, "1000,0"},
    TextRow{1234.56, "1235,0"}, // four significant digits at most
    TextRow{12345.6, "1,235E4"},
    TextRow{INFINITY, "INF"},
    TextRow{NAN, "NAN"}));

class GeneralForm : public WithSeparator, public ::testing::WithParamInterface<TextRow> {};

TEST_P(GeneralForm, ShortestText)
{
    core::SetDecimalSeparator(",");
    EXPECT_EQ(core::FormatGeneral(GetParam().value), GetParam().expected)
        << GetParam().value;
}

// Up to 15 significant digits with trailing zeros dropped; the exponent form starts between
// 0.00001 and 0.000001.
INSTANTIATE_TEST_SUITE_P(Values, GeneralForm, ::testing::Values(
    TextRow{0.8, "0,8"}, TextRow{0.35, "0,35"}, TextRow{0.3, "0,3"},
    TextRow{0.1 + 0.2, "0,3"}, // 0.30000000000000004 at 15 digits
    TextRow{0.0, "0"}, TextRow{-0.0, "0"}, TextRow{1.0, "1"}, TextRow{100.0, "100"},
    TextRow{-0.5, "-0,5"}, TextRow{123456.789, "123456,789"}, TextRow{0.00001, "0,00001"},
    TextRow{0.000001, "1E-6"}, TextRow{1e20, "1E20"}, TextRow{2.0 / 3.0, "0,666666666666667"}));

TEST_F(WithSeparator, FormatsUseTheSeparatorGiven)
{
    core::SetDecimalSeparator("\u066B"); // Arabic decimal separator, two bytes in UTF-8
    EXPECT_EQ(FormatPercent(60.0), "60\u066B0 %");
    EXPECT_EQ(FormatBeta(0.35), "0\u066B35");
}

} // namespace
