// SPDX-License-Identifier: GPL-3.0-or-later
// The six percentage read-outs and the speed read-out, as values and as the texts the window
// shows. Lengths are percentages of the rest length: 125 px = 100 %, so 1 % = 1.25 px.
#pragma once

#include "model/appearance.h"

#include <string>

namespace model {

inline constexpr double PixelsPerPercent = RestLength / 100.0; // 1.25

struct ReadoutValues {
    double apparentLength; // (ApparentFront - ApparentRear) / 1.25
    double realLeft;       // real part left of the observer line
    double realRight;      // real part right of it
    double apparentLeft;   // apparent part left of the observer line
    double apparentRight;  // apparent part right of it
    double lorentz;        // sqrt(1 - Beta^2) * 100
};

struct ReadoutTextSet {
    std::string apparentLength;
    std::string realLeft;
    std::string realRight;
    std::string apparentLeft;
    std::string apparentRight;
    std::string lorentz;

    bool operator==(const ReadoutTextSet &) const = default;
};

// The rest length's read-out: always the whole object, with a blank before it as the other
// read-outs' numbers have room for a third digit.
inline constexpr char RestLengthText[] = " 100 %";

// One decimal, at most four significant digits, then " %": "300,0 %", "33,3 %".
std::string FormatPercent(double value);

// The shortest text of the speed: "0,8", "0,35".
std::string FormatBeta(double beta);

// The values for the current state; first brings the apparent ends up to date for RealFront.
ReadoutValues ComputeReadoutValues();

// The six percentage texts for the current state.
ReadoutTextSet ReadoutTexts();

} // namespace model
