// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DiagramNumbers.h"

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
    const double clean = std::round(px * 1e6) / 1e6;
    return platform::FormatGeneral(std::round(clean * 10) / 10);
}

} // namespace ui::diagram
