// SPDX-License-Identifier: GPL-3.0-or-later
// The former to_chars conversion of core/numbers, as a reference for the native tests.
#pragma once

#include <string>

namespace numbers_reference {

std::string FormatFixed(double value, int precision, int digits);
std::string FormatGeneral(double value);
const std::string &DecimalSeparator();
void SetDecimalSeparator(std::string separator);

} // namespace numbers_reference
