// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts stay exactly as they were when their digits came from std::to_chars: every
// text the core writes, for every speed the slider gives, every place of the position slider,
// every step of a run and the key moments, in the three worlds and with both separators,
// compared with the former conversion (numbers_reference.cpp). And under a comma locale, which
// the desktop program sets from the user's locale, the digits are still read correctly.
#include "model/appearance.h"
#include "model/lightpaths.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "core/numbers.h"
#include "run/Schedule.h"
#include "tests/numbers_reference.h"
#include "core/DiagramLayout.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

class SameTexts : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        core::SetDecimalSeparator(GetParam());
        numbers_reference::SetDecimalSeparator(GetParam());
    }
    void TearDown() override
    {
        core::SetDecimalSeparator(".");
        numbers_reference::SetDecimalSeparator(".");
        model::ResetState();
    }

    // Counts and reports the first few differences, so that a fault shows where it lies
    // without flooding the log.
    void expectSame(double value, int precision, int digits, const char *what)
    {
        ++compared_;
        const std::string now = core::FormatFixed(value, precision, digits);
        const std::string before = numbers_reference::FormatFixed(value, precision, digits);
        if (now != before && ++differences_ <= 20)
            ADD_FAILURE() << what << ": " << value << " (" << precision << ", " << digits
                          << ") gives \"" << now << "\", before \"" << before << "\"";
    }
    void expectSameGeneral(double value, const char *what)
    {
        ++compared_;
        const std::string now = core::FormatGeneral(value);
        const std::string before = numbers_reference::FormatGeneral(value);
        if (now != before && ++differences_ <= 20)
            ADD_FAILURE() << what << ": " << value << " gives \"" << now << "\", before \""
                          << before << "\"";
    }

    // Every text the core formats for the current state.
    void expectStateTexts()
    {
        const model::ReadoutValues v = model::ComputeReadoutValues();
        for (double percent : {v.apparentLength, v.realLeft, v.realRight, v.apparentLeft,
                               v.apparentRight, v.lorentz})
            expectSame(percent, 4, 1, "read-out"); // FormatPercent
        const core::diagram::Scene s = core::diagram::ComputeScene();
        expectSame((s.measuredFront - s.measuredRear) / model::PixelsPerPercent, 4, 1,
                   "measured length");
        for (const model::Emission &e :
             {model::EmissionOf(model::RealRear), model::EmissionOf(model::RealFront)}) {
            expectSame(e.ctAgo, 6, 0, "light path ct");
            expectSame(e.x, 6, 0, "emission x");
        }
        expectSameGeneral(model::RealFront, "front end");
    }

    int compared_ = 0;
    int differences_ = 0;
};

TEST_P(SameTexts, EveryStateOfEverySpeedInEveryWorld)
{
    constexpr model::World worlds[] = {model::World::Relativistic, model::World::NoContraction,
                                       model::World::InstantLight};
    for (int speed = 30; speed <= 90; ++speed) {
        model::ResetState();
        model::SetSpeed(speed);
        expectSameGeneral(model::Beta, "v/c");
        for (model::World world : worlds) {
            model::SetWorld(world);
            expectSame(model::Gamma(), 6, 3, "gamma");
            expectSame(model::DopplerApproaching(), 6, 2, "Doppler factor approaching");
            expectSame(model::DopplerReceding(), 6, 2, "Doppler factor receding");
            expectSame(model::StretchFactor, 6, 2, "stretch factor");
            expectSame(model::ShrinkFactor, 6, 2, "shrink factor");
            expectSame(model::ApparentSpeedApproaching(), 6, 2, "speed approaching");
            expectSame(model::ApparentSpeedReceding(), 6, 2, "speed receding");
            // The relativistic world at every third place of the slider and every tenth step of
            // a run; the others ten times sparser, which still passes through every phase.
            const int every = world == model::World::Relativistic ? 1 : 10;
            // The position slider's places: front at value / 10.
            for (int position = 5000; position <= 9500; position += 3 * every) {
                model::UpdateApparentPosition(model::FrontOfSliderPosition(position));
                expectStateTexts();
            }
            // A run's steps, where the front end is a sum of steps rather than a tenth.
            int step = 0;
            for (double front = model::StartFront; !run::ReachedEnd(front);
                 front = run::Advance(front), ++step) {
                if (step % (10 * every))
                    continue;
                model::UpdateApparentPosition(front);
                expectStateTexts();
            }
            for (model::Moment moment : model::Moments) {
                model::UpdateApparentPosition(model::MomentFront(moment));
                expectStateTexts();
            }
        }
    }
    // The length of a run beside the pace slider, in tenths of a second.
    for (int pace = 10; pace <= 300; ++pace) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(run::RunDuration(pace)).count();
        expectSame(((ms + 50) / 100) / 10.0, 4, 1, "run length");
    }
    EXPECT_EQ(differences_, 0) << "of " << compared_ << " texts";
    EXPECT_GT(compared_, 1'000'000);
}

// Ties, carries, the edges of the fixed form, signs and what is no number.
TEST_P(SameTexts, EdgeValues)
{
    const double values[] = {0.0, -0.0, 0.25, 0.35, 0.05, 0.15, 2.5, 9.95, 9.96, 99.95, 999.95,
                             9999.5, 12345.678, 1e-5, 1.5e-5, 9.99999e-5, 1e15, 1e16, 1e20,
                             123456789012345678.0, -0.04, -0.05, -1.25, -9.96, 1.0 / 3.0,
                             2.0 / 3.0, 100.0, 0.1 + 0.2, DBL_MIN, DBL_TRUE_MIN, DBL_MAX,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        expectSameGeneral(value, "general");
        for (int precision : {1, 4, 6, 15})
            for (int digits : {0, 1, 2, 3})
                expectSame(value, precision, digits, "fixed");
    }
    EXPECT_EQ(differences_, 0);
}

INSTANTIATE_TEST_SUITE_P(Separators, SameTexts, ::testing::Values(".", ","));

// The desktop program runs under the user's locale; a German LC_NUMERIC makes printf write a
// comma, which must not reach the digits, and strtod stop at a point, which must not cut a
// number short. Where the system lacks the locale there is nothing to show.
TEST(NumbersUnderLocale, GermanNumericLocaleChangesNothing)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this system";
    EXPECT_EQ(core::FormatFixed(435.9266, 4, 1), "435.9");
    EXPECT_EQ(core::FormatGeneral(0.35), "0.35");
    bool ok = false;
    EXPECT_EQ(core::ParseDecimal("1.5", &ok), 1.5);
    EXPECT_TRUE(ok);
    core::ParseDecimal("1.5x", &ok);
    EXPECT_FALSE(ok);
    core::ParseDecimal("", &ok);
    EXPECT_FALSE(ok);
    std::setlocale(LC_NUMERIC, before.c_str());
}

} // namespace
