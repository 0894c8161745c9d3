// SPDX-License-Identifier: GPL-3.0-or-later
// Number rounding and number-to-text conversion for the read-outs.
//
// This part of the platform layer links no Qt, so the appearance model can use it. The decimal
// separator is set once by the program at start-up from the user's locale (see locale.h); until
// then it is the point of the C locale.
#pragma once

#include <string>

namespace core {

// Nearest integer, ties to the even integer (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). Used for every
// pixel position and width and for the pacing counts. Values beyond the int range are clamped.
int Round(double value);

// Fixed-point text with `digits` digits after the separator and at most `precision` significant
// digits, rounded half away from zero ("0,25" with one digit gives "0,3"). A value with more than
// `precision` digits before the separator falls back to the general form with that precision.
// A value that rounds to zero never carries a minus sign.
std::string FormatFixed(double value, int precision, int digits);

// Shortest text with up to 15 significant digits and no trailing zeros ("0,8", "0,35").
std::string FormatGeneral(double value);

// The number in `text` with a point as its separator, whatever the locale (strtod under the C
// locale); *ok says whether all of the text was that number.
double ParseDecimal(const std::string &text, bool *ok);

// The decimal separator that both forms use, as UTF-8 text.
const std::string &DecimalSeparator();
void SetDecimalSeparator(std::string separator);

} // namespace core
