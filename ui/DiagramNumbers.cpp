// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DiagramNumbers.h"

#include "model/appearance.h"
#include "platform/numbers.h"

#include <cmath>

namespace ui::diagram {

std::string GammaNumber(double gamma)
{
    return platform::FormatFixed(gamma, 6, 3);
}

std::string FactorNumber(double value)
{
    return platform::FormatFixed(value, 6, 2);
}

std::string ReadableLength(double px)
{
    // Decides halfway cases: 37.2499999999 becomes 37.25 here and then 37.3 below, where rounding
    // straight to a tenth would give 37.2.
    const double clean = std::round(px * 1e6) / 1e6;
    return platform::FormatGeneral(std::round(clean * 10) / 10);
}

std::string TimeInLightTimes(double ctAgo)
{
    // Measured in rest lengths: a ctAgo of one and a half times model::RestLength reads 1.5.
    return platform::FormatFixed(ctAgo / model::RestLength, 6, 1);
}

std::string PlaceTickText(int n)
{
    if (n == 0)
        return "0";
    // The digits are made without a sign because to_string would write an ASCII hyphen; -2 becomes
    // "−2 L_0" with U+2212.
    const std::string number = std::to_string(n < 0 ? -n : n);
    return (n < 0 ? "\u2212" : "") + number + " L_0";
}

std::string TimeTickText(int n)
{
    return std::to_string(n);
}

} // namespace ui::diagram
