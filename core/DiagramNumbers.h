// SPDX-License-Identifier: GPL-3.0-or-later
// The number forms of the light-path diagram's read-outs and description, in the language's
// number form (core/numbers.h). The desktop (ui/Diagram.cpp) and the web page
// (web/bindings.cpp) both write their numbers with these, so both show the same texts. Links no Qt.
#pragma once

#include <string>

namespace core::diagram {

// γ to three decimals: "1,667".
std::string GammaNumber(double gamma);

// A Doppler factor or an image's speed in units of c, to two decimals: "3,00", "0,44".
std::string FactorNumber(double value);

// A length in px as a person reads it off the diagram: to a tenth, without a trailing ",0".
// Rounding to a millionth of a pixel first takes off what floating point adds or loses, so that
// two events at 37,5 px both read 37,5 (and not 37,49999… and 37,5).
std::string ReadableLength(double px);

// How long ago, in L_0/c (the time light takes for a rest length), to a tenth: "6,0" for ct =
// 750 px. Never "-0,0".
std::string TimeInLightTimes(double ctAgo);

// A place tick's number with its unit: "−2 L_0" (a real minus sign, L_0 for L with a subscript 0),
// "0" at the observer.
std::string PlaceTickText(int n);

// A time tick's number: "3"; the axis's name gives the unit.
std::string TimeTickText(int n);

} // namespace core::diagram
