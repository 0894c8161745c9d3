// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DiagramNumbers.h"

#include "model/appearance.h"
#include "core/numbers.h"

#include <cmath>

namespace core::diagram {

// Turns the diagram's values into text: factors, lengths and times through core's number
// formatters, tick labels through std::to_string.
std::string GammaNumber(double gamma)
{
    return core::FormatFixed(gamma, 6, 3);
}

std::string FactorNumber(double value)
{
    return core::FormatFixed(value, 6, 2);
}

std::string ReadableLength(double px)
{
    // Settles ties first: 2.2499999999 becomes 2.25 and then 2.3, where rounding straight to
    // tenths would give 2.2.
    const double clean = std::round(px * 1e6) / 1e6;
    return core::FormatGeneral(std::round(clean * 10) / 10);
}

std::string TimeInLightTimes(double ctAgo)
{
    return core::FormatFixed(ctAgo / model::RestLength, 6, 1);
}

std::string PlaceTickText(int n)
{
    if (n == 0)
        return "0";
    const std::string number = std::to_string(n < 0 ? -n : n);
    // For n = -2 this gives "−2 L_0".
    return (n < 0 ? "\u2212" : "") + number + " L_0";
}

std::string TimeTickText(int n)
{
    return std::to_string(n);
}

} // namespace core::diagram
