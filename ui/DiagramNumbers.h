// SPDX-License-Identifier: GPL-3.0-or-later
// The number forms of the light-path diagram's read-outs and description, in the language's
// number form (platform/numbers.h). The desktop (ui/Diagram.cpp) and the web page
// (web/bindings.cpp) both write their numbers with these, so both show the same texts. Links no Qt.
#pragma once

#include <string>

namespace ui::diagram {

// γ to three decimals: "1,667".
std::string GammaNumber(double gamma);

// A Doppler factor or an image's speed in units of c, to two decimals: "3,00", "0,44".
std::string FactorNumber(double value);

// A length in px as a person reads it off the diagram: to a tenth, without a trailing ",0".
// Rounding to a millionth of a pixel first takes off what floating point adds or loses, so that
// two events at 37,5 px both read 37,5 (and not 37,49999… and 37,5).
std::string ReadableLength(double px);

} // namespace ui::diagram
