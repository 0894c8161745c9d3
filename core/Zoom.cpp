// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Zoom.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace core {

double FitZoom(int width, int height, int designHeight)
{
    const double k = std::min(double(width) / DesignWidth, double(height) / designHeight);
    // The window is never smaller than the design area without the diagram at MinZoom; the
    // taller area with the diagram may go below MinZoom so that it still fits such a window.
    return std::clamp(k, MinZoom * DesignHeight / designHeight, MaxZoom);
}

double ChooseZoom(double wanted, int width, int height, int designHeight)
{
    const double fit = FitZoom(width, height, designHeight);
    return wanted == FitWindow ? fit : std::min(wanted, fit);
}

Origin CentredOrigin(double k, int width, int height, int designHeight)
{
    return {std::max(0, (width - ToScreen(k, DesignWidth)) / 2),
            std::max(0, (height - ToScreen(k, designHeight)) / 2)};
}

int ToScreen(double k, int x)
{
    return core::Round(k * x);
}

ScreenSpan ToScreen(double k, int parentStart, int start, int length)
{
    const int parent = ToScreen(k, parentStart);
    const int first = ToScreen(k, start);
    int screenLength = ToScreen(k, start + length) - first;
    if (length >= 1)
        screenLength = std::max(1, screenLength);
    return {first - parent, screenLength};
}

int FontPixels(double k, int designPixels)
{
    // The small allowance keeps a product that is a whole number (13 × 2 = 26) from falling a
    // pixel short by the rounding error of k.
    return std::max(1, int(std::floor(k * designPixels + 1e-9)));
}

double ParseZoom(const char *text)
{
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty() || s.find_first_not_of("0123456789.") != std::string::npos)
        return 0;
    // Read with the point whatever the locale (a German locale's strtod would stop at it).
    bool ok = false;
    const double k = core::ParseDecimal(s, &ok);
    if (!ok || !(k >= MinZoom && k <= MaxZoom))
        return 0;
    return k;
}

} // namespace core
